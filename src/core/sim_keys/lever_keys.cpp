// The gear, flap and speedbrake levers.

#include <cmath>
#include <optional>
#include <utility>

#include "common/numeric.h"
#include "core/sim_keys/topics.h"
#include "outputs/key_events.h"
#include "state/panels/control_stand.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/failures.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "state/systems/hydraulics.h"
#include "state/systems/speedbrake.h"

namespace {

using enum KeyEvent;

// An axis value less than this far from our last spoiler command is taken for that command coming
// back, and does not move the lever.
constexpr double kOwnSpoilerCommandTolerance = 10;
constexpr int kSpeedbrakeDeadTravel = 1;

void SetSimFlaps(int travel) { SendKeyEvent(FlapsSet, travel); }

// Puts the simulator's flaps back to where our flap drive has them. False when it is free to follow the simulator's
// handle, which the lever then does too.
bool HoldFlaps(bool extending) {
    const AltnFlapDrive drive = g_AltnFlapDriveCommand;
    // Held flaps need no event to the simulator, but the result is still true, so the cockpit
    // lever moves on its own.
    if (drive == AltnFlapDrive::Hold) return true;
    if (drive != AltnFlapDrive::None && !g_AltnFlapsUnavailable) {
        // The alternate drive runs its full course whatever the key asks. A key against its
        // direction is answered with the end of travel it is heading for; a key along with it
        // needs no answer.
        if (drive == AltnFlapDrive::Down && !extending) SetSimFlaps(kFullTravel);
        if (drive == AltnFlapDrive::Up && extending) SetSimFlaps(0);
    } else if (!g_HydPressurised[HydSystem::B]) {
        // The order of the branches sets the priority: lost pressure in system B comes before a
        // flap failure, and both before load relief. Each of the first two has its own remembered
        // position.
        SetSimFlaps(g_FlapHandleAtHydLoss);
    } else if (IsFailed(Failure::Flaps)) {
        SetSimFlaps(g_FailFlapsPosition);
    } else if (drive != AltnFlapDrive::None || g_FlapLoadRelief == FlapLoadRelief::None) {
        return false;
    } else if (extending) {
        // Load relief limits extension only, holding the flaps short of full by one detent's
        // travel for each step of relief. A retracting key gets no answer.
        SetSimFlaps(kFullTravel - Index(g_FlapLoadRelief) * kFlapDetentTravel);
    }
    return true;
}

// Expects one of the four flap keys, as anything but the three named here counts as one detent up.
// The clamp keeps a further key at either end on the last detent.
FlapDetent FlapDetentAfter(KeyEvent event) {
    if (event == FlapsUp) return FlapDetent::Up;
    if (event == FlapsFull) return FlapDetent::Flaps40;
    const int next = Index(g_FlapLever) + (event == FlapsExtendOne ? 1 : -1);
    return static_cast<FlapDetent>(Clamp(next, 0, Index(FlapDetent::Flaps40)));
}

// Maps 0 to 1 onto the travel between the armed detent and fully up. A travel of one unit or less
// puts the lever fully down, so an axis at rest does not leave it in the armed detent.
int SpeedbrakeLeverAt(double fraction) {
    const int travel = ToInt(fraction * (kSpeedbrakeUp - kSpeedbrakeArmedDetent));
    return travel <= kSpeedbrakeDeadTravel ? kSpeedbrakeDown : kSpeedbrakeArmedDetent + travel;
}

std::optional<int> SpeedbrakeLeverAskedFor(KeyEvent event, int value) {
    const double fraction = static_cast<double>(value) / kAxisFullScale;
    const bool inRange = std::abs(fraction) <= 1;
    switch (event) {
        case SpoilersAxis:
            if (!inRange || std::abs(value - g_SpoilerCommandLast) < kOwnSpoilerCommandTolerance) return std::nullopt;
            // The axis runs from -1 to 1, so its centre is half travel: (0 + 1) / 2 = 0.5.
            return SpeedbrakeLeverAt((fraction + 1) / 2);
        case SpoilersSet:
            if (!inRange) return std::nullopt;
            // A negative set value counts from the far end: a fraction of -0.25 becomes 0.75,
            // while 0.25 stays as it is.
            return SpeedbrakeLeverAt(value < 0 ? fraction + 1 : fraction);
        case SpoilersToggle: return SpoilerHandleTravel() == 0 ? kSpeedbrakeUp : kSpeedbrakeDown;
        case SpoilersExtend: return kSpeedbrakeUp;
        case SpoilersRetract: return kSpeedbrakeDown;
        default: return std::nullopt;
    }
}

void MoveSpeedbrakeLever(KeyEvent event, int value) {
    const std::optional<int> lever = SpeedbrakeLeverAskedFor(event, value);
    if (!lever || g_SpeedbrakeInop) return;
    // The old position is needed to tell a lever that has just left the down position from one
    // already raised. Only the former arms the speedbrake, and not after an automatic deployment.
    const bool wasRaised = std::exchange(g_SpeedbrakeLever, *lever) >= kSpeedbrakeArmedDetent;
    if (*lever >= kSpeedbrakeArmedDetent) {
        if (!wasRaised && !g_SpeedbrakeAutoDeployed) g_SpeedbrakeArmed = true;
    } else if (wasRaised || IsOneOf(event, SpoilersToggle, SpoilersRetract)) {
        g_SpeedbrakeArmed = false;
    }
}

void ArmSpeedbrake() {
    if (g_SpeedbrakeArmed || g_SpeedbrakeInop || g_SpeedbrakeAutoDeployed) return;
    g_SpeedbrakeArmed = true;
    // Arming lifts a lowered lever into the detent but does not pull down one that is higher.
    // Disarming in turn lowers the lever only from exactly that detent, so raised speedbrakes stay
    // out.
    if (g_SpeedbrakeLever < kSpeedbrakeArmedDetent) g_SpeedbrakeLever = kSpeedbrakeArmedDetent;
}

void DisarmSpeedbrake() {
    g_SpeedbrakeArmed = false;
    if (g_SpeedbrakeLever == kSpeedbrakeArmedDetent) g_SpeedbrakeLever = kSpeedbrakeDown;
}

} // namespace

