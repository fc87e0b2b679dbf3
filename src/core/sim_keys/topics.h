#pragma once

#include "state/sim/key_events.h"

// Each sees every event, and picks out its own.
void OnAutoflightKey(KeyEvent event, int value);
void OnAutobrakeKey(KeyEvent event, int value);
void OnBrakeKey(KeyEvent event, int value);
void OnThrustKey(KeyEvent event, int value);
void OnGearKey(KeyEvent event);
void OnFlapKey(KeyEvent event);
void OnSpeedbrakeKey(KeyEvent event, int value);
void OnTrimKey(KeyEvent event);
void OnFlightControlKey(KeyEvent event, int value);
void OnLightKey(KeyEvent event);

// For the few keys that are told apart by number.
constexpr bool IsBetween(KeyEvent event, KeyEvent first, KeyEvent last) { return event >= first && event <= last; }
