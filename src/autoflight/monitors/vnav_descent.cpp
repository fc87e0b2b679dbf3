/*
 * Watches the speed of a VNAV descent and decides when the path has to give way to it. Too much
 * speed, or the lack of a path, turns the path descent into a speed descent, and too little asks
 * for a level change. Two tick counts, one for being slow and one for being settled at idle, carry
 * the history between calls. The slow count also ends the retard of the levers, which otherwise
 * runs while its pending flag is set.
 */
#include "autoflight/monitors/vnav_descent.h"

#include <algorithm>

#include "airframe/engine_model.h"
#include "autoflight/laws/thrust_laws.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "fmc/perf/target_speed.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/perf/descent.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr double kOverspeedMarginKt = 1;
constexpr double kTrendSeconds = 10;
constexpr double kOnSpeedWithinKt = 5;
constexpr double kIdleLever = 0.05;
constexpr double kIdleN1MarginPercent = 5;
constexpr double kRetardLever = 0.01;
constexpr int kSettledAtIdleTicks = 18;

// The descent is slow when it is this far below its target, and its speed trend is below that.
struct SlowBand {
    double belowTargetKt;
    double trendKt;
};
constexpr SlowBand kSlowOnApproach{1, -1.5};
// One matching band is enough. For a scheduled CAS of 250 kt off the approach the allowance leaves
// 242: slow is below 240 with a trend under -3, or below 238 with any falling trend.
constexpr SlowBand kSlowAtCas[] = {{2, -3}, {4, 0}};
constexpr SlowBand kSlowAtMach[] = {{7, 3}, {10, 5}};
constexpr double kApproachAllowanceKt = 1;
constexpr double kScheduleAllowanceKt = 8;

bool HasDescentPath() { return IsValidPosition(g_EndOfDescentPoint.position); }

void SwitchToSpeedDescent(bool on) {
    // Both flags are set together, so that a speed descent begun here can be told from one begun
    // elsewhere, which leaves g_DescentOverspeedActive off.
    g_SpeedDescent.active = g_DescentOverspeedActive = on;
    if (g_DesModPending) g_SpeedDescent.mod = on;
}

double PredictedSpeedKt() { return AirspeedKt() + SpeedTrendKt(kTrendSeconds); }

bool IsSlow(double targetKt, SpeedReason reason) {
    using enum SpeedReason;
    const bool onApproach =
        g_RouteActivated && !g_ActiveRoute.Empty() && g_ActiveRoute.First()->segment >= SegmentSource::Approach;
    // This range test relies on the order of the SpeedReason enumerators.
    const bool bySchedule = reason >= DescentEconCas && reason <= DescentPairMach;
    const double allowanceKt = onApproach ? kApproachAllowanceKt : bySchedule ? kScheduleAllowanceKt : 0;

    const auto below = [](double speedKt, SlowBand band) {
        return AirspeedKt() < speedKt - band.belowTargetKt && SpeedTrendKt(kTrendSeconds) < band.trendKt;
    };
    const auto belowAllowance = [&](SlowBand band) { return below(targetKt - allowanceKt, band); };
    if (IsOneOf(reason, DescentEconMach, DescentSelectedMach, DescentPairMach, DescentConstraintMach)) {
        return std::ranges::any_of(kSlowAtMach, belowAllowance);
    }
    return (onApproach && below(targetKt, kSlowOnApproach)) || std::ranges::any_of(kSlowAtCas, belowAllowance);
}

void CountUnderspeed(double targetKt, SpeedReason reason) {
    const bool onPath = g_PitchMode == PitchMode::Vnav && InDescentPhase() && !g_SpeedDescent.active;
    // Recovery needs the idle count as well as the speed, since speed regained with thrust does
    // not show that idle can hold it.
    const bool recovered = PredictedSpeedKt() > targetKt - kOnSpeedWithinKt && g_VnavIdleTicks >= kSettledAtIdleTicks;
    if (onPath && IsSlow(targetKt, reason)) {
        ++g_VnavUnderspeedTicks;
    } else if ((!onPath || recovered) && g_VnavUnderspeedTicks >= kVnavUnderspeedLatchTicks) {
        g_VnavUnderspeedTicks = 0;
    }
}

void CountIdle(double targetKt) {
    if (PredictedSpeedKt() < targetKt - kOnSpeedWithinKt) {
        // Starting from -1, the count needs 19 idle ticks to reach the settled value of 18; it
        // stops rising at 19.
        g_VnavIdleTicks = -1;
    } else if (g_VnavIdleTicks <= kSettledAtIdleTicks) {
        const double idleN1 = ComputeN1(kIdleLever, AirspeedKt(), AmbientAir()) + kIdleN1MarginPercent;
        // Both engines must be below the idle N1 plus its margin; with one still above it the
        // count stands still.
        if (N1Percent(Side::Left) < idleN1 && N1Percent(Side::Right) < idleN1) ++g_VnavIdleTicks;
    }
}

} // namespace

void ProtectDescentSpeed() {
    const bool limited = g_MaxOperatingSpeed != kNoSpeedLimit;
    const double overspeedKt = AirspeedKt() - (g_MaxOperatingSpeed + kOverspeedMarginKt);
    if (!SimPausedOrSlewing() && !OnGround() && !g_SpeedDescent.active && InDescentPhase()) {
        if ((limited && overspeedKt > 0) || !HasDescentPath()) SwitchToSpeedDescent(true);
        // The threshold lies halfway between the two speeds: 140 and 120 kt give 130.
        if (AirspeedKt() < (g_MinManeuverSpeed + g_StickShakerSpeed) / 2) RequestLevelChange();
    }
    if (!g_SpeedDescent.active) g_DescentOverspeedActive = false;
    // Only a speed descent that was begun here returns to the path, and only once there is a path
    // to return to. With a limit of 340 kt it begins above 341 and ends below 341.
    if (g_DescentOverspeedActive && limited && overspeedKt < 0 && HasDescentPath()) SwitchToSpeedDescent(false);
}

void CountDescentSpeedTicks() {
    if (SimPausedOrSlewing()) return;
    const TargetSpeed target = ComputeTargetSpeed(
        {.phase = g_FlightPhase, .weightKg = g_GrossWeight.active, .air = AmbientAir(), .heightFt = RadioHeightFt()});
    // A target below 1 is a Mach number and becomes CAS here, because both counts compare it with
    // the airspeed in knots.
    const double targetKt = target.speed < 1 ? MachToCas(target.speed, AmbientAir()) : target.speed;
    // The underspeed count goes first and so judges recovery by the idle count of the previous
    // tick.
    CountUnderspeed(targetKt, target.reason);
    CountIdle(targetKt);
}

void RetardForVnavDescent() {
    if (OnGround() || g_AutothrottleMode != AutothrottleMode::Vnav || !g_VnavDescending) g_VnavRetardPending = false;
    if (!g_VnavRetardPending) return;
    // Clearing the flag here still lets the law below run for this call; the next call returns
    // before it.
    if (g_VnavUnderspeedTicks >= kVnavUnderspeedLatchTicks || PredictedSpeedKt() < g_VnavTargetSpeed - kOnSpeedWithinKt)
        g_VnavRetardPending = false;
    AutothrottleN1Law(PerSide<double>::Filled(ComputeN1(kRetardLever, AirspeedKt(), AmbientAir())));
}
