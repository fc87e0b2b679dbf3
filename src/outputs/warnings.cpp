/*
 * Turns warning requests into horns, bells and lights. Each kind has a count of open requests: a
 * request raises it and, with power, starts the alert; the release that brings it to zero ends the
 * alert and then decides whether the master caution light may go out. GPWS voices are only queried
 * here, by whether their sounds are playing.
 */
#include "outputs/warnings.h"

#include <algorithm>

#include "outputs/sounds.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/warning_computers.h"

namespace {

constexpr Sound kUrgentVoices[] = {Sound::Windshear,     Sound::SinkRatePullUp, Sound::Terrain,
                                   Sound::TerrainPullUp, Sound::TooLowTerrain,  Sound::CautionTerrain};
constexpr Sound kOtherVoices[] = {Sound::DontSink,   Sound::GlideSlope,  Sound::SinkRate,
                                  Sound::TooLowGear, Sound::TooLowFlaps, Sound::BankAngle};

bool Requested(WarningKind kind) { return g_WarningRequestCounts[kind] > 0; }

// The takeoff configuration and cabin altitude warnings share one horn.
bool IntermittentHornRequested() {
    return Requested(WarningKind::TakeoffConfigHorn) || Requested(WarningKind::CabinAltitudeHorn);
}

void SoundAlarm(Sound alarm) {
    // Only the sound depends on the aural warning unit; the lights are set regardless.
    if (!g_AuralWarningFail) LoopSound(alarm);
}

void StartAlert(WarningKind kind) {
    switch (kind) {
        case WarningKind::FireBell:
            g_FireWarningLatch = true;
            g_MasterCautionLight = true;
            SoundAlarm(Sound::FireBell);
            break;
        case WarningKind::TakeoffConfigHorn:
            // The count already includes this request, so 1 means the first; a second one does not
            // restart the horn.
            if (!g_AirGroundSensingLost && g_WarningRequestCounts[kind] == 1) SoundAlarm(Sound::IntermittentHorn);
            break;
        case WarningKind::GearHorn:
            if (!g_AirGroundSensingLost) SoundAlarm(Sound::GearHorn);
            break;
        case WarningKind::CabinAltitudeHorn: SoundAlarm(Sound::IntermittentHorn); break;
        default:
            g_AnnunciatorGroupLights[kind] = true;
            g_MasterCautionLight = true;
            break;
    }
}

void EndAlert(WarningKind kind) {
    switch (kind) {
        case WarningKind::FireBell:
            g_FireWarningLatch = false;
            StopSound(Sound::FireBell);
            break;
        case WarningKind::GearHorn: StopSound(Sound::GearHorn); break;
        case WarningKind::TakeoffConfigHorn:
        case WarningKind::CabinAltitudeHorn:
            // The released kind's own count is zero by now, so this asks whether the other user of
            // the horn still needs it.
            if (!IntermittentHornRequested()) StopSound(Sound::IntermittentHorn);
            break;
        default: g_AnnunciatorGroupLights[kind] = false; break;
    }
}

bool MasterCautionHasCause() {
    // The cabin altitude horn alone does not keep the light on.
    const bool anyRequest = std::ranges::any_of(kValuesOf<WarningKind>, [](WarningKind kind) {
        return kind != WarningKind::CabinAltitudeHorn && Requested(kind);
    });
    const bool anyHorn = IntermittentHornRequested() || Requested(WarningKind::GearHorn);
    // A horn request is enough by itself, but the other kinds also need a lit group light. One
    // counted without power lit none.
    return anyRequest && (anyHorn || Any(g_AnnunciatorGroupLights));
}

} // namespace

void RequestWarningSound(WarningKind kind) {
    // Counted before the alert starts, because StartAlert tests the count.
    ++g_WarningRequestCounts[kind];
    if (AircraftPowered()) StartAlert(kind);
}

void ReleaseWarningSound(WarningKind kind) {
    // The check keeps a surplus release from taking the count below zero. With two requests open,
    // the first release goes from 2 to 1 and returns; the second reaches 0 and ends the alert.
    if (Requested(kind)) --g_WarningRequestCounts[kind];
    if (Requested(kind)) return;
    EndAlert(kind);
    if (!MasterCautionHasCause()) g_MasterCautionLight = false;
}

bool GpwsVoicePlaying() { return UrgentGpwsVoicePlaying() || std::ranges::any_of(kOtherVoices, SoundPlaying); }

bool UrgentGpwsVoicePlaying() { return std::ranges::any_of(kUrgentVoices, SoundPlaying); }
