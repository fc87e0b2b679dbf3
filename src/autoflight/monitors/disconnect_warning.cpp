/*
 * Runs the disconnect light and wailer from the disconnect until it is acknowledged. Both a drop
 * noticed by the update and one made through DisconnectChannel raise the same warning state, and
 * the update then repeats the sound or ends it. The light needs a powered flight control computer
 * on the master channel, but the warning is active without it.
 */
#include "autoflight/monitors/disconnect_warning.h"

#include "outputs/key_events.h"
#include "outputs/sounds.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/sim/link.h"
#include "state/systems/equipment/autoflight.h"

namespace {

bool WarningsPowered() { return g_FccPowered[MasterChannel()]; }

void RaiseWarning() {
    if (WarningsPowered()) g_ApDisconnectLight = DisconnectLight::AmberFlashing;
    g_ApDisconnectWarningActive = true;
}

void NoticeDisconnect() {
    RaiseWarning();
    SendKeyEvent(KeyEvent::AileronSet, 0);
    SendKeyEvent(KeyEvent::ElevatorSet, 0);
    // Stopped so that RepeatWailer, called next in the same update, starts the sound from its
    // beginning.
    StopSound(Sound::ApDisconnect);
}

void RepeatWailer() {
    // Nothing goes on while the sound plays, so the count below rises once for each run.
    if (SoundPlaying(Sound::ApDisconnect) || !SoundLoaded(Sound::ApDisconnect) || !g_SimSoundOn) return;
    if (WarningsPowered() && !g_ApDisconnectSoundInhibit) PlaySound(Sound::ApDisconnect);
    // A run kept silent by the inhibit or by lost power is counted too.
    ++g_ApDisconnectWailerCount;
}

// However soon it is silenced, the wailer is heard once to its end.
void FinishWarning() {
    // With a count of 1 the first run is still sounding and the warning waits; at 2 it is cut
    // short.
    if (g_ApDisconnectWailerCount <= 1 && SoundPlaying(Sound::ApDisconnect)) return;
    g_ApDisconnectLight = DisconnectLight::Off;
    g_ApDisconnectLightTimer.Stop();
    g_ApDisconnectWailerCount = 0;
    StopSound(Sound::ApDisconnect);
}

} // namespace

void StartApDisconnectWarning() {
    RaiseWarning();
    g_ApDisconnectWailerCount = 0;
}

void DisconnectChannel(Side side) {
    DropChannel(side);
    // With these flags cleared the update finds no drop on this side, so it does not send the zero
    // aileron and elevator events for it.
    g_PrevCmdEngaged[side] = g_PrevCwsEngaged[side] = false;
    StartApDisconnectWarning();
}

void DisconnectBothChannels() {
    for (Side side : kSides) DisconnectChannel(side);
}

void UpdateApDisconnectWarning() {
    if (!AnyChannelEngaged()) {
        if (Any(g_PrevCmdEngaged) || Any(g_PrevCwsEngaged)) NoticeDisconnect();
        if (g_ApDisconnectWarningActive) RepeatWailer();
    }
    // A red light is not ended here.
    if (g_ApDisconnectLight != DisconnectLight::AmberFlashing) return;
    // Engaging a channel again acknowledges the warning.
    if (AnyChannelEngaged()) g_ApDisconnectWarningActive = false;
    if (!g_ApDisconnectWarningActive) FinishWarning();
}

void LightAtDisconnectWarning() {
    if (WarningsPowered()) g_AtDisconnectLight = DisconnectLight::AmberFlashing;
}
