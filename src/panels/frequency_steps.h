#pragma once

#include "common/step.h"

// What a tuning knob makes of a frequency. Each stays in the simulator's binary-coded decimal.

// A VHF frequency is the four digits after its leading 1: 0x1035 is 110.35 MHz.
// In steps of 25 kHz, without a carry. A frequency between two channels stays as it is.
int StepFraction(int bcd, Step step);
int StepNavMhz(int bcd, Step step);
int StepComMhz(int bcd, Step step);

// An ADF frequency is five digits: 0x12345 is 1234.5 kHz. The hundreds knob turns the thousands too.
enum class AdfDigit { Tenths, Units, Tens, Hundreds };
// Without a carry.
int StepAdfDigit(int bcd, AdfDigit digit, Step step);
// Round from 100 to 1699 kHz.
int StepAdfKhz(int bcd, Step step);
// As the key events take it.
int MakeAdfSetValue(int bcd);
