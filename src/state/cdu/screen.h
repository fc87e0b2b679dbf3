#pragma once

#include <array>
#include <string>

#include "common/countdown.h"
#include "common/side.h"

inline constexpr int kCduRows = 14; // the title, six pairs of a label and a data line, the scratchpad
inline constexpr int kCduColumns = 24;
inline constexpr int kCduScratchpadRow = 13;
inline constexpr int kCduLines = 6; // of line-select keys

// The numbers of both enums are those of the CDU screen block. The monochrome style draws everything green.
enum class CduColourCode {
    White,
    Green,
    Cyan,
    Magenta,
    Reverse,
    Box, // this one, the degree signs and the arrow are drawn in place of the cell's character
    Degree,
    ReverseDegree,
    MagentaDegree,
    Red,
    Blue,
    Amber,
    DownArrow,
};

enum class CduSize { Large, Small };

struct CduCell {
    char character = ' ';
    CduSize size = CduSize::Large;
    CduColourCode colour = CduColourCode::White;
};

using CduScreen = std::array<std::array<CduCell, kCduColumns>, kCduRows>;

inline PerSide<CduScreen> g_CduScreen{};

// What the page last put beside each line-select key, 1L to 6L and then 1R to 6R. DEP/ARR learns from it what was
// picked.
inline PerSide<std::array<std::string, 2 * kCduLines>> g_CduDataLineText{};

enum class CduTestPattern { None, Red, Green, Blue, Amber, Magenta, Cyan, White, GrayScale, Checkerboard };

inline PerSide<CduTestPattern> g_CduTestPattern{}; // replaces the whole screen
inline PerSide<CduTestPattern> g_CduTestPatternShown{};

inline PerSide<Countdown> g_CduBlankCountdown{}; // with delayed entry, the screen is dark after a page change
