/*
 * Turns the knobs and keys of the engine display control panel into changes of the N1 references,
 * the takeoff and approach speeds, the gross weight and the lower display. Both knobs read their
 * selector to learn what they act on. For the speed reference knob, a mouse event becomes a signed
 * number of steps, which goes to the function for the selected value. ENG and SYS share the lower
 * display's page, and ENG also keeps the compact display flag.
 */
#include "panels/engine_display_control.h"

#include "fmc/perf/reference_speeds.h"
#include "panels/engine_display_face.h"
#include "panels/switch_kinds.h"
#include "state/autoflight/approach.h"
#include "state/panels/engine_display_control.h"
#include "state/perf/approach.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/systems/engine_indication.h"

namespace {

constexpr double kN1StepPercent = 0.1;
constexpr double kLowestN1Percent = 50;
constexpr double kHighestN1Percent = 110;
constexpr double kN1RoundingPercent = 1e-6; // hundreds of steps of 0.1 do not add up exactly
constexpr PerSide<N1SetPosition> kN1SetPositionOf{N1SetPosition::Engine1, N1SetPosition::Engine2};

constexpr int kLargeStepFactor = 10;
constexpr double kFirstTakeoffSpeedKt = 100;
constexpr double kWeightStep = 100; // kg or lb
constexpr double kLowestWeightKg = 35000;
constexpr int kVrefFlaps = 40;

constexpr int kFuelUsedResetTicks = Seconds(1);
constexpr int kFuelUsedShowTicks = Seconds(10);
constexpr int kRecallTicks = Seconds(1);

// Checks just the limit the step moves towards, so a value outside the range can still come back.
// At 110 the next step up is 0.1 beyond and is refused, while a sum that lands at 110.0000001 is
// within the tolerance and accepted.
void StepN1Reference(double& percent, Step step) {
    const double next = percent + Index(step) * kN1StepPercent;
    const double beyondLimit = step == Step::Back ? kLowestN1Percent - next : next - kHighestN1Percent;
    if (beyondLimit < kN1RoundingPercent) percent = next;
}

// In the functions below, `steps` is how many small steps the knob makes, and is negative to the left.
int StepsOf(Step step, MouseFlags event) {
    if (event & kMousePress) return Index(step);
    return step == Step::Forward || event & kMouseRepeat ? Index(step) * kLargeStepFactor : 0;
}

template <typename Speed>
void StepSpeed(Speed& speedKt, int steps) {
    // A large step down is refused whole, not cut short: from 7 kt, -10 changes nothing, and
    // single steps lead on to 0. There is no upper limit.
    const bool room = steps > 0 || (steps == -1 ? speedKt > 0 : speedKt >= -steps);
    if (room) speedKt += steps;
}

void StepTakeoffSpeed(VSpeed speed, int steps) {
    const double v1Kt = g_TakeoffSpeed[VSpeed::V1];
    // An empty speed gets a starting value whatever the step size: Vr takes V1 if that is set,
    // otherwise 100 kt, as V1 itself does.
    if (steps > 0 && g_TakeoffSpeed[speed] == kNoValue) {
        g_TakeoffSpeed[speed] = v1Kt == kNoValue ? kFirstTakeoffSpeedKt : v1Kt;
    } else {
        StepSpeed(g_TakeoffSpeed[speed], steps);
    }
    g_TakeoffSpeedEntered[speed] = true;
}

// The lower limit is kept as if the step were in kilograms, whatever the unit.
void StepWeight(int steps) {
    // An empty weight starts from the simulator's total weight on a turn to the right. With pounds
    // selected and 35050 kg, a small step left is refused because 35050 - 100 is below 35000,
    // though it would take off just 45 kg or so.
    double& weightKg = g_GrossWeight.active;
    if (steps > 0 && weightKg <= 0) {
        weightKg = g_SimTotalWeight;
    } else if (steps > 0 || weightKg + steps * kWeightStep >= kLowestWeightKg) {
        weightKg += steps * kWeightStep * (UsesPounds() ? kKgPerLb : 1);
    }
}

void StepVref(int steps) {
    if (g_SelectedVref != kNoValue) return StepSpeed(g_SelectedVref, steps);
    // The first turn, in either direction, sets the flaps 40 speed and ignores the steps; later
    // turns adjust it.
    const double weightKg = g_GrossWeight.active > 0 ? g_GrossWeight.active : g_SimTotalWeight;
    g_SelectedVref = ToInt(VrefForFlaps(weightKg, kVrefFlaps));
}

bool CanBeSet(SpdRefPosition reference) {
    using enum SpdRefPosition;
    if (IsOneOf(reference, V1, Vr)) return OnGround();
    if (reference == Vref) return !OnGround();
    return IsOneOf(reference, Weight, Marker);
}

void ToggleLowerPage(LowerDuPage page) { g_LowerDuPage = g_LowerDuPage == page ? LowerDuPage::Blank : page; }

// From a blank lower display, ENG goes round: the secondary page, the compact display, neither.
void CycleEngineDisplays() {
    // Has to be read before the next line overwrites it: it tells the press that leaves the
    // compact display, and keeps the page as it is, from the one that brings up the secondary
    // page.
    const bool wasCompact = g_LowerDuCompactEngine;
    g_LowerDuCompactEngine = g_LowerDuPage == LowerDuPage::EngineSecondary;
    if (g_LowerDuCompactEngine) {
        g_LowerDuPage = LowerDuPage::Blank;
    } else if (!wasCompact) {
        g_LowerDuPage = LowerDuPage::EngineSecondary;
    }
}

} // namespace

