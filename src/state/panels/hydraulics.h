#pragma once

#include "common/side.h"

// The index is the pump's number, not its system: ENG 1 and ELEC 2 feed system A, ENG 2 and ELEC 1 system B.
inline PerSide<bool> g_HydEnginePump{true, true};
inline PerSide<bool> g_HydElecPump{true, true};
