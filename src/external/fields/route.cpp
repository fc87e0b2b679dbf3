/*
 * Publishes reference speeds, preflight status, vertical path points and the waypoints around the
 * aircraft. WriteRouteFields writes the single values first, then five path points of 48 bytes
 * each, the airports, the leg behind and the two legs ahead. Missing legs and points are written
 * as markers or empty text instead of being skipped, so nothing from an earlier route lingers in
 * those fields.
 */
#include <algorithm>
#include <utility>

#include "common/numeric.h"
#include "external/fields/fields.h"
#include "nav/geodesy.h"
#include "state/core/aircraft_position.h"
#include "state/pages/flight_ident.h"
#include "state/perf/approach.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

// Four characters and the closing NUL. The destination at 4016 is followed directly by the origin
// at 4021, so a larger slot would overlap.
constexpr int kAirportSlot = 5;
constexpr int kFlightNumberSlot = 16;
constexpr int kWaypointSlot = 20;

int LandingElevationFt() {
    constexpr int kUnknown = -10000;
    const RouteEnd end = LandingAirport();
    // Unknown without an activated route, and also when no landing end is chosen and the
    // destination is empty.
    if (!g_RouteActivated || (!IsLandingChosen(end) && g_RouteDestination.active.empty())) return kUnknown;
    return FirstRunway(RunwaysOf(end).active).elevation;
}

bool PreflightComplete() {
    const auto navigates = [](Side irs) {
        return g_IrsState[irs] == IrsState::Nav && IsValidPosition(g_IrsPosition[irs]);
    };
    // With no origin, no runway is asked for; with an origin, its runway must be set too.
    const bool hasRunway = g_RouteOrigin.active.empty() || !g_RouteOriginRunway.active.empty();
    return std::ranges::all_of(kSides, navigates) && HasPredictionData() && g_ZeroFuelWeight.active > 0 &&
           g_RouteActivated && !g_ActiveRoute.Find(LegKind::Unsettled) && hasRunway;
}

// "AB123C4" gives 1234.
int NumberIn(std::string_view text) {
    // A double, so that a long run of digits can't overflow an int while it is built up. Text
    // without digits gives 0.
    double number = 0;
    for (char character : text) {
        if (character >= '0' && character <= '9') number = 10 * number + (character - '0');
    }
    return ToInt(number);
}

void WriteReferenceValues(FieldWriter& fields) {
    fields.Ints(3356, g_TakeoffFlaps, g_VrefFlaps, g_SelectedVref);
    fields.Reals(3368, g_TakeoffSpeed[VSpeed::V1], g_TakeoffSpeed[VSpeed::Vr]);
    fields.Ints(3388, LandingElevationFt());
    fields.Ints(3404, g_TransitionAltitude.active);
    fields.Ints(4352, g_TransitionLevel);
    fields.Ints(3416, PreflightComplete());
    fields.Text(3700, kFlightNumberSlot, g_FlightNumber);
    fields.Ints(3716, NumberIn(g_FlightNumber));
}

void WritePathPoint(FieldWriter& fields, int offset, const VnavPseudoWaypoint& point) {
    constexpr double kNone = kNoPosition.lat;
    const bool valid = IsValidPosition(point.position);
    // One byte, after which the reals start at 8. The seven bytes between aren't written.
    fields.Bytes(offset, valid);
    // Latitude, longitude and the three values all get marker numbers, so a reader can also spot
    // the missing point without the flag.
    if (!valid) return fields.Reals(offset + 8, kNoPosition, kNone, kNone, kNone);
    fields.Reals(offset + 8, point.position, point.distanceFlown, point.time, point.fuel);
}

// A missing leg gives an empty view, which Text turns into a slot full of zeros.
std::string_view NameOf(const RouteLeg* leg) { return leg ? leg->name : std::string_view(); }
// A prediction of 0 or less counts as none.
int FuelAtKg(const RouteLeg* leg) { return leg && leg->predFuel > 0 ? ToInt(leg->predFuel) : kNoValue; }

void WriteFromWaypoint(FieldWriter& fields, const RouteLeg* from) {
    fields.Text(4026, kWaypointSlot, NameOf(from));
    // An eta below kNoValue is raised to it, so the reader meets a single marker.
    fields.Ints(4048, from ? from->predAltitude : kNoValue, from ? std::max(from->eta, kNoValue) : kNoValue,
                FuelAtKg(from));
}

int ArrivalSecondsOfDay(const RouteLeg* leg) { return leg ? leg->PredictedSecondsOfDay() : kNoValue; }

void WriteWaypointAhead(FieldWriter& fields, int offset, const RouteLeg* leg, double distanceNm) {
    fields.Text(offset, kWaypointSlot, NameOf(leg));
    // The distance is left out for a leg without a fix, though its name is still written. It
    // starts at 24, not 20, which leaves four bytes after the name unused.
    fields.Reals(offset + 24, leg && leg->HasFix() ? distanceNm : kNoValue);
    fields.Ints(offset + 32, ArrivalSecondsOfDay(leg), FuelAtKg(leg));
}

const RouteLeg* WaypointAfter(const RouteLeg& leg) {
    // Goes past legs without a fix and past holds, so the result is null or a leg with a fix that
    // isn't a hold.
    const RouteLeg* next = FirstWithFix(leg.next);
    while (next && next->kind == LegKind::Hold) next = FirstWithFix(next->next);
    return next;
}

void WriteWaypointsAhead(FieldWriter& fields) {
    const RouteLeg* to = g_RouteActivated ? g_ActiveRoute.First() : nullptr;
    const RouteLeg* next = to ? WaypointAfter(*to) : nullptr;
    // Measures from the computed position if it is valid, otherwise from the aircraft's own.
    LatLon reached = IsValidPosition(g_PresentPosition) ? g_PresentPosition : g_AircraftPosition;
    double flownNm = 0;
    for (const auto& [offset, leg] : {std::pair(4072, to), std::pair(4112, next)}) {
        // exchange hands over the old point and moves reached to this fix, so the distances add
        // up: 12 to the first and 30 between them give 12 and 42. A first leg without a fix adds
        // nothing, and the second is then measured straight from the starting position.
        if (leg && leg->HasFix()) flownNm += GreatCircleDistanceNm(std::exchange(reached, leg->fix), leg->fix);
        WriteWaypointAhead(fields, offset, leg, flownNm);
    }
}

} // namespace

void WriteRouteFields(FieldWriter& fields) {
    WriteReferenceValues(fields);
    WritePathPoint(fields, 3456, g_TopOfClimbPoint);
    WritePathPoint(fields, 3504, g_TopOfDescentPoint);
    WritePathPoint(fields, 3552, g_EndOfDescentPoint);
    // Only the first step climb has fields.
    WritePathPoint(fields, 3600, g_StepClimbPoints.front());
    WritePathPoint(fields, 3648, g_DestinationArrivalPoint);
    fields.Text(4016, kAirportSlot, g_RouteDestination.active);
    fields.Text(4021, kAirportSlot, g_RouteOrigin.active);
    // Written whether or not the route is activated, unlike the waypoints ahead.
    WriteFromWaypoint(fields, g_ActiveRoute.from ? &*g_ActiveRoute.from : nullptr);
    WriteWaypointsAhead(fields);
}
