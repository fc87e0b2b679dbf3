/*
 * Steps the autobrake pressure towards the wanted speed trend on one unpaused call in four, and
 * sends it to the brakes on both sides.
 */
#include "systems/autobrake_regulator.h"

#include <cmath>
#include <utility>

#include "common/numeric.h"
#include "common/side.h"
#include "state/sim/flight.h"
#include "state/sim/key_events.h"
#include "state/sim/link.h"
#include "state/systems/autobrake.h"
#include "systems/gear/brake_axis.h"

namespace {

constexpr int kCallsPerStep = 4;
constexpr double kToleranceFps2 = 0.1;
constexpr int kSaturated = 15499;

int g_CallCount = 0;

int StepFor(double errorFps2) {
    if (errorFps2 > 4) return 5000;
    if (errorFps2 > 2.5) return 2500;
    return errorFps2 > 1.5 ? 500 : 150;
}

} // namespace

void RegulateAutobrake(double targetFtPerSec2) {
    if (g_SimPaused || std::exchange(g_CallCount, (g_CallCount + 1) % kCallsPerStep) != 0) return;
    const double error = std::abs(g_SpeedTrend - targetFtPerSec2);
    // Deceleration is negative: a trend of -3 against a target of -5 raises the pressure by 500.
    const int direction = targetFtPerSec2 > g_SpeedTrend ? -1 : 1;
    // Only a push further towards the limit is dropped; the way back stays open.
    if (error < kToleranceFps2 || direction * g_AutobrakePressure > kSaturated) return;

    g_AutobrakePressure = ClampMagnitude(g_AutobrakePressure + direction * StepFor(error), kAxisFullScale);
    for (Side side : kSides) SendBrakeAxis(side, g_AutobrakePressure);
}
