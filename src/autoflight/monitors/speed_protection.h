#pragma once

// An autothrottle that is only armed takes over when the speed runs low.
void WakeUpAutothrottle(bool wasArmed);

// Judges the selected speed against the aircraft's limits; V/S gives way to LVL CHG beyond them.
void UpdateSpeedLimitState();
void FlashSpeedLimit();
