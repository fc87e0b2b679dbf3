/*
 * Carries the PERF INIT, CLB, CRZ and DES pages through a modification: begin, then execute or
 * cancel. Each page has a pending flag and one function that applies a step to all the act/mod
 * pairs it holds, so the three steps cannot drift apart in what they cover. Pairs held by several
 * pages go through a check of the other pages' flags, which makes the order of flag changes and
 * steps matter. Executing also updates what depends on the new values, such as the flight phase,
 * the RTA and the step points.
 */
#include "fmc/perf/page_modifications.h"

#include "fmc/perf/sensed_fuel.h"
#include "fmc/route/shown_winds.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/vnav.h"
#include "state/nav/wind.h"
#include "state/panels/pressurisation.h"
#include "state/perf/climb.h"
#include "state/perf/cruise.h"
#include "state/perf/descent.h"
#include "state/perf/messages.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/prediction_run.h"
#include "state/perf/rta.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"

namespace {

enum class Step { Begin, Commit, ClearMod };

// Works on any type with these three methods; the comma fold runs them in the order in which the
// pairs are listed.
void Apply(Step step, auto&... pairs) {
    switch (step) {
        case Step::Begin: (pairs.Begin(), ...); break;
        case Step::Commit: (pairs.Commit(), ...); break;
        case Step::ClearMod: (pairs.ClearMod(), ...); break;
    }
}

// A value that several pages hold has one modified copy, which lasts from the first of them to begin to the last to
// finish. A page does not count as pending yet while it begins, and no longer while it clears.
void ApplyShared(Step step, bool anyHolderPending, auto&... pairs) {
    // If CLB is pending when CRZ begins, the Begin is skipped and an altitude already changed on
    // CLB survives. If CLB then closes first, the ClearMod is skipped and CRZ keeps that altitude.
    // A Commit goes through whichever page executes.
    if (step == Step::Commit || !anyHolderPending) Apply(step, pairs...);
}

void ApplyToCruiseAltitude(Step step) { ApplyShared(step, ShownCruiseAltitudeCopy() == Copy::Mod, g_CruiseAltitude); }

void ApplyToClimbRestriction(Step step) {
    ApplyShared(step, g_ClbModPending || g_CrzModPending, g_ClimbRestrictionSpeed, g_ClimbRestrictionAltitude);
}

void ApplyToDescentRestriction(Step step) {
    ApplyShared(step, g_CrzModPending || g_DesModPending, g_DescentRestrictionSpeed, g_DescentRestrictionAltitude);
}

void ApplyToRta(Step step) {
    ApplyShared(step, ShownRtaCopy() == Copy::Mod, g_RtaWaypointName, g_RtaWaypointIdent, g_RtaTime, g_RtaTimeKind);
}

void ApplyToPerfInit(Step step) {
    Apply(step, g_GrossWeight, g_FmcFuel, g_FuelFromSensors, g_FuelCorrection, g_ZeroFuelWeight, g_Reserves,
          g_CostIndex, g_CruiseWindDirection, g_CruiseWindSpeed, g_IsaDeviation, g_CruiseOat, g_SpeedLimits,
          g_TimeErrorTolerance, g_TimeErrorToleranceIsDefault);
    // These have no empty marker.
    if (step != Step::ClearMod) Apply(step, g_TransitionAltitude, g_CruiseCg, g_CruiseCgFromSensor);
    ApplyToCruiseAltitude(step);
}

void ApplyToClimb(Step step) {
    Apply(step, g_ClimbSpeedMode, g_ClimbSelectedCas, g_ClimbSelectedMach, g_ClimbEngOutCas, g_ClimbEngOutMach);
    ApplyToCruiseAltitude(step);
    ApplyToClimbRestriction(step);
    ApplyToRta(step);
}

void ApplyToCruise(Step step) {
    Apply(step, g_CruisePageMode, g_CruiseSpeedMode, g_CruiseClimbSpeedMode, g_CruiseDescentSpeedMode,
          g_CruiseSelectedCas, g_CruiseSelectedMach, g_CruiseEngOutCas, g_CruiseEngOutMach, g_StepToAltitude);
    // CRZ holds both the climb and the descent restriction, so it can share a modified copy with
    // CLB and with DES at the same time.
    ApplyToCruiseAltitude(step);
    ApplyToClimbRestriction(step);
    ApplyToDescentRestriction(step);
    ApplyToRta(step);
}

void ApplyToDescent(Step step) {
    Apply(step, g_DescentSpeedMode, g_DescentSelectedCas, g_DescentSelectedMach, g_SpeedDescent, g_DescentNow,
          g_DescentForecasts, g_TaiOnAltitude, g_TaiOffAltitude, g_DescentIsaDeviation);
    ApplyToDescentRestriction(step);
    ApplyToRta(step);
}

using PageValues = void (*)(Step);

// False when the page was pending already.
bool Begin(Side cdu, bool& pending, PageValues values) {
    if (pending) return false;
    // Must come before the flag is set: the shared pairs look at the flags, and would take this
    // page for an earlier holder and skip their Begin.
    values(Step::Begin);
    pending = true;
    g_CduModStarted[cdu] = true;
    return true;
}

// The flag has to fall before the values are cleared, or this page would still count as a holder
// and the shared modified copies would never be cleared. The Finish functions also come here when
// their page was not pending.
void Close(bool& pending, PageValues values) {
    pending = false;
    values(Step::ClearMod);
}

// Commits a page that holds the cruise altitude, and lets the rest of the aircraft follow that altitude.
void CommitWithCruiseAltitude(PageValues values) {
    // Read ahead of the commit, while the active altitude is still the old one to compare with.
    // Zero or a negative value is not passed on to the pressurisation.
    const int altitudeFt = g_CruiseAltitude.mod;
    if (altitudeFt > 0 && altitudeFt != g_CruiseAltitude.active && OnGround() && g_Options.autoFlightLandingAltitude) {
        g_PressFlightAltitude = altitudeFt;
    }
    // An altitude entered during the descent puts the flight back into cruise. The Finish
    // functions reset the entered flag only after this has read it.
    if (g_CruiseAltitudeEntered && InDescentPhase()) {
        g_FlightPhase = FlightPhase::Cruise;
        g_VnavEarlyDescent = false;
        g_CruiseAltitudeChangeTicks.Stop();
    }
    values(Step::Commit);
    // Done on each such commit, even when the cruise altitude itself has not changed.
    g_UnableCrzAltPosted = false;
    g_UnableCrzAltHoldoff.Start(kUnableCrzAltHoldoffTicks);
}

// Call it after the commit, with a test of the active speed mode, so that the mode just executed
// decides. Only the active RTA is dropped here; a modified copy is left to the clearing step.
void KeepRtaOnlyIf(bool flownByRta) {
    if (flownByRta) {
        g_RtaCheckCountdown.Start(kRtaCheckTicks);
        return;
    }
    g_RtaWaypointName.active.clear();
    g_RtaWaypointIdent.active.clear();
    g_RtaTime.active = 0;
    g_RtaTimeKind.active = RtaTimeKind::None;
}

bool CruiseFlownByRta() {
    switch (g_CruisePageMode.active) {
        case CruisePageMode::Level: return g_CruiseSpeedMode.active == CruiseSpeedMode::Rta;
        case CruisePageMode::Climb: return g_CruiseClimbSpeedMode.active == ClimbSpeedMode::Rta;
        case CruisePageMode::Descent: return g_CruiseDescentSpeedMode.active == DescentSpeedMode::Rta;
        // Any other page mode counts as flown by RTA, so the RTA stays and its check countdown
        // restarts.
        default: return true;
    }
}

void ForgetStepPoints() {
    for (PathPointTable* table :
         {&g_StepClimbPoints, &g_CruiseClimbPoints, &g_CruiseDescentPoints, &g_DescentPathPoints}) {
        for (VnavPseudoWaypoint& point : *table) {
            // Saved because resetting the point would wipe it. The tables keep their size; each
            // slot goes back to its defaults apart from this position.
            const LatLon drawnPosition = point.drawnPosition;
            point = {};
            point.drawnPosition = drawnPosition;
        }
    }
    g_StepClimbCount = 0;
    g_StepNowHold = 0;
}

} // namespace

