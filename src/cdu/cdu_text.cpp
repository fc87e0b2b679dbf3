/*
 * Composes display text cell by cell and restyles it. The styling functions change and return
 * their own copy, so they can be nested, and the outermost is applied last.
 */
#include "cdu/cdu_text.h"

#include <algorithm>

namespace {

// A degree sign's colour is part of its code. Only magenta and reverse have such a code, so green
// turns it back into a plain Degree.
CduColourCode Recoloured(CduColourCode code, CduColourCode colour) {
    using enum CduColourCode;
    // These codes say what the cell shows, so a colour written over them would lose the symbol.
    if (IsOneOf(code, Box, DownArrow)) return code;
    if (!IsOneOf(code, Degree, ReverseDegree, MagentaDegree)) return colour;
    if (colour == Reverse) return ReverseDegree;
    return colour == Magenta ? MagentaDegree : Degree;
}

} // namespace

CduText::CduText(std::string_view text) {
    for (char character : text) cells.push_back({.character = character});
}

CduText& CduText::operator+=(const CduText& more) {
    cells.insert(cells.end(), more.cells.begin(), more.cells.end());
    return *this;
}

std::string CduText::Plain() const {
    std::string text;
    for (const CduCell& cell : cells) text += cell.character;
    return text;
}

CduText Small(CduText text) {
    for (CduCell& cell : text.cells) cell.size = CduSize::Small;
    return text;
}

CduText Coloured(CduColourCode colour, CduText text) {
    for (CduCell& cell : text.cells) cell.colour = Recoloured(cell.colour, colour);
    return text;
}

CduText Boxes(std::string_view pattern) {
    CduText text(pattern);
    for (CduCell& cell : text.cells) {
        // Replaces the whole cell, '#' included; other characters stay, so "###.#" gives four
        // boxes and a point.
        if (cell.character == '#') cell = {.colour = CduColourCode::Box};
    }
    return text;
}

// The count must not be negative, as it would turn into a huge length.
CduText Dashes(int count) { return std::string(count, '-'); }
CduText DegreeSign() { return CduText(CduCell{.colour = CduColourCode::Degree}); }
CduText DownArrow() { return CduText(CduCell{.colour = CduColourCode::DownArrow}); }

// Text that is already too long is returned whole: the blanks never fall below 0.
CduText Padded(int width, const CduText& text) { return std::string(std::max(0, width - text.Length()), ' ') + text; }
