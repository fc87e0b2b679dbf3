/*
 * Inserts a waypoint into the shown route and, when it becomes the first leg of a pending
 * modification, sets up flying direct to it. The direct leg needs a line to be flown along, so two
 * records are placed behind it as the points the route comes from. CreateDirectToFromRecord works
 * from the first leg's course and the direct-to flag, so both must be set before it is called.
 */
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/entry_shapes.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/route_lists.h"
#include "nav/lookup.h"
#include "state/nav/database.h"
#include "state/route/pending_entry.h"
#include "state/route/route.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kTrailNm = 0.1;
constexpr double kInterceptLineNm = 800;

void SetFromRecords(RouteList& route, LatLon start, double arrivalCourse, double trailNm, double recordedCourse) {
    route.from = NewFromRecord(start, recordedCourse);
    // The older record lies on the reciprocal of the arrival course: arriving on 090 with a 0.1 NM
    // trail, it is 0.1 NM to the west.
    route.prevFrom = NewFromRecord(PointOnMagneticCourse(start, arrivalCourse - 180, trailNm), recordedCourse);
    route.from->flyOver = route.prevFrom->flyOver = true;
}

// So that a waypoint of the crew's own can be entered again by its name.
void RememberAsFix(Side cdu, std::string_view name, LatLon position) {
    if (FindByIdent(cdu, name, g_PendingEntry.referencePosition)) return;
    g_FixDatabase.Add({std::string(name.substr(0, kLongestPlace)), position});
}

} // namespace

void DirectTo(Side cdu, std::string_view name, LatLon position, int line, bool addDiscontinuity) {
    RouteList& route = BeginRouteEdit(cdu);
    // Looked up once the edit has begun, so that it is a leg of the list being edited, and before
    // the insertion, which moves the legs on the page.
    RouteLeg* const next = LegOnLegsLine(cdu, line);
    RouteLeg& leg = route.InsertBefore(next, NewNamedWaypointLeg(name, position));
    leg.conditionKind = ConditionKind::Unset;
    if (next && leg.prev) leg.course = CourseBetween(leg.prev->fix, position);

    if (!leg.prev && g_RouteModPending) StartDirectTo(leg);
    if (addDiscontinuity) InsertDiscontinuity(route, &leg, next);
    if (g_PendingEntry.createsWaypoint) ShowOnLegsPage(cdu, leg);
    UpdateLegCourses();
    RememberAsFix(cdu, leg.ident, position);
}

void StartDirectTo(RouteLeg& first) {
    const double directCourse = CourseBetween(g_PresentPosition, first.fix);
    // Read before the course is overwritten below, so a leg that had a course of its own keeps it
    // as the intercept course.
    g_InterceptCourse = first.course > 0 ? first.course : directCourse;
    first.pathType = PathType::GreatCircle;
    first.course = directCourse;
    g_DirectToFromPresentPosition = true;
    CreateDirectToFromRecord();
    g_DirectToPending = true;
}

void CreateDirectToFromRecord() {
    RouteList& route = ShownRoute();
    RouteLeg* const first = route.First();
    // Without a fix or a present position no line can be drawn, and the existing records are left
    // as they are.
    if (!first || !first->HasFix() || !IsValidPosition(g_PresentPosition)) return;

    const LatLon onCourseLine = PointOnCourseLineTo(first->fix, first->course);
    if (g_DirectToFromPresentPosition) {
        SetFromRecords(route, onCourseLine, g_IrsTrack, kTrailNm, g_IrsTrack);
        first->turnDirection = TurnDirection::None;
        first->pathType = PathType::FixedCourse;
    } else {
        // The start is moved back along the course by the aircraft's distance from the line point:
        // 6 NM away puts it 6 NM before that point. The older record lies another 800 NM back, so
        // the two span a long line to intercept.
        const double offLineNm = GreatCircleDistanceNm(g_PresentPosition, onCourseLine);
        const LatLon start = PointOnMagneticCourse(onCourseLine, first->course - 180, offLineNm);
        SetFromRecords(route, start, first->course, kInterceptLineNm, kNoValue);
    }
}