void BeginPerfInitModification(Side cdu) {
    if (!Begin(cdu, g_PerfInitModPending, ApplyToPerfInit)) return;
    if (g_PerfInitTitleState == PerfInitTitleState::Active) g_PerfInitTitleState = PerfInitTitleState::Modified;
    // The fuel is refreshed before the gross weight that is built on it. With 7800 kg sensed, a
    // correction of 200 and a zero fuel weight of 50000, the fuel becomes 8000 and the gross
    // weight 58000. If either part has no value, the gross weight stays as the Begin step left it.
    if (g_FuelFromSensors.active) g_FmcFuel.mod = SensedFuelKg() + g_FuelCorrection.active;
    if (g_ZeroFuelWeight.mod != kNoValue && g_FmcFuel.mod != kNoValue) {
        g_GrossWeight.mod = g_ZeroFuelWeight.mod + g_FmcFuel.mod;
    }
}

void BeginClimbModification(Side cdu) { Begin(cdu, g_ClbModPending, ApplyToClimb); }
void BeginCruiseModification(Side cdu) { Begin(cdu, g_CrzModPending, ApplyToCruise); }
void BeginDescentModification(Side cdu) { Begin(cdu, g_DesModPending, ApplyToDescent); }

void FinishPerfInitModification(ModEnd end) {
    // The pending test keeps an Execute from committing modified values of a page on which nothing
    // was begun.
    if (end == ModEnd::Execute && g_PerfInitModPending) {
        CommitWithCruiseAltitude(ApplyToPerfInit);
        PropagateShownCruiseWinds();
    }
    Close(g_PerfInitModPending, ApplyToPerfInit);
    g_CruiseAltitudeEntered = false;
    if (g_PerfInitTitleState == PerfInitTitleState::Modified) g_PerfInitTitleState = PerfInitTitleState::Active;
}

