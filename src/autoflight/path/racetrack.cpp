/*
 * Lays out the four pieces of a holding pattern and settles the length of its straight legs. A
 * coded distance comes first; a timed hold has a planned length until it is flown, and then the
 * one kept in its record. That length goes to the holds at the head of both routes, so that they
 * agree.
 */
#include "autoflight/path/racetrack.h"

#include <algorithm>

#include "common/numeric.h"
#include "fmc/route/hold_legs.h"
#include "fmc/route/turns.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/lnav.h"
#include "state/nav/wind.h"
#include "state/route/route.h"
#include "state/sim/flight.h"

namespace {

constexpr double kSlowestPlannedTasKt = 100;

void SetFlownLegLength(double legNm) {
    for (RouteLeg* leg : {g_ActiveRoute.First(), g_GuidanceRoute.First()}) {
        if (IsHoldWithPattern(leg)) leg->hold->legLength = legNm;
    }
}

// At 240 kt, with a wind component of 20 kt and a time of 1.5 minutes, this is 260 * 1.5 / 60 =
// 6.5 nm. The floor of 100 kt applies to the airspeed alone, before the wind is added.
double PlannedLegNm(const RouteLeg& leg) {
    const int altitudeFt = leg.altUpper > kNoAltitude ? leg.altUpper : ToInt(BaroAltitudeFt());
    return (std::max(PlannedHoldTasKt(leg, altitudeFt), kSlowestPlannedTasKt) + g_TailwindComponent) *
           leg.hold->legTime / 60;
}

} // namespace

Racetrack RacetrackAt(LatLon fix, const HoldRecord& hold, double radiusNm, double legNm) {
    const double inbound = hold.inboundCourse - MagVarAt(fix);
    const double inwards = TowardsCentreDeg(SideOf(hold));
    const double sweepDeg = 180 * TurnSign(SideOf(hold));
    // For a right-hand hold inbound on 090 true, with a radius of 2 nm and legs of 5 nm, the
    // outbound leg starts 4 nm south of the fix and runs 5 nm west. The second turn then has its
    // centre 2 nm north of that leg's end, and meets the inbound leg 5 nm west of the fix.
    const LatLon abeam = DestinationPoint(fix, inbound + inwards, 2 * radiusNm);
    const LatLon outboundEnd = DestinationPoint(abeam, inbound + 180, legNm);
    return {
        .outboundTurn = ArcFrom(DestinationPoint(fix, inbound + inwards, radiusNm), fix, sweepDeg),
        .outbound = {abeam, outboundEnd},
        .inboundTurn = ArcFrom(DestinationPoint(outboundEnd, inbound - inwards, radiusNm), outboundEnd, sweepDeg),
        .inbound = {DestinationPoint(fix, inbound + 180, legNm), fix},
    };
}

// Not at the hold's own speed: held slower than that, the aircraft would fly its outbound legs wide of the pattern on
// the map, and be shown off its path on every circuit.
Racetrack FlownRacetrack(const RouteLeg& leg) {
    const HoldRecord& hold = *leg.hold;
    return RacetrackAt(leg.fix, hold, TurnRadiusAtCurrentSpeed(180) * g_HoldRadiusFactor,
                       hold.legDistance >= 0 ? hold.legDistance : hold.legLength);
}

double RacetrackLegNm(const RouteLeg& leg, bool beingFlown) {
    if (leg.hold->legDistance >= 0) return leg.hold->legDistance;
    if (!beingFlown) return PlannedLegNm(leg);
    if (leg.hold->legLength >= kShortestHoldLegNm) return leg.hold->legLength;
    // FlownRacetrack reads the record and not this result, so the minimum has to be stored as
    // well.
    SetFlownLegLength(kShortestHoldLegNm);
    return kShortestHoldLegNm;
}

void MeasureHoldLegs(const HoldRecord& hold) {
    const Air air{MasterAltitudeFt(), OutsideAirTemperatureC(), AmbientPressure16thHpa()};
    SetFlownLegLength(TimedHoldLegNm(hold, CasToTas(AirspeedKt(), air)));
}
