/*
 * Turns the runways chosen in the active route into what the displays read: the two symbols in
 * g_NdRunways, the profile runway in g_VsdRunway and the flag g_VsdSwathEnabled. UpdateRunwayData
 * runs three independent steps, each of which overwrites its own result. Both runway steps find
 * the landing runway through LandingRunway, and either end of the route may supply it. A runway
 * that cannot be found travels as a null pointer and ends as an empty value, which clears what was
 * there before.
 */
#include "displays/nd/runway_data.h"

#include <algorithm>

#include "nav/geodesy.h"
#include "nav/ils.h"
#include "nav/magnetic_variation.h"
#include "nav/runway_names.h"
#include "state/autoflight/flight_phase.h"
#include "state/core/nd_data.h"
#include "state/panels/efis.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/position.h"

namespace {

constexpr int kShortRanges = 4;
constexpr double kLocalVariationWithinNm = 50;
constexpr double kNearAirportNm = 6;
constexpr double kNearAirportHeightFt = 3000;

// The result points into the active table, so it must not be kept beyond a change of the route.
// Null when no entry has exactly this name.
const RunwayEntry* RunwayNamed(RouteEnd end, std::string_view name) {
    const RunwayTable& runways = RunwaysOf(end).active;
    const auto found = std::ranges::find(runways, name, &RunwayEntry::runway);
    return found == runways.end() ? nullptr : &*found;
}

// Null when none is chosen, or when the chosen approach leads to no runway.
const RunwayEntry* LandingRunway(RouteEnd end) {
    // A chosen approach decides alone: if its runway is not in the table the result is null, with
    // no recourse to a separately chosen runway. The index below is read only once a landing is
    // known to be chosen.
    if (const ProcedureRef& approach = ChosenApproach(end)) return RunwayNamed(end, approach->runwayOrProcedure);
    return IsLandingChosen(end) ? &RunwayAt(RunwaysOf(end).active, g_ChosenApproachRunway.active[end]) : nullptr;
}

// The line to the other end is more exact than the database's whole degrees. Nearby, the variation is the simulator's,
// so that the symbol lines up with the aircraft.
double SymbolHeading(RouteEnd end, const RunwayEntry& runway) {
    const RunwayEntry* const otherEnd = RunwayNamed(end, ReciprocalRunway(runway.runway));
    // Without a reciprocal runway in the table, or with either threshold invalid, there is no line
    // to measure, and the database heading has to do.
    if (!otherEnd || !IsValidPosition(otherEnd->threshold) || !IsValidPosition(runway.threshold)) return runway.heading;
    const bool nearby = GreatCircleDistanceNm(g_PresentPosition, runway.threshold) < kLocalVariationWithinNm;
    // The two sources count with opposite signs, hence the minus. A simulator variation of 5
    // becomes -5 and turns a course of 90 into 85.
    const double variation = nearby ? -MagneticVariationDeg() : MagVarAt(runway.threshold);
    return InitialCourse(runway.threshold, otherEnd->threshold) + variation;
}

RunwaySymbol SymbolOf(RouteEnd end, const RunwayEntry* runway) {
    if (!runway) return {};
    return {runway->runway, runway->threshold, SymbolHeading(end, *runway), static_cast<double>(runway->length)};
}

void UpdateRunwaySymbols() {
    const bool departureSet = !g_RouteOrigin.active.empty() && !g_RouteOriginRunway.active.empty();
    const RunwayEntry* const departure =
        departureSet ? RunwayNamed(RouteEnd::Origin, g_RouteOriginRunway.active) : nullptr;
    // With a landing chosen at both ends, the destination supplies the arrival symbol.
    const RouteEnd arrival = IsLandingChosen(RouteEnd::Destination) ? RouteEnd::Destination : RouteEnd::Origin;
    g_NdRunways = {SymbolOf(RouteEnd::Origin, departure), SymbolOf(arrival, LandingRunway(arrival))};
}

// The first runway's threshold stands for the whole airport. An invalid threshold or present
// position counts as not near.
bool NearAirport(RouteEnd end) {
    const LatLon threshold = FirstRunway(RunwaysOf(end).active).threshold;
    return IsValidPosition(threshold) && IsValidPosition(g_PresentPosition) &&
           GreatCircleDistanceNm(g_PresentPosition, threshold) < kNearAirportNm;
}

bool LowNearAirport() {
    return g_FlightPhase != FlightPhase::Cruise && RadioHeightFt() < kNearAirportHeightFt &&
           std::ranges::any_of(kValuesOf<RouteEnd>, NearAirport);
}

bool LandsAt(RouteEnd end) {
    const std::string& airport = (end == RouteEnd::Origin ? g_RouteOrigin : g_RouteDestination).active;
    return !airport.empty() && IsLandingChosen(end);
}

// The crew's angle for a runway chosen alone, or else that of the beam.
double FinalPathAngle(RouteEnd end) {
    // Entered as a positive number and returned as a negative one: 3 gives -3. Zero counts as not
    // entered, and a chosen approach overrules the entry.
    const double entered = g_FinalPathAngle.active[end];
    if (!ChosenApproach(end) && entered > 0) return -entered;
    for (Side radio : kSides) {
        if (NavReceived(radio) && GlideSlopeReceived(radio) && IsOnRouteIls(radio))
            return g_NavStation[radio].beamAngle;
    }
    return kNoValue;
}

VsdRunway ProfileRunway() {
    // Here a landing at the origin comes first; the destination is looked at only without one.
    const RouteEnd end = LandsAt(RouteEnd::Origin) ? RouteEnd::Origin : RouteEnd::Destination;
    const RunwayEntry* const runway = g_RouteActivated && LandsAt(end) ? LandingRunway(end) : nullptr;
    if (!runway) return {};
    return {.threshold = runway->threshold,
            .heading = static_cast<double>(runway->heading),
            .length = static_cast<double>(runway->length),
            .elevation = static_cast<double>(runway->elevation),
            .pathAngle = FinalPathAngle(end)};
}

} // namespace

void UpdateRunwayData() {
    // One side on range index 0 to 3 is enough. With both sides above that, g_NdRunways keeps its
    // last contents.
    if (std::ranges::min(g_EfisRangeIndex) < kShortRanges) UpdateRunwaySymbols();
    g_VsdSwathEnabled = !LowNearAirport();
    g_VsdRunway = ProfileRunway();
}
