/*
 * Handles the keys of the route pages, from airports and runway to the waypoint lines, and the
 * request to activate the route. An origin entry discards the route and starts a new one directly
 * in the active copy, whereas destination and runway first begin a route edit and then write to
 * the shown copy. Activation only marks the route and raises the pending flags, and EXEC completes
 * it. CheckAirportEntry and RequestRouteActivation are also open to other pages.
 */
#include "cdu/lsk/rte.h"

#include "cdu/lsk/state_files.h"
#include "cdu/route_entry.h"
#include "cdu/tables/route_pages.h"
#include "fmc/perf/alternates.h"
#include "fmc/route/editing.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/route_airports.h"
#include "fmc/route/shown_winds.h"
#include "nav/airport_filter.h"
#include "nav/lookup.h"
#include "nav/runway_names.h"
#include "persistence/state_files.h"
#include "state/autoflight/flight_phase.h"
#include "state/nav/database.h"
#include "state/pages/flight_ident.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

constexpr std::size_t kLongestFlightNumber = 10;
constexpr std::size_t kLongestVia = 6;

// While this holds, neither a new origin nor a company route may replace the route.
bool RouteIsBeingFlown() { return g_RouteActivated && !OnGround(); }

void StartNewRoute(const std::string& origin) {
    g_RouteActivated = false;
    // The reset comes before the origin and its runway table are filled in, so that it cannot wipe
    // them.
    ResetRouteState();
    g_RouteOrigin.active = origin;
    g_OriginRunways.active = BuildRunwayTable(origin);
    g_CompanyRoute.clear();
    g_FlightPhase = FlightPhase::Takeoff;
}

void EnterOrigin(const LineSelect& select) {
    if (select.IsEmpty()) return select.CopyToScratchpad(g_RouteOrigin[ShownRouteCopy()]);
    if (select.IsDelete()) {
        // Stricter than for a new origin: DELETE is refused whenever airborne, a new origin only
        // if the route is also activated.
        if (!OnGround()) return select.Reject(kInvalidDelete);
        StartNewRoute("");
    } else {
        // A failed check has already rejected the entry with its reason.
        if (!CheckAirportEntry(select)) return;
        if (RouteIsBeingFlown()) return select.Reject();
        StartNewRoute(select.Entry());
    }
    select.Accept();
}

void EnterDestination(const LineSelect& select) {
    if (select.IsEmpty()) return select.CopyToScratchpad(g_RouteDestination[ShownRouteCopy()]);
    if (!select.IsDelete() && !CheckAirportEntry(select)) return;
    // The edit begins before the shown copy is asked for, so that the destination is written to
    // the copy being edited.
    BeginRouteEdit(select.cdu);
    SetDestination(ShownRouteCopy(), select.IsDelete() ? "" : select.Entry());
    select.Accept();
}

void EnterCompanyRoute(const LineSelect& select) {
    if (select.IsEmpty()) return;
    const std::string name = select.Entry();
    // Both conditions are tested before loading, so that a refused name leaves the present route
    // untouched.
    if (!IsStateFileName(name) || RouteIsBeingFlown()) return select.Reject();

    const bool loaded = LoadStateFile(select.cdu, name, StateFileKind::FlightPlan);
    g_FlightPhase = FlightPhase::Takeoff;
    if (!loaded) return;
    // A loaded route has to be activated anew, even if the one before it was active.
    g_RouteActivated = false;
    g_CompanyRoute = name;
    select.Accept();
}

void EnterFlightNumber(const LineSelect& select) {
    if (select.Entry().size() > kLongestFlightNumber) return select.Reject();
    g_FlightNumber = select.IsDelete() ? "" : select.Entry();
    select.Accept();
}

// Makes a route record at the runway threshold. The runway heading serves as both the shown and
// the procedure course.
RouteLeg RunwayFromRecord(const RunwayEntry& runway) {
    RouteLeg record = NewFromRecord(runway.threshold, kNoValue);
    record.kind = LegKind::Direct;
    record.shownCourse = record.procCourse = runway.heading;
    return record;
}

