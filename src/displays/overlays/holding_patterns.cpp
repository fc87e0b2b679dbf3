/*
 * Strokes a closed racetrack for each hold on a route that has a fix and a pattern, walking the
 * legs in order. The walk adds up the distance from the present position through the fixes, and
 * that sum, or being in the hold, tells PatternOf whether true dimensions may be used or the
 * symbol must do. OutlineOf then lays the racetrack's two turns on the map as one path.
 */
#include "displays/overlays/holding_patterns.h"

#include <algorithm>
#include <cmath>

#include "autoflight/path/racetrack.h"
#include "autoflight/path/turn_geometry.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "state/autoflight/lnav.h"
#include "state/panels/efis.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

constexpr double kNearNm = 10;
constexpr double kNearMinutes = 3;
constexpr double kSlowestGroundSpeedKt = 10;
constexpr double kSlowestToScaleKt = 90;

// At the shortest range. They double with it, so that the symbol keeps its size.
constexpr double kSymbolRadiusNm = 0.125;
constexpr double kSymbolLegNm = 0.3125;

bool Heads(const RouteList& route, const RouteLeg& leg) { return !route.Empty() && route.First()->ident == leg.ident; }

// The floor on the ground speed keeps a standing aircraft from dividing by zero. At speed the time
// test reaches farther than the distance: at 240 kt three minutes cover 12 NM, so a hold 11 NM
// away is near.
bool IsNear(double distanceNm) {
    return distanceNm < kNearNm || distanceNm / std::max(kSlowestGroundSpeedKt, GroundSpeedKt()) * 60 <= kNearMinutes;
}

Racetrack PatternOf(const RouteLeg& leg, const RouteMap& map, bool near) {
    const bool beingFlown = Heads(g_GuidanceRoute, leg);
    const double speedKt = beingFlown ? GroundSpeedKt() : TurnTasKt(leg);
    if (near && map.ShowsTurns() && speedKt > kSlowestToScaleKt) {
        const double radiusNm = beingFlown ? TurnRadiusAtCurrentSpeed(180) : TurnRadius(180, speedKt);
        const double legNm = RacetrackLegNm(leg, beingFlown && Heads(g_ActiveRoute, leg));
        return RacetrackAt(leg.fix, *leg.hold, radiusNm * g_HoldRadiusFactor, legNm);
    }
    // At range index 3 the factor is 8, which gives a radius of 1 NM and a leg of 2.5 NM.
    const int rangeIndex = g_EfisRangeIndex[map.side];
    return RacetrackAt(leg.fix, *leg.hold, std::ldexp(kSymbolRadiusNm, rangeIndex),
                       std::ldexp(kSymbolLegNm, rangeIndex));
}

Path OutlineOf(const Racetrack& pattern, const RouteMap& map) {
    Path outline;
    map.Follow(outline, pattern.outboundTurn);
    map.Follow(outline, pattern.inboundTurn);
    return outline.Close();
}

} // namespace

void DrawHoldingPatterns(Canvas& canvas, const RouteList& route, const RouteMap& map, const RoutePens& pens,
                         bool offsetPath) {
    // The distance along the route matters only up to the last hold.
    const RouteLeg* lastHold = nullptr;
    for (const RouteLeg& leg : route) {
        if (leg.HasFix() && IsHoldWithPattern(&leg)) lastHold = &leg;
    }
    if (!lastHold) return;

    // While this is null no leg matches it, and all holds get the ordinary route pen.
    const RouteLeg* const runway = g_Options.goAroundRouteDashed ? g_ActiveRoute.Find(LegKind::ApproachEnd) : nullptr;
    bool missedApproach = false;
    LatLon reached = g_PresentPosition;
    double distanceNm = 0;
    for (const RouteLeg& leg : route) {
        if (&leg == runway) missedApproach = true;
        // A leg without a fix adds no distance; the next fix is measured straight from the last
        // one reached.
        if (!leg.HasFix()) continue;
        distanceNm += GreatCircleDistanceNm(reached, leg.fix);
        reached = leg.fix;
        if (!IsHoldWithPattern(&leg)) continue;

        const bool entered =
            g_HoldState != HoldState::NotHolding && g_RouteActivated && (offsetPath || &leg == route.First());
        canvas.Stroke(OutlineOf(PatternOf(leg, map, entered || IsNear(distanceNm)), map),
                      missedApproach ? pens.missedApproach : pens.route);
        if (&leg == lastHold) return;
    }
}
