#pragma once

#include "common/side.h"
#include "state/panels/efis.h"

enum class StandbyApproachMode { Off, Approach, BackCourse };
enum class RmiSource { Vor, Adf };

inline int g_StandbyBaroKnobFrame = 0; // picture of the turning knob, 0 to 11

inline BaroUnit g_IsfdBaroUnit = BaroUnit::Inches;
inline bool g_IsfdBaroStd = false;
inline StandbyApproachMode g_IsfdApproachMode = StandbyApproachMode::Off;

// The airliners' standby horizon.
inline StandbyApproachMode g_StandbyAttitudeIlsSelector = StandbyApproachMode::Off;
inline bool g_StandbyAttitudeCaged = false;

inline PerSide<RmiSource> g_RmiSelector{}; // the left knob serves the narrow pointer
