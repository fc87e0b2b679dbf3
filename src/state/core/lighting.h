#pragma once

#include "common/countdown.h"

// Which bank of artwork the panels show. Other modules' gauges read the number.
enum class PanelLightState { Day = 0, Night = 1, NightWithDomeLight = 2 };

inline PanelLightState g_PanelLightState = PanelLightState::Day;
inline Countdown g_LightingChangeCountdown; // toggles the simulator's panel lights twice, which makes it redraw
inline Countdown g_LightClickLimiter;       // light switches that the simulator moves click once in five ticks

// The landing light switches against the simulator's one landing light.
inline Countdown g_LandingLightsOnCountdown; // at its end all four switches go on
inline Countdown g_LandingLightSyncTimer;    // while it runs, the switches follow the simulator

// Set before the module sends the key event, so that its handler does not take it for the pilot's.
inline bool g_OwnPanelLightEvent = false;
inline bool g_OwnLandingLightEvent = false;

// These cycle down to -1 while the lights test is selected, and rest there otherwise.
inline int g_LightsTestBlink = -1;    // from 54
inline int g_AcpLampTestCounter = -1; // from 72
