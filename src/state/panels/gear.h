#pragma once

#include "state/panels/switches.h"

enum class GearLever { Up, Off, Down };
enum class AutobrakeSetting { Rto, Off, Level1, Level2, Level3, Max };

inline GearLever g_GearLever = GearLever::Down;
inline AutobrakeSetting g_AutobrakeSelector = AutobrakeSetting::Off;
inline PushButton g_GearWarningCutoutKey;
