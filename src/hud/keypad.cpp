/*
 * Keeps the runway length and the glideslope angle, takes their typed digits and turns both into
 * glyphs for the control panel. BeginHudEntry opens an entry with empty buffers, TypeHudDigit
 * fills the open one, and CommitHudEntry stores what was typed and closes it. One shared entry
 * mode decides where digits go, so at most one buffer holds any.
 */
#include "hud/keypad.h"

#include <optional>

#include "common/numeric.h"
#include "state/hud/control_panel.h"
#include "state/hud/modes.h"
#include "state/systems/digits.h"

namespace {

constexpr int kRunwayFullFromFt = 9999; // takes no further digit
constexpr int kRunwayUnitCode = 16;     // as published; the panel shows the foot mark for it

// Digit cells go into the glyph lines unconverted, so both sets must use the same blank.
static_assert(kHudGlyphBlank == kDigitBlank);

HudEntry g_HudEntryMode = HudEntry::None;
int g_HudRunwayValue = 10000; // ft
std::optional<int> g_HudRunwayEntry;

// Units, tenths and hundredths of a degree.
Digits<3> g_HudGlideslopeEntry{};
std::size_t g_HudGlideslopeDigits = 0;

double TypedGlideslopeDeg() {
    int hundredths = 0;
    // Cells not yet typed count as zeros: a lone 3 gives 300 hundredths, or 3.00 degrees.
    for (int digit : g_HudGlideslopeEntry) hundredths = 10 * hundredths + (digit == kDigitBlank ? 0 : digit);
    return hundredths / 100.0;
}

} // namespace

HudEntry OpenHudEntry() { return g_HudEntryMode; }

void BeginHudEntry(HudEntry entry) {
    if (entry == g_HudEntryMode) return;
    g_HudEntryMode = entry;
    g_HudRunwayEntry.reset();
    g_HudGlideslopeEntry = BlankDigits<3>();
    g_HudGlideslopeDigits = 0;
}

void TypeHudDigit(int digit) {
    const int lengthFt = g_HudRunwayEntry.value_or(0);
    if (g_HudEntryMode == HudEntry::Runway && lengthFt < kRunwayFullFromFt) g_HudRunwayEntry = 10 * lengthFt + digit;
    if (g_HudEntryMode == HudEntry::Glideslope && g_HudGlideslopeDigits < g_HudGlideslopeEntry.size()) {
        g_HudGlideslopeEntry[g_HudGlideslopeDigits++] = digit;
    }
}

void CommitHudEntry() {
    // The values must be stored before BeginHudEntry, which empties the buffers.
    if (g_HudRunwayEntry) g_HudRunwayValue = *g_HudRunwayEntry;
    if (g_HudGlideslopeDigits > 0) g_HudGlideslopeAngle = TypedGlideslopeDeg();
    BeginHudEntry(HudEntry::None);
}

std::array<int, 7> HudRunwayGlyphs() {
    // An open entry with nothing typed yields no length and so blank digits, not the old value.
    const std::optional<int> lengthFt = g_HudEntryMode == HudEntry::Runway ? g_HudRunwayEntry : g_HudRunwayValue;
    const Digits<5> digits = lengthFt ? NumberDigits<5>(*lengthFt) : BlankDigits<5>();
    return {kHudGlyphL, digits[0], digits[1], digits[2], digits[3], digits[4], kRunwayUnitCode};
}

std::array<int, 6> HudGlideslopeGlyphs() {
    const Digits<3> digits = g_HudEntryMode == HudEntry::Glideslope
                                 ? g_HudGlideslopeEntry
                                 : PaddedDigits<3>(RoundToInt(100 * g_HudGlideslopeAngle));
    return {kHudGlyphMinus, digits[0], kHudGlyphPoint, digits[1], digits[2], kHudGlyphDegree};
}
