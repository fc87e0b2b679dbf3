#pragma once

// The two recorders, and the warning tests that share their corner of the overhead panel.

#include "common/side.h"
#include "platform/gauge_interface.h"

void FlightRecorderTestSwitchClick();
void VoiceRecorderTestPress();
void VoiceRecorderEraseClick();

void OverspeedTestPress(Side channel, MouseFlags event);
void OverspeedTestBothPress();
void StallTestPress(Side channel);
void StallTestBothPress();
