#pragma once

#include "cdu/cdu_text.h"
#include "cdu/line_keys.h"
#include "common/text.h"

enum class TitleStatus { Inactive, Active, Modified };

// Many pages end their page number one cell short of the edge.
inline constexpr int kInsetPageNumberColumn = 22;

// What a page is built with. The screen is empty but for the scratchpad line, and a later text covers an earlier one.
// What falls off a row is dropped.
//
//     void BuildExample(const PageWriter& page) {
//         using enum CduKey;
//         page.Title("PERF INIT", TitleStatus::Active);
//         page.PageNumber(1, 2);
//         page.Line(L3, " ZFW", weightKg > 0 ? Padded(5, WeightText(weightKg)) : Boxes("###.#"));
//         page.Separator();
//         page.Data(L6, "<INDEX");
//     }
struct PageWriter {
    static constexpr int kLastColumn = kCduColumns - 1;

    Side cdu;

    // Anywhere. The column is that of the first cell, or of the last.
    void Left(int row, const CduText& text, int column = 0) const;
    void Right(int row, const CduText& text, int column = kLastColumn) const;

    void Title(const CduText& title, int column) const { Left(0, title, column); }
    // From column 6, after "ACT", or after "MOD" in reverse video.
    void Title(const CduText& title, TitleStatus status) const;
    void PageNumber(int number, int count, int lastColumn = kLastColumn) const;

    // Beside a line-select key, against its edge of the screen. A label is small; data is a value or a prompt.
    void Label(CduKey key, const CduText& label) const;
    void Data(CduKey key, const CduText& data) const;
    void Line(CduKey key, const CduText& label, const CduText& data) const;

    // Dashes across the screen; most pages have them above the prompts of 6L and 6R.
    void Separator(int row = LabelRowOf(CduKey::L6)) const { Left(row, Dashes(kCduColumns)); }

private:
    void AtEdge(CduKey key, int row, const CduText& text) const;
};
