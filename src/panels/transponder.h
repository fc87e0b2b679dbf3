#pragma once

#include "common/step.h"

enum class SquawkDigit { Thousands, Hundreds, Tens, Ones };

void TransponderCodeStep(SquawkDigit digit, Step step);
void TransponderModeSelectorStep(Step step);
void TransponderAtcSelectToggle();
void TransponderAltSourceToggle();
void TransponderIdentClick();
// The business jets' button; the airliners' selector has a TEST position instead.
void TransponderTestClick();

// Only on the ground.
void StartTcasTest();