void FinishClimbModification(ModEnd end) {
    if (end == ModEnd::Execute && g_ClbModPending) {
        CommitWithCruiseAltitude(ApplyToClimb);
        KeepRtaOnlyIf(g_ClimbSpeedMode.active == ClimbSpeedMode::Rta);
    }
    Close(g_ClbModPending, ApplyToClimb);
    g_CruiseAltitudeEntered = false;
    // Judged by the active mode, so cancelling an engine-out selection that was never executed
    // drops the chosen side too.
    if (!IsEngineOut(g_ClimbSpeedMode.active)) g_EngineOutSide = EngineOutSide::None;
}

void FinishCruiseModification(ModEnd end) {
    if (end == ModEnd::Execute && g_CrzModPending) {
        // Has to precede the commit, after which the old step altitude is no longer there to
        // compare. A change from 35000 to 37000 discards the step points; an unchanged altitude
        // keeps them.
        if (g_StepToAltitude.mod != g_StepToAltitude.active) ForgetStepPoints();
        CommitWithCruiseAltitude(ApplyToCruise);
        KeepRtaOnlyIf(CruiseFlownByRta());
    }
    Close(g_CrzModPending, ApplyToCruise);
    g_CruiseAltitudeEntered = false;
}

void FinishDescentModification(ModEnd end) {
    if (end == ModEnd::Execute && g_DesModPending) {
        // DES does not hold the cruise altitude, so a plain commit is enough, and the entered flag
        // is left for the pages that do.
        ApplyToDescent(Step::Commit);
        KeepRtaOnlyIf(g_DescentSpeedMode.active == DescentSpeedMode::Rta);
    }
    Close(g_DesModPending, ApplyToDescent);
}

bool AnyModificationPending() {
    return g_PerfInitModPending || g_ClbModPending || g_CrzModPending || g_DesModPending || g_RouteModPending ||
           g_ActivationPending;
}

// ApplyToCruiseAltitude relies on this to tell whether a holder is pending, so the flags here must
// match the pages that apply the cruise altitude.
Copy ShownCruiseAltitudeCopy() { return CopyInUse(g_PerfInitModPending || g_ClbModPending || g_CrzModPending); }

// The same tie exists with ApplyToRta: a page that gains or loses the RTA has to change in both
// places.
Copy ShownRtaCopy() { return CopyInUse(g_ClbModPending || g_CrzModPending || g_DesModPending); }
