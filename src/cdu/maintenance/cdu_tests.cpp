/*
 * Draws the key, display and colour tests of the CDU and lists their pages, for both the FMCS
 * menus and the CDU's own. The two key tests share one drawing routine, given a layout, and one
 * set of marks per CDU, so the marks have to be cleared on entry. The display tests share a
 * character pattern and differ in colour and sheets. The colour test keeps one pattern per CDU,
 * which its line-select keys turn on and off.
 */
#include "cdu/maintenance/cdu_tests.h"

#include "cdu/maintenance/bite_page.h"
#include "state/pages/bite_pages.h"

using enum CduKey;

namespace {

// KEY TEST

struct KeyCap {
    CduKey key;
    const char* label;
};

// Where the two pages differ in their picture of the keyboard.
struct KeyboardLayout {
    // Row of the first line-select key; the others follow one row apart, on both edges of the
    // screen.
    int firstLineKeyRow;
    // The letters start here, and the digit block hangs two rows below, so moving this moves both.
    int firstLetterRow;
    int n1LimitColumn;
    int digitColumn;
};

// The line-select labels start on row 3 here, and 1L takes columns 0 and 1, so N1 and PRE begin at
// column 3. On the CDU page those labels start on row 5, below N1 and PRE, which can then begin at
// column 1.
constexpr KeyboardLayout kFmcsKeyboard{3, 3, 3, 5};
constexpr KeyboardLayout kCduKeyboard{5, 4, 1, 3};
// Three letters and a blank. Six keys from column 1 start at 1, 5, 9, 13, 17 and 21, and the last
// one ends in column 23.
constexpr int kPageKeyPitch = 4;

// A marked key shows in reverse. The marks are looked up for the CDU being drawn, so each CDU
// shows its own.
void DrawKey(const PageWriter& page, int row, int column, CduKey key, const CduText& label) {
    page.Left(row, ReverseIf(g_CduKeyMarks[page.cdu][key], label), column);
}

void DrawPageKeys(const PageWriter& page, int row, int column, const std::vector<KeyCap>& caps) {
    for (const auto& [key, label] : caps) {
        DrawKey(page, row, column, key, label);
        column += kPageKeyPitch;
    }
}

// The first keys follow each other in CduKey; the last are named.
void DrawKeyBlock(const PageWriter& page, int row, int column, int width, std::string_view labels, CduKey first,
                  const std::vector<CduKey>& last) {
    // The tail of the labels must match the list of named keys in number and order. For the
    // digits, 12 labels less 3 named keys leave 9 that are counted up from Digit1.
    const int inOrder = std::ssize(labels) - std::ssize(last);
    for (int i = 0; i < std::ssize(labels); ++i) {
        // In the digit block, label 10 is the 0: it lies past the 9 in order, so it takes last[1],
        // which is Digit0. With a width of 3 it lands 10 / 3 = 3 rows down and 10 % 3 = 1 column
        // across.
        const CduKey key = i < inOrder ? static_cast<CduKey>(Index(first) + i) : last[i - inOrder];
        DrawKey(page, row + i / width, column + i % width, key, labels.substr(i, 1));
    }
}

// The layout is a template argument, so each instance is a plain draw function the page table can
// hold.
template <const KeyboardLayout& layout>
void DrawKeyboard(const PageWriter& page) {
    DrawPageKeys(page, 1, 1, {{InitRef, "INI"}, {Rte, "RTE"}, {Clb, "CLB"}, {Crz, "CRZ"}, {Des, "DES"}});
    DrawPageKeys(page, 2, 1,
                 {{Menu, "MEN"}, {Legs, "LEG"}, {DepArr, "DEP"}, {Hold, "HOL"}, {Prog, "PRO"}, {Exec, "EXE"}});
    DrawPageKeys(page, 3, layout.n1LimitColumn, {{N1Limit, "N1"}, {Fix, "FIX"}});
    DrawPageKeys(page, 4, layout.n1LimitColumn, {{PrevPage, "PRE"}, {NextPage, "NEX"}});
    // 30 labels at a width of 5 take six rows. The blank in the string stands for the space key, D
    // for Del and C for Clr.
    DrawKeyBlock(page, layout.firstLetterRow, 13, 5, "ABCDEFGHIJKLMNOPQRSTUVWXYZ D/C", A, {Space, Del, Slash, Clr});
    DrawKeyBlock(page, layout.firstLetterRow + 2, layout.digitColumn, 3, "123456789.0+", Digit1,
                 {Dot, Digit0, PlusMinus});
    for (int line = 0; line < kCduLines; ++line) {
        DrawKey(page, layout.firstLineKeyRow + line, 0, LeftKey(line), Format("%dL", line + 1));
        DrawKey(page, layout.firstLineKeyRow + line, 22, RightKey(line), Format("%dR", line + 1));
    }
}

void ClearEcho(const LineSelect& select) { select.Accept(); }

// DSPLY TEST

// The characters repeat in alternating sizes. A row has the size in force at its end.
void DrawCharacterSet(const PageWriter& page, CduColourCode colour) {
    constexpr char kFirst = ' ';
    // From the space to the backquote, both included, are 65 characters.
    constexpr int kCharacters = '`' - kFirst + 1;
    // Runs on across the rows, so a row picks up the sequence where the one above stopped.
    int written = 0;
    for (int row = 1; row < DataRowOf(L6); ++row) {
        std::string text;
        while (text.size() < kCduColumns) text += static_cast<char>(kFirst + written++ % kCharacters);
        // With 24 columns, 72 characters are written after row 3, and 72 / 65 = 1 is odd, so that
        // row is small although 17 of its characters end the first run. After row 6 it is 144 / 65
        // = 2, and the size is normal again.
        page.Left(row, Coloured(colour, SmallIf(written / kCharacters % 2 == 1, text)));
    }
}

void DrawFmcsDisplayTest(const PageWriter& page) { DrawCharacterSet(page, CduColourCode::White); }

void DrawCduDisplayTest(const PageWriter& page) {
    using enum CduColourCode;
    constexpr CduColourCode kSheetColours[] = {White, Red, Green, Blue, Amber, Magenta, Cyan};
    const int sheet = g_CduDisplayTestPage[page.cdu];
    // Must come before the lookup: sheets count from 1, so a counter of 0 would read the element
    // before the array. Such a counter leaves the page undrawn. Sheet 3 reads element 2, green.
    if (!IsSheet(sheet, std::ssize(kSheetColours))) return;
    const CduColourCode colour = kSheetColours[sheet - 1];
    const CduText number = Small(SheetText(sheet, std::ssize(kSheetColours)));
    page.Title(Coloured(colour, "----CDU-DSPLY-TEST--" + number + "-"), 0);
    DrawCharacterSet(page, colour);
    // Drawn here because the prompt takes the sheet's colour; the table gives L6 an empty label
    // and just the destination.
    page.Data(L6, Coloured(colour, "<INDEX------------------"));
}

// COLOR TEST

// While a pattern covers the screen, any line-select key takes it away.
template <CduTestPattern pattern>
void TogglePattern(const LineSelect& select) {
    CduTestPattern& shown = g_CduTestPattern[select.cdu];
    // The pattern of the pressed key counts only if none is shown. With blue on the screen, the
    // RED key gives None, and a second press gives red. The None instance can only clear.
    shown = shown == CduTestPattern::None ? pattern : CduTestPattern::None;
}

} // namespace

