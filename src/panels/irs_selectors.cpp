/*
 * Turns the IRS display selector, the display switch and the two mode selectors, and applies what
 * each move means for the units. A mode step moves the switch first and then goes to
 * OnModeAdvanced or OnModeTurnedBack, which read the new position together with the unit's state.
 * Some moves change g_IrsState at once, others only start a delay or countdown. Moves of the
 * display controls close an open keypad entry, as does turning back the mode of the displayed
 * unit.
 */
#include <cmath>

#include "common/numeric.h"
#include "panels/irs.h"
#include "panels/switch_kinds.h"
#include "state/core/aircraft_position.h"
#include "state/pages/bite_tests.h"
#include "state/pages/fault_lists.h"
#include "state/panels/irs.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/irs.h"
#include "systems/adiru_faults.h"
#include "systems/irs/alignment.h"
#include "systems/irs/isdu.h"

namespace {

using enum IrsState;

constexpr int kTestReleaseTicks = 3;
constexpr int kInertialTestTicks = Seconds(15);
constexpr int kAirDataTestTicks = Seconds(12);

constexpr int kPowerUpTestTicks = Seconds(2);
constexpr int kAlignStartTicks = 3;
constexpr int kAttEntryTicks = Seconds(2);
constexpr int kShutdownTicks = Seconds(30);
constexpr int kRealignTicks = Seconds(30);
constexpr int kFastRealignTicks = Seconds(6);
constexpr int kInstantRealignTicks = 10;
constexpr double kErrorLeftByInstantRealign = 0.01;

void SelectTest() {
    g_IrsDisplaySelector.Hold(IrsDisplayPosition::Test, kTestKeyHoldTicks);
    // The selector still goes to TEST, but a unit that is off or airborne starts no test.
    if (g_IrsState[g_IrsSysDisplay] == Off || !g_SensedOnGround) return;
    g_IrGroundTestCountdown[g_IrsSysDisplay].Start(kInertialTestTicks);
    g_AdrGroundTestCountdown[g_IrsSysDisplay].Start(kAirDataTestTicks);
}

void PowerUp(Side irs) {
    g_IrsAlignStartDelay[irs].Start(kAlignStartTicks);
    // Beyond the latitude limit, north or south, the unit stays Off with only its start delay
    // running.
    if (std::abs(g_AircraftPosition.lat) > kMaxAlignLatitudeDeg) return;
    g_IrsPosition[irs] = kNoPosition;
    g_IrsPowerUpTest[irs].Start(kPowerUpTestTicks);
    g_IrsState[irs] = Aligning;
}

void RealignAtOnce(Side irs) {
    // A position far from the true one posts the fault and leaves countdown, error and state as
    // they were.
    if (!NearTruePosition(g_IrsPosition[irs])) return PostBiteFault(irs, AdiruFault::AlignFault);
    g_IrsAlignCountdown[irs].Start(kInstantRealignTicks);
    // An error of 2 nm shrinks to 0.02 nm.
    g_IrsPositionError[irs] *= kErrorLeftByInstantRealign;
    if (g_IrsModeSelector[irs] == IrsModePosition::Nav) g_IrsState[irs] = Nav;
}

void Realign(Side irs) {
    Countdown& countdown = g_IrsAlignCountdown[irs];
    switch (g_Options.irsAlignTime) {
        case IrsAlignTime::Realistic: return countdown.Start(kRealignTicks);
        case IrsAlignTime::Fast: return countdown.Start(kFastRealignTicks);
        case IrsAlignTime::Custom: return countdown.Start(ToInt(1.0 * g_Options.irsCustomSeconds * kTicksPerSecond));
        case IrsAlignTime::Instant: return RealignAtOnce(irs);
    }
}

void OnModeAdvanced(Side irs) {
    if (irs == Side::Right && g_AdiruPowerALost[irs] && !g_AdiruPowerBLost[irs])
        g_RightIrsDcTimer.Start(kRightIrsOnDcTicks);

    const IrsState state = g_IrsState[irs];
    // ATT is tested first because it applies whatever state the unit is in.
    if (g_IrsModeSelector[irs] == IrsModePosition::Att) {
        g_IrsAttEntryDelay[irs].Start(kAttEntryTicks);
    } else if (g_IrsModeSelector[irs] == IrsModePosition::Align && state == Off) {
        PowerUp(irs);
    } else if (IsOneOf(state, Off, Aligning, Realigning)) {
        // Off can occur here with the selector at NAV, when PowerUp refused the latitude at ALIGN.
        g_IrsAlignStartDelay[irs].Start(kAlignStartTicks);
    } else if (state == RealigningWithPosition) {
        Realign(irs);
    }
}

// A unit that has gone into ATT has lost its alignment for good.
void OnModeTurnedBack(Side irs) {
    if (irs == g_IrsSysDisplay) CloseIsduEntry();

    IrsState& state = g_IrsState[irs];
    if (g_IrsModeSelector[irs] == IrsModePosition::Nav) {
        // Turned back within the two seconds of the ATT delay, the unit keeps its state.
        if (!g_IrsAttEntryDelay[irs].Running()) state = Off;
    } else if (g_IrsModeSelector[irs] == IrsModePosition::Align) {
        // Only a unit in Nav can realign; one still aligning drops to Off.
        state = state == Nav ? Realigning : Off;
    } else if (state != Off) {
        // The shutdown timer starts only for a unit that was still on.
        state = Off;
        g_IrsShutdownTimer[irs].Start(kShutdownTicks);
    }
}

} // namespace

void IrsDisplaySelectorTurn(Step step, MouseFlags event) {
    const bool released = event & kMouseRelease;
    auto& selector = g_IrsDisplaySelector;
    // At TEST a Back event does not step the switch but restarts its return timer: the full hold
    // time while pressed, three ticks on release.
    if (step == Step::Back && selector.position == IrsDisplayPosition::Test)
        return selector.returnTimer.Start(released ? kTestReleaseTicks : kTestKeyHoldTicks);
    if (released || !StepSwitch(selector.position, step, Sound::Selector)) return;

    CloseIsduEntry();
    if (step == Step::Forward) g_AdiruFaultShown[g_IrsSysDisplay] = 0;
    if (selector.position == IrsDisplayPosition::Test) SelectTest();
}

void IrsDisplaySelectorSet(IrsDisplayPosition position) {
    if (!MoveSwitch(g_IrsDisplaySelector.position, position, Sound::Selector)) return;
    CloseIsduEntry();
    if (position == IrsDisplayPosition::HeadingAndStatus) g_AdiruFaultShown[g_IrsSysDisplay] = 0;
    if (position == IrsDisplayPosition::Test) SelectTest();
}

void IrsSysDisplaySwitchToggle() {
    // The flip comes first, so the code index is reset for the newly displayed unit.
    FlipSwitch(g_IrsSysDisplay, Sound::Selector);
    CloseIsduEntry();
    g_AdiruFaultShown[g_IrsSysDisplay] = 0;
}

void IrsModeSelectorStep(Side irs, Step step) {
    if (!StepSwitch(g_IrsModeSelector[irs], step, Sound::Selector)) return;
    step == Step::Forward ? OnModeAdvanced(irs) : OnModeTurnedBack(irs);
}
