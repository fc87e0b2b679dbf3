/*
 * Keeps the life of each failure in its entry of g_Failures: armed with a delay, active, then
 * ended by a clearing call or, for the overheats, by cooling. ArmFailure starts the delay, and
 * when it has run out CountDownFailures calls ActivateFailure, which picks a variant, loads the
 * cool-down and applies the effects of the onset. The same CountDownFailures call then steps the
 * cooling. Clearing an active failure goes through RestoreEquipment first, because some equipment
 * keeps a failed state of its own outside g_Failures.
 */
#include "systems/failures.h"

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/side.h"
#include "platform/random.h"
#include "state/displays/standby_display.h"
#include "state/panels/air_systems.h"
#include "state/panels/anti_ice.h"
#include "state/panels/hydraulics.h"
#include "state/panels/irs.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/tokens.h"
#include "state/systems/apu.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"
#include "state/vc/exterior.h"
#include "systems/failure_catalogue.h"
#include "variants/variant_profile.h"

namespace {

// A failure that ends by itself once the crew has removed its cause for long enough.
struct Overheat {
    Failure failure;
    int coolDownTicks;
    bool (*heating)();
};

template <Side side>
bool PackOn() {
    return g_AirPackSwitch[side] != PackPosition::Off;
}

// Wing anti-ice loads the bleed on both sides, a pack only the one on its own side. An engine's
// bleed cools only with the anti-ice and its own pack both off.
template <Side side>
bool BleedLoaded() {
    return g_WingAntiIceSwitch || PackOn<side>();
}

template <HeatedWindow window>
bool WindowHeatOn() {
    return g_WindowHeatSwitches[window];
}

template <Side pump>
bool ElectricPumpOn() {
    return g_HydElecPump[pump];
}

// A failure without a row here does not end by cooling. The duct overheat has a cause that is
// never present, so it runs out one minute after its onset whatever the switches say.
constexpr Overheat kOverheats[] = {
    {Failure::Eng1BleedOverheat, Minutes(1), BleedLoaded<Side::Left>},
    {Failure::Eng2BleedOverheat, Minutes(1), BleedLoaded<Side::Right>},
    {Failure::Pack1Overheat, Minutes(2), PackOn<Side::Left>},
    {Failure::Pack2Overheat, Minutes(2), PackOn<Side::Right>},
    {Failure::DuctOverheat, Minutes(1), [] { return false; }},
    {Failure::EquipCooling, Seconds(15), [] { return !g_CoolingSupplySwitch || !g_CoolingExhaustSwitch; }},
    {Failure::Window1Overheat, Minutes(3), WindowHeatOn<HeatedWindow::LeftSide>},
    {Failure::Window2Overheat, Minutes(3), WindowHeatOn<HeatedWindow::LeftForward>},
    {Failure::Window3Overheat, Minutes(3), WindowHeatOn<HeatedWindow::RightForward>},
    {Failure::Window4Overheat, Minutes(3), WindowHeatOn<HeatedWindow::RightSide>},
    {Failure::Elec1HydOverheat, Minutes(1), ElectricPumpOn<Side::Left>},
    {Failure::Elec2HydOverheat, Minutes(1), ElectricPumpOn<Side::Right>},
};

// Zero means that the failure has no variants, and ActivateFailure then leaves the stored one
// alone.
int VariantCount(Failure failure) {
    using enum Failure;
    if (failure == CabinPressure) return 2;
    return IsOneOf(failure, Duct1Leak, Airspeed, Altimeter, Attitude, VerticalSpeed, Rdmi) ? 3 : 0;
}

void ApplyOnsetEffects(Failure failure) {
    switch (failure) {
        case Failure::ApuFire:
            g_ApuState = ApuState::Stopped;
            g_ApuEgtTransient = true;
            break;
        // The travel at the onset is kept here until ClearFailure sets it back to zero.
        case Failure::Flaps: g_FailFlapsPosition = ToInt(FlapHandleTravel()); break;
        case Failure::Gear:
            g_FailGearHandlePosition = ToInt(Sim(Token::GearHandle).value);
            g_GearFreeFallTicks = 0;
            g_GearFreeFallLatch = false;
            break;
        default: break;
    }
}

// Every tick with the cause still present adds a tick to the cooling.
void CoolDown(const Overheat& overheat) {
    FailureState& state = g_Failures[overheat.failure];
    if (!state.active) return;
    if (overheat.heating()) {
        // Pack 1 starts with two minutes: left on for 30 seconds it has two and a half to go, and
        // these run down only while the pack is off.
        state.coolDown.Start(state.coolDown.TicksLeft() + 1);
    } else if (state.coolDown.TickPastZero()) {
        state.active = false;
    }
}

bool HappensAtRandom(Failure failure) {
    if (failure == Failure::Hud) return Variant().hudAlwaysFitted;
    return failure != Failure::Isfd;
}

} // namespace

