#pragma once

#include <string>

#include "common/side.h"
#include "state/act_mod_pair.h"

inline bool g_RouteActivated = false; // from then on, edits go to the modified route
inline bool g_RouteModPending = false;
inline bool g_ActivationPending = false; // from ACTIVATE until EXEC
inline PerSide<bool> g_CduModStarted{};  // this CDU began a modification of any kind, so its EXEC lamp is lit

inline Copy ShownRouteCopy() { return CopyInUse(g_RouteModPending); }

inline ActModPair<bool> g_HoldExitArmed;

inline ActModPair<double> g_LateralOffset; // nm, positive to the right; 0 is none
inline ActModPair<std::string> g_OffsetStartWaypoint;
inline ActModPair<std::string> g_OffsetEndWaypoint;
inline bool g_OffsetChanged = false; // EXEC has switched the offset on or off, and LNAV has yet to reach the new path

inline bool g_DirectToPending = false;
inline bool g_DirectToFromPresentPosition = false; // otherwise along an entered intercept course
inline double g_InterceptCourse = 0;               // degrees magnetic; 0 or less is none
