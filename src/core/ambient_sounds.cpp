/*
 * Keeps four looping sounds in step with the aircraft and smooths the closure and wind rates, from
 * one periodic timer. A run samples the rates unless the simulation is paused or slewing; then, if
 * the start-up countdown is not running, it judges whether the aircraft can be heard and has the
 * Play functions start or stop their loops and move pitch and volume towards their targets.
 * PrimeAmbientRates belongs before the first sample, which would otherwise measure its differences
 * from zero.
 */
#include "core/ambient_sounds.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "outputs/sim_data.h"
#include "outputs/sounds.h"
#include "state/core/tick.h"
#include "state/panels/air_systems.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "state/systems/gpws.h"

namespace {

constexpr int kRunsBetweenRateSamples = 10;
constexpr double kRateSampleWeight = 0.7;
constexpr double kFpmPerKnot = 1852 * kRoundFeetPerMetre / 60;
constexpr int kStalledRuns = 10;

// Volumes are in hundredths of a decibel.
constexpr int kSilent = -10000;
constexpr int kRunDownVolume = -3000;
constexpr int kFaintVolume = -2000;
constexpr int kRunDownHz = 100;

constexpr int kApuHz = 44100;
constexpr int kApuVolume = -300;
constexpr int kEquipmentHz = 48000;
constexpr int kEquipmentVolume = -1200;
constexpr int kPackHz = 22050;
constexpr int kPackVolume = -900;
constexpr int kPackHighVolume = -600;

constexpr double kAirflowHeardKt = 50;
constexpr double kAirflowSwellsKt = 100;
constexpr double kDragTravel = 50; // of the spoilers or the gear
constexpr int kAirflowVolume = -600;
constexpr int kAirflowVolumeStep = 50;

// Pitch and volume follow the aircraft also while a sound is not heard, so that it comes back where it would be.
struct Loop {
    std::optional<Sound> playing;
    int hertz = 0;
    int volume = kFaintVolume;

    // Changes over if another sound is playing.
    void PlayWhile(bool wanted, Sound sound) {
        if (playing && (!wanted || playing != sound)) StopSound(*std::exchange(playing, std::nullopt));
        if (wanted && !playing) LoopSound(playing.emplace(sound));
    }

    // On the way down the pitch stops up to a step short.
    void RampFrequency(int target, int rise, int fall) {
        if (hertz < target) hertz = std::min(hertz + rise, target);
        // Packs that run down from 22050 to a target of 100 by 800 stop at 450, since 450 is not
        // above 900.
        if (hertz > target + fall) hertz -= fall;
    }

    // Limits the target to what one run may change, 200 up or 150 down, so the volume lands
    // exactly on it: -2000 reaches -1200 in four runs.
    void RampVolume(int target) { volume = Clamp(target, volume - 150, volume + 200); }

