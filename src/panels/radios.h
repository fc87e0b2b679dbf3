#pragma once

#include "common/step.h"
#include "panels/frequency_steps.h"
#include "state/panels/radios.h"

// On all the tuning knobs Forward raises the frequency.

// The two rings of a tuning knob.
enum class TuningKnob { Whole, Fraction };

// The business jets' radio tuning panels.
void RadioTuningOffSwitchClick(Rtp panel);
void RadioTuningSelect(Rtp panel, Radio radio);
void RadioTuningTransferClick(Rtp panel);
void RadioTuningKnobStep(Rtp panel, TuningKnob knob, Step step);
void RadioTuningTestClick(Rtp panel);

void NavControlKnobStep(Side head, TuningKnob knob, Step step);
void NavControlTransferClick(Side head);
void NavControlTestClick(Side head);

// The business jets' ADF panel.
void AdfPanelModeStep(Side radio, Step step);
void AdfPanelToneSwitchStep(Step step);
void AdfPanelTestButtonClick();
void AdfPanelDigitStep(Side radio, AdfDigit digit, Step step);

// The airliners' control heads, each with a left and a right window.
void AdfControlHeadModeToggle(Side head);
void AdfControlHeadToneToggle(Side head);
void AdfControlHeadTransferClick(Side head);
void AdfControlHeadDigitStep(Side head, Side window, AdfDigit digit, Step step);

void VhfControlHeadKnobStep(Side head, Side window, TuningKnob knob, Step step);
void VhfControlHeadTransferClick(Side head);
void VhfControlHeadTestClick(Side head);
