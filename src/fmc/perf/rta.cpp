/*
 * Steers the speed so that the aircraft reaches a chosen waypoint at a required time. For each
 * copy it looks the waypoint up in the active route: if it is there, the speed modes are set to
 * Rta, the way to it is timed and a target true airspeed is kept; if not, the RTA is cleared. Only
 * then is the active copy's predicted arrival judged. The verdict is stored until the next update,
 * so UpdateRta has to run before RtaCheckOfThisTick is read.
 */
#include "fmc/perf/rta.h"

#include <algorithm>
#include <cmath>

#include "airframe/flight_mechanics.h"
#include "common/time_of_day.h"
#include "nav/geodesy.h"
#include "nav/known_position.h"
#include "nav/winds.h"
#include "outputs/fmc_messages.h"
#include "state/core/aircraft_position.h"
#include "state/nav/wind.h"
#include "state/panels/pressurisation.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_limits.h"
#include "state/perf/rta.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

// Where an ident occurs twice in the route, the first leg counts.
const RouteLeg* RtaLeg(Copy copy) {
    const std::string& ident = g_RtaWaypointIdent[copy];
    if (ident.empty()) return nullptr;
    const auto leg = std::ranges::find(g_ActiveRoute, ident, &RouteLeg::ident);
    return leg == g_ActiveRoute.end() ? nullptr : &*leg;
}

namespace {

constexpr double kFastestRtaKt = 600;

RtaCheck g_RtaCheck = RtaCheck::NotDue;

// The modes are of different enum types, so the visitor has to be generic, and each type needs the
// values that the visitor names.
void ForEachSpeedMode(Copy copy, auto visit) {
    visit(g_ClimbSpeedMode[copy]);
    visit(g_CruiseSpeedMode[copy]);
    visit(g_CruiseClimbSpeedMode[copy]);
    visit(g_CruiseDescentSpeedMode[copy]);
    visit(g_DescentSpeedMode[copy]);
}

double PresentTasOf(double mach) { return mach * SoundSpeedKt(OutsideAirTemperatureC()); }

void DropRta(Copy copy) {
    g_RtaWaypointName[copy].clear();
    g_RtaWaypointIdent[copy].clear();
    g_RtaTime[copy] = 0;
    g_RtaTimeKind[copy] = RtaTimeKind::None;
    // This runs on each update without an RTA, so the target follows the present true airspeed,
    // and a new RTA on the active copy starts from there.
    g_RtaTargetSpeed[copy] = PresentTasOf(Mach());

    // Set only in the update that takes a mode out of Rta, so the message is not posted again on
    // the next one.
    bool wasFlown = false;
    ForEachSpeedMode(copy, [&]<typename Mode>(Mode& mode) {
        if (mode != Mode::Rta) return;
        mode = Mode::Econ;
        wasFlown = true;
    });
    if (wasFlown && copy == Copy::Active) PostFmcMessageToBoth(MessageClass::Alerting, "SELECT MODE AFTER RTA");
}

// As far from the standard atmosphere as the air around the aircraft is.
Air AirLikeAmbient(double altitudeFt) {
    // With air 10 degrees warmer than standard here, the result is 10 degrees warmer than standard
    // at the other altitude. The ambient pressure is in sixteenths of a hectopascal, hence the
    // factor 16.
    const double presentFt = BaroAltitudeFt();
    return {altitudeFt, IsaTemperature(altitudeFt) + OutsideAirTemperatureC() - IsaTemperature(presentFt),
            AmbientPressure16thHpa() + 16 * (IsaPressure(altitudeFt) - IsaPressure(presentFt))};
}

double LowestWindFt() {
    return g_PressLandingAltitude == kPressAltitudeNotSet ? GroundElevationFt() : g_PressLandingAltitude;
}

// The way to the RTA waypoint, and how long it takes at the speeds of PERF LIMITS.
struct Journey {
    void Add(double lengthNm, const RouteLeg& leg, const Air& air) {
        // Added before the wind is looked up, so the wind is asked for at the far end of this
        // stretch.
        distanceNm += lengthNm;
        const SpeedLimits& limits = g_SpeedLimits.active[leg.phase];
        const auto machIsFaster = [&](const SpeedLimit& limit) {
            return limit.cas <= MachToCas(limit.mach, {air.altitudeFt});
        };
        const double soundKt = IsaSpeedOfSoundKt(air.altitudeFt);
        // Of CAS and Mach, the faster binds the minimum and the slower the maximum. If a maximum
        // Mach equals 300 kt CAS at this altitude and the maximum CAS is 340 kt, the Mach is
        // flown.
        const double slowestKt = machIsFaster(limits.min) ? limits.min.mach * soundKt : CasToTas(limits.min.cas, air);
        const double fastestKt = machIsFaster(limits.max) ? CasToTas(limits.max.cas, air) : limits.max.mach * soundKt;

        const double tailwindKt = LegTailwindComponent(&leg, distanceNm, air.altitudeFt, LowestWindFt(), leg.phase);
        longestSeconds += lengthNm * kSecondsPerHour / (slowestKt + tailwindKt);
        shortestSeconds += lengthNm * kSecondsPerHour / (fastestKt + tailwindKt);
    }

