#pragma once

#include "state/cdu/keys.h"

// One of the twelve keys from INIT REF to FIX.
void PressPageKey(Side cdu, CduKey key);
