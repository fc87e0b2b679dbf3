/*
 * Turns the legs of a route into two paths in map pixels, one up to the missed approach and one
 * from there on. The tracer walks from fix to fix, and each step adds lines and arcs and names the
 * leg from which the next step goes on. It keeps its place twice, as the last point of the path
 * and as a position on the earth, and later turns are worked out from the latter, so the two have
 * to move together. The map turns positions into pixels and remembers them. Turns onto a fixed
 * course are also written back into the route's records.
 */
#include "displays/overlays/route_path.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "autoflight/path/leg_shapes.h"
#include "common/numeric.h"
#include "displays/composers.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "state/panels/efis.h"

namespace {

constexpr int kLastRangeIndexWithTurns = 4;
// Enough for a short route with its turns; a power of two, as the table's are.
constexpr std::size_t kFirstProjectedSlots = 128;

// Spreads every bit of the place over the table's index.
std::size_t MixedBits(std::uint64_t bits) {
    // The multiplications carry low bits upwards and the shifts bring high bits back down, where
    // the table's mask takes its index from.
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::size_t>(bits ^ (bits >> 31));
}

// Further off the display than twice a turn's leg.
bool IsOutOfSight(Point corner, double legLength) {
    // The negative inset enlarges the display: with a leg of 100 pixels, a corner counts as out of
    // sight when it is more than 200 pixels beyond an edge.
    return !Rect({}, kDisplayUnitSize).Inset(-2 * legLength).Contains(corner);
}

// One arc without a size, as on a leg that has no speed yet, must not cost the whole path.
void FollowCircle(Path& path, MapCircle circle, Point start, double sweepDeg) {
    // The sum tests both numbers at once, since a NaN or an infinity in either of them leaves it
    // not finite.
    if (!std::isfinite(circle.radius + sweepDeg) || circle.radius <= 0) return;
    const Rect box = Rect::Around(circle.centre, 2 * circle.radius, 2 * circle.radius);
    path.ArcTo(box, ScreenBearingDeg(circle.centre, start) - 90, sweepDeg);
}

// Serves for one run, as Run() moves the finished paths out. It keeps references to the route and
// the map, which must outlive it.
class RouteTracer {
public:
    RouteTracer(RouteList& route, const RouteMap& map) : m_route(route), m_legs(route), m_map(map) {}

    RoutePaths Run(const RouteLeg* missedApproach);

private:
    // Gives the leg that the next one is drawn from, or null.
    const RouteLeg* TraceLegAfter(const RouteLeg& before);
    void TraceLegToItsFix(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next);
    void TraceTurnOntoCourse(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg);
    void TraceFlyOver(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg);
    void TraceFlyByLeg(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next,
                       std::optional<double> shareNm);
    // The course change costs a few great circles, and is worked out only where a turn may be drawn.
    template <typename ChangeDeg>
    void TraceFlyBy(const RouteLeg& leg, const RouteLeg& next, const ChangeDeg& courseChangeDeg,
                    std::optional<double> shareNm);
    void CutCorner(const Straight& chord, LatLon fix, double sweepDeg);
    void TraceVector(const RouteLeg& before, const RouteLeg& vector, const RouteLeg* leg);

    // Begins a new figure, so the path shows a gap between the last point and this one.
    void StartAt(LatLon start) {
        m_point = start;
        m_path.MoveTo(m_map.Project(start));
    }
    void LineTo(LatLon end) {
        // A bad position changes neither the path nor the point reached, so the next line starts
        // from the last good place.
        if (!IsValidPosition(end)) return;
        m_point = end;
        m_path.LineTo(m_map.Project(end));
    }
    void Follow(const Turn& turn) {
        // The arc moves the path alone. The line to the turn's end then brings the point reached
        // up to date, and still joins the path if the arc was left out.
        m_map.Follow(m_path, turn.arc);
        LineTo(turn.end);
    }

