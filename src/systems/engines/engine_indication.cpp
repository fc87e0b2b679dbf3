/*
 * Keeps what the engine displays need beyond the raw values: EGT scatter, oil offset, display
 * delays, exceedance latches, fuel used and the N1 references. UpdateEngineTemperatures first
 * works out g_MaxN1, which WatchExceedances compares with, and runs the timers before the
 * exceedances that read them. UpdateEngineDisplayLogic watches for values that have just crossed a
 * threshold and then calls up the secondary page. A pause freezes the scatter, the oil offset and
 * the fuel count, but not the display delays.
 */
#include "systems/engine_indication.h"

#include <algorithm>

#include "airframe/engine_model.h"
#include "platform/random.h"
#include "state/autoflight/modes.h"
#include "state/panels/engine_display_control.h"
#include "state/perf/thrust.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/sim/link.h"
#include "state/systems/engine_control.h"
#include "state/systems/engine_indication.h"
#include "state/systems/engine_start.h"
#include "state/systems/equipment/engines.h"
#include "systems/engines/engine_alerts.h"

namespace {

constexpr int kScatterPeriodTicks = 2000;
constexpr PerSide<int> kScatterPhaseTicks{0, 1000};
constexpr int kScatterC = 15;
// A period of 2000 ticks covers at most 10 degrees, so a larger change is still under way when the
// next target is drawn.
constexpr double kScatterPerTickC = 0.005;
constexpr double kScatterSettlesC = 0.01;
constexpr double kNoScatterBelowOilPsi = 21;
constexpr double kNoScatterAboveEgtC = 925;

constexpr double kOilQuantityScale = 20;
constexpr double kOilOffsetStopped = -3;
constexpr double kOilOffsetRunning = -8;
constexpr double kOilOffsetPerTick = 0.005;

constexpr int kShutdownGraceTicks = Seconds(5);
constexpr int kStartedTicks = Seconds(30);
constexpr int kExceedanceTicks = Minutes(5);
constexpr int kTakeoffThrustTicks = Minutes(5);
constexpr double kRedLineLever = 1.003;
constexpr double kManualN1Reference = 104;

// What calls up the secondary page.
constexpr double kLowOilQuantity = 6;

PerSide<int> g_EgtScatterTarget{};

// The scatter never carries an indication over a limit that the engine is keeping.
void UpdateScatter(Side engine) {
    // A reference, so a target that is clamped below stays clamped until the next draw, even if
    // the limit no longer applies.
    int& target = g_EgtScatterTarget[engine];
    if (SimTickCount() % kScatterPeriodTicks == kScatterPhaseTicks[engine])
        target = Random() % (2 * kScatterC) - kScatterC;

    const double n1 = N1Percent(engine);
    const bool atN1Limit =
        n1 > g_N1MaxLimit[engine] || (g_AutothrottleMode > AutothrottleMode::Armed && n1 > g_N1LimitEngine[engine]);
    if (atN1Limit || EgtC(engine) > kNoScatterAboveEgtC) target = std::min(target, 0);
    if (OilPressurePsi(engine) < kNoScatterBelowOilPsi) target = std::max(target, 0);
    if (!EngineRunning(engine)) target = 0;

    double& scatter = g_EgtScatter[engine];
    // The margin of 0.01 is wider than a step of 0.005, so the scatter lands on its target and
    // does not swing around it.
    scatter = std::abs(target - scatter) <= kScatterSettlesC ? target
                                                             : MoveTowards<double>(scatter, target, kScatterPerTickC);
}

void GulpOil(Side engine) {
    // Between -3 and -8 the offset takes 1000 ticks, so the oil level drops slowly after a start
    // and comes back slowly after a shutdown.
    const double target = EngineRunning(engine) ? kOilOffsetRunning : kOilOffsetStopped;
    g_OilQuantityOffset[engine] = MoveTowards(g_OilQuantityOffset[engine], target, kOilOffsetPerTick);
}

void RunTimers(Side engine) {
    // Runs at simulator speed: at a rate of 4 it loses four ticks at a time.
    g_EgtExceedTimer[engine].Skip(ToInt(SimulationRate()));
    g_EngineRunningTimer[engine].TickWhile(!EngineRunning(engine), kShutdownGraceTicks);
    g_EngineStartedTimer[engine].TickWhile(EngineRunning(engine), kStartedTicks);

    // The engine feeds its own indications above this N2; below it they need outside power and a
    // start switch out of OFF. EGT, oil and the start line then appear after 2, 3 and 4 seconds.
    const bool awake = N2Percent(engine) >= kSelfPoweredN2 ||
                       (EngineIndicationPowered(engine) && g_EngineStartSwitch[engine] != EngineStartPosition::Off);
    g_EgtDisplayDelay[engine].TickWhile(awake, Seconds(2));
    g_OilDisplayDelay[engine].TickWhile(awake, Seconds(3));
    g_EgtStartLineDelay[engine].TickWhile(awake, Seconds(4));
}

void TimeTakeoffThrust() {
    if (g_AutothrottleMode != AutothrottleMode::Toga) {
        g_TakeoffThrustTimer = kNoTakeoffThrust;
        return;
    }
    // The value for no take-off thrust differs from a timer that has run out, so five minutes in
    // TOGA do not start the count afresh. Leaving TOGA does.
    if (g_TakeoffThrustTimer == kNoTakeoffThrust) g_TakeoffThrustTimer = kTakeoffThrustTicks;
    g_TakeoffThrustTimer = std::max(ToInt(g_TakeoffThrustTimer - SimulationRate()), Countdown::kIdle);
}

void WatchExceedances(Side engine) {
    if (N1Percent(engine) > g_MaxN1) g_N1ExceedLatch[engine] = true;

    const bool justShutDown = !EngineRunning(engine) && g_EngineRunningTimer[engine].Running();
    // Until the light-off time is over the start limit applies, and for five seconds after a
    // shutdown no EGT exceedance is recorded.
    const bool started = EngineRunning(engine) && !g_LightOffTimer[engine].Running();
    if (justShutDown || EgtC(engine) < (started ? kEgtLimitC : kStartEgtLimitC)) return;
    g_EgtExceedLatch[engine] = true;
    // Restarted on each tick above the limit, so the five minutes run from the end of the
    // exceedance.
    g_EgtExceedTimer[engine].Start(kExceedanceTicks);
}

// Compares the last two values, so a lasting condition calls the page up once and the crew can
// then put another page there.
template <typename Condition>
bool JustBecame(Token token, Condition holds) {
    return holds(Sim(token).value) && !holds(Sim(token).previous);
}

bool CallsForSecondaryPage(Side engine) {
    return JustBecame(kEngineStarterToken[engine], [](double starter) { return starter != 0; }) ||
           JustBecame(kEngineOilPressureToken[engine], [](double psf) { return psf / 144 <= kOilPressureAmberPsi; }) ||
           JustBecame(kEngineOilTemperatureToken[engine],
                      [](double rankine) { return RankineToCelsius(rankine) >= kOilTemperatureAmberC; }) ||
           JustBecame(kEngineOilQuantityToken[engine],
                      [](double level) { return level / 16384 * kOilQuantityScale <= kLowOilQuantity; }) ||
           (!g_VibrationBlank &&
            JustBecame(kEngineVibrationToken[engine], [](double vibration) { return vibration > kHighVibration; }));
}

void CountFuelUsed(Side engine) {
    if (!EngineRunning(engine) || (g_EecFailedEcho[engine] && !g_EngineControlPowered[engine])) {
        g_FuelUsed[engine] = 0;
        return;
    }
    // Ticks become hours of simulated time, so a higher simulation rate burns more for each tick.
    const double hours = SimTicksSinceLastRefresh() * SimulationRate() / kTicksPerSecond / 3600;
    // Counted in tonnes: 5000 lb an hour for one hour adds about 2.27.
    g_FuelUsed[engine] += FuelFlowLbPerHour(engine) * kKgPerLb / 1000 * hours;
}

void UpdateN1Reference(Side engine) {
    if (g_N1SetSelector == N1SetPosition::Auto) {
        g_N1Reference[engine] = g_N1LimitEngine[engine];
    } else if (g_N1Reference[engine] == kNoValue) {
        g_N1Reference[engine] = kManualN1Reference;
    }
}

} // namespace

