/*
 * Declares the handlers for both kinds of clock; the first three serve either.
 */
#pragma once

#include "common/step.h"
#include "state/panels/clocks.h"

void ClockChrClick(Side clock);
void ClockDateTimeClick(Side clock);
void ClockEtReset(Side clock);

// The business jets' clock. Forward is +.
void ClockEtRunHoldClick(Side clock);
void ClockSetClick(Side clock);
void ClockPlusMinusStep(Side clock, Step step);

// The airliners' clock.
void ClockEtSelect(Side clock, ElapsedTimeState position);
void ClockSetSelectorSet(Side clock, ClockSetPosition position);
// The selector and the date display together decide which field is set.
void ClockSetKnobStep(Side clock, Step step);