void EngineDisplayControlN1SetSelectStep(Step step) { StepSwitch(g_N1SetSelector, step); }

void EngineDisplayControlN1SetKnobStep(Step step) {
    for (Side engine : kSides) {
        // At Both, each engine is limited by itself, so one reference can stop at its limit while
        // the other moves on.
        if (IsOneOf(g_N1SetSelector, kN1SetPositionOf[engine], N1SetPosition::Both)) {
            StepN1Reference(g_N1Reference[engine], step);
        }
    }
}

void EngineDisplayControlSpdRefSelectStep(Step step) {
    StepSwitch(g_SpdRefSelector, step);
    if (IsOneOf(g_SpdRefSelector, SpdRefPosition::Auto, SpdRefPosition::Set)) g_SpdRefEntryActive = false;
}

void EngineDisplayControlSpdRefKnobTurn(Step step, MouseFlags event) {
    if (!CanBeSet(g_SpdRefSelector)) return;
    g_SpdRefEntryActive = true;
    const int steps = StepsOf(step, event);
    switch (g_SpdRefSelector) {
        case SpdRefPosition::V1: return StepTakeoffSpeed(VSpeed::V1, steps);
        case SpdRefPosition::Vr: return StepTakeoffSpeed(VSpeed::Vr, steps);
        case SpdRefPosition::Weight: return StepWeight(steps);
        case SpdRefPosition::Vref: return StepVref(steps);
        case SpdRefPosition::Marker: return StepSpeed(g_SpeedRefMarker, steps);
        case SpdRefPosition::Auto:
        case SpdRefPosition::Set: return;
    }
}

void EngineDisplayControlFuelFlowReset() {
    ClickSpringSwitch(g_FuelFlowSwitch, FuelFlowPosition::Reset);
    g_FuelUsedResetTimer.Start(kFuelUsedResetTicks);
}

void EngineDisplayControlFuelFlowUsed() {
    ClickSpringSwitch(g_FuelFlowSwitch, FuelFlowPosition::Used);
    g_FuelUsedShowTimer.Start(kFuelUsedShowTicks);
}

void EngineDisplayControlEngClick() {
    PlaySound(Sound::Click);
    if (g_Options.selectableEngineCompact) return CycleEngineDisplays();
    ToggleLowerPage(LowerDuPage::EngineSecondary);
    g_LowerDuCompactEngine = false;
}

// SYS only shows or clears the systems page; the compact engine display is chosen with ENG alone, option or not.
void EngineDisplayControlSysClick() {
    PlaySound(Sound::Click);
    ToggleLowerPage(LowerDuPage::Systems);
}

bool CancelRecallKeyFitted() {
    return IsOneOf(EngineDisplayControlFace(), EngineControlFace::EfisMapWithCrKey, EngineControlFace::PfdNdWithCrKey);
}

void EngineDisplayControlCancelRecallClick() {
    using enum AutolandAlertCancel;
    if (!CancelRecallKeyFitted()) return;
    PlaySound(Sound::Click);
    // Without an alert the cancel state stays, yet the recall timer below starts all the same.
    if (g_NoAutolandAlert || g_NoLand3Alert)
        g_AutolandAlertCancel = g_AutolandAlertCancel == Cancelled ? Recalled : Cancelled;
    g_AutolandRecallTimer.Start(kRecallTicks);
}
