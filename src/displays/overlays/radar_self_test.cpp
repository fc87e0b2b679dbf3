// The test pattern is shown, and then the three windshear messages are heard in turn.

#include "displays/overlays/radar_steps.h"
#include "displays/overlays/weather_radar.h"
#include "outputs/sounds.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/efis.h"
#include "state/panels/weather_radar.h"
#include "state/sim/link.h"

namespace {

constexpr int kTestTicks = Seconds(15);
constexpr int kCautionAtTicksLeft = 107;
constexpr int kSilentTakeoffWarningAtTicksLeft = 35;
constexpr int kCautionTicks = Seconds(9);
constexpr int kPauseTicks = Seconds(0.5);

// Times the step in hand. BeginStep() restarts it, so ticks left over from an earlier step do not
// count.
Countdown g_StepTimer;

bool CanBeHeard(Sound sound) { return SoundLoaded(sound) && g_SimSoundOn; }

void BeginStep(int step, int ticks, Sound message) {
    g_RadarTestState = step;
    g_StepTimer.Start(ticks);
    PlaySound(message);
}

// Takes a tick off with each call, so a step may ask it no more than once per update.
bool CountStepDown() {
    g_StepTimer.Tick();
    return g_StepTimer.Idle();
}

// Without its sound, a step goes by the test's own timer.
bool GoAroundWarningIsOver() {
    if (!CanBeHeard(Sound::GoAroundWindshearAhead))
        return g_RadarTestTimer.TicksLeft() <= kSilentTakeoffWarningAtTicksLeft;
    // The pause runs from the end of the message, since && leaves the timer alone while the sound
    // plays.
    return !SoundPlaying(Sound::GoAroundWindshearAhead) && CountStepDown();
}

bool TakeoffWarningIsOver() {
    return CanBeHeard(Sound::WindshearAhead) ? !SoundPlaying(Sound::WindshearAhead) : g_RadarTestTimer.Idle();
}

void AdvanceTest() {
    switch (g_RadarTestState) {
        case kRadarTestPattern:
            if (g_RadarTestTimer.TicksLeft() <= kCautionAtTicksLeft)
                BeginStep(kRadarTestCaution, kCautionTicks, Sound::MonitorRadarDisplay);
            break;
        case kRadarTestCaution:
            // Counting stands first so that the nine seconds run while the message is heard. Both
            // must be over: after a message of 4 s the step still lasts 9 s.
            if (CountStepDown() && !SoundPlaying(Sound::MonitorRadarDisplay))
                BeginStep(kRadarTestGoAroundWarning, kPauseTicks, Sound::GoAroundWindshearAhead);
            break;
        case kRadarTestGoAroundWarning:
            if (GoAroundWarningIsOver()) BeginStep(kRadarTestTakeoffWarning, kPauseTicks, Sound::WindshearAhead);
            break;
        case kRadarTestTakeoffWarning:
            if (TakeoffWarningIsOver()) g_RadarTestState = kRadarTestLastStep;
            break;
        // This step holds until the test is ended or started again, and the result follows the
        // radar's availability meanwhile.
        case kRadarTestLastStep: g_RadarTestOk = g_RadarAvailable; break;
    }
}

} // namespace

void StartRadarTest() {
    g_RadarTestState = kRadarTestPattern;
    g_RadarTestTimer.Start(kTestTicks);
    g_RadarTestOk = true;
    g_RadarRedrawRequest.Fill(true);
}

void RunRadarTestTimer() {
    // Read before the tick, which may itself make the timer idle.
    const bool deselected = !g_RadarTestTimer.Idle() && g_WeatherRadarMode != RadarMode::Test;
    g_RadarTestTimer.Tick();
    if (deselected || !g_RadarAvailable) g_RadarTestTimer.Start(0);
    if (!g_RadarAvailable) g_RadarTestOk = false;
    if (g_RadarTestTimer.Expired()) g_RadarRedrawRequest.Fill(true);
}

void RunRadarTest() {
    // AdvanceTest() has no case for the idle state, so after this it does nothing.
    if (g_WeatherRadarMode != RadarMode::Test || !Any(g_EfisWeather)) {
        g_RadarTestState = kRadarTestIdle;
        g_RadarTestTimer.Stop();
    } else if (g_RadarTestState != kRadarTestIdle && !g_RadarAvailable) {
        // AdvanceTest() runs the last step in this same call and so sets the result to false at
        // once. The messages still to come are skipped.
        g_RadarTestState = kRadarTestLastStep;
        g_RadarTestTimer.Stop();
    }
    AdvanceTest();
}
