#pragma once

#include "state/autoflight/modes.h"

// What the mode buttons have in common.

// Makes the click. False when the panel or both computers are out.
bool PressModeButton();

// A mode change with an autopilot flying a pitch mode.
void QuickenServoInCommand();

// The mode of a button that is pressed again. An autopilot needs control wheel steering in its place; a mode that is
// armed keeps its request.
void DropRollMode();
void DropPitchMode();

// V/S or G/S waits in the one place that there is for a pitch request, so another mode has to engage directly.
bool PitchModeIsArmed();

// A pitch button ends the go-around only above 400 ft. False, and nothing is changed, when it is lower.
bool LeaveGoAround();
