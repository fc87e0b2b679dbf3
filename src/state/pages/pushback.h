#pragma once

#include "state/nav/lat_lon.h"

// The pushback as set on the CDU; the FMC executive guides it.

enum class PushbackTurn { Straight, Left, Right };

inline double g_PushbackLength = 30; // m, before the turn
inline PushbackTurn g_PushbackTurn = PushbackTurn::Straight;
inline int g_PushbackDegrees = 90; // heading change of the turn, 0 to 90
inline LatLon g_PushbackStart = kNoPosition;
inline double g_PushbackDistance = 0; // m from the start