    RouteList& m_route;
    LegChain m_legs;
    const RouteMap& m_map;
    Path m_path;
    LatLon m_point; // where the path has got to
    // What a fly-by turn leaves of the leg after it for the next turn. It is taken at the start of
    // the next step, so it holds for one leg.
    std::optional<double> m_nextShareNm;
};

RoutePaths RouteTracer::Run(const RouteLeg* missedApproach) {
    const RouteLeg* leg = FirstWithFix(m_legs.First());
    if (!leg) return {};

    // The walk is split by comparing legs, and it stops on legs with a fix. The leg to stop at
    // must therefore be the first one with a fix from the missed approach on.
    const RouteLeg* const lastOfRoute = FirstWithFix(missedApproach);
    StartAt(leg->fix);
    while (leg && leg != lastOfRoute) leg = TraceLegAfter(*leg);
    Path route = std::exchange(m_path, {});

    // The second path starts where the first one ended, which may be the exit of a cut corner and
    // not the fix itself.
    if (leg) StartAt(m_point);
    while (leg) leg = TraceLegAfter(*leg);
    return {std::move(route), std::move(m_path)};
}

const RouteLeg* RouteTracer::TraceLegAfter(const RouteLeg& before) {
    // Taken before the early returns, so that a share cannot last beyond the leg it was meant for.
    const std::optional<double> shareNm = std::exchange(m_nextShareNm, std::nullopt);
    const RouteLeg* const leg = m_legs.NextWithFix(before);
    if (!leg) return nullptr;

    if (leg->IsVector() && !BreaksPath(*leg)) {
        const RouteLeg* const afterVector = m_legs.NextWithFix(*leg);
        TraceVector(before, *leg, afterVector);
        // TraceVector() has drawn the leg after the vector too, so the walk goes on from that one.
        return afterVector;
    }

    const RouteLeg* next = m_legs.Next(*leg);
    if (next && !next->HasFix()) next = nullptr;

    // With a leg without a position between the two, no line may bridge the hole: from A over such
    // a leg to C, a new figure starts at C.
    if (leg != m_legs.Next(before) || BreaksPath(*leg)) {
        StartAt(leg->fix);
    } else if (GreatCircleDistanceNm(before.fix, leg->fix) <= kSameFixNm) {
        return leg;
    } else if (IsFlownToItsFix(before, *leg, next)) {
        TraceLegToItsFix(before, *leg, next);
    } else {
        TraceFlyByLeg(before, *leg, next, shareNm);
    }
    return leg;
}

void RouteTracer::TraceLegToItsFix(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next) {
    const std::optional<OwnArcs> arcs = OwnArcsOf(m_legs, before, leg);
    if (arcs) {
        if (arcs->join) m_map.Follow(m_path, *arcs->join);
        Follow(arcs->turn);
    }
    // A DME arc ends at its fix already; the turn towards the leg after it is drawn all the same.
    if (!arcs || leg.pathType != PathType::DmeArc || leg.flyOver) LineTo(leg.fix);
    if (!CanTurnOnto(next)) return;

    // The change is measured from the point reached, so the leg itself has to be drawn first.
    const double changeDeg = CourseChangeDeg(before, leg, *next, m_point);
    if (next->pathType == PathType::FixedCourse && TurnBeginsOverFix(leg)) {
        TraceTurnOntoCourse(leg, *next, changeDeg);
    } else if (next->pathType == PathType::GreatCircle) {
        TraceFlyOver(leg, *next, changeDeg);
    }
}

void RouteTracer::TraceTurnOntoCourse(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg) {
    const std::optional<Turn> turn = TurnOntoCourse(leg, next, courseChangeDeg, TurnTasKt(leg));
    // Checked before anything is drawn or stored, so a turn without a valid end leaves the path
    // and the record alone.
    if (!turn || !IsValidPosition(turn->end)) return;
    Follow(*turn);

    // The legs of the chain are read-only here, so the record to be changed is looked up in the
    // route by its tag.
    RouteLeg* const record = m_route.Find(next.tag);
    if (!record) return;
    record->turnCentre = turn->arc.centre;
    record->turnRadius = turn->arc.radiusNm;
    // This replaces the plain course set by RefreshShownCourses(), which therefore has to run
    // before the tracing.
    record->shownCourse = WrapCourse(MagneticCourse(turn->end, next.fix));
}

void RouteTracer::TraceFlyOver(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg) {
    const std::optional<double> sweepDeg = FlyOverSweepDeg(leg, next, courseChangeDeg);
    const auto turn = sweepDeg ? FlyOverTurnAt(leg, next, m_legs.NextWithFix(next), *sweepDeg) : std::nullopt;
    if (!turn) return;
    m_map.Follow(m_path, turn->away);
    m_map.Follow(m_path, turn->back);
    LineTo(turn->back.End());
}

void RouteTracer::TraceFlyByLeg(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next,
                                std::optional<double> shareNm) {
    // This turn moves the point reached. The course change below is worked out when it is asked
    // for, and so counts from the end of the turn.
    if (const std::optional<Turn> turn = TurnBeforeFlyBy(before, leg)) Follow(*turn);
    if (!CanTurnOnto(next)) return LineTo(leg.fix);
    const auto courseChangeDeg = [&] { return CourseChangeDeg(before, leg, *next, m_point); };
    TraceFlyBy(leg, *next, courseChangeDeg, shareNm);
}

template <typename ChangeDeg>
void RouteTracer::TraceFlyBy(const RouteLeg& leg, const RouteLeg& next, const ChangeDeg& courseChangeDeg,
                             std::optional<double> shareNm) {
    if (!m_map.ShowsTurns()) return LineTo(leg.fix);

    // A turn takes no more than the leg before it, so one that is twice that far off the display cannot be seen. It is
    // still worked out unless the next corner is out of sight too, since the next turn may share a short leg with it.
    const Point corner = m_map.Project(leg.fix);
    const bool outOfSight = IsOutOfSight(corner, Distance(m_path.Steps().back().to, corner));
    const auto passBy = [&] {
        m_point = leg.fix;
        m_path.LineTo(corner);
    };
    if (outOfSight) {
        const Point nextCorner = m_map.Project(next.fix);
        if (IsOutOfSight(nextCorner, Distance(corner, nextCorner))) return passBy();
    }

    const auto sweepDeg = FlyBySweepDeg(courseChangeDeg(), next.turnDirection);
    if (!sweepDeg || GreatCircleDistanceNm(leg.fix, next.fix) <= kSameFixNm) return LineTo(leg.fix);

    const FlyByRoom room = RoomForFlyBy(m_legs, leg, next, *sweepDeg, m_point, shareNm);
    // Stored before the turn is passed by, because the next corner may be in sight and has to know
    // how much of the leg is left.
    m_nextShareNm = room.nextShareNm;
    if (outOfSight) return passBy();
    CutCorner(FlyByChord(leg, next, m_point, room.anticipationNm), leg.fix, *sweepDeg);
}

// The arc is constructed on the map, where it has to meet the two lines without a kink.
void RouteTracer::CutCorner(const Straight& chord, LatLon fix, double sweepDeg) {
    if (!IsValidPosition(chord.start) || !IsValidPosition(chord.end)) return LineTo(fix);

    const Point entry = m_map.Project(chord.start);
    const Point corner = m_map.Project(fix);
    const Point exit = m_map.Project(chord.end);
    const double turnOnMapDeg = ScreenBearingDeg(corner, exit) - ScreenBearingDeg(entry, corner);
    // Gives the angle on the map that lies nearest to the true sweep, and so keeps its direction
    // and a turn the long way round. With a sweep of 90 and bearings of 350 and then 81, the
    // difference is -269; less 90 that is -359, which wraps to 1, and the arc sweeps 91 degrees.
    const double sweepOnMapDeg = sweepDeg + Wrap180(turnOnMapDeg - sweepDeg);

    m_path.LineTo(entry);
    FollowCircle(m_path, CircleInCorner(entry, corner, exit, TurnDirectionOf(sweepOnMapDeg)), entry, sweepOnMapDeg);
    m_path.LineTo(exit);
    // The next leg starts at the exit of the turn, not at the fix.
    m_point = chord.end;
}

void RouteTracer::TraceVector(const RouteLeg& before, const RouteLeg& vector, const RouteLeg* leg) {
    if (const auto turn = TurnOntoVector(before, vector, m_point, vector.shownCourse - before.shownCourse))
        Follow(*turn);
    LineTo(VectorFrom(m_point, vector).openEnd);
    if (!leg) return;

    const std::optional<VectorIntercept> intercept = InterceptAfter(m_legs, vector, *leg);
    if (!intercept) return StartAt(leg->fix);
    // The inbound course is a figure of its own, not joined to the open end of the vector.
    StartAt(intercept->inbound.openEnd);

    // The fix is reached on the inbound course, and turned at like any other waypoint.
    const RouteLeg* const next = m_legs.Next(*leg);
    const bool flownOver = leg->flyOver || leg->kind == LegKind::Hold;
    if (flownOver || !CanTurnOnto(next) || !next->HasFix()) return LineTo(leg->fix);
    const auto courseChangeDeg = [&] {
        // The inbound course is taken at the fix, by looking back along it and adding 180. Looking
        // back on 270 gives 450, and with 120 outbound the difference of -330 wraps to a change of
        // 30 degrees.
        const double inbound = InitialCourse(leg->fix, m_point) + 180;
        return Wrap360(InitialCourse(leg->fix, next->fix) - inbound);
    };
    TraceFlyBy(*leg, *next, courseChangeDeg, std::nullopt);
}

} // namespace

