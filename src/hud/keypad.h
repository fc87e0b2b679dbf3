#pragma once

#include <array>

// The two values that are typed on the head-up display's control panel: the runway length, which is only shown, and
// the reference glideslope angle.

enum class HudEntry { None, Runway, Glideslope };

HudEntry OpenHudEntry();

// Abandons the other entry. One that is open already keeps its digits.
void BeginHudEntry(HudEntry entry);
void TypeHudDigit(int digit);

// Without digits, the old value stays.
void CommitHudEntry();

// The panel's two data lines: each value, or what has been typed of its successor.
std::array<int, 7> HudRunwayGlyphs();
std::array<int, 6> HudGlideslopeGlyphs();
