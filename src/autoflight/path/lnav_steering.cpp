#include "autoflight/path/lnav_steering.h"

#include <algorithm>

#include "autoflight/laws/course_laws.h"
#include "autoflight/laws/roll_channel.h"
#include "autoflight/laws/roll_laws.h"
#include "autoflight/mcp_values.h"
#include "autoflight/path/racetrack.h"
#include "autoflight/path/turn_geometry.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/modes.h"
#include "state/nav/wind.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

// SteerToCourse may pass the waypoint, so nothing here looks at a leg after calling it.

namespace {

constexpr double kBankLimitDeg = 25;
constexpr double kParallelEntryBankLimitDeg = 30;
constexpr double kTurningBankDeg = 15;
constexpr double kBankPerNmDeg = 10;
constexpr double kMostExtraBankDeg = 5;
constexpr double kMostBankGivenUpDeg = 4;
constexpr double kFarFromPathNm = 10;

constexpr double kWrongWayDeg = 1;
constexpr double kHoldTurnLeadDeg = 50;
constexpr double kOnTrackDeg = 10;
constexpr double kArcStartMarginDeg = 10;
constexpr double kShortOfFixNm = 0.1;

// A turn is tightened outside the path, and widened inside it.
double LnavBankLimitDeg() {
    const double offPathNm = std::abs(g_CrossTrackDeviation);
    if (offPathNm >= kFarFromPathNm || std::abs(BankLeftDeg()) <= kTurningBankDeg) return kBankLimitDeg;
    const bool outside = BankLeftDeg() * g_CrossTrackDeviation > 0;
    return outside ? kBankLimitDeg + std::min(kMostExtraBankDeg, kBankPerNmDeg * offPathNm)
                   : kBankLimitDeg - std::min(kMostBankGivenUpDeg, kBankPerNmDeg * offPathNm);
}

void AnnunciateLnav() { g_RollFmaCode = RollFma::Lnav; }

void AnnunciateOrRevert(bool legIsFlown) {
    if (legIsFlown) {
        AnnunciateLnav();
    } else {
        RevertToHeadingSelect();
    }
}

void FlyHeading(double headingDeg, double bankLimitDeg) {
    SteerToHeading(headingDeg, bankLimitDeg);
    AnnunciateLnav();
}

double CourseDeg(LatLon from, LatLon to) { return InitialCourse(from, to) - MagneticVariationDeg(); }
double HeadingToDeg(LatLon fix) { return CourseDeg(g_PresentPosition, fix) - g_DriftAngle; }

// While the short way to the heading is not the leg's, a heading that keeps the aircraft turning the leg's way.
double DirectedHeadingDeg(const RouteLeg& leg, double headingDeg) {
    if (!g_DirectedTurnActive || !IsGiven(leg.turnDirection)) return headingDeg;
    const bool wrongWay = Wrap180(headingDeg - g_IrsHeading) * TurnSign(leg.turnDirection) < -kWrongWayDeg;
    return wrongWay ? g_IrsHeading + TowardsCentreDeg(leg.turnDirection) : headingDeg;
}

// The course is the one that the line has so far along it.
double LineCourseDeg(const Straight& line, double alongNm) {
    return CourseDeg(DestinationPoint(line.start, InitialCourse(line.start, line.end), alongNm), line.end);
}

bool Track(const Straight& line, double alongNm, double bankLimitDeg) {
    return SteerToCourse(line.end, DistanceRightOfNm(line, g_PresentPosition), LineCourseDeg(line, alongNm),
                         bankLimitDeg);
}

// The FROM record, if the aircraft can be guided from it.
const RouteLeg* LegStart() {
    const std::optional<RouteLeg>& from = g_GuidanceRoute.from;
    return from && from->HasFix() && IsValidPosition(g_PresentPosition) ? &*from : nullptr;
}

void FlyIntercept(const RouteLeg& leg) {
    const std::optional<RouteLeg>& from = g_GuidanceRoute.from;
    if (from && from->HasFix()) {
        SteerToHeading(CourseDeg(from->fix, leg.fix) - g_DriftAngle + (g_CrossTrackDeviation > 0 ? -90 : 90),
                       LnavBankLimitDeg());
    } else {
        g_LnavInterceptActive = false;
    }
    AnnunciateLnav();
}

void FlyProcedureCourse(const RouteLeg& leg) {
    if (leg.conditionKind > ConditionKind::None)
        FlyHeading(DirectedHeadingDeg(leg, leg.course - g_DriftAngle), kBankLimitDeg);
}

// The short way onto the outbound leg may be the wrong one, so the turn is begun by heading.
void FlyHoldOutbound(const HoldRecord& hold, const Straight& outbound) {
    const int side = TurnSign(SideOf(hold));
    const double turnedDeg = Wrap180(g_IrsHeading - hold.inboundCourse) * side;
    if (turnedDeg >= -90 && turnedDeg <= 0) {
        SteerToHeading(g_IrsHeading + kHoldTurnLeadDeg * side, kBankLimitDeg);
    } else {
        Track(outbound, 0, kBankLimitDeg);
    }
}

bool IsOnTrack(double courseDeg) { return CosDeg(g_IrsTrack - courseDeg) > CosDeg(kOnTrackDeg); }

// Out along the inbound leg, and back to the fix with a turn against the direction of the hold.
void FlyParallelEntry(const HoldRecord& hold, const Straight& inbound) {
    const double outboundDeg = hold.inboundCourse + 180;
    if (g_HoldEntryStep == ParallelEntryStep::Outbound) {
        const bool endAhead = HeadingInArc(g_IrsTrack - 90, 180, InitialCourse(g_PresentPosition, inbound.start));
        if (endAhead || !IsOnTrack(outboundDeg)) return SteerToHeading(outboundDeg, kParallelEntryBankLimitDeg);
        g_HoldEntryStep = ParallelEntryStep::TurningBack;
    }
    if (g_HoldEntryStep != ParallelEntryStep::TurningBack) return;
    if (!IsOnTrack(CourseDeg(g_PresentPosition, inbound.end)))
        return SteerToHeading(g_IrsHeading - TowardsCentreDeg(SideOf(hold)), kBankLimitDeg);

    g_HoldState = HoldState::Inbound;
    g_HoldEntry = HoldEntry::Direct;
    g_HoldEntryStep = ParallelEntryStep::None;
    MeasureHoldLegs(hold);
}

void FlyHold(const RouteLeg& leg) {
    if (g_HoldState == HoldState::NotHolding) {
        if (IsValidPosition(g_PresentPosition)) FlyHeading(HeadingToDeg(leg.fix), kBankLimitDeg);
        return;
    }
    AnnunciateLnav();
    const Racetrack pattern = FlownRacetrack(leg);
    if (g_HoldEntry == HoldEntry::Parallel) {
        FlyParallelEntry(*leg.hold, pattern.inbound);
    } else if (g_HoldState == HoldState::Outbound) {
        FlyHoldOutbound(*leg.hold, pattern.outbound);
    } else {
        Track(pattern.inbound, 0, kBankLimitDeg);
    }
}

void FlyGreatCircle(const RouteLeg& leg) {
    const RouteLeg* const from = LegStart();
    AnnunciateOrRevert(
        from && Track({from->fix, leg.fix}, GreatCircleDistanceNm(from->fix, g_PresentPosition), LnavBankLimitDeg()));
}

std::optional<Turn> TurnAtStartOf(const RouteLeg& leg) {
    const RouteLeg* const from = LegStart();
    if (!from) return std::nullopt;
    const std::optional<RouteLeg>& before = g_GuidanceRoute.prevFrom;
    const double inboundDeg = before ? InitialCourse(from->fix, before->fix) + 180 : from->shownCourse;
    const double tasKt = CasToTas(from->speedKnots, Air{.altitudeFt = static_cast<double>(from->predAltitude)});
    return TurnOntoCourse(*from, leg, Wrap360(InitialCourse(from->fix, leg.fix) - inboundDeg), tasKt);
}

// Onto a fix about dead astern the short way to the line out of the turn may lie on the other side from the turn that
// the map draws; the turn is then flown by heading on its own side until the short way is that side too.
bool TurnsTheOtherWay(const Turn& turn, const Straight& line, double alongNm) {
    constexpr double kOtherWayDeg = 90;
    const double askedDeg = CourseHeadingDeg(DistanceRightOfNm(line, g_PresentPosition), LineCourseDeg(line, alongNm));
    return Wrap180(askedDeg - g_IrsHeading) * TurnSign(turn.arc.direction) < -kOtherWayDeg;
}

// From where the turn at the last fix rolls out; without such a turn, straight for the fix.
void FlyFixedCourse(const RouteLeg& leg) {
    if (!IsValidPosition(g_PresentPosition)) return;
    const std::optional<Turn> turn = g_DirectedTurnActive ? std::nullopt : TurnAtStartOf(leg);
    if (!turn) return FlyHeading(DirectedHeadingDeg(leg, HeadingToDeg(leg.fix)), LnavBankLimitDeg());

    const Straight line{turn->end, leg.fix};
    const double alongNm = std::min(GreatCircleDistanceNm(turn->end, g_PresentPosition),
                                    GreatCircleDistanceNm(turn->end, leg.fix) - kShortOfFixNm);
    if (TurnsTheOtherWay(*turn, line, alongNm)) {
        return FlyHeading(g_IrsHeading + TowardsCentreDeg(turn->arc.direction), LnavBankLimitDeg());
    }
    if (Track(line, alongNm, LnavBankLimitDeg())) AnnunciateLnav();
}

bool IsOnTurnArc(const RouteLeg& from, const RouteLeg& leg) {
    if (!IsGiven(leg.turnDirection) || !IsValidPosition(leg.turnCentre) || leg.turnRadius <= 0) return false;
    const double startRadial = InitialCourse(leg.turnCentre, from.fix);
    return TurnSweeps(InitialCourse(leg.turnCentre, g_PresentPosition),
                      startRadial - kArcStartMarginDeg * TurnSign(leg.turnDirection),
                      startRadial + leg.course - from.course, leg.turnDirection);
}

// Round the arc, and then along the leg's course.
void FlyTurnLeg(const RouteLeg& leg) {
    const RouteLeg* const from = LegStart();
    if (!from) return;
    if (!g_ArcCompleted && IsOnTurnArc(*from, leg)) {
        const double exitRadial = leg.shownCourse - TowardsCentreDeg(leg.turnDirection) - MagVarAt(g_PresentPosition);
        g_ArcCompleted = SteerAlongArc(leg.turnCentre, leg.turnRadius, leg.turnDirection, exitRadial);
        if (!g_ArcCompleted) return AnnunciateLnav();
    }
    AnnunciateOrRevert(SteerToCourse(leg.fix, g_LnavCrossTrack, leg.course, LnavBankLimitDeg()));
}

void FlyArc(const RouteLeg& leg, double radiusNm, double exitRadial) {
    if (!IsValidPosition(g_PresentPosition) || !IsValidPosition(leg.turnCentre)) return;
    SteerAlongArc(leg.turnCentre, radiusNm, leg.turnDirection, exitRadial);
    AnnunciateLnav();
}

} // namespace

void SteerLnav() {
    const RouteLeg& leg = *g_GuidanceRoute.First();
    // A DIRECT TO that waits for EXEC leaves the path being flown as it is: the intercept watch is set while the
    // change waits, but the guidance copy still holds the old leg, and steering square to that would turn the
    // aircraft away from its path before the crew has executed anything.
    if (g_LnavInterceptActive && !g_DirectToPending) return FlyIntercept(leg);
    if (leg.conditional) return FlyProcedureCourse(leg);
    if (IsHoldWithPattern(&leg)) return FlyHold(leg);
    switch (leg.pathType) {
        case PathType::Unset:
        case PathType::GreatCircle: return FlyGreatCircle(leg);
        case PathType::FixedCourse: return FlyFixedCourse(leg);
        case PathType::TurnArc: return FlyTurnLeg(leg);
        case PathType::DmeArc: return FlyArc(leg, leg.distance, leg.radial);
        case PathType::RadiusArc:
            return FlyArc(leg, leg.turnRadius, InitialCourse(leg.turnCentre, leg.fix) + MagVarAt(leg.fix));
        default: return;
    }
}