Point RouteMap::Project(LatLon position) const {
    if (m_projected.empty()) Grow();
    Projected* slot = &SlotOf(position);
    if (slot->used) return slot->point;
    // The table doubles before it would be more than half full: 128 slots take 64 places, and the
    // 65th makes it 256.
    if (2 * (m_placesProjected + 1) > m_projected.size()) {
        Grow();
        // Growing moves the places to a new table, so the old slot pointer is no longer valid.
        slot = &SlotOf(position);
    }
    *slot = {position, projection(position), true};
    ++m_placesProjected;
    return slot->point;
}

RouteMap::Projected& RouteMap::SlotOf(LatLon place) const {
    const std::uint64_t lat = std::bit_cast<std::uint64_t>(place.lat);
    const std::uint64_t lon = std::bit_cast<std::uint64_t>(place.lon);
    const std::size_t mask = m_projected.size() - 1;
    // The mask works because the size is a power of two, and the search ends because a free slot
    // is left. Without the rotation, places with equal latitude and longitude would all start from
    // zero.
    for (std::size_t i = MixedBits(lat ^ std::rotl(lon, 32)) & mask;; i = (i + 1) & mask) {
        Projected& slot = m_projected[i];
        if (!slot.used) return slot;
        // Compared as numbers, a NaN would not match itself and would take a new slot each time.
        if (std::bit_cast<std::uint64_t>(slot.place.lat) == lat && std::bit_cast<std::uint64_t>(slot.place.lon) == lon)
            return slot;
    }
}

void RouteMap::Grow() const {
    std::vector<Projected> kept(std::max(kFirstProjectedSlots, 2 * m_projected.size()));
    std::swap(kept, m_projected);
    for (const Projected& projected : kept) {
        // A place's index depends on the size of the table, so the places are entered anew rather
        // than copied across.
        if (projected.used) SlotOf(projected.place) = projected;
    }
}

bool RouteMap::ShowsTurns() const { return g_EfisRangeIndex[side] <= kLastRangeIndexWithTurns; }

void RouteMap::Follow(Path& path, const PathArc& arc) const {
    const LatLon start = arc.PointAt(arc.startBearing);
    if (!IsValidPosition(arc.centre) || !IsValidPosition(start)) return;
    // The start is projected like the centre, so the arc begins at the right angle however the map
    // is turned.
    FollowCircle(path, {Project(arc.centre), NmToNdPixels(arc.radiusNm, side, layout)}, Project(start), arc.sweepDeg);
}

RoutePaths TraceRoute(RouteList& route, const RouteMap& map, const RouteLeg* missedApproach) {
    return RouteTracer(route, map).Run(missedApproach);
}
