#pragma once

#include "common/side.h"

// The supervision of the two autopilots and the two flight directors.

// The disengage bar is up, the IRS navigates and the autopilot may trim.
bool ChannelMayEngage(Side side);

// Only switches ever engage a channel; these take it away.
void CheckDualChannelReceivers();
void DropInvalidChannels();
void DropSecondAutopilot();
void DropFailingComputers();

void ChooseMasterSide();
void UpdateFlightDirectorsInView();
