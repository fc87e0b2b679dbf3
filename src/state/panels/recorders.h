#pragma once

#include "state/panels/switches.h"

enum class FlightRecorderPosition { Normal = 1, Test };
enum class VoiceRecorderState { Idle, Test, Erase };

inline GuardedSwitch<FlightRecorderPosition::Normal> g_FlightRecorderSwitch;

inline PushButton g_VoiceRecorderTestKey;
inline PushButton g_VoiceRecorderEraseKey;
inline VoiceRecorderState g_VoiceRecorderState = VoiceRecorderState::Idle;
inline double g_VoiceRecorderMeter = 0; // 0 to 9
