#include "autoflight/path/cross_track.h"

#include <utility>

#include "autoflight/path/arc_legs.h"
#include "autoflight/path/leg_chain.h"
#include "autoflight/path/path_probe.h"
#include "autoflight/path/racetrack.h"
#include "autoflight/path/turn_geometry.h"
#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "nav/map_projection.h"
#include "state/persistence/options.h"
#include "state/route/route.h"

namespace {

// The aircraft is measured against these only: a later leg may cross its way.
constexpr int kLegsNearAircraft = 2;

constexpr double kSameFixNm = 0.05;
constexpr double kWidestTurnLegNm = 15;
constexpr double kCourseLineNm = 15;

bool IsArcLeg(const RouteLeg& leg) {
    return IsOneOf(leg.pathType, PathType::TurnArc, PathType::DmeArc, PathType::RadiusArc);
}

bool HasTurnCircle(const RouteLeg& leg) { return leg.pathType == PathType::TurnArc && IsValidPosition(leg.turnCentre); }

bool TurnBeginsOverFix(const RouteLeg& leg) {
    return leg.flyOver || leg.kind == LegKind::Hold || leg.EndsAt(ConditionKind::Altitude);
}

// Whether there is no cutting the corner at the fix of `leg`.
bool IsFlownToItsFix(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next) {
    if (TurnBeginsOverFix(leg) || IsOneOf(leg.pathType, PathType::DmeArc, PathType::RadiusArc)) return true;
    if (!next) return false;
    if (IsArcLeg(*next)) return true;
    if (leg.pathType != PathType::TurnArc) return false;
    const double roomToTurnNm = std::pow(2 - CosDeg(next->shownCourse - leg.shownCourse), 2.5) + 1;
    return GreatCircleDistanceNm(before.fix, leg.fix) < roomToTurnNm;
}

bool CanTurnOnto(const RouteLeg* next) { return next && !BreaksPath(*next) && !next->IsVector(); }

// While the map shows the missed approach apart, it is no part of the path.
const RouteLeg* MissedApproachStart() {
    return g_RouteActivated && g_Options.goAroundRouteDashed ? g_ActiveRoute.Find(LegKind::Runway) : nullptr;
}

bool IsAtOrAfter(const RouteLeg& leg, const RouteLeg* first) {
    while (first && first != &leg) first = first->next;
    return first != nullptr;
}

// Constructed on the captain's map, so that the aircraft follows the very arc that is drawn there.
LatLon TurnCentreOnMap(LatLon start, LatLon fix, LatLon end, TurnDirection side) {
    const auto onMap = [](LatLon position) {
        return ProjectToNdPixelFromAircraft(DisplayIndex::PfdCaptain, position, Side::Left, NdLayout::Full);
    };
    const Point entry = onMap(start);
    const Point corner = onMap(fix);
    const double inbound = ScreenBearingDeg(entry, corner);
    const double outbound = ScreenBearingDeg(corner, onMap(end));
    const double radius =
        std::abs(TanDeg((180 - (outbound - inbound)) / 2) * std::hypot(corner.x - entry.x, corner.y - entry.y));
    const double inwards = inbound + TowardsCentreDeg(side);
    return NdPixelToPosition(entry + Point(SinDeg(inwards), -CosDeg(inwards)) * radius);
}

// Builds the path of a route leg by leg, and shows each of its elements to a probe.
class PathWalk {
public:
    PathWalk(const RouteList& route, PathProbe& probe) : m_legs(route), m_probe(probe) {}

    void Run();

private:
    // Gives the leg that the next one is flown from, or null.
    const RouteLeg* AddLegAfter(const RouteLeg& before);

    void AddLegToItsFix(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next);
    void AddOwnArc(const RouteLeg& before, const RouteLeg& leg);
    void AddFlyOver(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg);

    void AddFlyByLeg(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next, std::optional<double> shareNm);
    void AddFlyBy(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, std::optional<double> shareNm);
    void AddFlyByFromMap(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, double anticipationNm);

    void AddVector(const RouteLeg& before, const RouteLeg& vector);
    void AddIntercept(const RouteLeg& vector, const RouteLeg& leg);

    void Add(const auto& element) {
        if (m_legNumber <= kLegsNearAircraft) m_probe.MeasureAircraft(element);
        m_probe.PlaceProfilePoints(element);
    }

    void AddLineTo(LatLon end) { Add(Straight{std::exchange(m_start, end), end}); }

    void AddTurn(const Turn& turn) {
        Add(turn.arc);
        m_start = turn.end;
    }

    LegChain m_legs;
    PathProbe& m_probe;
    int m_legNumber = 0;
    LatLon m_start; // of the next element

