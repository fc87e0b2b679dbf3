/*
 * Turns recent trim steps into movement of the wheel angle. Slow trim is copied through a gearing,
 * fast trim switches to a fixed spin in one direction, and the run-on timer keeps that spin going
 * for a while after the trim slows. g_Motion carries the direction from one call to the next.
 */
#include "systems/controls/trim_wheel.h"

#include <algorithm>
#include <array>

#include "common/numeric.h"
#include "outputs/sounds.h"
#include "state/core/indications.h"
#include "state/sim/airframe.h"
#include "state/systems/flight_controls.h"

namespace {

enum class WheelMotion { Still, NoseDown, NoseUp };

constexpr double kCreepDegPerTick = 0.06; // of trim; up to this the wheel just follows it
constexpr double kCreepGearing = 75;
constexpr double kSpinPerTick = 40;
constexpr double kPendingSpinLimit = 150;
constexpr int kRunOnTicks = 6;
constexpr int kReversalTicks = 3;
constexpr int kClatterVolume = -3000;

std::array<double, 6> g_TrimSteps{}; // degrees on each of the last ticks
WheelMotion g_Motion = WheelMotion::Still;
Countdown g_RunOnTimer;
Countdown g_ReversalTimer; // the wheel keeps its direction meanwhile

// The simulator moves the trim in bursts, so the largest recent step stands for its speed.
double SampleTrimSpeed() {
    const TokenVar& trim = Sim(Token::StabiliserTrim);
    std::ranges::rotate(g_TrimSteps, g_TrimSteps.begin() + 1);
    g_TrimSteps.back() = Degrees(trim.value - trim.previous);
    const auto [down, up] = std::ranges::minmax(g_TrimSteps);
    // Gives the extreme of larger size with its sign: steps between -0.05 and 0.02 give -0.05.
    return up > -down ? up : down;
}

void Creep(double trimSpeed) {
    if (g_RunOnTimer.Idle()) g_Motion = WheelMotion::Still;
    g_RunOnTimer.Tick();
    g_TrimWheelAngle += kCreepGearing * trimSpeed;
}

void Spin(WheelMotion direction) {
    // The opposite direction is taken up only once the reversal timer, restarted while the
    // direction holds, has stopped running.
    if (direction == g_Motion || !g_ReversalTimer.Running()) {
        g_Motion = direction;
        g_ReversalTimer.Start(kReversalTicks);
    }
    g_RunOnTimer.Start(kRunOnTicks);
    if (g_StabTrimIndication == g_StabTrimIndicationPrevious || SoundPlaying(Sound::TrimWheel)) return;
    SetSoundVolume(Sound::TrimWheel, kClatterVolume);
    PlaySound(Sound::TrimWheel);
}

} // namespace

void UpdateTrimWheel() {
    const double trimSpeed = SampleTrimSpeed();
    if (std::abs(trimSpeed) <= kCreepDegPerTick || g_TrimKeyTimer.Running()) {
        Creep(trimSpeed);
    } else {
        Spin(trimSpeed > 0 ? WheelMotion::NoseUp : WheelMotion::NoseDown);
    }
    g_ReversalTimer.Tick();

    // The limit is tested before the step, so from 0, if nothing else changes it, the angle goes
    // 40, 80, 120, 160 and then holds.
    if (g_Motion == WheelMotion::NoseDown && g_TrimWheelAngle > -kPendingSpinLimit) g_TrimWheelAngle -= kSpinPerTick;
    if (g_Motion == WheelMotion::NoseUp && g_TrimWheelAngle < kPendingSpinLimit) g_TrimWheelAngle += kSpinPerTick;
}
