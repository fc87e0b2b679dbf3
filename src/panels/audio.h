/*
 * Declares the audio panel handlers, most of them taking the panel they act on.
 */
#pragma once

#include "common/step.h"
#include "state/panels/audio.h"

// The keys count from 0 at the left.
void AudioPanelTransmitterSelect(Acp panel, int key);
void AudioPanelReceiverToggle(Acp panel, AcpReceiver receiver);
// Takes no panel, since one state serves them all.
void AudioPanelSharedReceiverToggle(AcpSharedReceiver receiver);
void AudioPanelPushToTalk(Acp panel, PushToTalkPosition position);
void AudioPanelFilterStep(Acp panel, Step step);
void AudioPanelAltNormToggle(Acp panel);
void AudioPanelMaskBoomToggle(Acp panel);
