#include "fmc/perf/alternates.h"

#include <algorithm>

#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "common/numeric.h"
#include "common/time_of_day.h"
#include "fmc/perf/drag.h"
#include "fmc/route/distances.h"
#include "nav/geodesy.h"
#include "nav/known_position.h"
#include "state/core/aircraft_position.h"
#include "state/pages/perf_factors.h"
#include "state/perf/alternates.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "state/systems/position.h"
#include "variants/airframes.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kDefaultCruiseFt = 30000;
constexpr int kSlowestCruiseKt = 200;

// The whole way is flown level, in still standard air and at the present weight.
struct Cruise {
    double tasKt;
    double fuelFlowKgPerHour;
};

Cruise EstimateCruise() {
    const Air air{g_CruiseAltitude.active > 0 ? g_CruiseAltitude.active : kDefaultCruiseFt};
    const double casKt = std::max(g_EconCas.active, kSlowestCruiseKt);
    const double dragLbf = DragTable(air.altitudeFt, casKt, g_GrossWeight.active / kKgPerLb);
    const double thrustLbf = 2 * std::abs(ComputeNetThrust(N1ForThrust(dragLbf / 2, casKt, air), casKt, air));
    return {CasToTas(casKt, air),
            thrustLbf * Variant().airframe->thrustSpecificFuelFlow * (1 + g_FuelFlowFactor) * kKgPerLb};
}

// From the active route's first fix to its last. A route of one fix ends at that fix, and one of none has no end, so
// that an alternate via the destination is then measured direct: from no position at all the distance would be a
// meaningless number shown as a prediction.
struct RouteStretch {
    double lengthNm = 0;
    const RouteLeg* end = nullptr;
};

RouteStretch MeasureRoute() {
    RouteStretch stretch;
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (leg.HasFix()) stretch = {stretch.lengthNm + LegDistanceNm(stretch.end, &leg), &leg};
    }
    return stretch;
}

void Predict(AlternateEntry& entry, const RouteStretch& route, const Cruise& cruise) {
    if (entry.viaDestination && route.end) {
        entry.distanceBeyondDestination = GreatCircleDistanceNm(route.end->fix, entry.position);
        entry.distanceToGo = route.lengthNm + entry.distanceBeyondDestination;
    } else {
        const LatLon start = BestKnownPosition();
        entry.distanceBeyondDestination = kNoValue;
        entry.distanceToGo = GreatCircleDistanceNm(start, entry.position);
    }

    if (entry.distanceToGo > 0 && cruise.tasKt > 0 && IsValidPosition(entry.position)) {
        entry.timeEnRoute = ToInt(entry.distanceToGo / cruise.tasKt * kSecondsPerHour);
        entry.fuelAtArrival = g_FmcFuel.active - cruise.fuelFlowKgPerHour / kSecondsPerHour * entry.timeEnRoute;
    } else {
        entry.fuelAtArrival = entry.timeEnRoute = kNoValue;
    }
}

} // namespace

void ComputeAlternateDestinations() {
    const RouteStretch route = MeasureRoute();
    const Cruise cruise = EstimateCruise();
    for (AlternateEntry& entry : g_NearestAirports) Predict(entry, route, cruise);
    for (AlternateEntry& entry : g_AlternateDestinations) Predict(entry, route, cruise);
}
