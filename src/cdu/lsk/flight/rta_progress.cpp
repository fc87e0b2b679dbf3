#include <algorithm>

#include "cdu/entries.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/perf/rta.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/rta.h"
#include "state/route/route.h"
#include "state/sim/clock.h"

using enum CduKey;

namespace {

// The RTA has no modification of its own, but joins that of the page that is being flown.
void ModifyRta(const LineSelect& select, int secondsOfDay, RtaTimeKind kind) {
    if (InClimbPhase()) BeginClimbModification(select.cdu);
    if (g_FlightPhase == FlightPhase::Cruise) BeginCruiseModification(select.cdu);
    if (InDescentPhase()) BeginDescentModification(select.cdu);
    g_RtaTime.mod = secondsOfDay;
    g_RtaTimeKind.mod = kind;
    select.Accept();
}

void RequirePredictedTime(const LineSelect& select, const RouteLeg& leg) {
    ModifyRta(select, ZuluSecondsOfDay() + leg.eta, RtaTimeKind::At);
}

void DeleteWaypoint(const LineSelect& select) {
    ModifyRta(select, kNoValue, RtaTimeKind::None);
    g_RtaWaypointName.mod.clear();
    g_RtaWaypointIdent.mod.clear();
}

void EnterWaypoint(const LineSelect& select) {
    const std::string entry = select.Entry();
    const auto leg = std::ranges::find_if(
        g_ActiveRoute, [&entry](const RouteLeg& listed) { return IsOneOf(entry, listed.ident, listed.name); });
    if (leg == g_ActiveRoute.end()) return select.Reject("NOT IN FLIGHT PLAN");

    RequirePredictedTime(select, *leg);
    g_RtaWaypointName.mod = leg->name;
    g_RtaWaypointIdent.mod = leg->ident;
}

// The waypoint is found again by the identifier stored with it, since its display name need not be the identifier of
// any leg. When it is no longer in the route the delete is refused and no modification begins, which would otherwise
// show the time as changed when nothing could be changed.
void DeleteTime(const LineSelect& select) {
    const RouteLeg* const leg = RtaLeg(ShownRtaCopy());
    leg ? RequirePredictedTime(select, *leg) : select.Reject(kInvalidDelete);
}

void EnterTime(const LineSelect& select) {
    if (g_RtaWaypointIdent[ShownRtaCopy()].empty()) return;

    std::string entry = select.Entry();
    RtaTimeKind kind = RtaTimeKind::At;
    if (entry.ends_with('A')) kind = RtaTimeKind::AtOrAfter;
    if (entry.ends_with('B')) kind = RtaTimeKind::AtOrBefore;
    if (kind != RtaTimeKind::At) entry.pop_back();

    const std::optional<int> time = ParseTimeOfDay(entry);
    time ? ModifyRta(select, *time, kind) : select.Reject();
}

} // namespace

void OnRtaProgressKey(const LineSelect& select) {
    if (select.key == L6) return select.Show(InitRefPage::PerfLimits);
    if (select.IsEmpty()) return;
    if (select.key == L1) select.IsDelete() ? DeleteWaypoint(select) : EnterWaypoint(select);
    if (select.key == R1) select.IsDelete() ? DeleteTime(select) : EnterTime(select);
}