    void Send(Sound sound) const {
        // A pitch of 0 means that none was set: the airflow loop never sets one and sends just its
        // volume.
        if (hertz > 0) SetSoundFrequency(sound, hertz);
        SetSoundVolume(sound, volume);
    }
};

Loop g_ApuLoop;
Loop g_AirflowLoop;
Loop g_EquipmentLoop;
Loop g_PackLoop;

int g_RunsSinceRateSample = 0;
double g_SampledRadioHeightM = 0;
double g_SampledWindZKt = 0;
double g_SimTickAtLastRun = 0;

void SampleRates() {
    // Ten runs return here and the eleventh samples: at a period of 100 ms, one sample in 1.1
    // seconds.
    if (g_RunsSinceRateSample++ < kRunsBetweenRateSamples) return;
    g_RunsSinceRateSample = 0;

    // exchange gives back the previous height as it stores the present one, so a loss of height
    // counts as positive.
    const double heightLostM = std::exchange(g_SampledRadioHeightM, RadioHeightM()) - RadioHeightM();
    const double closureFpm = heightLostM * kRoundFeetPerMetre * 60 * 0.8;
    g_GpwsTerrainClosureRate = Blend(g_GpwsTerrainClosureRate, closureFpm, kRateSampleWeight) / g_GpwsSensitivity;

    const double windZKt = ReadAircraftVariable("AIRCRAFT WIND Z", "Knots");
    const double windChange = (windZKt - std::exchange(g_SampledWindZKt, windZKt)) * 2 / 3600;
    g_WindshearHorizontal = Blend(g_WindshearHorizontal, windChange, kRateSampleWeight);

    const double verticalWindFpm = ReadAircraftVariable("AIRCRAFT WIND Y", "Knots") * kFpmPerKnot;
    g_WindshearVertical = Blend(g_WindshearVertical, verticalWindFpm, kRateSampleWeight);
}

void CountStalledRuns() {
    const double simTick = ReadToken(Token::TickCount);
    g_SimStalledRuns = std::exchange(g_SimTickAtLastRun, simTick) == simTick ? g_SimStalledRuns + 1 : 0;
}

// A menu or a loading screen stops the ticks, but not this timer.
bool AircraftAudible() {
    // The second test needs AmbientSoundTimer to store the tick count after the loops are played;
    // stored before, it would always find no new tick and silence everything.
    const bool ticking = g_TickCount >= kStartUpTicks && g_TickCount != g_TickCountAtAmbientRun;
    return ticking && g_SimStalledRuns <= kStalledRuns && !SimPausedOrSlewing() && g_SimSoundOn && AircraftPowered();
}

void PlayApu(bool audible) {
    Loop& loop = g_ApuLoop;
    loop.PlayWhile(audible, Sound::Apu);
    if (g_ApuState == ApuState::Starting) {
        loop.hertz = std::min(loop.hertz + 300, kApuHz);
        loop.volume = std::min(loop.volume + 15, kApuVolume);
    } else if (g_ApuState == ApuState::Stopped) {
        // The test also leaves an APU that has not yet run at 0 instead of lifting it to 100. From
        // 44100 the run-down takes 440 runs, against 147 for a start from 0.
        if (loop.hertz > kRunDownHz) loop.hertz = std::max(loop.hertz - 100, kRunDownHz);
        if (loop.volume > kRunDownVolume) loop.volume -= 10;
    } else {
        loop.hertz = kApuHz;
        loop.volume = kApuVolume;
    }
    loop.Send(Sound::Apu);
}

void PlayAirflow(bool audible) {
    Loop& loop = g_AirflowLoop;
    loop.PlayWhile(audible && AirspeedKt() >= kAirflowHeardKt, Sound::Airflow);
    const bool clean = Sim(Token::LeftSpoiler).value < kDragTravel && NoseGearTravel() < kDragTravel;
    if (clean || AirspeedKt() < kAirflowSwellsKt) {
        // From -600 the sound fades by 50 a run to -1950, then drops to silence. The way back
        // starts at once from -2000, because the clamp lifts anything quieter.
        loop.volume = loop.volume - kAirflowVolumeStep > kFaintVolume ? loop.volume - kAirflowVolumeStep : kSilent;
    } else {
        loop.volume = Clamp(loop.volume + kAirflowVolumeStep, kFaintVolume, kAirflowVolume);
    }
    loop.Send(Sound::Airflow);
}

void PlayEquipment(bool audible) {
    Loop& loop = g_EquipmentLoop;
    loop.PlayWhile(audible, g_Options.isfd ? Sound::EquipmentWithIsfd : Sound::Equipment);
    loop.RampFrequency(kEquipmentHz, 2000, 1500);
    loop.RampVolume(kEquipmentVolume);
    if (loop.playing) loop.Send(*loop.playing); // of the two hums, only the one in use is told
}

void PlayPacks(bool audible) {
    Loop& loop = g_PackLoop;
    // The loop goes on with AC power even when no pack operates, at its run-down pitch and volume.
    loop.PlayWhile(audible && AcPowered(), Sound::Packs);
    const bool running = Any(g_PackOperating);
    const bool high = std::ranges::any_of(
        kSides, [](Side pack) { return g_PackOperating[pack] && g_AirPackSwitch[pack] == PackPosition::High; });
    loop.RampFrequency(running ? kPackHz : kRunDownHz, 1000, 800);
    loop.RampVolume(high ? kPackHighVolume : running ? kPackVolume : kRunDownVolume);
    loop.Send(Sound::Packs);
}

void PlayLoops() {
    const bool audible = AircraftAudible();
    const bool inCockpit = IsOneOf(g_TickView, ViewKind::Cockpit2d, ViewKind::VirtualCockpit);
    PlayApu(audible && g_ViewEventSeen && g_TickView == ViewKind::Outside);
    PlayAirflow(audible && inCockpit);
    PlayEquipment(audible && inCockpit);
    PlayPacks(audible && inCockpit);
}

} // namespace

void AmbientSoundTimer() {
    if (!SimPausedOrSlewing()) SampleRates();
    if (!g_StartupCountdown.Running()) {
        CountStalledRuns();
        PlayLoops();
    }
    g_TickCountAtAmbientRun = g_TickCount;
}

void PrimeAmbientRates() {
    g_SampledRadioHeightM = RadioHeightM();
    g_SampledWindZKt = g_AircraftWindZ;
}

void ForgetAmbientSounds() {
    // Nothing is stopped here. With a stale entry PlayWhile would take the loop for running and
    // not start it in the new buffer. Pitch and volume stay as they were.
    for (Loop* loop : {&g_ApuLoop, &g_AirflowLoop, &g_EquipmentLoop, &g_PackLoop}) loop->playing.reset();
}