// The handle's token is still that of the last tick, before the simulator acted on the key.
void OnGearKey(KeyEvent event) {
    if (!IsOneOf(event, GearToggle, GearUp, GearDown)) return;
    // On the ground a handle that was down is put down again. Without any hydraulic pressure the
    // handle goes back to where it was, up or down. GearSet is not among the keys handled above,
    // so these answers are not answered in turn.
    if (GearHandleDown() && OnGround() && g_SensedOnGround) SendKeyEvent(GearSet, 1);
    if (!Any(g_HydPressurised)) SendKeyEvent(GearSet, GearHandleDown());
}

void OnFlapKey(KeyEvent event) {
    const bool extending = IsOneOf(event, FlapsFull, FlapsExtendOne);
    if (!extending && !IsOneOf(event, FlapsUp, FlapsRetractOne)) return;
    // The lever is moved here only when the simulator's flaps were held, since otherwise it
    // follows the simulator's own handle.
    if (HoldFlaps(extending)) g_FlapLever = FlapDetentAfter(event);
}

void OnSpeedbrakeKey(KeyEvent event, int value) {
    switch (event) {
        case SpoilersArmToggle: g_SpeedbrakeArmed ? DisarmSpeedbrake() : ArmSpeedbrake(); break;
        case SpoilersArm: ArmSpeedbrake(); break;
        case SpoilersDisarm:
            // The flag excuses a single disarm event and is cleared by it, so the next one
            // disarms.
            if (!std::exchange(g_SimSpoilerArmSeen, false)) DisarmSpeedbrake();
            break;
        default: MoveSpeedbrakeLever(event, value); break;
    }
}
