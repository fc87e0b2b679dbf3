/*
 * Plays the voices of kPhaseSounds one after another, with a short silence before each. Releasing
 * the test key on the ground, with terrain shown on at least one side, starts the sequence and a
 * separate one-minute terrain countdown. g_GpwsTestPhase holds the place in the list and g_Silence
 * tells whether its voice is still to come, so the two must change together. A failed GPWS
 * interrupts instead of advancing.
 */
#include <algorithm>

#include "common/countdown.h"
#include "common/side.h"
#include "outputs/sounds.h"
#include "state/panels/efis.h"
#include "state/panels/warnings.h"
#include "state/sim/flight.h"
#include "state/sim/sounds.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/gpws.h"
#include "systems/gpws/parts.h"

namespace {

constexpr int kFirstPhase = 1;
constexpr Sound kPhaseSounds[] = {
    Sound::GpwsTest,    Sound::ApproachingMinimums, Sound::Minimums,   Sound::Callout2500,
    Sound::Callout1000, Sound::Callout500,          Sound::Callout400, Sound::Callout300,
    Sound::Callout200,  Sound::Callout100,          Sound::Callout50,  Sound::Callout40,
    Sound::Callout30,   Sound::Callout20,           Sound::Callout10,  Sound::GpwsTest1,
};
// Phases count from 1, so the number of sounds is also the last phase: 16 entries give phases 1 to
// 16.
constexpr int kLastPhase = std::size(kPhaseSounds);
constexpr int kSilenceTicks = 10;

Countdown g_Silence; // before the sound of a phase

Sound SoundOf(int phase) { return kPhaseSounds[phase - kFirstPhase]; }

// Voices that are not fitted are passed over: if phase 7, the 400 ft callout, is missing, the test
// goes on with phase 8. Running off the end of the list makes the test idle.
void BeginPhase(int phase) {
    while (phase <= kLastPhase && !CalloutFitted(SoundOf(phase))) ++phase;
    g_GpwsTestPhase = phase <= kLastPhase ? phase : kGpwsTestIdle;
    if (g_GpwsTestPhase != kGpwsTestIdle) g_Silence.Start(kSilenceTicks);
}

// Map mode qualifies even when centred, Plan never does, and the other modes need the display not
// to be centred.
bool ShowsTerrain(Side side) {
    const EfisMode mode = g_EfisModeKnob[side];
    return g_EfisTerrain[side] && !g_EfisPanelInoperative[side] &&
           (mode == EfisMode::Map || (mode != EfisMode::Plan && !g_EfisCenter[side]));
}

// The test starts when the key comes up.
void WatchTestKey() {
    g_GpwsTestKey.releaseTimer.Tick();
    if (!g_GpwsTestKey.pressed || g_GpwsTestKey.releaseTimer.Running()) return;
    PlaySound(Sound::Click);
    g_GpwsTestKey.pressed = false;
    // A release during a running test only clicks; it neither restarts the sequence nor touches
    // the terrain countdown.
    if (g_GpwsTestPhase != kGpwsTestIdle) return;
    if (g_SensedOnGround && !g_TerrainTestInhibit && std::ranges::any_of(kSides, ShowsTerrain)) {
        g_GpwsTerrainTestCountdown.Start(Minutes(1));
        BeginPhase(kFirstPhase);
    } else {
        g_GpwsTerrainTestCountdown.Stop();
    }
}

void Interrupt() {
    for (Sound sound : {Sound::GpwsTest, Sound::GpwsTest1}) {
        if (SoundPlaying(sound)) StopSound(sound);
    }
    if (g_Silence.Idle()) return;
    g_Silence.Stop();
    g_GpwsTestPhase = kGpwsTestIdle;
}

void RunPhase() {
    if (g_GpwsTestPhase == kGpwsTestIdle) return;
    if (!g_Silence.Idle()) {
        // The voice starts on the tick that ends the silence; only on later ticks does its absence
        // mean that it has finished.
        if (g_Silence.TickPastZero()) PlaySound(SoundOf(g_GpwsTestPhase));
    } else if (!SoundPlaying(SoundOf(g_GpwsTestPhase))) {
        // A voice whose sound file is missing counts as said, so that the test goes on without it rather than stand
        // in its phase for the rest of the session.
        BeginPhase(g_GpwsTestPhase + 1);
    }
}

} // namespace

void UpdateGpwsSelfTest() {
    WatchTestKey();
    g_GpwsTerrainTestCountdown.Tick();
    if (g_GpwsFailed) {
        Interrupt();
    } else {
        RunPhase();
    }
    g_GpwsTestSoundPosition = g_GpwsTerrainTestCountdown.Idle() ? 0 : static_cast<int>(SoundPosition(Sound::GpwsTest));
}
