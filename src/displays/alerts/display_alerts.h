#pragma once

// Once a tick: the alerts, boxes and flash phases of the primary flight displays and the head-up display.
void UpdateDisplayAlerts();
