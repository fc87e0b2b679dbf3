#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/cdu/screen.h"

// A run of cells, each with its own size and colour. A plain text is large and white.
//
//     MagentaIf(isTarget, Format("%d", speedKt)) + "/" + Small("NM")
class CduText {
public:
    CduText() = default;
    CduText(std::string_view text);
    CduText(const std::string& text) : CduText(std::string_view(text)) {}
    CduText(const char* text) : CduText(std::string_view(text)) {}
    explicit CduText(CduCell cell) : cells{cell} {}

    CduText& operator+=(const CduText& more);

    int Length() const { return static_cast<int>(cells.size()); }
    // Without its sizes and colours. A box, a degree sign and an arrow read as blanks.
    std::string Plain() const;

    std::vector<CduCell> cells;
};

inline CduText operator+(CduText left, const CduText& right) { return left += right; }

CduText Small(CduText text);
// A degree sign follows into magenta and reverse video; boxes and arrows stay as they are.
CduText Coloured(CduColourCode colour, CduText text);

inline CduText Green(const CduText& text) { return Coloured(CduColourCode::Green, text); }
inline CduText Cyan(const CduText& text) { return Coloured(CduColourCode::Cyan, text); }
inline CduText Magenta(const CduText& text) { return Coloured(CduColourCode::Magenta, text); }
inline CduText Reverse(const CduText& text) { return Coloured(CduColourCode::Reverse, text); }

// A default or a prediction is small, the value that guidance flies to magenta, and a changed one in reverse video.
// The outer of two colours wins: ReverseIf(changed, MagentaIf(isTarget, text)).
inline CduText SmallIf(bool condition, const CduText& text) { return condition ? Small(text) : text; }
inline CduText MagentaIf(bool condition, const CduText& text) { return condition ? Magenta(text) : text; }
inline CduText ReverseIf(bool condition, const CduText& text) { return condition ? Reverse(text) : text; }

// A required entry that is missing; each '#' is a box: Boxes("###.#").
CduText Boxes(std::string_view pattern);
CduText Dashes(int count);
CduText DegreeSign();
CduText DownArrow();

// With blanks in front, up to that width.
CduText Padded(int width, const CduText& text);
