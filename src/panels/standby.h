#pragma once

#include "common/side.h"
#include "common/step.h"

inline constexpr int kBaroKnobPictures = 12;

bool IsfdFitted();

// The airliners' standby horizon.
void StandbyAttitudeSelectorStep(Step step);
void StandbyAttitudeCageToggle();

// The baro knob of whichever instrument is fitted, and the two knobs that work only when theirs is.
void StandbyBaroKnobStep(Step step);
void StandbyAltimeterBaroKnobStep(Step step);
void StandbyIsfdBaroKnobStep(Step step);

void StandbyIsfdBaroStdClick();
void StandbyIsfdApproachModeClick();
void StandbyIsfdBaroUnitToggle();
void StandbyIsfdAttitudeResetClick();
void StandbyIsfdBrightnessStep(Step step);

// A click on the face of the instrument that shows the attitude opens or closes its window.
void StandbyAttitudeFaceClick();
void StandbyIsfdFaceClick();

void RmiSelectorToggle(Side pointer);
