/*
 * Draws RTE DATA, with the ETA and wind of each leg, on the same lines and page numbers as LEGS.
 * BuildRteData fetches the leg of each line and WriteLeg formats it. The bottom line depends on
 * the ACARS option: with it the prompts follow the state of the wind uplink, without it they are
 * plain ERASE and LEGS.
 */
#include "cdu/fields.h"
#include "cdu/line_keys.h"
#include "cdu/pages/route_fields.h"
#include "cdu/tables/route_pages.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/uplinks.h"
#include "state/persistence/options.h"

using enum CduKey;

namespace {

CduText WindField(const RouteLeg& leg) {
    const CruiseWindEntry& wind = leg.winds.front();
    // A negative direction means that there is no wind. Only cruise legs then show dashes; climb
    // and descent legs stay blank.
    if (wind.direction < 0) {
        if (leg.phase != LegPhase::Cruise) return "";
        return Small("---" + DegreeSign() + (wind.entered ? "/ --" : "/---"));
    }
    // A wind that was not entered is small throughout and takes no change marks.
    if (!wind.entered) return Small(WindText(wind.direction, wind.speed));

    const LegMarks::Wind& changed = leg.marks.winds.front();
    // Direction and speed are marked separately, and the slash is reversed only when both changed,
    // so that the highlight has no gap. Padding comes last: for a speed of 45 the added blank is
    // not reversed.
    return ReverseIf(changed.direction, CourseText(wind.direction)) +
           ReverseIf(changed.direction && changed.speed, "/") +
           Padded(3, ReverseIf(changed.speed, std::to_string(wind.speed)));
}

void WriteLeg(const PageWriter& page, int line, const RouteLeg& leg) {
    const CduKey left = LeftKey(line);
    // A break in the route has neither ETA nor wind, so the line ends with its text.
    if (IsOneOf(leg.kind, LegKind::Discontinuity, LegKind::Unsettled))
        return page.Data(left, Small(kRouteDiscontinuityText));

    page.Data(left, WaypointNameText(leg, IsActiveWaypointLine(page.cdu, line)));
    page.Right(DataRowOf(left), leg.eta > 0 ? EtaText(leg.eta, TimeFormat::Minutes) : Dashes(4) + Small("Z"), 13);
    page.Data(RightKey(line), WindField(leg));
}

void WriteUplinkPrompts(const PageWriter& page) {
    const UplinkState uplink = g_CrzWindUplinkState[page.cdu];
    // A wind uplink that is ready takes the key from ERASE, even while a modification is pending.
    if (uplink == UplinkState::Ready) {
        page.Data(L6, "<LOAD");
    } else {
        page.Data(L6, CanEraseRoute() ? "<ERASE" : "<LEGS");
    }

    page.Label(R6, "WINDS");
    // The comparison relies on the order of UplinkState: every value declared from Requested to
    // Ready counts as a request under way.
    if (uplink >= UplinkState::Requested && uplink <= UplinkState::Ready) {
        // The blank fills the place of the ">" so that the word stays in its column.
        page.Data(R6, Reverse("REQUEST") + " ");
    } else if (!InDescentPhase() && g_RouteActivated && !g_ActiveRoute.Empty()) {
        page.Data(R6, "REQUEST>");
    }
}

} // namespace

void BuildRteData(const PageWriter& page) {
    WriteLegsTitle(page, "RTE   DATA");
    page.Label(R1, " ETA       WIND");
    for (int line = 0; line < kLegsPerPage; ++line) {
        // A line beyond the end of the route yields no leg and stays empty.
        if (const RouteLeg* leg = LegOnLegsLine(page.cdu, line)) WriteLeg(page, line, *leg);
    }

    page.Separator();
    if (g_Options.acars) return WriteUplinkPrompts(page);
    if (CanEraseRoute()) page.Data(L6, "<ERASE");
    page.Data(R6, "LEGS>");
}
