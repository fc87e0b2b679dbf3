#pragma once

#include "common/side.h"
#include "state/panels/fire.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/fire_protection.h"

// Whether the loops that the crew has selected can report a fire.
inline bool DetectsFire(Side engine) { return g_EngineLoopFault[engine].CanDetect(g_OvhtDetSelector[engine]); }
inline bool DetectsFire(CargoHold hold) { return g_CargoLoopInop[hold].CanDetect(g_CargoDetSelect[hold]); }

inline bool FireTestRunning(FireTestKind kind) { return g_FireTestTimer.Running() && g_FireTestKind == kind; }
