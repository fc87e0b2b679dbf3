#pragma once

#include "state/sim/key_events.h"

// Hears every key event of the simulator, our own too, and works the cockpit accordingly. It cannot keep an event from
// the simulator: where the cockpit must not allow what the simulator has done, it answers with an event that undoes it.
void OnSimKeyEvent(KeyEvent event, int value);

// Once a tick: trim keys that come on consecutive ticks take larger steps.
void NoteTrimKeyActivity();
