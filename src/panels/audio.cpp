/*
 * Works the audio control panels. Selecting a VHF transmitter also tells the simulator which radio
 * transmits; the receiver controls only change their own state.
 */
#include "panels/audio.h"

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "systems/radios/receivers.h"

namespace {

void PushReceiverControl(bool& on) {
    PlaySound(Sound::Click);
    // The click is heard either way, but the control changes only while the left VHF is available.
    if (VhfAvailable(Side::Left)) on = !on;
}

} // namespace

// The simulator has one transmitter for the whole crew, so a VHF key acts on all three panels.
void AudioPanelTransmitterSelect(Acp panel, int key) {
    PlaySound(Sound::Click);
    g_AcpTransmitter[panel] = key;
    // Any other key is selected on its own panel alone, and the simulator's transmitter stays as
    // it was.
    if (!IsOneOf(key, kAcpVhf1, kAcpVhf2)) return;
    g_AcpTransmitter.Fill(key);
    SendKeyEvent(kComTransmitEvent[key == kAcpVhf1 ? Side::Left : Side::Right], 1);
}

void AudioPanelReceiverToggle(Acp panel, AcpReceiver receiver) { PushReceiverControl(g_AcpReceiver[panel][receiver]); }

void AudioPanelSharedReceiverToggle(AcpSharedReceiver receiver) { PushReceiverControl(g_AcpReceiverShared[receiver]); }

void AudioPanelPushToTalk(Acp panel, PushToTalkPosition position) {
    ClickSpringSwitch(g_AcpPushToTalk[panel], position);
}

void AudioPanelFilterStep(Acp panel, Step step) { StepSwitch(g_AcpFilter[panel], step); }

void AudioPanelAltNormToggle(Acp panel) { FlipSwitch(g_AcpAltNorm[panel]); }

void AudioPanelMaskBoomToggle(Acp panel) { FlipSwitch(g_AcpMaskBoom[panel]); }