void UpdateEngineTemperatures() {
    g_MaxN1 = ComputeN1(kRedLineLever, AirspeedKt(), AmbientAir());
    for (Side engine : kSides) {
        if (!SimPausedOrSlewing()) {
            UpdateScatter(engine);
            GulpOil(engine);
        }
        RunTimers(engine);
        WatchExceedances(engine);
    }
    TimeTakeoffThrust();
    UpdateEngineAlerts();
}

void UpdateEngineDisplayLogic() {
    if (AircraftPowered() && std::ranges::any_of(kSides, CallsForSecondaryPage)) PopUpSecondaryEnginePage();

    g_FuelFlowSwitch.Tick();
    g_FuelUsedShowTimer.Tick();
    if (g_FuelUsedResetTimer.Tick()) g_FuelUsed.Fill(0);
    for (Side engine : kSides) {
        if (SimTicksSinceLastRefresh() > 0 && !SimPausedOrSlewing()) CountFuelUsed(engine);
        UpdateN1Reference(engine);
    }
}

void PopUpSecondaryEnginePage() {
    // A compact display counts only while the lower unit is blank; any other page there is
    // replaced.
    const bool shownCompact = g_LowerDuPage == LowerDuPage::Blank && g_LowerDuCompactEngine;
    if (!shownCompact) g_LowerDuPage = LowerDuPage::EngineSecondary;
}