void RestoreEquipment(Failure failure) {
    for (Side side : kSides) {
        // A unit whose selector is no longer at NAV is not put back into that mode.
        if (failure == kIrsFailure[side] && g_IrsModeSelector[side] == IrsModePosition::Nav) {
            g_IrsState[side] = IrsState::Nav;
            // The unit's status is worked out again only at the end of the tick, after the IRS has run, and the IRS
            // turns off a unit that it sees failed: without this the restored unit would be off again at once. A unit
            // without power is left as it is, and the IRS keeps it off.
            if (g_AdiruStatus[side] == UnitStatus::Failed) g_AdiruStatus[side] = UnitStatus::Operating;
        }
    }
    if (failure == Failure::Isfd) g_StandbyInitState = StandbyInitState::Operating;
}

void CountDownFailures() {
    for (Failure failure : kValuesOf<Failure>) {
        if (g_Failures[failure].arming.TickPastZero()) ActivateFailure(failure);
    }
    // Runs after the arming loop, so an overheat that starts on this tick takes its first cooling
    // step at once.
    for (const Overheat& overheat : kOverheats) CoolDown(overheat);
}

void ActivateFailure(Failure failure) {
    FailureState& state = g_Failures[failure];
    state.active = true;
    // Variants count from 1: a draw of 7 with three variants gives 7 % 3 + 1 = 2.
    if (const int variants = VariantCount(failure)) state.variant = Random() % variants + 1;
    for (const Overheat& overheat : kOverheats) {
        if (overheat.failure == failure) state.coolDown.Start(overheat.coolDownTicks);
    }
    ApplyOnsetEffects(failure);
}

void ArmFailure(Failure failure, int ticks) {
    if (failure == Failure::Isfd && IsFailed(failure)) RestoreEquipment(failure);
    // Arming a failure that is already active ends it until the new delay has run out.
    g_Failures[failure].active = false;
    g_Failures[failure].arming.Start(ticks);
}

void ClearFailure(Failure failure) {
    if (IsFailed(failure)) RestoreEquipment(failure);
    if (failure == Failure::Flaps) g_FailFlapsPosition = 0;
    // Resets the whole entry, so a delay still running is dropped too and cannot set the failure
    // off later.
    g_Failures[failure] = {};
}

void ClearFailures(FailureSystem system) {
    for (const FailureEntry& entry : FailureCatalogue()) {
        if (entry.System() == system) ClearFailure(entry.failure);
    }
}

void ClearAllFailures() {
    for (const FailureEntry& entry : FailureCatalogue()) ClearFailure(entry.failure);
}

void ArmRandomFailures() {
    constexpr int kOneIn = 6;
    constexpr int kWithinMinutes = 60;
    for (const FailureEntry& entry : FailureCatalogue()) {
        if (!HappensAtRandom(entry.failure)) continue;
        // One draw decides both, so the delays are 1, 7, 13 ... 55 minutes.
        const int draw = Random();
        if (draw % kOneIn == 0) g_Failures[entry.failure].arming.Start(Minutes(draw % kWithinMinutes + 1));
    }
}
