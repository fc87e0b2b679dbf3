#pragma once

#include <string>

#include "common/side.h"
#include "state/markers.h"
#include "state/route/route_leg.h"

inline constexpr int kScratchpadLength = 24;
inline constexpr char kDeleteEntry[] = "DELETE"; // what the DEL key types

inline PerSide<std::string> g_Scratchpad{};
inline PerSide<bool> g_CduShowMessage{}; // the newest message covers the entry

// The waypoint whose name a LEGS key copied into the scratchpad; forgotten when the text changes.
struct ScratchpadSource {
    LegTag leg = LegTag::None;
    bool isHold = false; // a hold has the tag of its fix
    int line = kNoValue; // line and page are noted only while HOLD AT is offered
    int page = kNoValue;
};

inline PerSide<ScratchpadSource> g_ScratchpadSource{};
