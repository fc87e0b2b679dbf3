#pragma once

#include <string_view>

#include "common/side.h"
#include "platform/gauge_interface.h"
#include "state/cdu/keys.h"

// A key as the pilot presses it, by whatever road. A held CLR or BRT key is pressed again and again.
void PressCduKey(Side cdu, CduKey key);
void ReleaseCduClrKey(Side cdu);
// One or the other, as a mouse button or a key of the keyboard goes down, repeats and comes up.
void CduClrKeyEvent(Side cdu, MouseFlags event);

void CduTypingModeClick(Side cdu);

// As KEY TEST echoes it: "1L", "INIT REF", "+/-".
std::string_view CduKeyLabel(CduKey key);

// With delayed entry, the keys of a burst act together, half a second after the last of them. Called on every tick.
void ReplayDelayedKeys(Side cdu);
// Takes CLR as released when neither a repeat nor a release has come for a while. Called on every tick.
void ReleaseLostClrKey(Side cdu);
