/*
 * Runs both inertial reference units for one tick: attitude entry, power loss, alignment, heading
 * output and lamps. UpdateIrs is the entry point and works on shared g_ state, so its order
 * matters. Mode changes and power cuts come first, then alignment, then UpdatePositions, whose
 * g_PresentPosition decides between true and magnetic heading. Lamps, faults and the display
 * windows follow because they show the results of the same tick.
 */
#include "systems/irs.h"

#include <algorithm>

#include "common/numeric.h"
#include "state/nav/wind.h"
#include "state/panels/irs.h"
#include "state/perf/ground_tests.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "systems/adiru_faults.h"
#include "systems/irs/alignment.h"
#include "systems/irs/isdu.h"
#include "systems/irs/position.h"
#include "systems/panel_lamp.h"

namespace {

using enum IrsState;

constexpr int kLevellingTicks = Seconds(30);
constexpr int kMaxNavTicks = Minutes(18 * 60);
constexpr int kReferenceBoxTicks = Seconds(10);
constexpr int kGpsLightDelayTicks = Seconds(10);
constexpr double kPolarLatitudeDeg = 82;

// Starts full because UpdateGpsLight lights the lamp whenever this timer is not running. Started
// empty, it would give no delay if both receivers were out from the first tick.
Countdown g_GpsBothFailedTimer{kGpsLightDelayTicks};

void ForgetWrongEntry(Side irs) {
    // The entry flags survive this test only in a unit that is neither off, in Nav nor in attitude
    // and whose position is not near the true one. UpdateLights relies on that to recognise a
    // wrong entry.
    if (!IsOneOf(g_IrsState[irs], Off, Nav, Attitude) && !NearTruePosition(g_IrsPosition[irs])) return;
    g_IrsLatEntered[irs] = false;
    g_IrsLonEntered[irs] = false;
}

void EnterAttitudeMode(Side irs) {
    // Tick comes first so that the delay runs on wherever the selector stands.
    if (!g_IrsAttEntryDelay[irs].Tick() || g_IrsModeSelector[irs] != IrsModePosition::Att) return;
    g_IrsState[irs] = Attitude;
    g_IrsAttLevelTimer[irs].Start(kLevellingTicks);
    if (g_IrsSysDisplay == irs) CloseIsduEntry();
}

void SpareBattery() {
    if (!g_AdiruPowerALost[Side::Right]) {
        // Restarted on each tick with power A, so the next loss begins with the full time on DC.
        // Losing power B as well ends that time at once.
        g_RightIrsDcTimer.Start(kRightIrsOnDcTicks);
    } else if (g_RightIrsDcTimer.Tick() || g_AdiruPowerBLost[Side::Right]) {
        g_RightIrsDcTimer.Stop();
        g_IrsState[Side::Right] = Off;
    }
}

void StopIfOff(Side irs) {
    // Comes after UpdateAlignment, so a unit that is off or not operating ends the tick in Off
    // with these three timers stopped.
    if (g_AdiruStatus[irs] == UnitStatus::Operating && g_IrsState[irs] != Off) return;
    g_IrsState[irs] = Off;
    g_IrsAlignStartDelay[irs].Stop();
    g_IrsPowerUpTest[irs].Stop();
    g_IrsAlignCountdown[irs].Stop();
}

void SpringDisplaySelectorBack() {
    auto& selector = g_IrsDisplaySelector;
    if (selector.returnTimer.Tick() && selector.position == IrsDisplayPosition::Test) {
        selector.position = IrsDisplayPosition::TrackAndSpeed;
    }
}

void OutputHeading(double offset) {
    const bool polar = !IsValidPosition(g_PresentPosition) || std::abs(g_PresentPosition.lat) >= kPolarLatitudeDeg;
    // The sum can pass 360: a heading of 350 with an offset of 20 gives 10.
    g_IrsHeading = Wrap360((polar ? TrueHeadingDeg() : MagneticHeadingDeg()) + offset);
    g_IrsTrack = Wrap360(g_IrsHeading + g_DriftAngle);
    g_HeadingReferenceMagnetic = !polar;
    // Restarted on each tick in true reference, so the full ten seconds remain when the heading
    // returns to magnetic.
    if (polar) g_HeadingReferenceBoxTimer.Start(kReferenceBoxTicks);
}

void UpdateHeading() {
    if (AnyIrsIn(Nav)) return OutputHeading(0);

    if (!AnyIrsIn(Attitude) || g_IrsEnteredHeading < 0) {
        g_IrsEnteredHeading = kNoHeading;
    } else if (!std::ranges::all_of(g_IrsAttLevelTimer, &Countdown::Running)) {
        // Held back only while both levelling timers run; one that is not running is enough to
        // release the heading.
        return OutputHeading(g_IrsHeadingOffset);
    }
    g_IrsHeading = kNoHeading;
    g_IrsTrack = kNoHeading;
    g_HeadingReferenceMagnetic = true;
}

// Steady while the unit is at work, flashing when it needs the crew.
bool AlignLight(Side irs) {
    const IrsState state = g_IrsState[irs];
    // True for the remainders 6 to 9, four ticks in ten.
    const bool flash = SimTickCount() % 10 > 5;
    const bool tested = g_IrsPowerUpTest[irs].Idle();
    const bool withPosition = IsOneOf(state, AligningWithPosition, RealigningWithPosition);

    if (g_IrsShutdownTimer[irs].Running()) return true;
    if ((withPosition || state == Nav) && HasBiteFault(irs, AdiruFault::AlignFault)) return flash;
    if ((withPosition || IsOneOf(state, Aligning, Realigning)) && StillEnoughToAlign()) return tested;
    if (state == Attitude) return tested && g_IrsAttLevelTimer[irs].Running();
    // An aligning unit gets this far only when it is not still enough. It is dark then, unless it
    // has its position and its countdown is idle.
    return flash && (state == AwaitingPosition || (withPosition && g_IrsAlignCountdown[irs].Idle()));
}

void UpdateLights(Side irs) {
    const AdiruTestPhase test = g_IrsTestPhase[irs];
    const auto lit = [test](bool condition) {
        return PanelLamp(g_OverheadLampsUnpowered, condition || test == AdiruTestPhase::Starting);
    };
    const bool shown = test != AdiruTestPhase::FlagsShown;
    const bool onDc = g_IrsPowerUpTest[irs].Running() || (g_AdiruPowerALost[irs] && g_IrsState[irs] != Off);
    const bool wrongPosition = g_IrsState[irs] == AligningWithPosition && !g_IrsAlignCountdown[irs].Running() &&
                               g_IrsLatEntered[irs] && g_IrsLonEntered[irs];

    g_IrsAlignLight[irs] = lit(AlignLight(irs));
    g_IrsOnDcLight[irs] = lit(shown && onDc);
    g_IrsDcFailLight[irs] = lit(shown && g_AdiruPowerBLost[irs]);
    g_IrsFaultLight[irs] = lit(shown && (g_AdiruStatus[irs] == UnitStatus::Failed || wrongPosition));
}

// The loss of one receiver shows only on recall.
void UpdateGpsLight() {
    // Equal flags mean that both receivers work or both have failed, so the latch holds only while
    // exactly one is out.
    if (g_GpsInvalid[Side::Left] == g_GpsInvalid[Side::Right]) g_GpsLightLatch = false;
    g_GpsBothFailedTimer.TickWhile(All(g_GpsInvalid), kGpsLightDelayTicks);
    g_GpsLight = PanelLamp(g_OverheadLampsUnpowered, !g_GpsBothFailedTimer.Running() || g_GpsLightLatch);
}

} // namespace

void UpdateIrs() {
    for (Side irs : kSides) {
        ForgetWrongEntry(irs);
        EnterAttitudeMode(irs);
        if (g_IrsState[irs] != Off) g_IrsShutdownTimer[irs].Stop();
        g_IrsShutdownTimer[irs].Tick();
    }
    SpareBattery();
    SpringDisplaySelectorBack();
    for (Side irs : kSides) {
        UpdateAlignment(irs);
        g_IrsAttLevelTimer[irs].Tick();
        g_IrsHeadingEntryAck[irs].Tick();
        StopIfOff(irs);
    }
    UpdateIsduKeyLights();

    UpdatePositions();
    UpdateHeading();

    UpdateGpsLight();
    for (Side irs : kSides) {
        UpdateLights(irs);
        // Counts from 1 to kMaxNavTicks and round again: at the maximum the remainder is 0, so the
        // next value is 1. Outside Nav it stays at 1.
        g_IrsNavTicks[irs] = g_IrsState[irs] == Nav ? g_IrsNavTicks[irs] % kMaxNavTicks + 1 : 1;
    }
    UpdateAdiruFaults();
    UpdateIsduWindows();
}
