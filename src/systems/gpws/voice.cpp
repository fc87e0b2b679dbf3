/*
 * Turns the current alert into speech, one voice at a time. VoiceAlert looks the alert up in
 * kVoices and plays its sound unless another GPWS voice is playing or its group is pausing. It
 * then starts the group's pause, which RunVoicePauses counts down and EndVoicePauses clears.
 */
#include <algorithm>

#include "common/countdown.h"
#include "common/side.h"
#include "outputs/sounds.h"
#include "outputs/warnings.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/sim/sounds.h"
#include "state/systems/gpws.h"
#include "systems/gpws/parts.h"

namespace {

// After speaking, a voice and the others of its group keep quiet for a while.
enum class VoiceGroup { SinkRate, PullUp, Terrain, TooLow, CautionTerrain, DontSink, Glideslope, BankAngle };
// Counted from the start of the voice, not from its end, so a longer sound uses up more of it.
constexpr int kPauseTicks = Seconds(4);
EnumArray<VoiceGroup, Countdown> g_Pauses;

struct Voice {
    GpwsAlert alert;
    Sound sound;
    VoiceGroup group;
};

// Alerts that share a group also silence each other: after TooLowGear, TooLowFlaps waits out the
// same four seconds.
constexpr Voice kVoices[] = {
    {GpwsAlert::SinkRatePullUp, Sound::SinkRatePullUp, VoiceGroup::SinkRate},
    {GpwsAlert::TerrainPullUp, Sound::TerrainPullUp, VoiceGroup::PullUp},
    {GpwsAlert::TerrainAheadPullUp, Sound::TerrainPullUp, VoiceGroup::PullUp},
    {GpwsAlert::Terrain, Sound::Terrain, VoiceGroup::Terrain},
    {GpwsAlert::TooLowTerrain, Sound::TooLowTerrain, VoiceGroup::TooLow},
    {GpwsAlert::CautionTerrain, Sound::CautionTerrain, VoiceGroup::CautionTerrain},
    {GpwsAlert::TooLowGear, Sound::TooLowGear, VoiceGroup::TooLow},
    {GpwsAlert::TooLowFlaps, Sound::TooLowFlaps, VoiceGroup::TooLow},
    {GpwsAlert::SinkRate, Sound::SinkRate, VoiceGroup::SinkRate},
    {GpwsAlert::DontSink, Sound::DontSink, VoiceGroup::DontSink},
    {GpwsAlert::Glideslope, Sound::GlideSlope, VoiceGroup::Glideslope},
    {GpwsAlert::BankAngle, Sound::BankAngle, VoiceGroup::BankAngle},
};

// Both conditions are needed for the loud setting: a needle at -100 gives 0 at 250 ft but -600 at
// 350 ft.
int GlideSlopeVolume() {
    constexpr int kLoud = 0;
    constexpr int kSoft = -600;
    return GlideSlopeNeedle(Side::Left) < -90 && RadioHeightFt() < 300 ? kLoud : kSoft;
}

} // namespace

void RunVoicePauses() {
    for (Countdown& pause : g_Pauses) pause.Tick();
}

void EndVoicePauses() { g_Pauses.Fill({}); }

void VoiceAlert(GpwsAlert alert, GpwsAlert previous) {
    if (alert == GpwsAlert::None || GpwsVoicePlaying()) return;
    // Windshear has no entry in the table, so it is spoken only when it replaces another alert and
    // is not repeated while it lasts.
    if (alert == GpwsAlert::Windshear && previous != alert) PlaySound(Sound::Windshear);

    const auto voice = std::ranges::find(kVoices, alert, &Voice::alert);
    if (voice == std::end(kVoices) || g_Pauses[voice->group].Running()) return;
    // The volume is worked out anew before each playing, since needle and height change between
    // repeats.
    if (alert == GpwsAlert::Glideslope) SetSoundVolume(voice->sound, GlideSlopeVolume());
    PlaySound(voice->sound);
    g_Pauses[voice->group].Start(kPauseTicks);
}
