#include "autoflight/monitors/vertical_bearing.h"

#include <cmath>
#include <numbers>

#include "fmc/perf/prediction/point_mass.h"
#include "fmc/route/distances.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/vnav.h"
#include "state/markers.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

// The next leg of the descent with an altitude constraint, as the DES page names it at WPT/ALT; with none left, the
// runway at the altitude at which it is crossed.
bool IsDescentTarget(const RouteLeg& leg) {
    if (leg.altType != AltType::None) return true;
    return leg.kind == LegKind::ApproachEnd && leg.altUpper > kNoAltitude;
}

} // namespace

void UpdateVerticalBearing() {
    g_VerticalBearing = 0;
    // Without the FMC's own position there is nothing to measure from, as for the path deviation.
    if (!g_RouteActivated || !InDescentPhase() || !IsValidPosition(g_PresentPosition)) return;

    const RouteLeg* from = FirstWithFix(g_ActiveRoute.First());
    double distanceNm = DistanceToActiveWaypointNm();
    for (const RouteLeg* leg = g_ActiveRoute.First(); leg && leg->phase == LegPhase::Descent; leg = leg->next) {
        if (leg->HasFix() && leg != from) {
            distanceNm += LegDistanceNm(from, leg);
            from = leg;
        }
        if (!IsDescentTarget(*leg)) continue;
        // On the fix itself the angle means nothing; the leg is about to be passed.
        if (distanceNm <= 0 || !leg->HasFix()) return;
        const double climbFt = leg->ConstraintAltitude() - BaroAltitudeFt();
        g_VerticalBearing = std::atan2(climbFt, distanceNm * kFeetPerNm) * 180 / std::numbers::pi;
        return;
    }
}
