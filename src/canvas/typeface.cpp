/*
 * Measures a line of text and turns it into a single path, after fitting the glyphs to em units by
 * the digit 0. The constructor works out the scale and the baseline once. Box and Outline then
 * decode the text alike and use the same advances, and Outline starts from Box's corner, so the
 * letters stay aligned with the measured box.
 */
#include "canvas/typeface.h"

#include <bit>

namespace {

constexpr double kDigitWidthEm = 0.6;
constexpr double kLineHeightEm = 1.2;
constexpr double kEndRoomEm = 1.0 / 6;
constexpr double kCapitalsMiddleEm = 0.54; // from the top of the box

// A byte that begins no UTF-8 sequence is taken as Latin-1, as the navigation data has it.
std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const unsigned char lead = text.front();
        // The count of leading 1 bits is the length that the byte announces: 0 for ASCII, 1 for a
        // stray continuation byte, 2 for 0xC2. The bytes C2 B0 give 2 << 6 | 0x30 = 0xB0, the
        // degree sign; a lone B0 gives the same through the Latin-1 rule.
        const std::size_t announced = std::countl_one(lead);
        char32_t character = lead & (0x7F >> announced);
        std::size_t length = 1;
        for (; length < announced && length < text.size() && (text[length] & 0xC0) == 0x80; ++length) {
            character = character << 6 | (text[length] & 0x3F);
        }
        // A sequence that is cut short yields its lead byte alone, and reading resumes at the very
        // next byte, so no later character is swallowed.
        const bool isSequence = announced > 1 && length == announced;
        characters += isSequence ? character : lead;
        text.remove_prefix(isSequence ? length : 1);
    }
    return characters;
}

} // namespace

Typeface::Typeface(Glyphs glyphs) : m_glyphs(std::move(glyphs)) {
    // Throws std::out_of_range when there is no digit 0.
    const Glyph& zero = m_glyphs.at(U'0');
    // The blank has no outline but a digit's advance, so an unknown character leaves a gap of one
    // digit.
    m_blank.advance = zero.advance;
    m_emPerUnit = kDigitWidthEm / zero.advance;
    // The zero stands for the capitals: its middle is put at 0.54 em. Its y is negative above the
    // baseline, so a middle of -0.35 em sets the baseline at 0.89 em.
    m_baselineEm = kCapitalsMiddleEm - zero.outline.Bounds().Center().y * m_emPerUnit;
}

const Glyph& Typeface::GlyphOf(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? m_blank : found->second;
}

Rect Typeface::Box(std::string_view text, double size, Anchor anchor) const {
    double widthEm = 2 * kEndRoomEm;
    for (char32_t character : Decode(text)) widthEm += GlyphOf(character).advance * m_emPerUnit;

    const Size box{widthEm * size, kLineHeightEm * size};
    // Relies on the order of Anchor. Right is 5, so column 2 and row 1: the box moves left by its
    // full width and up by half its height.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {{-box.width * column / 2, -box.height * row / 2}, box};
}

Path Typeface::Outline(std::string_view text, double size, Anchor anchor) const {
    const double scale = size * m_emPerUnit;
    Point pen = Box(text, size, anchor).TopLeft() + Point{kEndRoomEm, m_baselineEm} * size;
    // With even-odd filling, overlapping parts of a letter would cancel out into holes.
    Path outline(FillRule::Winding);
    for (char32_t character : Decode(text)) {
        const Glyph& glyph = GlyphOf(character);
        outline.Add(glyph.outline, Transform::Translation(pen) * Transform::Scaling(scale, scale));
        pen.x += glyph.advance * scale;
    }
    return outline;
}

void CentreNarrowPunctuation(char32_t character, Glyph& glyph) {
    if (character != U'.' && character != U':') return;
    // Only the outline moves; the advance stays, and so does the spacing of the text. With an
    // advance of 600 and a middle at 150, the dot moves right by 150.
    glyph.outline = glyph.outline.Moved({glyph.advance / 2 - glyph.outline.Bounds().Center().x, 0});
}
