/*
 * Handles the keys of the route data page: L6 and R6 act on the prompt shown beside them, and a
 * right key at a wind field passes the typed wind on for that line.
 */
#include "cdu/tables/route_pages.h"
#include "fmc/perf/uplinks.h"
#include "fmc/route/entries.h"
#include "fmc/route/modification.h"

using enum CduKey;

namespace {

void OnPrompt(const LineSelect& select) {
    if (select.Offers("<ERASE")) return ExecuteOrEraseModification(ModEnd::Erase);
    if (select.Offers("<LEGS") || select.Offers("LEGS>")) return select.Show(LegsPage::Legs);
    if (select.Offers("<LOAD")) return LoadUplink(select.cdu, UplinkKind::CruiseWinds);
    if (select.Offers("REQUEST>")) StartUplink(select.cdu, UplinkKind::CruiseWinds);
}

} // namespace

void OnRteDataKey(const LineSelect& select) {
    if (IsOneOf(select.key, L6, R6)) return OnPrompt(select);
    // A blank field has no waypoint to give a wind to.
    const bool atWindField = !select.IsLeft() && !select.Offers(" ");
    if (atWindField && !select.IsEmpty()) EnterWaypointWind(select.cdu, select.Line());
}