void EnterRunway(const LineSelect& select) {
    if (select.IsDelete()) return select.Reject(kInvalidDelete);
    // A blank field takes no entry and gives no message.
    if (select.Offers(" ")) return;
    if (select.IsEmpty()) return select.CopyToScratchpad(g_RouteOriginRunway[ShownRouteCopy()]);
    if (!IsRunwayDesignator(select.Entry())) return select.Reject();
    // The runway is sought at the shown origin before the edit begins, so an unknown one leaves no
    // modification behind.
    const RunwayEntry* runway = FindRunway(g_RouteOrigin[ShownRouteCopy()], select.Entry());
    if (!runway) return select.Reject(kNotInDatabase);

    RouteList& route = BeginRouteEdit(select.cdu);
    g_RouteOriginRunway[ShownRouteCopy()] = runway->runway;
    // On the ground the route starts at the runway. In flight the start is left alone and only the
    // runway name changes.
    if (OnGround()) route.from = RunwayFromRecord(*runway);
    // Comes last, because the courses depend on the start set above.
    UpdateLegCourses();
    select.Accept();
}

void EnterVia(const LineSelect& select) {
    if (select.Entry().size() > kLongestVia) return select.Reject();
    MakeRouteEntry(select, SelectRteViaLine);
}

void EnterTo(const LineSelect& select) {
    if (select.IsDelete()) return select.Reject(kInvalidDelete);
    MakeRouteEntry(select, EditRouteDeleteDirect);
    // Runs after the entry, so that the winds follow the list as the entry left it.
    PropagateShownCruiseWinds();
}

void ShowAlternates(const LineSelect& select) {
    select.Show(InitRefPage::AlternateDests);
    // The list is loaded before the computation that works on it.
    LoadNearestAirportsAsAlternates();
    ComputeAlternateDestinations();
}

// Goes by the text shown at the key, not by the key itself, since L6 and R6 carry different
// prompts at different times. If none of these is shown, nothing happens.
void OnPrompt(const LineSelect& select) {
    if (select.Offers("<ERASE")) return ExecuteOrEraseModification(ModEnd::Erase);
    if (select.Offers("<ALTN DEST")) return ShowAlternates(select);
    if (select.Offers("ACTIVATE>")) return RequestRouteActivation(select.cdu);
    if (select.Offers("TAKEOFF>")) return select.Show(InitRefPage::TakeoffRef1);
    if (select.Offers("PERF INIT>")) return select.Show(InitRefPage::PerfInit);
    if (select.Offers("OFFSET>")) return select.Show(InitRefPage::LateralOffset);
}

} // namespace

void RequestRouteActivation(Side cdu) {
    g_RouteActivated = true;
    // A pending modification is executed before the flags below are raised, so that they stand
    // whatever the execution resets.
    if (g_RouteModPending) ExecuteOrEraseModification(ModEnd::Execute);
    g_ActivationPending = g_CduModStarted[cdu] = true;
}

bool CheckAirportEntry(const LineSelect& select) {
    const std::string ident = select.Entry();
    // Shorter idents pass as well, provided that the database holds them.
    if (ident.size() <= kAirportIdentLength && g_AirportDatabase.Find(ident)) return true;
    select.Reject(ident.size() == kAirportIdentLength ? kNotInDatabase : kInvalidEntry);
    return false;
}

void OnRteAirportsKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterOrigin(select);
        case R1: return EnterDestination(select);
        case L2: return EnterCompanyRoute(select);
        case R2: return EnterFlightNumber(select);
        case L3: return EnterRunway(select);
        case L6:
        case R6: return OnPrompt(select);
        default: return;
    }
}

void OnRteWaypointsKey(const LineSelect& select) {
    // Tested first, because the side alone would make these two keys waypoint entries.
    if (IsOneOf(select.key, L6, R6)) return OnPrompt(select);
    select.IsLeft() ? EnterVia(select) : EnterTo(select);
}
