#include "fmc/route/fix_info.h"

#include <algorithm>
#include <vector>

#include "common/numeric.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/systems/position.h"

namespace {

constexpr std::size_t kStandardFixPages = 2;
constexpr double kFarthestCrossingNm = 512;
constexpr double kFarthestAbeamNm = 1000;
constexpr double kOnRadialDeg = 2;
constexpr double kShortestSegmentNm = 0.05;

// The straight line into a fix of the active route.
struct Segment {
    LatLon start;
    LatLon end;
    LegTag leg;
    std::optional<double> distanceToStartNm; // along the route; none for the segment that is being flown

    LatLon PointAbeam(LatLon position) const {
        return DestinationPoint(start, InitialCourse(start, end), AlongTrackDistanceNm(start, end, position));
    }
};

// A leg that ends where it begins, such as a hold at the fix before it, has no course: a radial would cross the line
// due north of the fix, where no leg runs, and a fix to one side would seem abeam it.
std::vector<Segment> ActiveSegments() {
    std::vector<Segment> segments;
    LatLon start = g_ActiveRoute.from ? g_ActiveRoute.from->fix : kNoPosition;
    std::optional<double> distanceNm;
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (!leg.HasFix()) continue;
        if (IsValidPosition(start) && GreatCircleDistanceNm(start, leg.fix) >= kShortestSegmentNm)
            segments.push_back({start, leg.fix, leg.tag, distanceNm});
        distanceNm = distanceNm ? *distanceNm + GreatCircleDistanceNm(start, leg.fix)
                                : GreatCircleDistanceNm(g_PresentPosition, leg.fix);
        start = leg.fix;
    }
    return segments;
}

void SetCrossing(FixInfoRadial& entry, const Segment& segment, LatLon crossing) {
    const LatLon measuredFrom = segment.distanceToStartNm ? segment.start : g_PresentPosition;
    entry.crossing = crossing;
    entry.leg = segment.leg;
    entry.distToLeg = GreatCircleDistanceNm(crossing, segment.end);
    entry.distanceToGo = segment.distanceToStartNm.value_or(0) + GreatCircleDistanceNm(measuredFrom, crossing);
}

// The crossing lies within the segment when it is ahead as seen from both ends.
bool CrossRadial(FixInfoRadial& entry, LatLon fix, const Segment& segment) {
    const auto seenFrom = [&](LatLon end, LatLon otherEnd) {
        return CourseIntersection(fix, entry.radial, end, MagneticCourse(end, otherEnd));
    };
    const LatLon forwards = seenFrom(segment.start, segment.end);
    const LatLon backwards = seenFrom(segment.end, segment.start);
    if (!IsValidPosition(forwards) || !IsValidPosition(backwards)) return false;

    const bool onRadial = std::abs(InitialCourse(fix, forwards) - entry.radial - MagVarAt(fix)) < kOnRadialDeg;
    const LatLon crossing = onRadial ? forwards : backwards;
    const double distanceNm = GreatCircleDistanceNm(fix, crossing);
    if (distanceNm > kFarthestCrossingNm) return false;

    SetCrossing(entry, segment, crossing);
    entry.distance = distanceNm;
    return true;
}

bool CrossCircle(FixInfoRadial& entry, LatLon fix, const Segment& segment) {
    const LatLon start = segment.distanceToStartNm ? segment.start : segment.PointAbeam(g_PresentPosition);
    const LatLon crossing = TrackCircleIntersection(start, segment.end, fix, entry.distance);
    if (!IsValidPosition(crossing)) return false;

    SetCrossing(entry, segment, crossing);
    entry.radial = InitialCourse(fix, crossing); // true, unlike the radial of the abeam point
    return true;
}

bool FindFirstCrossing(FixInfoRadial& entry, LatLon fix, const std::vector<Segment>& segments) {
    if (entry.radialEntered == entry.distanceEntered) return false;
    const auto cross = entry.radialEntered ? CrossRadial : CrossCircle;
    return std::ranges::any_of(segments, [&](const Segment& segment) { return cross(entry, fix, segment); });
}

// A crossing that is found again keeps the time and the altitude predicted for it.
void UpdateCrossing(FixInfoRadial& entry, LatLon fix, const std::vector<Segment>& segments) {
    if (FindFirstCrossing(entry, fix, segments)) return;
    entry = {.radial = entry.radialEntered ? entry.radial : kNoValue,
             .radialEntered = entry.radialEntered,
             .distance = entry.distanceEntered ? entry.distance : kNoValue,
             .distanceEntered = entry.distanceEntered};
}

// The angle of a plane triangle between two sides, opposite the third.
bool IsAcute(double side1, double side2, double opposite) {
    const double cosine = (Square(side1) + Square(side2) - Square(opposite)) / (2 * side1 * side2);
    return cosine > 0 && cosine < 1;
}

bool IsAbeam(const Segment& segment, LatLon fix) {
    const double fromStart = GreatCircleDistanceNm(segment.start, fix);
    const double fromEnd = GreatCircleDistanceNm(fix, segment.end);
    const double length = GreatCircleDistanceNm(segment.start, segment.end);
    if (fromStart > fromEnd && fromStart > length) return IsAcute(length, fromEnd, fromStart);
    if (fromEnd > fromStart && fromEnd > length) return IsAcute(length, fromStart, fromEnd);
    return true;
}

std::optional<Segment> NearestSegmentAbeam(LatLon fix, const std::vector<Segment>& segments) {
    std::optional<Segment> nearest;
    double nearestNm = kFarthestAbeamNm;
    for (const Segment& segment : segments) {
        const double offTrackNm = std::abs(CrossTrackDistanceNm(segment.start, segment.end, fix));
        if (offTrackNm < nearestNm && IsAbeam(segment, fix)) {
            nearest = segment;
            nearestNm = offTrackNm;
        }
    }
    return nearest;
}

bool FindAbeamPoint(FixInfoRecord& record, const std::vector<Segment>& segments) {
    FixInfoRadial& abeam = record.abeam;
    const std::optional<Segment> segment = NearestSegmentAbeam(record.position, segments);
    if (segment) {
        SetCrossing(abeam, *segment, segment->PointAbeam(record.position));
        // A compass bearing, also where the variation takes it past north.
        abeam.radial = Wrap360(MagneticCourse(record.position, abeam.crossing));
        abeam.distance = GreatCircleDistanceNm(record.position, abeam.crossing);
    } else {
        abeam = {.crossing = abeam.crossing, .altitude = kNoValue};
    }
    abeam.radialEntered = abeam.distanceEntered = true;
    return segment.has_value();
}

bool IsInUse(const FixInfoRecord& record) { return !record.fixName.empty(); }

} // namespace

std::span<FixInfoRecord> FixInfoPages() {
    return {g_FixInfo.data(), g_Options.fixPage == FixPageStyle::Standard ? kStandardFixPages : g_FixInfo.size()};
}

// The segments are measured once for every record: nothing here moves the route or the aircraft.
void ComputeFixInfo() {
    if (std::ranges::none_of(FixInfoPages(), IsInUse)) return;
    const std::vector<Segment> segments = ActiveSegments();
    for (FixInfoRecord& record : FixInfoPages()) {
        if (!IsInUse(record)) continue;
        if (!g_ActiveRoute.Empty()) FindAbeamPoint(record, segments);
        for (FixInfoRadial& entry : record.entries) UpdateCrossing(entry, record.position, segments);
    }
}

bool ComputeFixAbeamPoint(FixInfoRecord& record) { return FindAbeamPoint(record, ActiveSegments()); }
