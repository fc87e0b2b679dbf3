/*
 * Runs the flap lever, needles, load relief and leading edge lamps once a tick. Load relief is
 * settled before lever and handle are compared, because an active relief is one of the reasons to
 * let them differ. The simulator's handle is moved by key events, while the lever keeps what the
 * crew selected. The lamps come last and show the relief state of the same tick.
 */
#include "systems/flaps.h"

#include <optional>
#include <utility>

#include "common/numeric.h"
#include "common/side.h"
#include "outputs/key_events.h"
#include "outputs/sounds.h"
#include "state/panels/control_stand.h"
#include "state/panels/flight_controls.h"
#include "state/panels/lights.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/key_events.h"
#include "state/sim/sounds.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/failures.h"
#include "state/systems/flap_drive.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "state/systems/hydraulics.h"
#include "state/vc/exterior.h"

namespace {

constexpr double kNeedleRate = 7.5;

FlapDetent g_PreviousLever = FlapDetent::Up;

void SendFlapHandle(FlapDetent detent) { SendKeyEvent(KeyEvent::FlapsSet, TravelOf(detent)); }

void MoveNeedles() {
    // Without this supply the needles stay where they are, and so does the copied position.
    if (g_LePosUnpowered) return;
    g_FlapPositionCopy = g_TeFlapPosition;
    for (Side side : kSides) {
        if (!g_FlapNeedleUnpowered[side])
            g_FlapNeedle[side] = MoveTowards(g_FlapNeedle[side], g_TeFlapPosition, kNeedleRate);
    }
}

// Above this speed the flaps go back one detent. The short field package protects more of them.
std::optional<double> ReliefSpeedKt() {
    if (g_LoadReliefInop || AlternateFlapsArmed() || !FlapDrivePressurised()) return std::nullopt;
    constexpr double kNone = 0;
    // One entry per detent, from up to full. The standard table protects the last two detents, the
    // short field one the last five; kNone marks a detent without a limit.
    constexpr EnumArray<FlapDetent, double> kStandard{kNone, kNone, kNone, kNone, kNone, kNone, kNone, 176, 163};
    constexpr EnumArray<FlapDetent, double> kShortField{kNone, kNone, kNone, kNone, 206, 201, 196, 181, 171};
    const double speedKt = (g_Options.shortFieldPerformance ? kShortField : kStandard)[g_FlapLever];
    return speedKt == kNone ? std::nullopt : std::optional(speedKt);
}

void UpdateLoadRelief() {
    constexpr double kHysteresisKt = 5;
    const std::optional<double> reliefKt = ReliefSpeedKt();
    const FlapLoadRelief relief = LoadReliefAt(g_FlapLever);
    // No handle event is needed here. With the relief cleared, KeepLeverAndHandleInStep sends the
    // lever's position as soon as nothing else keeps the two apart.
    if (!reliefKt) {
        g_FlapLoadRelief = FlapLoadRelief::None;
    } else if (AirspeedKt() > *reliefKt) {
        // Sent once on entering relief, not on each tick above the limit. At the last standard
        // detent the handle goes back above 163 kt and returns below 158 kt; in between nothing
        // changes, so the flaps do not hunt.
        if (g_FlapLoadRelief != relief) SendFlapHandle(DetentBefore(g_FlapLever));
        g_FlapLoadRelief = relief;
    } else if (AirspeedKt() < *reliefKt - kHysteresisKt) {
        if (g_FlapLoadRelief == relief) SendFlapHandle(g_FlapLever);
        g_FlapLoadRelief = FlapLoadRelief::None;
    }
}

// Normally the lever follows the simulator's handle, so that the simulator's own flap keys work. After anything has
// kept the two apart, the lever has the say once.
void KeepLeverAndHandleInStep() {
    const bool inStep = g_FlapLoadRelief == FlapLoadRelief::None && g_AltnFlapDriveCommand == AltnFlapDrive::None &&
                        !IsFailed(Failure::Flaps) && g_HydPressurised[HydSystem::B];
    // g_FlapLeverFollowsSim still holds last tick's answer. The first tick back in step therefore
    // sends the lever to the handle, and the lever reads the handle from the next tick on.
    if (inStep && g_FlapLeverFollowsSim) {
        // A handle between detents leaves the lever where it was.
        g_FlapLever = DetentAtTravel(FlapHandleTravel()).value_or(g_FlapLever);
    } else if (inStep) {
        SendFlapHandle(g_FlapLever);
    }
    g_FlapLeverFollowsSim = inStep;

    if (g_HydPressurised[HydSystem::B]) {
        g_FlapHandleAtHydLoss = kNoFlapHandleAtHydLoss;
    } else if (g_FlapHandleAtHydLoss == kNoFlapHandleAtHydLoss) {
        g_FlapHandleAtHydLoss = ToInt(FlapHandleTravel());
    }
}

bool FullyOut(double position) { return position >= (g_FullExtThreshold95 ? 95 : 100); }

LeFlapLamps SensedFlapLamps() {
    if (g_LeFlapPosition == 0) return LeFlapLamps::Dark;
    return FullyOut(g_LeFlapPosition) ? LeFlapLamps::Extended : LeFlapLamps::Transit;
}

LeSlatLamps SensedSlatLamps() {
    if (g_LeSlatPosition == 0) return LeSlatLamps::Dark;
    // This exact position has lamps of its own, so it is tested before the threshold for full
    // extension.
    if (g_LeSlatPosition == kSlatsExtended) return LeSlatLamps::Extended;
    return FullyOut(g_LeSlatPosition) ? LeSlatLamps::FullyExtended : LeSlatLamps::Transit;
}

void LightAnnunciator() {
    const auto show = [](LeFlapLamps flaps, LeSlatLamps slats) {
        g_LampLeFlapsAnnun.Fill(flaps);
        g_LampLeSlatsAnnun.Fill(slats);
    };
    // A dead annunciator stays dark even in the lights test. Lost position sensing darkens it too,
    // and the test button cannot override that, though the lights test can.
    if (g_LeAnnunUnpowered || (g_LePosUnpowered && !LightsTestSelected())) {
        show(LeFlapLamps::Dark, LeSlatLamps::Dark);
    } else if (LightsTestSelected() || g_LeTestTimer.Running()) {
        show(LeFlapLamps::All, LeSlatLamps::All);
    } else {
        show(SensedFlapLamps(), SensedSlatLamps());
    }
}

void LightCentrePanel() {
    const bool powered = !g_PanelLampBusUnpowered;
    const bool extended = g_LeFlapPosition == 100 && IsOneOf(g_LeSlatPosition, kSlatsExtended, 100.0);
    const bool inTransit = !g_LePosUnpowered && !extended && g_LeFlapPosition != 0 && g_LeSlatPosition != 0;
    g_LampLeFlapsExt = powered && (extended || LightsTestSelected());
    g_LampLeFlapsTransit = powered && (inTransit || g_LeTransitFault || LightsTestSelected());
    // In the lights test this lamp depends on the annunciator's supply, otherwise on the panel
    // lamp bus.
    g_LampLoadRelief = LightsTestSelected() ? !g_LeAnnunUnpowered : powered && g_FlapLoadRelief != FlapLoadRelief::None;
}

} // namespace

void UpdateFlaps() {
    // The lever may still change further down, when it follows the simulator's handle; the sound
    // for that comes one tick later.
    if (std::exchange(g_PreviousLever, g_FlapLever) != g_FlapLever) PlaySound(Sound::Flaps);
    MoveNeedles();
    UpdateLoadRelief();
    KeepLeverAndHandleInStep();
    g_LeTestTimer.Tick();
    g_LeDevicesTestButton.Tick();
    LightAnnunciator();
    LightCentrePanel();
}
