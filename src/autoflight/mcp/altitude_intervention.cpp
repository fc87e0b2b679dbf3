/*
 * Carries out a press of the altitude intervention button. The selected altitude is taken over
 * first; then, if VNAV is the pitch mode and the autothrottle works, the flight phase decides what
 * happens to the flight plan. A higher altitude in climb or cruise raises the cruise altitude, and
 * a lower one in cruise starts an early descent. Otherwise a press in climb or descent deletes at
 * most the next constraint.
 */
#include "autoflight/flight_phase.h"
#include "autoflight/mcp_buttons.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/perf/page_modifications.h"
#include "outputs/fmc_messages.h"
#include "outputs/sounds.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/scratchpad.h"
#include "state/panels/pressurisation.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/systems/equipment/autoflight.h"

namespace {

constexpr double kDescentConstraintAboveFt = 200;

// Above the transition altitude 37960 ft reads FL380; at or below it 8437 ft reads 8440.
std::string MaxAltitudeText() {
    if (g_MaxAltitude > g_TransitionAltitude.active) return Format("FL%03d", RoundToInt(g_MaxAltitude / 100.0));
    return Format("%d", RoundToInt(g_MaxAltitude / 10.0) * 10);
}

void RaiseCruiseAltitude() {
    // Returns before anything is changed. A maximum of zero or less is not checked against, and an
    // altitude equal to the maximum is accepted.
    if (g_MaxAltitude > 0 && g_MaxAltitude < g_McpAltitude)
        return PostFmcMessageToBoth(MessageClass::Advisory, "MAX ALT " + MaxAltitudeText());
    g_CruiseAltitude.active = g_McpAltitude;
    if (OnGround() && g_Options.autoFlightLandingAltitude) g_PressFlightAltitude = g_McpAltitude;
    if (AnyModificationPending()) {
        // The pending plan has its own cruise altitude, which would otherwise keep the old value.
        g_CruiseAltitude.mod = g_McpAltitude;
    } else {
        RequestNewPredictions();
    }
    g_UnableCrzAltHoldoff.Start(kUnableCrzAltHoldoffTicks);
    g_UnableCrzAltPosted = false;
    for (std::string& scratchpad : g_Scratchpad) {
        // Clears an entry that repeats the new altitude in feet, such as 35000; the same altitude
        // typed as FL350 stays.
        if (scratchpad == Format("%04d", g_McpAltitude)) scratchpad.clear();
    }
}

// Step legs carry no limit to be deleted, so the search passes over them.
bool HasConstraint(const RouteLeg& leg) { return !IsOneOf(leg.altType, AltType::None, AltType::Step); }

bool IsDeletable(const RouteLeg& leg) {
    const bool endsAtAltitude = leg.conditional && leg.conditionKind == ConditionKind::Altitude;
    const bool protectedApproach = g_Options.cantDelAppAltConstraint && leg.segment >= SegmentSource::Approach;
    return HasConstraint(leg) && leg.HasFix() && leg.kind != LegKind::ApproachEnd && !endsAtAltitude &&
           !protectedApproach;
}

// Only the very next one, and none beyond a conditional leg or a gap in the route.
RouteLeg* NextDeletableConstraint(LegPhase phase) {
    if (!g_RouteActivated) return nullptr;
    RouteLeg* leg = g_ActiveRoute.First();
    while (leg && !HasConstraint(*leg) && !leg->conditional && leg->HasFix()) leg = leg->next;
    // Whatever stopped the loop has to qualify itself. If it is of another phase or protected, the
    // answer is null and no later leg is tried.
    return leg && leg->phase == phase && IsDeletable(*leg) ? leg : nullptr;
}

void DeleteConstraint(RouteLeg& leg) {
    leg.altType = AltType::None;
    leg.altUpper = leg.altLower = kNoAltitude;
    RequestNewPredictions();
}

void InterveneInClimb() {
    if (g_McpAltitude > g_CruiseAltitude.active) return RaiseCruiseAltitude();
    RouteLeg* leg = NextDeletableConstraint(LegPhase::Climb);
    // With 15000 selected, a constraint at 10000 goes, while one at 15000 or above stays, as it
    // does not stop the climb short.
    if (leg && leg->ConstraintAltitude() < g_McpAltitude) DeleteConstraint(*leg);
}

void InterveneInCruise() {
    if (g_McpAltitude > g_CruiseAltitude.active) return RaiseCruiseAltitude();
    if (g_McpAltitude == g_CruiseAltitude.active) return;
    BeginDescentPhase();
    // Together with the descent phase this flag makes FlyTowards choose the early descent, and the
    // timer keeps it there for at least ten seconds.
    g_VnavEarlyDescent = true;
    g_CruiseAltitudeChangeTicks.Start(Seconds(10));
}

void InterveneInDescent() {
    RouteLeg* leg = NextDeletableConstraint(LegPhase::Descent);
    if (!leg || g_TargetAltitude <= 0 || leg->ConstraintAltitude() <= g_McpAltitude) return;
    // With 5000 selected and an AT 8000 ahead, the constraint goes when the aircraft is at 12000.
    // At 7000 it stays, since 8000 is not below 7200; an at-or-below constraint would go in both
    // cases.
    if (leg->altType == AltType::AtOrBelow ||
        leg->ConstraintAltitude() < MasterAltitudeFt() + kDescentConstraintAboveFt)
        DeleteConstraint(*leg);
}

} // namespace

void McpAltIntvClick() {
    PlaySound(Sound::Click);
    g_McpAltIntvButton.Press();
    // Happens in every pitch mode, even when the checks below end the press here.
    g_SelectedAltitude = g_McpAltitude;
    if (g_PitchMode != PitchMode::Vnav || g_AutothrottleInoperative) return;
    if (InClimbPhase()) return InterveneInClimb();
    if (InDescentPhase()) return InterveneInDescent();
    if (g_FlightPhase == FlightPhase::Cruise) InterveneInCruise();
}
