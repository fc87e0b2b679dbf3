/*
 * Builds the LATERAL OFFSET page from the offset of the shown route copy, where a positive
 * distance is to the right and zero means no offset. The start and end waypoint lines appear only
 * once a distance is set.
 */
#include <cmath>

#include "cdu/tables/preflight_pages.h"
#include "common/text.h"
#include "state/route/route.h"

using enum CduKey;

namespace {

bool IsEnRoute(const RouteLeg* leg) { return leg && IsOneOf(leg->kind, LegKind::Airway, LegKind::Direct); }

void WriteTitle(const PageWriter& page, double offsetNm) {
    const RouteLeg* activeLeg = g_ActiveRoute.First();
    // The title gets ACT or MOD only when an offset exists and the active route's first leg is an
    // en-route one with a fix.
    if (offsetNm != 0 && g_RouteActivated && IsEnRoute(activeLeg) && activeLeg->HasFix()) {
        page.Title(g_RouteModPending ? Reverse("MOD") : "ACT", 1);
    }
    page.Title("LATERAL OFFSET", 5);
    page.PageNumber(1, 1);
}

std::string OffsetText(double offsetNm) {
    // The sign becomes the letter: 2.5 gives "R2.5" and -2.5 gives "L2.5".
    return offsetNm == 0 ? "---" : Format("%c%.1f", offsetNm > 0 ? 'R' : 'L', std::abs(offsetNm));
}

// An offset can start at once on an en-route leg; on any other, or with no route to start on, it needs its start
// waypoint.
CduText StartWaypointText(const std::string& name) {
    const RouteLeg* head = ShownRoute().First();
    if (!head) return Boxes("#####");
    if (!name.empty()) return name;
    return IsEnRoute(head) ? Dashes(6) : Boxes("#####");
}

} // namespace

void BuildLateralOffset(const PageWriter& page) {
    const Copy copy = ShownRouteCopy();
    const double offsetNm = g_LateralOffset[copy];
    WriteTitle(page, offsetNm);
    // Reversed while the shown distance differs from the active one.
    page.Line(L2, " OFFSET DIST", ReverseIf(offsetNm != g_LateralOffset.active, OffsetText(offsetNm)));
    if (offsetNm != 0) {
        const std::string& end = g_OffsetEndWaypoint[copy];
        page.Line(L3, " START WAYPOINT", StartWaypointText(g_OffsetStartWaypoint[copy]));
        page.Line(L4, " END WAYPOINT", end.empty() ? Dashes(6) : end);
    }
    page.Separator();
    if (g_RouteActivated && g_RouteModPending) page.Data(L6, "<ERASE");
}
