#pragma once

#include <array>

#include "common/side.h"
#include "state/panels/switches.h"

// What the mode control panel looks like: windows, lights, and the pictures of knobs and buttons.

// A window cell holds a digit 0 to 9 or one of these.
inline constexpr int kMcpDigitOverspeed = 8;
inline constexpr int kMcpDigitBlank = 10;
inline constexpr int kMcpDigitUnderspeed = 11;
inline constexpr int kMcpDigitMinus = 12;
inline constexpr int kMcpDigitPlus = 13;
inline constexpr int kMcpDigitPoint = 14;

inline PerSide<std::array<int, 3>> g_McpCourseDigits{};
inline int g_McpSpeedLimitSymbol = kMcpDigitBlank;
inline std::array<int, 3> g_McpSpeedDigits{};
inline std::array<int, 3> g_McpHeadingDigits{};
inline std::array<int, 5> g_McpAltitudeDigits{};
inline int g_McpVsSign = kMcpDigitBlank;
inline std::array<int, 4> g_McpVsDigits{};

struct McpLights {
    bool atArm = false;
    bool n1 = false;
    bool speed = false;
    bool lvlChg = false;
    bool vnav = false;
    bool altHold = false;
    bool vs = false;
    bool app = false;
    bool hdgSel = false;
    bool lnav = false;
    bool vorLoc = false;
    PerSide<bool> cmd{};
    PerSide<bool> cws{};
    PerSide<bool> master{}; // MA
};

inline McpLights g_McpLights;

inline constexpr int kFineKnobFrames = 12; // course and altitude
inline constexpr int kCoarseKnobFrames = 8;

struct McpKnob {
    int frame = 0;
    int clicks = -1; // raised by each click and lowered by each tick: tells a fast turn
};

inline PerSide<McpKnob> g_McpCourseKnob{};
inline McpKnob g_McpSpeedKnob;
inline McpKnob g_McpHeadingKnob;
inline McpKnob g_McpAltitudeKnob;
inline McpKnob g_McpVsWheel;

inline PushButton g_McpChangeoverButton;
inline PushButton g_McpSpdIntvButton;
inline PushButton g_McpAltIntvButton;
