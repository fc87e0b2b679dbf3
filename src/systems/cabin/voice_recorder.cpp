/*
 * Moves the voice recorder's meter up during a test or an erase and lets it fall when idle or
 * unpowered.
 */
#include "systems/voice_recorder.h"

#include "state/panels/recorders.h"
#include "state/systems/equipment/instruments.h"

namespace {

constexpr double kMeterRisePerTick = 1.5;
constexpr double kMeterFallPerTick = 0.35;
constexpr double kTestLevel = 8;
constexpr double kEraseLevel = 4;

void LetMeterFall() {
    g_VoiceRecorderMeter -= kMeterFallPerTick;
    // A test cut off by a power loss ends only here, when the meter would pass below zero.
    if (g_VoiceRecorderMeter >= 0) return;
    g_VoiceRecorderMeter = 0;
    g_VoiceRecorderState = VoiceRecorderState::Idle;
}

} // namespace

void UpdateVoiceRecorderMeter() {
    g_VoiceRecorderTestKey.Tick();
    g_VoiceRecorderEraseKey.Tick();
    const bool testing = g_VoiceRecorderState == VoiceRecorderState::Test;
    if (g_VoiceRecorderUnpowered || g_VoiceRecorderState == VoiceRecorderState::Idle) {
        LetMeterFall();
    } else if (g_VoiceRecorderMeter < (testing ? kTestLevel : kEraseLevel)) {
        // The step may overshoot: a test climbs from 0 to 9 in six ticks, an erase to 4.5 in
        // three.
        g_VoiceRecorderMeter += kMeterRisePerTick;
    } else if (!testing || !g_VoiceRecorderTestKey.pressed) {
        g_VoiceRecorderState = VoiceRecorderState::Idle;
    }
}
