#pragma once

#include "outputs/key_events.h"
#include "state/systems/wheel_brakes.h"

// Sets one of the simulator's brakes, and marks the event so that it does not count as the pilot's braking.
inline void SendBrakeAxis(Side side, int value) {
    g_OwnBrakeEvent[side] = true;
    SendKeyEvent(kBrakeAxisEvent[side], value);
}
