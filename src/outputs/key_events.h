#pragma once

#include "state/sim/key_events.h"

// The simulator acts on the event at once, and hands it to our own key-event handler before this returns. Where the
// handler must not take it for the pilot's, set the echo flag first.
void SendKeyEvent(KeyEvent event, int value = 0);
