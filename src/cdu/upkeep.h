#pragma once

#include "common/side.h"

// What the FMC executive does for the CDUs on every tick.

void ShowMenuWithoutFmc();
void UpdateCduLamps(Side cdu);

// Closing a CDU's pop-up window gives the keyboard back to the simulator.
void EndTypingWithPopup(Side cdu);

// What was typed into REF NAV DATA, APPROACH REF, SAVE AS and LOAD lasts only while the page is shown.
void ForgetEntriesOfHiddenPages();

void LeavePreflightPagesAtLiftOff();
