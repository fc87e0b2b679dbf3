#pragma once

#include "common/side.h"
#include "common/step.h"
#include "platform/gauge_interface.h"
#include "state/panels/irs.h"

// TEST holds for as long as the selector is held there.
void IrsDisplaySelectorTurn(Step step, MouseFlags event);
void IrsDisplaySelectorSet(IrsDisplayPosition position);
void IrsSysDisplaySwitchToggle();
void IrsModeSelectorStep(Side irs, Step step);

// Five of the keys 0 to 9 also begin an entry with their letter.
inline constexpr char kIrsKeyLetters[] = "  N WHE S ";
void IrsDigitKey(int digit);
void IrsEnterKey();
void IrsClearKey();
