#include "autoflight/path/cross_track.h"

#include <algorithm>
#include <utility>

#include "autoflight/path/leg_shapes.h"
#include "autoflight/path/path_probe.h"
#include "autoflight/path/racetrack.h"
#include "autoflight/path/turn_geometry.h"
#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/map_projection.h"
#include "state/route/route.h"

namespace {

// The aircraft is measured against these only: a later leg may cross its way.
constexpr int kLegsNearAircraft = 2;

constexpr double kTurnOverlapDeg = 1;
constexpr double kTurnOverlapMostDeg = 10;
constexpr double kTurnOverlapShortestRadiusNm = 0.01;

bool IsAtOrAfter(const RouteLeg& leg, const RouteLeg* first) {
    while (first && first != &leg) first = first->next;
    return first != nullptr;
}

// Constructed on the captain's map, so that the aircraft follows the very arc that is drawn there.
LatLon TurnCentreOnMap(LatLon start, LatLon fix, LatLon end, TurnDirection side) {
    const auto onMap = [](LatLon position) {
        return ProjectToNdPixelFromAircraft(DisplayIndex::PfdCaptain, position, Side::Left, NdLayout::Full);
    };
    return NdPixelToPosition(CircleInCorner(onMap(start), onMap(fix), onMap(end), side).centre);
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
    void AddFlyOver(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg);

    void AddFlyByLeg(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next, std::optional<double> shareNm);
    void AddFlyBy(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, std::optional<double> shareNm);
    void AddFlyByFromMap(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, double anticipationNm);

    void AddVector(const RouteLeg& before, const RouteLeg& vector);

    void Add(const auto& element) {
        if (m_legNumber <= kLegsNearAircraft) m_probe.MeasureAircraft(element);
        m_probe.PlaceProfilePoints(element);
    }

    void AddLineTo(LatLon end) { Add(Straight{std::exchange(m_start, end), end}); }
    void AddLineBehindAircraft(LatLon end) { m_probe.PlaceProfilePoints(Straight{std::exchange(m_start, end), end}); }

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
    // While the map shows the missed approach apart, it is no part of the path.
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
    if (const std::optional<OwnArcs> arcs = OwnArcsOf(m_legs, before, leg)) {
        if (arcs->join) Add(*arcs->join);
        AddTurn(arcs->turn);
    }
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
    if (const auto turn = TurnBeforeFlyBy(before, leg)) AddTurn(*turn);
    if (!CanTurnOnto(next)) return AddLineTo(leg.fix);

    const double changeDeg = CourseChangeDeg(before, leg, *next, m_start);
    const auto sweepDeg = FlyBySweepDeg(changeDeg, next->turnDirection);
    // Once a corner too sharp to fly by is behind, the leg into it runs back alongside the leg being flown, as near to
    // the aircraft on its other side: it would read the aircraft's deviation on the wrong side, or too small.
    if (!sweepDeg && IsTooSharpToFlyBy(changeDeg) && m_legs.IsPassed(leg)) return AddLineBehindAircraft(leg.fix);
    if (!sweepDeg) return AddLineTo(leg.fix);
    AddFlyBy(leg, *next, *sweepDeg, shareNm);
}

void PathWalk::AddFlyBy(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, std::optional<double> shareNm) {
    const double halfTurnDeg = std::abs(sweepDeg) / 2;
    const auto [anticipationNm, nextTurns, nextShareNm] = RoomForFlyBy(m_legs, leg, next, sweepDeg, m_start, shareNm);
    m_nextShareNm = nextShareNm;
    if (!nextShareNm) {
        const LatLon end = PointOnMagneticCourse(leg.fix, next.shownCourse, anticipationNm);
        if (GreatCircleDistanceNm(end, next.fix) > GreatCircleDistanceNm(leg.fix, next.fix)) return AddLineTo(leg.fix);
        if (nextTurns) return AddFlyByFromMap(leg, next, sweepDeg, anticipationNm);
    }

    // A lone turn of more than a half circle has its centre on the far side of the fix.
    const bool beyondFix = halfTurnDeg > 90 && !nextTurns && !shareNm;
    const Turn turn =
        FlyByTurn(leg, next, sweepDeg, anticipationNm, (beyondFix ? -1 : 1) * anticipationNm / SinDeg(halfTurnDeg));
    AddLineTo(turn.start);
    AddTurn(turn);
}

void PathWalk::AddFlyByFromMap(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, double anticipationNm) {
    const auto [start, end] = FlyByChord(leg, next, m_start, anticipationNm);
    const LatLon centre = TurnCentreOnMap(start, leg.fix, end, TurnDirectionOf(sweepDeg));
    if (GreatCircleDistanceNm(m_start, leg.fix) >= anticipationNm) AddLineTo(start);
    AddTurn({m_start, ArcFrom(centre, m_start, sweepDeg), end});
}

void PathWalk::AddVector(const RouteLeg& before, const RouteLeg& vector) {
    const double changeDeg = vector.course - (InitialCourse(vector.fix, before.fix) + 180);
    if (const auto turn = TurnOntoVector(before, vector, m_start, changeDeg)) AddTurn(*turn);
    Add(VectorFrom(m_start, vector));

    const RouteLeg* const leg = m_legs.NextWithFix(vector);
    if (!leg) return;
    m_start = leg->fix;
    if (const std::optional<VectorIntercept> intercept = InterceptAfter(m_legs, vector, *leg)) {
        Add(intercept->inbound);
        if (intercept->turn) AddTurn(*intercept->turn);
    }
}

// A turn of the pattern, abeam a little beyond both its ends. On the sphere a turn of the pattern neither ends quite
// where the straight after it begins nor quite square with it, and in the sliver between the two the aircraft would be
// abeam neither: measured from the straight on the far side of the pattern, it would be shown its whole width off the
// path. Beside the overlap the turn and the straight lie within a few feet of each other, and the nearer one counts.
PathArc TurnOverlappingItsStraights(PathArc turn, LatLon nextStart) {
    if (!(turn.radiusNm > kTurnOverlapShortestRadiusNm)) return turn;
    const double gapDeg = Degrees(GreatCircleDistanceNm(turn.End(), nextStart) / turn.radiusNm);
    const double marginDeg = std::min(kTurnOverlapDeg + gapDeg, kTurnOverlapMostDeg) * (turn.sweepDeg < 0 ? -1 : 1);
    turn.startBearing -= marginDeg;
    turn.sweepDeg += 2 * marginDeg;
    return turn;
}

void MeasureFromHold(const RouteLeg& leg, PathProbe& probe) {
    const bool beingFlown = !g_ActiveRoute.Empty() && g_ActiveRoute.First()->ident == leg.ident;
    const double radiusNm = TurnRadiusAtCurrentSpeed(180) * g_HoldRadiusFactor;
    const Racetrack pattern = RacetrackAt(leg.fix, *leg.hold, radiusNm, RacetrackLegNm(leg, beingFlown));
    probe.MeasureAircraft(TurnOverlappingItsStraights(pattern.outboundTurn, pattern.outbound.start));
    probe.MeasureAircraft(pattern.outbound);
    probe.MeasureAircraft(TurnOverlappingItsStraights(pattern.inboundTurn, pattern.inbound.start));
    probe.MeasureAircraft(pattern.inbound);
}

} // namespace

double ComputeCrossTrack() {
    PathProbe probe;
    PathWalk(g_LateralOffset.active == 0 ? g_ActiveRoute : g_GuidanceRoute, probe).Run();
    if (IsHoldWithPattern(g_GuidanceRoute.First())) MeasureFromHold(*g_GuidanceRoute.First(), probe);
    return probe.CrossTrackNm();
}
