/*
 * Counts the ticks since touchdown, since the take-off roll and since lift-off, and moves the
 * flight phase on from take-off to descent. In the air each test sees the phase that the one
 * before it may just have set, so several steps can follow in one tick. On the ground any phase
 * but descent falls back to take-off, and a landed aircraft that has slowed down ends the flight.
 * CDU pages that belong to the old phase turn with it.
 */
#include "autoflight/flight_phase.h"

#include <algorithm>

#include "autoflight/end_of_flight.h"
#include "autoflight/monitors/vnav_deviation.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/path_deviation.h"
#include "nav/geodesy.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/page.h"
#include "state/core/aircraft_position.h"
#include "state/perf/climb.h"
#include "state/perf/cruise.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/link.h"

namespace {

constexpr double kSlowestTouchdownKt = 80;
constexpr double kTakeoffRollCallKt = 80;
bool g_SlowOnGroundBefore = false;
constexpr double kHighestBounceFt = 100;
constexpr double kTaxiSpeedKt = 20;
constexpr double kCruiseBeginsBelowFt = 100;
constexpr double kDescentBeginsBelowPathFt = 1000;

// Thrust may be reduced at a flap setting in place of a height.
constexpr int kReduceAtFlaps1 = 1;
constexpr int kReduceAtFlaps5 = 5;
constexpr double kFlaps1Travel = 410;
constexpr double kFlaps5Travel = 2049;

// A touchdown below 80 kt over the ground starts no count. After a faster one the count runs on
// through a bounce of up to 100 ft, and only a climb above that forgets the landing.
void CountTouchdownTicks() {
    if (JustTouchedDown() && GroundSpeedKt() >= kSlowestTouchdownKt) {
        g_TouchdownTicks = 0;
        // Being slewed onto the ground is no landing, so the count restarts but the flag is not
        // set.
        if (!SimPausedOrSlewing()) g_LandedFlag = true;
    } else if (OnGround() || WasOnGround() || RadioHeightFt() <= kHighestBounceFt) {
        if (g_TouchdownTicks != kNoTouchdown && !SimPausedOrSlewing()) ++g_TouchdownTicks;
    } else {
        g_TouchdownTicks = kNoTouchdown;
        g_LandedFlag = false;
    }
}

// The count starts again each time the aircraft gathers speed on the ground, and keeps going once it has slowed
// again, so that a stop on the runway is known to have come soon after the roll (or long after it, from a landing).
void CountTakeoffRollTicks() {
    const bool slowOnGround = OnGround() && AirspeedKt() < kTakeoffRollCallKt;
    // Only the step from below 80 kt to 80 kt or more restarts the count, so a fast landing roll
    // does not.
    if (OnGround() && !slowOnGround && g_SlowOnGroundBefore) {
        g_TakeoffRollTicks = 0;
    } else if (g_TakeoffRollTicks != kNoTakeoffRoll && !SimPausedOrSlewing()) {
        ++g_TakeoffRollTicks;
    }
    g_SlowOnGroundBefore = slowOnGround;
}

void CountAirborneTicks() {
    if (OnGround()) {
        g_AirborneTicks = 0;
    } else if (!SimPausedOrSlewing()) {
        ++g_AirborneTicks;
        // From an approach TO/GA is a go-around, however short the flight has been.
        if (g_PitchMode == PitchMode::Glideslope || g_RollMode == RollMode::Approach)
            g_AirborneTicks = std::max(g_AirborneTicks, kTakeoffEndsTicks);
    }
}

bool PastThrustReduction() {
    // The value is either a flap code or a height. A 5 waits for flap travel below 2049, while
    // 1500 waits for more than 1500 ft on the radio altimeter.
    if (g_ThrustReductionAltitude == kReduceAtFlaps1) return FlapTravel() < kFlaps1Travel;
    if (g_ThrustReductionAltitude == kReduceAtFlaps5) return FlapTravel() < kFlaps5Travel;
    return RadioHeightFt() > g_ThrustReductionAltitude;
}

bool AtCruiseAltitude() {
    // A cruise altitude of 0 or less never counts as reached. With 35000 ft active, cruise begins
    // at 34900 ft.
    return g_CruiseAltitude.active > 0 && MasterAltitudeFt() >= g_CruiseAltitude.active - kCruiseBeginsBelowFt;
}

bool AtTopOfDescent() {
    const LatLon top = g_TopOfDescentPoint.position;
    // The position is checked before the distance, which means nothing without a valid point. A
    // missed approach rules the descent out, however near the old point lies.
    return !g_MissedApproachActive && IsValidPosition(top) &&
           GreatCircleDistanceNm(g_AircraftPosition, top) <= HighAltitudeFactor() &&
           ComputeVnavPathDeviation() > -kDescentBeginsBelowPathFt;
}

// A CDU that shows a page of another family is left alone, so nobody loses the page they are
// working on.
void TurnPages(PageFamily from, PageId to) {
    for (Side cdu : kSides) {
        if (g_CduPageFamily[cdu] == from) ShowPage(cdu, to);
    }
}

void BeginClimbPhase() {
    g_FlightPhase = FlightPhase::Climb;
    // Without the option the phase still changes, but no climb thrust is asked for here.
    if (g_Options.autoThrustReduction) g_ClimbThrustRequested = true;
}

void BeginCruisePhase() {
    g_FlightPhase = FlightPhase::Cruise;
    g_N1LimitMode = N1LimitMode::Cruise;
    TurnPages(PageFamily::Clb, PageFamily::Crz);
    // The two pages number their engine-out modes alike.
    if (IsEngineOut(g_ClimbSpeedMode.active))
        g_CruiseSpeedMode.active = static_cast<CruiseSpeedMode>(g_ClimbSpeedMode.active);
}

void AdvanceInFlight() {
    // The order of these tests lets one tick go from take-off through climb to cruise when the
    // conditions for both are met.
    if (g_FlightPhase == FlightPhase::Takeoff && PastThrustReduction()) BeginClimbPhase();
    if (InClimbPhase() && AtCruiseAltitude()) BeginCruisePhase();
    // Descent may follow the climb directly, for a flight that never reaches its cruise altitude.
    if ((InClimbPhase() || g_FlightPhase == FlightPhase::Cruise) && AtTopOfDescent()) {
        // At this count VnavNeedsSpeed asks for speed hold. A descent begun through
        // BeginDescentPhase alone does not set it.
        g_VnavUnderspeedTicks = kVnavUnderspeedLatchTicks;
        // BeginDescentPhase turns only the cruise pages, so a climb page still on show has to be
        // turned here.
        TurnPages(PageFamily::Clb, DesPage::Des);
        BeginDescentPhase();
    }
    // After a touch-and-go the phase is still descent, because the ground branch leaves it so. The
    // lift-off starts a new take-off.
    if (InDescentPhase() && JustLiftedOff()) g_FlightPhase = FlightPhase::Takeoff;
}

void AdvanceOnGround() {
    if (!InDescentPhase()) g_FlightPhase = FlightPhase::Takeoff;
    // True only on the tick that passes below 20 kt, as from 21 to 19, so the thrust limit is
    // changed once and not throughout the taxi.
    const bool slowedToTaxi = PreviousGroundSpeedKt() >= kTaxiSpeedKt && GroundSpeedKt() < kTaxiSpeedKt;
    if (slowedToTaxi && g_N1LimitModeCode == N1LimitModeCode::GoAround) g_N1LimitModeCode = N1LimitModeCode::Takeoff;
    // Tests the speed of the tick before: with 21 and then 19 kt the flight ends on the following
    // tick. EndFlight clears the flag, which keeps this from running again.
    if (g_LandedFlag && PreviousGroundSpeedKt() <= kTaxiSpeedKt) EndFlight();
}

} // namespace

void CountFlightTicks() {
    CountTouchdownTicks();
    CountTakeoffRollTicks();
    CountAirborneTicks();
}

void UpdateFlightPhase() { OnGround() ? AdvanceOnGround() : AdvanceInFlight(); }

void BeginDescentPhase() {
    g_FlightPhase = FlightPhase::Descent;
    TurnPages(PageFamily::Crz, DesPage::Des);
    RequestNewPredictions();
    StartVnavPathDeviation();
}
