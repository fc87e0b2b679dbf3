#include "fmc/perf/uplink/wind_loading.h"

#include <algorithm>
#include <cmath>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/route/editing.h"
#include "state/nav/wind.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route.h"

namespace {

struct Wind {
    double directionDeg = 0;
    double speedKt = 0;
};

// One that is missing or could not be read counts as calm: blended as a number, the unread mark would drag the wind
// to a direction below zero and a speed that neither level reported.
Wind WindAt(const WindUplinkRecord& record, std::size_t index) {
    if (index >= record.levels.size()) return {};
    const WindLevel& level = record.levels[index];
    if (level.directionDeg == kUnreadWind || level.speedKt == kUnreadWind) return {};
    return {level.directionDeg, level.speedKt};
}

// As vectors; `share` is that of the second.
Wind CombineWinds(Wind first, Wind second, double share) {
    const double north =
        Blend(CosDeg(first.directionDeg) * first.speedKt, CosDeg(second.directionDeg) * second.speedKt, share);
    const double east =
        Blend(SinDeg(first.directionDeg) * first.speedKt, SinDeg(second.directionDeg) * second.speedKt, share);
    if (north == 0 && east == 0) return {270, 0};
    return {Wrap360(Degrees(std::atan2(east, north))), std::hypot(north, east)};
}

// Beyond the lowest and the highest level, the fraction leaves 0 to 1.
AxisPlace PlaceAmongLevels(const WindUplinkRecord& record, int altitudeFt) {
    const std::vector<WindLevel>& levels = record.levels;
    std::size_t cell = 0;
    while (cell + 2 < levels.size() && levels[cell + 1].altitudeFt <= altitudeFt) ++cell;
    const double belowFt = levels[cell].altitudeFt;
    return {cell, LineThrough({belowFt, 0}, {static_cast<double>(levels[cell + 1].altitudeFt), 1}, altitudeFt)};
}

const WindUplinkRecord* Named(const WindUplinkList& list, const std::string& name) {
    const auto record = std::ranges::find(list, name, &WindUplinkRecord::name);
    return record == list.end() ? nullptr : &*record;
}

void LoadCruiseWind(RouteLeg& leg, const WindUplinkRecord& record, int cruiseFt) {
    const auto [cell, fraction] = PlaceAmongLevels(record, cruiseFt);
    const Wind below = WindAt(record, cell);
    const Wind above = WindAt(record, cell + 1);

    CruiseWindEntry& wind = leg.winds[0];
    // The short way round: between winds from 350 and from 010 the wind is from the north, not from the south.
    wind.direction = ToInt(Wrap360(below.directionDeg + fraction * Wrap180(above.directionDeg - below.directionDeg)));
    wind.speed = ToInt(Blend(below.speedKt, above.speedKt, fraction));
    leg.temperature = ToInt(Blend(record.levels[cell].temperatureC, record.levels[cell + 1].temperatureC, fraction));
    wind.altitude = leg.tempAltitude = cruiseFt;
    wind.entered = leg.tempEntered = leg.marks.windUplinked = true;
    leg.marks.winds[0] = {true, true, true};
}

const RouteLeg* LastCruiseLeg() {
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (leg.phase == LegPhase::Cruise && (!leg.next || leg.next->phase != LegPhase::Cruise)) return &leg;
    }
    return nullptr;
}

// The record of that name, or else of that leg. A route without such a leg makes do with the first record.
const WindUplinkRecord* RecordFor(const WindUplinkList& list, const std::string& name, const RouteLeg* leg) {
    if (const WindUplinkRecord* record = Named(list, name)) return record;
    if (leg) return Named(list, leg->name);
    return list.empty() ? nullptr : &list.front();
}

// The top of descent's levels decide where both records are read. Below them the wind dies down towards sea level.
Wind DescentWind(const WindUplinkRecord& record, const WindUplinkRecord& top, int altitudeFt) {
    const auto [cell, fraction] = PlaceAmongLevels(top, altitudeFt);
    const double lowestFt = top.levels.front().altitudeFt;
    if (altitudeFt < lowestFt) return CombineWinds({}, WindAt(record, cell + 1), altitudeFt / lowestFt);
    return CombineWinds(WindAt(record, cell), WindAt(record, cell + 1), fraction);
}

} // namespace

void ApplyCruiseWindUplink(Side cdu, const WindUplinkList& list) {
    RouteList& route = BeginRouteEdit(cdu);
    for (RouteLeg& leg : route) leg.predFuel = leg.etaCorrection = leg.eta = 0;

    const int cruiseFt = g_CruiseAltitude.active;
    if (cruiseFt == kNoAltitude) return;
    for (RouteLeg* leg = route.First(); leg && !leg->name.empty(); leg = leg->next) {
        const WindUplinkRecord* const record = leg->phase == LegPhase::Cruise ? Named(list, leg->name) : nullptr;
        if (record) LoadCruiseWind(*leg, *record, cruiseFt);
    }
}

void ApplyDescentForecastUplink(Side cdu, const WindUplinkList& list) {
    const std::string& airport =
        LandingAirport() == RouteEnd::Origin ? g_RouteOrigin.active : g_RouteDestination.active;
    const WindUplinkRecord* const top = RecordFor(list, "TOD", LastCruiseLeg());
    const WindUplinkRecord* const landing = RecordFor(list, airport, g_ActiveRoute.Find(LegKind::ApproachEnd));
    const double cruiseFt = g_CruiseAltitude.active;
    const double runwayFt = ApproachElevationFt();
    if (!top || !landing || cruiseFt < 1 || runwayFt == kNoAltitude || cruiseFt <= runwayFt) return;

    // The forecasts divide the descent into quarters.
    DescentForecastTable& forecasts = g_DescentForecasts.mod;
    for (std::size_t i = 0; i < forecasts.size(); ++i) {
        const double share = (i + 1.0) / (forecasts.size() + 1);
        const int altitudeFt = ToInt(Blend(runwayFt, cruiseFt, share) / 1000 + 0.5) * 1000;
        if (altitudeFt <= 0) continue;

        const Wind wind =
            CombineWinds(DescentWind(*landing, *top, altitudeFt), DescentWind(*top, *top, altitudeFt), share);
        BeginDescentModification(cdu);
        forecasts[i] = {altitudeFt, RoundToInt(wind.directionDeg), RoundToInt(wind.speedKt)};
    }
}
