#pragma once

#include "state/panels/switches.h"

enum class SignPosition { Off, Auto, On };
enum class EmerExitLightsPosition { Off = 1, Armed, On };
enum class PassOxygenPosition { Normal = 1, On };

inline SignPosition g_NoSmokingSelector = SignPosition::Auto;
inline SignPosition g_FastenBeltsSelector = SignPosition::Auto;
inline PushButton g_AttendCallButton;
inline PushButton g_GroundCallButton;
inline GuardedSwitch<EmerExitLightsPosition::Armed> g_EmerExitLightsSwitch;
inline GuardedSwitch<PassOxygenPosition::Normal> g_PassOxygenSwitch;
