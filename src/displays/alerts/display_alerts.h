#pragma once

#include "common/countdown.h"

// Once a tick: the alerts, boxes and flash phases of the primary flight displays and the head-up display.
void UpdateDisplayAlerts();

// With an autopilot engaged close to the ground, an excessive deviation turns its scale amber and flashes its pointer.
bool IsDeviationAlerting(double needle);
inline constexpr int kDeviationFlashTicks = Seconds(2);