    // What a turn has left of a short leg for the turn at its other end.
    std::optional<double> m_nextShareNm;
};

void PathWalk::Run() {
    const RouteLeg* first = m_legs.First();
    if (!first || first->kind == LegKind::Hold) return;
    m_start = first->fix;
    const RouteLeg* const missedApproach = MissedApproachStart();
    for (const RouteLeg* leg = FirstWithFix(first); leg && !IsAtOrAfter(*leg, missedApproach);) {
        ++m_legNumber;
        leg = AddLegAfter(*leg);
    }
}

const RouteLeg* PathWalk::AddLegAfter(const RouteLeg& before) {
    const std::optional<double> shareNm = std::exchange(m_nextShareNm, std::nullopt);
    const RouteLeg* const previous = m_legs.Previous(before);
    if (previous && BreaksPath(*previous)) m_start = before.fix;

    const RouteLeg* const leg = m_legs.NextWithFix(before);
    if (!leg || BreaksPath(before)) return leg;
    const RouteLeg* const next = m_legs.NextWithFix(*leg);

    if (leg->IsVector() && !BreaksPath(*leg)) {
        AddVector(before, *leg);
        return next;
    }
    if (leg != m_legs.Next(before)) {
        m_start = leg->fix;
    } else if (GreatCircleDistanceNm(before.fix, leg->fix) < kSameFixNm || next != m_legs.Next(*leg)) {
        AddLineTo(leg->fix);
    } else if (IsFlownToItsFix(before, *leg, next)) {
        AddLegToItsFix(before, *leg, next);
    } else if (!BreaksPath(*leg)) {
        AddFlyByLeg(before, *leg, next, shareNm);
    }
    return leg;
}

void PathWalk::AddLegToItsFix(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next) {
    AddOwnArc(before, leg);
    if (!CanTurnOnto(next)) return AddLineTo(leg.fix);
    if (leg.pathType != PathType::DmeArc) {
        AddLineTo(leg.fix);
    } else if (!leg.flyOver) {
        return;
    }

    const double changeDeg = CourseChangeDeg(before, leg, *next, m_start);
    if (next->pathType == PathType::FixedCourse && TurnBeginsOverFix(leg)) {
        m_start = leg.fix;
        if (const auto turn = TurnOntoCourse(leg, *next, changeDeg, TurnTasKt(leg))) AddTurn(*turn);
    } else if (IsOneOf(next->pathType, PathType::GreatCircle, PathType::FixedCourse)) {
        AddFlyOver(leg, *next, changeDeg);
    }
}

void PathWalk::AddOwnArc(const RouteLeg& before, const RouteLeg& leg) {
    // An arc about a station that the database lacks has no centre.
    if (!IsValidPosition(leg.turnCentre)) return;
    if (leg.pathType == PathType::TurnArc && leg.turnRadius < kWidestTurnLegNm) {
        const TurnDirection shorter =
            Wrap180(leg.shownCourse - before.shownCourse) < 0 ? TurnDirection::Left : TurnDirection::Right;
        AddTurn(TurnLegArc(before, leg, IsGiven(leg.turnDirection) ? leg.turnDirection : shorter));
    } else if (leg.pathType == PathType::RadiusArc) {
        AddTurn(RadiusToFixArc(before, leg));
    } else if (leg.pathType == PathType::DmeArc) {
        const auto [join, arc] = DmeArcPathOf(m_legs.PreviousWithFix(before), before, leg);
        if (join) Add(join->arc);
        Add(arc);
        m_start = arc.End();
    }
}

void PathWalk::AddFlyOver(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg) {
    const std::optional<double> sweepDeg = FlyOverSweepDeg(leg, next, courseChangeDeg);
    if (!sweepDeg) return;
    const std::optional<FlyOverTurn> turn = FlyOverTurnAt(leg, next, m_legs.NextWithFix(next), *sweepDeg);
    m_start = turn ? turn->back.End() : leg.fix;
    if (!turn) return;
    Add(turn->away);
    if (turn->intercept) Add(*turn->intercept);
    Add(turn->back);
}

void PathWalk::AddFlyByLeg(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next,
                           std::optional<double> shareNm) {
    const bool startsFromKnownPlace = before.flyOver || !before.conditional || before.EndsAt(ConditionKind::Altitude);
    if (HasTurnCircle(leg) && startsFromKnownPlace) AddTurn(TurnLegArc(before, leg, leg.turnDirection));
    if (!CanTurnOnto(next)) return AddLineTo(leg.fix);

    const auto sweepDeg = FlyBySweepDeg(CourseChangeDeg(before, leg, *next, m_start), next->turnDirection);
    if (!sweepDeg) return AddLineTo(leg.fix);
    AddFlyBy(leg, *next, *sweepDeg, shareNm);
}

void PathWalk::AddFlyBy(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, std::optional<double> shareNm) {
    const double halfTurnDeg = std::abs(sweepDeg) / 2;
    const double wantedNm = AnticipationNm(TurnRadius(sweepDeg, TurnTasKt(leg)), sweepDeg);
    double anticipationNm = shareNm.value_or(std::fmin(wantedNm, GreatCircleDistanceNm(m_start, leg.fix)));
    const double nextLegNm = GreatCircleDistanceNm(leg.fix, next.fix);

    const RouteLeg* const afterNext = m_legs.NextWithFix(next);
    const bool nextTurns = afterNext && !BreaksPath(*afterNext);
    const double bothNm = nextTurns ? anticipationNm + AnticipationNm(next, *afterNext) : 0;
    if (bothNm > nextLegNm) {
        anticipationNm *= nextLegNm / bothNm;
        m_nextShareNm = nextLegNm - anticipationNm;
    } else if (GreatCircleDistanceNm(PointOnMagneticCourse(leg.fix, next.shownCourse, anticipationNm), next.fix) >
               nextLegNm) {
        return AddLineTo(leg.fix);
    } else if (nextTurns) {
        return AddFlyByFromMap(leg, next, sweepDeg, anticipationNm);
    }

    // A lone turn of more than a half circle has its centre on the far side of the fix.
    const bool beyondFix = halfTurnDeg > 90 && !nextTurns && !shareNm;
    const Turn turn =
        FlyByTurn(leg, next, sweepDeg, anticipationNm, (beyondFix ? -1 : 1) * anticipationNm / SinDeg(halfTurnDeg));
    AddLineTo(turn.start);
    AddTurn(turn);
}

void PathWalk::AddFlyByFromMap(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, double anticipationNm) {
    const double straightNm = GreatCircleDistanceNm(m_start, leg.fix) - anticipationNm;
    const LatLon start = DestinationPoint(m_start, InitialCourse(m_start, leg.fix), straightNm);
    const LatLon end = PointOnMagneticCourse(leg.fix, next.shownCourse, anticipationNm);
    const LatLon centre = TurnCentreOnMap(start, leg.fix, end, TurnDirectionOf(sweepDeg));
    if (straightNm >= 0) AddLineTo(start);
    AddTurn({m_start, ArcFrom(centre, m_start, sweepDeg), end});
}

void PathWalk::AddVector(const RouteLeg& before, const RouteLeg& vector) {
    if (const auto turn = TurnOntoVector(before, vector, m_start)) AddTurn(*turn);
    Add(CourseLine{m_start, PointOnMagneticCourse(m_start, vector.shownCourse, kCourseLineNm), false});

    const RouteLeg* const leg = m_legs.NextWithFix(vector);
    if (!leg) return;
    m_start = leg->fix;
    if (vector.vectorCourse > 0 || (leg == m_legs.Next(vector) && leg->procCourse > 0)) AddIntercept(vector, *leg);
}

// The course on which the vector ends, into the fix of `leg`.
void PathWalk::AddIntercept(const RouteLeg& vector, const RouteLeg& leg) {
    const double inbound = vector.vectorCourse > 0 ? vector.vectorCourse : leg.procCourse;
    const LatLon farOut = DestinationPoint(leg.fix, inbound - MagVarAt(vector.fix) - 180, kCourseLineNm);

    const RouteLeg* const next = m_legs.Next(leg);
    const double sweepDeg = next && next->HasFix() ? Wrap180(next->course - leg.course) : 0;
    if (std::abs(sweepDeg) < kSmallestTurnDeg || leg.flyOver || leg.kind == LegKind::Hold)
        return Add(CourseLine{leg.fix, farOut, true});

    const double radiusNm = TurnRadius(sweepDeg, TurnTasKt(leg));
    const Turn turn =
        FlyByTurn(leg, *next, sweepDeg, AnticipationNm(radiusNm, sweepDeg), radiusNm / CosDeg(sweepDeg / 2));
    Add(CourseLine{turn.start, farOut, true});
    AddTurn(turn);
}

void MeasureFromHold(const RouteLeg& leg, PathProbe& probe) {
    const bool beingFlown = !g_ActiveRoute.Empty() && g_ActiveRoute.First()->ident == leg.ident;
    const double radiusNm = TurnRadiusAtCurrentSpeed(180) * g_HoldRadiusFactor;
    const Racetrack pattern = RacetrackAt(leg.fix, *leg.hold, radiusNm, RacetrackLegNm(leg, beingFlown));
    probe.MeasureAircraft(pattern.outboundTurn);
    probe.MeasureAircraft(pattern.outbound);
    probe.MeasureAircraft(pattern.inboundTurn);
    probe.MeasureAircraft(pattern.inbound);
}

} // namespace

double ComputeCrossTrack() {
    PathProbe probe;
    PathWalk(g_LateralOffset.active == 0 ? g_ActiveRoute : g_GuidanceRoute, probe).Run();
    if (IsHoldWithPattern(g_GuidanceRoute.First())) MeasureFromHold(*g_GuidanceRoute.First(), probe);
    return probe.CrossTrackNm();
}
