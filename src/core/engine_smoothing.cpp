/*
 * Replaces the simulator's engine readings with steadier ones, modelled on a recorded course of
 * values during a ground start. UpdateEngineStartProgress keeps each engine's place in the start,
 * in seconds, and a countdown that runs once the start is complete. SmoothEngineIndications
 * derives a phase from these two and uses it for N1, N2 and EGT; fuel flow, vibration and oil have
 * rules of their own. What is shown carries over from tick to tick in g_Indications, and the
 * results overwrite the tokens, so each pass needs fresh readings.
 */
#include "core/engine_smoothing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "airframe/engine_model.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "state/core/indications.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/engine_indication.h"

namespace {

constexpr double kLightOffSeconds = 40;
constexpr double kSecondsPerTick = 1.0 / kTicksPerSecond;
constexpr int kSettleTicks = Seconds(5);
constexpr double kSettleRate = 1.0 / 15;
constexpr double kSpoolSettledPercent = 0.1;
constexpr double kEgtSettledC = 1;
constexpr int kFullBlendPercent = 100;

// Second by second through a start, at sea level on a standard day.
using StartProfile = std::array<double, static_cast<int>(kEngineStartSeconds) + 1>;

constexpr StartProfile kN1Profile{0.0,  0.1,  0.2,  0.3,  0.4,  0.5,  0.6,  0.7,  0.8,  0.9,  1.0,  1.2,  1.3,
                                  1.7,  2.0,  2.2,  2.5,  2.8,  3.0,  3.3,  3.5,  3.7,  3.9,  4.1,  4.3,  4.5,
                                  4.6,  4.8,  4.9,  4.9,  5.0,  5.1,  5.2,  5.3,  5.4,  5.4,  5.4,  5.5,  5.5,
                                  5.6,  5.8,  6.2,  6.5,  7.1,  7.7,  8.2,  8.9,  9.5,  10.1, 10.9, 11.6, 12.2,
                                  12.9, 13.7, 14.4, 15.3, 16.0, 17.0, 17.9, 18.7, 19.5, 20.2, 20.1, 20.1, 20.0};
constexpr StartProfile kN2Profile{0.0,  0.2,  1.7,  3.5,  5.7,  8.7,  11.0, 13.3, 15.4, 16.6, 18.2, 19.8, 20.7,
                                  22.0, 23.1, 23.8, 24.5, 25.2, 26.0, 26.5, 27.0, 27.3, 27.7, 28.1, 28.4, 28.7,
                                  28.9, 29.2, 29.3, 29.5, 29.7, 29.8, 29.9, 30.1, 30.2, 30.3, 30.4, 30.4, 30.5,
                                  30.6, 31.2, 32.3, 33.1, 34.4, 35.7, 36.9, 38.4, 39.5, 40.9, 42.4, 44.1, 45.2,
                                  46.7, 48.2, 49.7, 51.3, 52.6, 54.3, 55.8, 57.2, 58.4, 59.3, 59.1, 59.1, 59.0};
constexpr StartProfile kEgtProfileC{15,  15,  15,  15,  15,  16,  16,  16,  16,  16,  16,  17,  17,  17,  17,  17,  18,
                                    18,  18,  18,  19,  19,  19,  19,  19,  20,  20,  20,  20,  20,  20,  20,  21,  21,
                                    21,  21,  21,  30,  36,  38,  42,  56,  70,  89,  109, 129, 153, 169, 190, 211, 233,
                                    247, 263, 281, 295, 310, 321, 335, 347, 356, 371, 392, 410, 422, 432};
constexpr double kStandardDayC = 15;

// How much of the simulator's EGT is shown at sea level. At 40000 ft all of it is.
constexpr CurvePoint kEgtWeight[] = {{15, 1.0},    {300, 0.772}, {496, 0.772}, {594, 0.673}, {630, 0.643},
                                     {680, 0.623}, {720, 0.632}, {740, 0.688}, {753, 0.752}, {780, 0.833},
                                     {790, 0.962}, {810, 1.0},   {1000, 1.0}};
constexpr double kReferenceAltitudeFt = 40000;

constexpr double kFuelFlowRunDownLbPerHour = 20;
constexpr double kVibrationScale = 0.15;
constexpr double kOilTemperatureScale = 1.85;
constexpr double kOilWarmingPerTick = 0.0002;
constexpr double kOilUnitsPerStep = 16384.0 / 20; // the offset is on a scale of 20

// What differs between N1 and N2. The profileIdle is the speed that the profile is taken to end
// at, and StartTarget swaps it for the idle speed of the day, which it gets by calling the model
// with the lever at 0.
struct Spool {
    const StartProfile& profile;
    double profileIdle; // percent
    double maxStep;     // percent a tick
    double (*model)(double lever, double casKt, const Air& air);
};

constexpr Spool kFan{kN1Profile, 20, 0.1, ComputeN1};
constexpr Spool kCore{kN2Profile, 59.1, 0.15, ComputeN2};

// Starting follows the recorded profile, Settling creeps from there to the simulator's value, and
// Following shows the simulator's value apart from what is left of the blend.
enum class Phase { Starting, Settling, Following };

struct Indications {
    double n1 = 0;
    double n2 = 0;
    double egtC = 0;
    int blendPercent = 0; // the share of a new value while starting, and of the old one afterwards
    double fuelFlowBlend = 0;
    double oilTemperatureFactor = 1;
};

PerSide<Indications> g_Indications;
bool g_StartProgressSet = false;

// In the air, or with neither combustion nor starter, an engine is never in a start. The countdown
// is restarted until the start is complete, so Settling lasts for kSettleTicks after that.
Phase PhaseOf(Side engine) {
    if (!OnGround() || !(EngineRunning(engine) || StarterEngaged(engine))) return Phase::Following;
    if (g_EngineStartProgress[engine] < kEngineStartSeconds) return Phase::Starting;
    return g_EngineSettleCountdown[engine].Running() ? Phase::Settling : Phase::Following;
}

double AlongProfile(const StartProfile& profile, Side engine) {
    const double seconds = g_EngineStartProgress[engine];
    // Stopping at the last entry but one keeps whole + 1 inside the table; at the very end the
    // fraction becomes 1 and gives the last entry. For N2 at 45.25 s, entries 36.9 and 38.4 give
    // 37.275.
    const int whole = Clamp(ToInt(seconds), 0, static_cast<int>(profile.size()) - 2);
    return Blend(profile[whole], profile[whole + 1], seconds - whole);
}

// Shifts the whole profile so that it ends at today's speed instead of the recorded idle. With an
// N2 idle of 61, all targets rise by 1.9: the 36.9 at 45 s becomes 38.8. A running engine may aim
// higher than idle if the simulator already does.
double StartTarget(Side engine, const Spool& spool, double simulated) {
    const double idle = spool.model(0, AirspeedKt(), AmbientAir());
    const double end = EngineRunning(engine) ? std::max(idle, simulated) : idle;
    return AlongProfile(spool.profile, engine) - spool.profileIdle + end;
}

bool Settled(double shown, const TokenVar& token) { return std::abs(shown - token.value) <= kSpoolSettledPercent; }

// Only engine 1 blends its speeds over from the simulator's and back.
void StepBlend(Indications& shown, Phase phase, const TokenVar& n1) {
    // The percentage changes its meaning here. A start that reached 100 enters Following with 99,
    // which is now the weight of the old value, so the change of meaning causes no jump, and the
    // simulator's speed takes over within 100 ticks.
    if (phase == Phase::Following) {
        shown.blendPercent = std::max(shown.blendPercent - 1, 0);
    } else if (phase == Phase::Starting || !Settled(shown.n1, n1)) {
        shown.blendPercent = std::min(shown.blendPercent + 1, kFullBlendPercent);
    }
}

void SmoothSpool(Side engine, Phase phase, const Spool& spool, double& shown, TokenVar& token) {
    const double blend = static_cast<double>(g_Indications[engine].blendPercent) / kFullBlendPercent;
    // The right engine's percentage stays 0, which would hold its old value for good if it were
    // blended in here, so it takes the next value directly.
    const auto blendIn = [&](double next) { return engine == Side::Left ? Blend(token.previous, next, blend) : next; };
    if (phase == Phase::Following) {
        shown = Blend(token.value, token.previous, blend);
    } else if (phase == Phase::Starting) {
        // The step limit also covers a target that jumps, as when the progress skips to light-off.
        shown = blendIn(MoveTowards(shown, StartTarget(engine, spool, token.value), spool.maxStep));
    } else if (!Settled(shown, token)) {
        // Each tick closes a fifteenth of the gap, so 3 percent shrinks by 0.2 at first. Within
        // 0.1 percent the shown value is held, and it still overwrites the token below.
        shown = blendIn(Blend(shown, token.value, kSettleRate));
    }
    token.value = shown;
}

double WantedEgtC(Side engine, Phase phase, double shownC) {
    // The profile was taken at 15 degrees, so on a day of 25 degrees each of its values is raised
    // by 10.
    if (phase == Phase::Starting) return AlongProfile(kEgtProfileC, engine) + OutsideAirTemperatureC() - kStandardDayC;
    const double simulatedC = EgtC(engine);
    // The weight moves towards 1 with altitude. A simulated 300 degrees has weight 0.772 at sea
    // level and 0.886 at 20000 ft, which gives about 266 degrees.
    const double targetC =
        simulatedC * Blend(Extrapolate(kEgtWeight, simulatedC), 1, AltitudeFt() / kReferenceAltitudeFt);
    if (phase == Phase::Following) return Blend(shownC, targetC, 0.95);
    return std::abs(shownC - targetC) > kEgtSettledC ? Blend(shownC, targetC, kSettleRate) : shownC;
}

// It heats faster than it cools.
void SmoothEgt(Side engine, Phase phase, double& shownC) {
    const double wantedC = WantedEgtC(engine, phase, shownC);
    // The limit grows with the gap: 100 degrees too low allows 3 degrees in this tick, 100 too
    // high only 2.25. The shown value is kept in Celsius, while the token takes Rankine.
    const double maxStepC = 2 + (wantedC > shownC ? 2 : 0.5) * std::abs(wantedC - shownC) / 200;
    shownC = MoveTowards(shownC, wantedC, maxStepC);
    Sim(kEngineEgtToken[engine]).value = CelsiusToRankine(shownC);
}

// While the engine is off, the indication runs down by a fixed amount a tick and the blend stays
// primed at 0.99. Once it runs, the old value's weight falls by 0.01 a tick: from 0 towards a
// simulated 700, the first tick shows 7.
void SmoothFuelFlow(Side engine, double& blend) {
    TokenVar& flow = Sim(kEngineFuelFlowToken[engine]);
    if (!EngineRunning(engine)) {
        blend = 0.99;
        flow.value = std::max(flow.previous - kFuelFlowRunDownLbPerHour, 0.0);
    } else if (blend > 0) {
        flow.value = Blend(flow.value, flow.previous, blend);
        blend -= 0.01;
    }
}

void CorrectOil(Side engine, double& temperatureFactor) {
    const double thrustFactor = 1 + 0.45 * std::abs(ThrustLever(engine));
    const double altitudeFactor = 1 + 0.1 * AltitudeFt() / kReferenceAltitudeFt;
    // The factor moves by the same small step each tick and never jumps to its goal, around which
    // it then hovers. With a lever value of 1 at sea level the goal is 1.45, which is 2250 ticks
    // away from 1.
    temperatureFactor += temperatureFactor > thrustFactor * altitudeFactor ? -kOilWarmingPerTick : kOilWarmingPerTick;
    Sim(kEngineOilTemperatureToken[engine]).value =
        CelsiusToRankine(OilTemperatureC(engine) * kOilTemperatureScale * temperatureFactor);

    double& quantity = Sim(kEngineOilQuantityToken[engine]).value;
    // An offset of 10 adds 8192 units, half of the full 16384. A negative offset cannot take the
    // quantity below zero.
    quantity = std::max(quantity + g_OilQuantityOffset[engine] * kOilUnitsPerStep, 0.0);
}

// The starter alone takes the engine as far as light-off; without it, a dead engine runs down again.
double NextStartProgress(Side engine, double seconds) {
    const bool burning = EngineRunning(engine);
    // This test precedes the one for the ground, so a dead engine runs down in flight too. The cap
    // at light-off makes a shutdown from a completed start take 40 s to reach zero.
    if (!burning && !StarterEngaged(engine))
        return std::max(std::min(seconds, kLightOffSeconds) - kSecondsPerTick, 0.0);
    // An engine that burns or is being cranked in flight counts as fully started, which keeps the
    // ground profile out of it.
    if (!OnGround()) return kEngineStartSeconds;
    // Combustion before 40 s skips ahead to light-off. Past it, the starter without combustion
    // holds the progress where it is.
    if (seconds < kLightOffSeconds) return burning ? kLightOffSeconds : seconds + kSecondsPerTick;
    return burning ? std::min(seconds + kSecondsPerTick, kEngineStartSeconds) : seconds;
}

} // namespace

