#pragma once

#include "state/sim/key_events.h"

// Hears every key event of the simulator, our own too, and works the cockpit accordingly.
void OnSimKeyEvent(KeyEvent event, int value);
