/*
 * Finds the altitude at which VNAV has to stop its climb or descent next. RouteTargetAltitude
 * chooses a rule by flight phase; the climb and descent rules start from the first constraint
 * ahead and then look along the following legs for a tighter one. LimitedByMcpAltitude is to be
 * applied to that result, and puts the selected altitude in its place when that comes first. Both
 * just read shared state, while TakeUpVnavTarget may clear g_VnavDescending.
 */
#include "autoflight/laws/vnav_target.h"

#include <algorithm>

#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/vnav.h"
#include "state/perf/perf_init.h"
#include "state/perf/profile.h"
#include "state/route/route.h"

namespace {

constexpr double kMcpAltitudeIgnoredBeyondFt = 1000;

bool IsConstrained(const RouteLeg& leg) { return leg.altType != AltType::None; }
bool IsClimbLeg(const RouteLeg& leg) { return leg.phase == LegPhase::Climb || leg.kind == LegKind::MissedApproach; }

// Null when there is none before the top of descent.
const RouteLeg* FirstLegBeforeDescent(auto matches) {
    for (const RouteLeg& leg : g_ActiveRoute) {
        // Tested before the match, so a constraint on the top-of-descent leg itself is left to the
        // descent.
        if (leg.tag == g_TopOfDescentLeg) break;
        if (matches(leg)) return &leg;
    }
    return nullptr;
}

const RouteLeg* FirstConstraintToRunway() {
    for (const RouteLeg& leg : g_ActiveRoute) {
        // Tested before the end of the approach, so that leg's own constraint still counts.
        if (IsConstrained(leg)) return &leg;
        if (leg.kind == LegKind::ApproachEnd) break;
    }
    return nullptr;
}

// Starting from 10000, an at-or-below 8000 lowers the ceiling to 8000, and an AT 7000 after it
// ends the search with 7000. An AT that is not lower than the ceiling so far is passed over.
int LowestCeilingAfter(const RouteLeg& first, int ceilingFt) {
    for (const RouteLeg* leg = first.next; leg && IsClimbLeg(*leg); leg = leg->next) {
        if (leg->altType == AltType::At && leg->altUpper < ceilingFt) return leg->altUpper;
        if (IsOneOf(leg->altType, AltType::AtOrBelow, AltType::Window)) ceilingFt = std::min(ceilingFt, leg->altUpper);
    }
    return ceilingFt;
}

// The mirror image for descent: from 0, an at-or-above 4000 raises the floor to 4000, and a later
// AT 5000 ends the search with 5000.
int HighestFloorAfter(const RouteLeg& first, int floorFt) {
    for (const RouteLeg* leg = first.next; leg && leg->phase == LegPhase::Descent; leg = leg->next) {
        if (leg->altType == AltType::At && leg->altUpper > floorFt) return leg->altUpper;
        if (IsOneOf(leg->altType, AltType::AtOrAbove, AltType::Window)) floorFt = std::max(floorFt, leg->altLower);
    }
    return floorFt;
}

// What the leg's own constraint lets the aircraft climb to.
int CeilingOf(const RouteLeg& leg) {
    return IsOneOf(leg.altType, AltType::AtOrBelow, AltType::Window, AltType::At) ? leg.altUpper
                                                                                  : g_CruiseAltitude.active;
}

int ClimbAltitudeFt(const RouteLeg& leg) {
    const int lowestFt = LowestCeilingAfter(leg, CeilingOf(leg));
    if (leg.altType == AltType::AtOrBelow) return lowestFt;
    // For a window of 8000 to 12000, a later ceiling of 9000 gives 9000. A later ceiling of 7000
    // would break the window's lower limit, so its own 12000 is used.
    return IsOneOf(leg.altType, AltType::AtOrAbove, AltType::Window) && lowestFt > leg.altLower ? lowestFt
                                                                                                : CeilingOf(leg);
}

int DescentAltitudeFt(const RouteLeg& leg) {
    switch (leg.altType) {
        // An upper limit alone does not stop a descent, so the target is the highest floor further
        // on, or 0 without one.
        case AltType::AtOrBelow: return HighestFloorAfter(leg, 0);
        case AltType::AtOrAbove: return HighestFloorAfter(leg, leg.altLower);
        case AltType::Window: {
            const int floorFt = HighestFloorAfter(leg, leg.altLower);
            // For a window of 8000 to 12000, a later floor of 10000 gives 10000, but one of 13000
            // does not fit inside and the window's own 8000 is used.
            return floorFt < leg.altUpper ? floorFt : leg.altLower;
        }
        case AltType::At: return leg.altUpper;
        default: return 0;
    }
}

VnavTarget TargetAt(int altitudeFt, const RouteLeg* leg = nullptr) { return {static_cast<double>(altitudeFt), leg}; }

VnavTarget ClimbTarget() {
    const RouteLeg* const leg = FirstLegBeforeDescent(
        [](const RouteLeg& each) { return IsConstrained(each) && !each.EndsAt(ConditionKind::Altitude); });
    // Reaching an arrival leg means that no climb constraint is left, so the cruise altitude
    // applies. Missed approach legs are the exception, as they are climbed.
    if (!leg || (leg->IsArrival() && leg->kind != LegKind::MissedApproach)) return TargetAt(g_CruiseAltitude.active);
    return TargetAt(ClimbAltitudeFt(*leg), leg);
}

VnavTarget CruiseTarget() {
    const RouteLeg* const leg = FirstLegBeforeDescent(IsConstrained);
    if (!leg || leg->IsArrival() || leg->EndsAt(ConditionKind::Altitude)) return TargetAt(g_CruiseAltitude.active);
    return TargetAt(CeilingOf(*leg), leg);
}

VnavTarget DescentTarget() {
    const RouteLeg* const leg = FirstConstraintToRunway();
    if (!leg) return TargetAt(0);
    VnavTarget target = TargetAt(DescentAltitudeFt(*leg), leg);
    // A target of 0 from an at-or-below constraint is no floor, merely the lack of one.
    target.isDescentFloor =
        target.altitudeFt > 0 || IsOneOf(leg->altType, AltType::AtOrAbove, AltType::Window, AltType::At);
    return target;
}

bool McpAltitudeComesFirst(double targetFt) {
    const double toSelectedFt = g_SelectedAltitude - MasterAltitudeFt();
    // With 10000 selected and a route target of 15000, the selected altitude wins at 9000 ft. From
    // 11000 ft up it is ignored, being 1000 ft or more behind. Descent works the same way upside
    // down.
    if (InClimbPhase()) return targetFt > g_SelectedAltitude && toSelectedFt > -kMcpAltitudeIgnoredBeyondFt;
    if (InDescentPhase()) return targetFt < g_SelectedAltitude && toSelectedFt < kMcpAltitudeIgnoredBeyondFt;
    // In cruise the nearer altitude wins, above or below, and a tie goes to the route.
    return g_FlightPhase == FlightPhase::Cruise && std::abs(toSelectedFt) < std::abs(targetFt - MasterAltitudeFt());
}

} // namespace

VnavTarget RouteTargetAltitude() {
    return InClimbPhase() ? ClimbTarget() : InDescentPhase() ? DescentTarget() : CruiseTarget();
}

VnavTarget LimitedByMcpAltitude(VnavTarget target) {
    if (!McpAltitudeComesFirst(target.altitudeFt)) return target;
    // isDescentFloor falls back to false, so FollowsPath does not treat the selected altitude as a
    // floor.
    return {.altitudeFt = static_cast<double>(g_SelectedAltitude),
            .constrainedLeg = target.constrainedLeg,
            .isMcpAltitude = true};
}

// The thrust is chosen before the pitch on each tick, so on the tick on which VNAV engages it would follow what VNAV
// flew the last time, such as the descent before an approach: RETARD for a moment at the start of a climb. A target
// below is left to the pitch channel, which says on its first tick whether VNAV descends or holds by the thrust.
void TakeUpVnavTarget() {
    if (MasterAltitudeFt() <= LimitedByMcpAltitude(RouteTargetAltitude()).altitudeFt) g_VnavDescending = false;
}
