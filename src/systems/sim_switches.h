#pragma once

#include "outputs/key_events.h"
#include "state/sim/tokens.h"

// Brings one of the simulator's own switches into line with ours. Nothing is sent while they agree.
inline void SetSimSwitch(Token state, KeyEvent set, bool on) {
    if (Sim(state).IsSet() != on) SendKeyEvent(set, on);
}
