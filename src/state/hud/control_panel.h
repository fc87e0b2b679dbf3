#pragma once

#include <array>

// What the control panel and the annunciator show. The enumerators are picture numbers.

enum class HudActiveModeText { Pri, Aiii, Imc, Vmc, NoAiii, Clear, Blank };
enum class HudStandbyModeText { Pri, Aiii, Imc, Vmc, AiiiArm, Blank };

inline HudActiveModeText g_HudActiveModeCode = HudActiveModeText::Pri;
inline HudStandbyModeText g_HudStandbyModeCode = HudStandbyModeText::Pri;

// Glyphs 0 to 9 are the digits.
inline constexpr int kHudGlyphBlank = 10;
inline constexpr int kHudGlyphDegree = 11;
inline constexpr int kHudGlyphL = 12;
inline constexpr int kHudGlyphMinus = 13;
inline constexpr int kHudGlyphPoint = 14;
inline constexpr int kHudGlyphFeet = 15;

inline std::array<int, 7> g_HudRunwayLine{};
inline std::array<int, 6> g_HudGlideslopeLine{};

inline bool g_HudClrLamp = false;
inline bool g_HudFaultLamp = false;
inline bool g_HudGsLamp = false;
inline bool g_HudRwyLamp = false;
inline bool g_HudTestLamp = false;

inline bool g_HudAnnAiii = false;
inline bool g_HudAnnNoAiii = false;
inline bool g_HudAnnApch = false;
inline bool g_HudAnnFlare = false;
inline bool g_HudAnnRo = false;
inline bool g_HudAnnRoArm = false;
inline bool g_HudAnnRoCtn = false;
inline bool g_HudAnnTo = false;
inline bool g_HudAnnToCtn = false;
inline bool g_HudAnnToWarn = false;
inline bool g_HudFailLamp = false; // HGS FAIL; a push puts it out