void SmoothEngineIndications() {
    for (Side engine : kSides) {
        Indications& shown = g_Indications[engine];
        const Phase phase = PhaseOf(engine);
        // This must come before the N1 smoothing, which overwrites the token with the shown value;
        // the two would then always look settled. N2 uses the same percentage.
        if (engine == Side::Left) StepBlend(shown, phase, Sim(kEngineN1Token[engine]));
        SmoothSpool(engine, phase, kFan, shown.n1, Sim(kEngineN1Token[engine]));
        SmoothSpool(engine, phase, kCore, shown.n2, Sim(kEngineN2Token[engine]));
        SmoothEgt(engine, phase, shown.egtC);
        SmoothFuelFlow(engine, shown.fuelFlowBlend);
        Sim(kEngineVibrationToken[engine]).value *= kVibrationScale;
        CorrectOil(engine, shown.oilTemperatureFactor);
    }
}

void UpdateEngineStartProgress() {
    const bool first = !std::exchange(g_StartProgressSet, true);
    for (Side engine : kSides) {
        double& seconds = g_EngineStartProgress[engine];
        // This looks at the progress of the tick before, so the countdown is still full when the
        // start completes and loses its first tick on the next call.
        if (!EngineRunning(engine) || seconds < kEngineStartSeconds) {
            g_EngineSettleCountdown[engine].Start(kSettleTicks);
        } else {
            g_EngineSettleCountdown[engine].Tick();
        }
        // An engine that is already running at the first call is placed at the end of its start
        // and does not go through the profile.
        if (first) seconds = EngineRunning(engine) ? kEngineStartSeconds : 0;
        seconds = NextStartProgress(engine, seconds);
    }
}
