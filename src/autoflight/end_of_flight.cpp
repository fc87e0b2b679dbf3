/*
 * Puts what a flight has left behind back to starting values: phase, thrust, guidance, trim,
 * route, performance entries and the speeds of the FMC pages. EndFlight runs the groups one after
 * another, and each writes state shared with the rest of the program. UpdateFlightPhase calls it
 * on the ground after a landing, once the aircraft is slow. The performance entries go only if the
 * resetPerf option is set.
 */
#include "autoflight/end_of_flight.h"

#include "autoflight/auto_trim.h"
#include "autoflight/monitors/vnav_deviation.h"
#include "fmc/route/modification.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/toga.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/scratchpad.h"
#include "state/nav/database.h"
#include "state/nav/wind.h"
#include "state/perf/climb.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/perf/profile.h"
#include "state/perf/rnp.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/perf/uplinks.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/route/route_status.h"

namespace {

constexpr double kHoldRadiusFactorAfterFlight = 1.1;
constexpr double kDefaultRnpNm = 2;

// The identity type keeps the value out of template deduction, so T comes from the pair alone and
// a literal such as 250 converts to the pair's own type. Writing both halves leaves no difference
// between active and modified data.
template <typename T>
void SetBoth(ActModPair<T>& pair, std::type_identity_t<T> value) {
    pair.active = pair.mod = value;
}

void ResetPhase() {
    g_FlightPhase = FlightPhase::Takeoff;
    // Clearing g_LandedFlag is what makes the reset happen once a landing: AdvanceOnGround calls
    // EndFlight on each slow tick on which the flag is still set.
    g_LandedFlag = g_MissedApproachActive = false;
    g_FlightPathAngle = 0;
}

void ResetTogaAndThrust() {
    g_TogaHoldTicks.Stop();
    g_TakeoffSpeedWindowCountdown.Stop();
    g_TogaIsGoAround = g_GoAroundFullThrust = g_TogaArmedForTakeoff = g_TogaSpeedFromMcp = false;
    // The phases go back together with the flags above. A phase left over would let the next
    // take-off start in the middle of a sequence.
    g_TogaTakeoffPhase = TogaTakeoffPhase::None;
    g_GoAroundPhase = GoAroundPhase::None;
    // TakeOff reads this state to choose its annunciation and to decide whether to set thrust, so
    // it must not still say Arm or ThrottleHold from this flight.
    g_TakeoffThrustState = TakeoffThrustState::None;
    g_LvlChgRetardState = LvlChgRetardState::None;
    g_RetardState = RetardState::None;
    g_ManualRetardFlare = false;
}

void ResetLateralGuidance() {
    // The marker for no deviation is used in place of 0, which would read as being exactly on
    // track.
    g_LnavCrossTrack = g_CrossTrackDeviation = kNoCrossTrack;
    g_SequencingDistances = {};
    g_LnavSequenceCountdown.Stop();
    g_ArcCompleted = g_DirectedTurnActive = g_OffsetChanged = g_LocOnCourseLatch = g_AutolandAligned = false;
    g_HdgSelTurnDirection = HdgSelTurn::Shortest;
    g_HoldState = HoldState::NotHolding;
    g_HoldEntry = HoldEntry::Direct;
    g_HoldEntryStep = ParallelEntryStep::None;
    g_HoldRadiusFactor = kHoldRadiusFactorAfterFlight;
}

void ResetVerticalGuidance() {
    g_AltitudeCaptured = g_LvlChgSmallChange = g_CwsFromAltHold = g_VsArmedByAltitudeKnob = false;
    // Level-off has to be judged from the beginning next time, so the acquisition state goes back
    // along with the captured flag.
    g_AltAcqState = AltAcqState::None;
    g_AltAcqSettleTicks = -1;
    g_GlideslopeState = g_GlideslopeStatePrevious = GlideslopeState::None;

    ForgetVnavPathDeviation();
    g_VnavOnAltitudeOrPath = g_VnavDescending = g_VnavRetardPending = g_VnavAltitudeLatched = false;
    g_DescentOverspeedActive = false;
    g_VnavThrustMode = VnavThrustMode::None;
    g_VnavPathKind = VnavPathKind::None;
    g_VnavPathSegment = ProfileSegment::None;
    // VnavNeedsSpeed compares both counts with thresholds. Left high, they would sway the choice
    // between speed and idle thrust in the next flight's first VNAV ticks.
    g_VnavUnderspeedTicks = g_VnavIdleTicks = 0;
}

void ResetRoute() {
    // Cuts the fix list back to g_FixDatabaseCount entries, which drops whatever stands after
    // them. This is done whether or not a route was activated.
    g_FixDatabase.Truncate(g_FixDatabaseCount);
    if (g_RouteActivated) {
        ResetRouteState();
        ResetPathEventPoints();
    }
    // Cleared only after the test above, which needs to know whether this flight had an active
    // route.
    g_RouteActivated = false;
    g_LateralOffset.ClearBoth();
    for (auto* text : {&g_RouteOrigin, &g_RouteDestination, &g_RouteOriginRunway}) text->ClearBoth();
    // The next flight starts on the FMC's own RNP, whatever the crew entered on this one.
    g_Rnp = kDefaultRnpNm;
    g_RnpEntered = false;
}

// Without the resetPerf option this is skipped, and the weights, the cost index and the cruise
// altitude carry over to the next flight.
void ResetPerfInit() {
    for (auto* entry : {&g_GrossWeight, &g_ZeroFuelWeight, &g_Reserves, &g_IsaDeviation, &g_CruiseOat})
        entry->ClearBoth();
    g_PlanFuel = kNoValue;
    g_CostIndex.ClearBoth();
    SetBoth(g_CruiseAltitude, kNoAltitude);
    g_TransitionAltitude.ClearBoth();
    g_TransitionLevel = kDefaultTransitionFt;
}

void ResetTakeoffPages() {
    g_ThrustReductionAltitude = kDefaultThrustReductionHeightFt;
    // The flag belongs to the value above and has to change with it, or an altitude entered by the
    // crew would pass for the default, or the reverse.
    g_ThrustReductionAltitudeIsDefault = true;
    g_N1LimitMode = N1LimitMode::Climb;
    g_TakeoffOat = kNoTemperature;
    g_AssumedTemperature = kNoAssumedTemperature;
    g_TakeoffFlaps = kNoValue;
    g_TakeoffSpeed.Fill(kNoValue);
    // The marks are wiped together with the speeds, so no mark outlives the value it stood for.
    g_TakeoffSpeedEntered.Fill(false);
}

// Starting speeds in knots and Mach go into both halves of each pair. The last two speeds are
// single values without a modified half.
void ResetClimbPage() {
    SetBoth(g_ClimbSpeedMode, ClimbSpeedMode::Econ);
    SetBoth(g_ClimbRestrictionSpeed, 250);
    SetBoth(g_ClimbRestrictionAltitude, 10000);
    SetBoth(g_ClimbSelectedCas, 280);
    SetBoth(g_ClimbSelectedMach, 0.65);
    SetBoth(g_ClimbEngOutCas, 215);
    SetBoth(g_ClimbEngOutMach, 0.65);
    g_MaxRateClimbCas = 200;
    g_MaxAngleClimbCas = 210;
}

void ResetCruisePage() {
    SetBoth(g_CruiseSpeedMode, CruiseSpeedMode::Econ);
    // Cruise keeps climb and descent speed modes of its own, apart from those of the climb and
    // descent pages, so they need their own reset.
    SetBoth(g_CruiseClimbSpeedMode, ClimbSpeedMode::Econ);
    SetBoth(g_CruiseDescentSpeedMode, DescentSpeedMode::Econ);
    SetBoth(g_CruiseSelectedCas, 260);
    SetBoth(g_CruiseSelectedMach, 0.7);
    SetBoth(g_CruiseEngOutCas, 262);
    SetBoth(g_CruiseEngOutMach, 0.72);
}

void ResetDescentPage() {
    SetBoth(g_DescentSpeedMode, DescentSpeedMode::Econ);
    // VnavNeedsSpeed reads the active half. Left true, it would rule out the approach case, in
    // which speed is held on an idle segment.
    SetBoth(g_SpeedDescent, false);
    SetBoth(g_DescentRestrictionSpeed, 240);
    SetBoth(g_DescentRestrictionAltitude, 10000);
    SetBoth(g_DescentSelectedCas, 260);
    SetBoth(g_DescentSelectedMach, 0.7);
    g_DescentForecasts.ClearBoth();
}

void ClearScratchpadsAndUplinks() {
    g_Scratchpad = {};
    g_ScratchpadSource = {};
    g_CrzWindUplinkState = g_ForecastUplinkState = {};
}

} // namespace

// The groups may read globals that an earlier group has already reset, so keep the order unless
// both sides have been checked.
void EndFlight() {
    ResetPhase();
    ResetTogaAndThrust();
    ResetLateralGuidance();
    ResetVerticalGuidance();
    ResetAutoTrim();

    ResetRoute();
    if (g_Options.resetPerf) ResetPerfInit();
    ResetTakeoffPages();
    ResetClimbPage();
    ResetCruisePage();
    ResetDescentPage();
    ClearScratchpadsAndUplinks();
}
