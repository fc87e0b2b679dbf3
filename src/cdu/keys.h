#pragma once

#include "common/side.h"
#include "state/cdu/keys.h"

// A key as the pilot presses it, by whatever road. A held CLR or BRT key is pressed again and again.
void PressCduKey(Side cdu, CduKey key);
void ReleaseCduClrKey(Side cdu);

void CduTypingModeClick(Side cdu);
