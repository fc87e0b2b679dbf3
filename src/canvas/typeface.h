#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "canvas/path.h"
#include "canvas/style.h"

struct Glyph {
    Path outline; // from the left end of the baseline
    double advance = 0;
};

// The letter shapes of a font. It never changes once it is made, so any thread may measure and draw with it.
//
// Whatever face it is made from, it is fitted to the measure that the display layouts assume: digits 0.6 em wide, and
// capitals just above the middle of a box that is 1.2 em high and has 1/6 em of room at either end.
class Typeface {
public:
    using Glyphs = std::unordered_map<char32_t, Glyph>;

    // The glyphs may be in any unit, and must include the digit 0.
    explicit Typeface(Glyphs glyphs);

    // The box of one line of UTF-8 text, when its anchor stands at the origin.
    Rect Box(std::string_view text, double size, Anchor anchor) const;
    // Its letters, as a path to fill.
    Path Outline(std::string_view text, double size, Anchor anchor) const;

private:
    const Glyph& GlyphOf(char32_t character) const;

    Glyphs m_glyphs;
    Glyph m_blank;
    double m_emPerUnit;
    double m_baselineEm; // from the top of the box
};

using SharedTypeface = std::shared_ptr<const Typeface>;

struct CharacterRange {
    char32_t first;
    char32_t last;
};

// All that the cockpit writes, and so all that a back end reads: Latin-1, Greek capitals, arrows and geometric shapes.
inline constexpr CharacterRange kTypefaceCharacters[] = {
    {0x20, 0xFF}, {0x391, 0x3A9}, {0x2190, 0x2195}, {0x25A0, 0x25CF}};

// Some fixed-pitch faces push their punctuation to one side, which would read as a gap in "29.92". A back end calls
// this for every glyph that it reads.
void CentreNarrowPunctuation(char32_t character, Glyph& glyph);

// The back end reads the fonts. Null when the file is missing or is no font.
SharedTypeface ReadTypeface(const std::string& nativePath);
// The installed font of that family, else the system's plain sans-serif; null on a system without fonts.
SharedTypeface FindInstalledTypeface(const std::string& family);
