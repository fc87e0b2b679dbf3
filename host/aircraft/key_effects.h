#pragma once

#include "host/aircraft/variables.h"
#include "state/sim/key_events.h"

namespace host {

inline constexpr double kStandardPressureInHg = 29.92;
inline constexpr double kNoPushback = 3; // of "PUSHBACK STATE": 0 is straight back, 1 left, 2 right

// Radians. The surface follows it with a lag while the aircraft moves.
inline constexpr std::string_view kAileronDemand = "AILERON DEMAND";

// What the simulator does about a key event, at once. Many events do nothing here.
void ApplyKeyEvent(Variables& variables, KeyEvent event, int value);

} // namespace host
