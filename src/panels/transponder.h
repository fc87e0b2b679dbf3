#pragma once

#include "common/step.h"
#include "state/panels/transponder.h"

enum class SquawkDigit { Thousands, Hundreds, Tens, Ones };

// That of the selector's position 0.
XpdrMode FirstTransponderMode();
int TransponderSelectorPosition();

void TransponderCodeStep(SquawkDigit digit, Step step);
void TransponderModeSelectorStep(Step step);
void TransponderAtcSelectToggle();
void TransponderAltSourceToggle();
void TransponderIdentClick();
// The business jets' button; the airliners' selector has a TEST position instead.
void TransponderTestClick();

// Only on the ground.
void StartTcasTest();