    double distanceNm = 0;
    double shortestSeconds = 0;
    double longestSeconds = 0;
};

// The goal must be a leg of the active route: the walk ends only on meeting it, and First() is not
// checked for null.
Journey JourneyTo(const RouteLeg& goal) {
    Journey journey;
    const RouteLeg& first = *g_ActiveRoute.First();
    LatLon reached = g_AircraftPosition;
    if (first.HasFix()) {
        const LatLon start = BestKnownPosition();
        journey.Add(GreatCircleDistanceNm(start, first.fix), first, AirLikeAmbient(first.predAltitude));
        reached = first.fix;
    }
    for (const RouteLeg* leg = &first; leg != &goal; leg = leg->next) {
        // A leg without a fix adds no length; the next stretch then runs from the last fix reached
        // straight to the next one.
        if (!leg->next->HasFix()) continue;
        Air air = AirLikeAmbient(leg->predAltitude);
        if (leg->phase == LegPhase::Cruise) air.temperatureC = ForecastTemperature(LegPhase::Cruise, air.altitudeFt);
        journey.Add(GreatCircleDistanceNm(reached, leg->next->fix), *leg, air);
        reached = leg->next->fix;
    }
    return journey;
}

double RequiredTasKt(Copy copy, double distanceNm) {
    const double now = ZuluSecondsOfDay() - ZuluSecond() + Sim(Token::ZuluSecond).value;
    // Round the clock, so that an RTA just after midnight, entered before it, is still ahead rather than passed and
    // flown at the fastest speed; an RTA more than half a day ahead counts as passed.
    const double hoursLeft = SecondsBetween(now, g_RtaTime[copy]) / kSecondsPerHour;
    // 200 nm in half an hour needs 400 kt over the ground, and with 30 kt of tailwind the result
    // is 370 kt true. With no time left the fastest speed is taken, which also avoids a division
    // by zero.
    double speedKt = hoursLeft > 0 ? distanceNm / hoursLeft : kFastestRtaKt;

    const double econKt = PresentTasOf(g_EconMach.active);
    if (g_RtaTimeKind[copy] == RtaTimeKind::AtOrAfter) speedKt = std::min(speedKt, econKt);
    if (g_RtaTimeKind[copy] == RtaTimeKind::AtOrBefore) speedKt = std::max(speedKt, econKt);
    return std::min(kFastestRtaKt, speedKt - g_TailwindComponent);
}

// Positive means late. With a tolerance of 30 s, arriving 40 s late misses an At time but not an
// AtOrAfter one.
bool MissesRta(const RouteLeg& leg, double toleranceSeconds) {
    // Round the clock too: an arrival predicted past midnight is not a day late.
    const double lateSeconds = SecondsBetween(g_RtaTime.active, leg.etaCorrection + leg.eta);
    switch (g_RtaTimeKind.active) {
        case RtaTimeKind::At: return std::abs(lateSeconds) > toleranceSeconds;
        case RtaTimeKind::AtOrAfter: return lateSeconds < -toleranceSeconds;
        case RtaTimeKind::AtOrBefore: return lateSeconds > toleranceSeconds;
        default: return false;
    }
}

// The speed that is flown is left alone while it does its job.
bool SpeedNeedsChange(const RouteLeg& leg) {
    const TokenVar& second = Sim(Token::ZuluSecond);
    // An At time is corrected at half the tolerance, so that the speed changes before
    // CheckArrival, which uses the whole, finds a miss: 15 s against 30 s.
    const double toleranceSeconds = g_RtaTimeKind.active == RtaTimeKind::At ? g_TimeErrorTolerance.active / 2.0 : 0;
    return second.value != second.previous && MissesRta(leg, toleranceSeconds);
}

void FollowRta(Copy copy, const RouteLeg& leg) {
    ForEachSpeedMode(copy, []<typename Mode>(Mode& mode) { mode = Mode::Rta; });
    const Journey journey = JourneyTo(leg);
    // These are seconds of flight from now, not times of day.
    g_RtaEarliestTime[copy] = journey.shortestSeconds;
    g_RtaLatestTime[copy] = journey.longestSeconds;
    if (copy == Copy::Mod || SpeedNeedsChange(leg)) g_RtaTargetSpeed[copy] = RequiredTasKt(copy, journey.distanceNm);
}

RtaCheck CheckArrival() {
    const RouteLeg* const leg = RtaLeg(Copy::Active);
    if (!leg) {
        // Held at its full length while there is no RTA leg, so a new RTA is given the whole wait
        // before it is first judged.
        g_RtaCheckCountdown.Start(kRtaCheckTicks);
        return RtaCheck::Achievable;
    }
    if (!g_RtaCheckCountdown.Tick()) return RtaCheck::NotDue;
    return MissesRta(*leg, g_TimeErrorTolerance.active) ? RtaCheck::Unachievable : RtaCheck::Achievable;
}

} // namespace

void UpdateRta() {
    for (Copy copy : {Copy::Active, Copy::Mod}) {
        if (const RouteLeg* leg = RtaLeg(copy)) {
            FollowRta(copy, *leg);
        } else {
            DropRta(copy);
        }
    }
    g_RtaCheck = CheckArrival();
}

RtaCheck RtaCheckOfThisTick() { return g_RtaCheck; }