// Clears the marks of the CDU whose key was pressed and leaves the other's alone.
void ClearKeyMarks(const LineSelect& select) { g_CduKeyMarks[select.cdu].Fill(false); }

std::vector<BitePage> CduTestPages() {
    const PlacedText onlySheet = EndingAt(0, 22, Small("1/1"));
    // Also bound to the unlabelled R5 and R6, so that those keys take a pattern away too.
    const KeyAction endPattern = TogglePattern<CduTestPattern::None>;
    return {
        {.id = InitRefPage::FmcsKeyTest,
         .texts = {{0, 5, "FMCS KEY TEST"},
                   onlySheet,
                   {9, 0, Dashes(kCduColumns)},
                   {10, 3, "PUSH KEYS TO TEST"},
                   {11, 0, " KEY " + Reverse("KEY") + " INIDCATES VALID"}},
         .moves = {{L6, "<CDU TEST", InitRefPage::FmcsCduTest, ClearEcho}},
         .live = DrawKeyboard<kFmcsKeyboard>},
        {.id = InitRefPage::FmcsDisplayTest,
         .texts = {{0, 0, "---FMCS-DSPLY-TEST--   -"}, onlySheet},
         .moves = {{L6, "<CDU-TEST---------------", InitRefPage::FmcsCduTest}},
         .live = DrawFmcsDisplayTest},
        {.id = InitRefPage::CduKeyTest,
         .texts = {{0, 5, "CDU KEY TEST"}, onlySheet, {11, 0, "----PUSH KEYS TO TEST---"}},
         .moves = {{L6, "<INDEX    (PUSH TWICE)", InitRefPage::CduIndex}},
         .live = DrawKeyboard<kCduKeyboard>},
        {.id = InitRefPage::CduDisplayTest, .moves = {{L6, "", InitRefPage::CduIndex}}, .live = DrawCduDisplayTest},
        {.id = InitRefPage::CduColourTest,
         .texts = {{0, 2, "CDU COLOR TEST"}, onlySheet},
         .moves = {{L1, Coloured(CduColourCode::Red, "<RED"), kStay, TogglePattern<CduTestPattern::Red>},
                   {L2, Green("<GREEN"), kStay, TogglePattern<CduTestPattern::Green>},
                   {L3, Coloured(CduColourCode::Blue, "<BLUE"), kStay, TogglePattern<CduTestPattern::Blue>},
                   {L4, Coloured(CduColourCode::Amber, "<AMBER"), kStay, TogglePattern<CduTestPattern::Amber>},
                   {L5, Magenta("<MAGENTA"), kStay, TogglePattern<CduTestPattern::Magenta>},
                   {L6, "<INDEX", kStay, endPattern},
                   {R1, Cyan("CYAN>"), kStay, TogglePattern<CduTestPattern::Cyan>},
                   {R2, "WHITE>", kStay, TogglePattern<CduTestPattern::White>},
                   {R3, Reverse("GRAY SCALE>"), kStay, TogglePattern<CduTestPattern::GrayScale>},
                   {R4, "CHECKERBOARD>", kStay, TogglePattern<CduTestPattern::Checkerboard>},
                   {R5, "", kStay, endPattern},
                   {R6, "", kStay, endPattern}}},
    };
}
