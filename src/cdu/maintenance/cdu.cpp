/*
 * Describes the CDU's own maintenance pages, most of them fixed texts with a way back to their
 * index. The fault pages work in two steps: a key on the cycle index stores its cycle number for
 * that CDU, and the display page reads the number back for its heading. The key, display and
 * colour tests are entered from the index here, which also sets up the state they start from.
 */
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/cdu_tests.h"
#include "cdu/maintenance/headings.h"
#include "state/pages/bite_pages.h"
#include "state/perf/ground_tests.h"

using enum CduKey;

namespace {

// Five cycles on either side keep the sixth line free of cycle prompts.
constexpr int kCyclesPerSide = 5;

// Lines count from 0 and cycles from 1, left side first: L1 gives 0 + 1 = 1, L5 gives 5, R1 gives
// 0 + 1 + 5 = 6 and R5 gives 10.
int CycleOf(CduKey key) { return LineOf(key) + 1 + (IsLeftKey(key) ? 0 : kCyclesPerSide); }
void ChooseCycle(const LineSelect& select) { g_BiteCduCycle[select.cdu] = CycleOf(select.key); }

// Label and action both go through CycleOf, so the number on the prompt and the number stored
// can't drift apart. To change the numbering, change it there alone.
std::vector<BiteMove> CycleMoves() {
    std::vector<BiteMove> moves{BackTo(InitRefPage::CduIndex)};
    for (int line = 0; line < kCyclesPerSide; ++line) {
        for (CduKey key : {LeftKey(line), RightKey(line)}) {
            const std::string cycle = Format("CYCLE %02d", CycleOf(key));
            moves.push_back({key, IsLeftKey(key) ? "<" + cycle : cycle + ">", InitRefPage::CduBitDisplay, ChooseCycle});
        }
    }
    return moves;
}

void DrawCycle(const PageWriter& page) { page.Left(1, Format("CYCLE %02d FAULTS", g_BiteCduCycle[page.cdu]), 5); }

void DrawConfiguration(const PageWriter& page) {
    page.Line(L1, " SOFTWARE P/N", "3463-SMI-001-02");
    page.Line(L2, " CDU MODE", "CDU");
    page.Line(L3, " CDU LOCATION", ChosenFmcName(page.cdu));
    // The cast comes before the division to keep the fraction: 90 minutes of ticks give 1.5 hours,
    // where whole numbers would give 1.
    page.Line(L4, " ETI HRS", Format("%8.1f", static_cast<double>(g_FmcElapsedTicks) / Minutes(60)));
    page.Line(L5, " SERIAL NO", "0917");
}

std::vector<PlacedText> PowerSupplyTexts() {
    std::vector<PlacedText> texts{{0, 6, "P/S SENSORS"}, {2, 5, "SENSOR  VALUE"}};
    int row = 3;
    for (const char* sensor : {"+ 5     + 5.02", "+12     +12.10", "-12     -11.98", "+26     +25.87", "+28     +28.07",
                               "SW 28   +28.01", "ANNUM   + 5.09"}) {
        // The row advances once per sensor, so the seven lines fill rows 3 to 9. A new sensor
        // needs just a new string in the list.
        texts.push_back({row++, 5, sensor + Small("V")});
    }
    return texts;
}

} // namespace

std::vector<BitePage> CduBitePages() {
    using enum InitRefPage;
    // KEY TEST clears the marks and DISPLAY TEST goes back to sheet 1 on entry, so neither page
    // opens with what an earlier visit left behind. The bit display says NO CURRENT FAULTS for any
    // cycle; its heading alone changes.
    return {
        {.id = CduIndex,
         .texts = {{0, 2, Magenta("CDU MAINT BITE INDEX")}},
         .moves = {{L1, "<FAULTS", CduBitIndex},
                   {L2, "<KEY TEST", CduKeyTest, ClearKeyMarks},
                   {L3, "<COLOR TEST", CduColourTest},
                   {L4, "<DISPLAY TEST", CduDisplayTest, Choose<g_CduDisplayTestPage, 1>},
                   {L5, "<CONFIG", CduConfig},
                   {L6, "<EXIT", FmcsBite1},
                   {R1, "SW OPTIONS>", CduSwOptions},
                   {R2, "P/S>", CduPowerSupply},
                   {R3, "TEMP>", CduTemperature},
                   {R4, "LIGHT>", CduLight},
                   {R5, "LAMP TEST>", CduLampTest},
                   {R6, "CALIBRATION>", CduDefaults}}},
        {.id = CduBitIndex, .texts = {{0, 3, "CDU BIT DSPLY INDEX"}}, .moves = CycleMoves()},
        {.id = CduBitDisplay,
         .texts = {{0, 5, "CDU BIT DISPLAY"}, {4, 4, "NO CURRENT FAULTS"}},
         .moves = {BackTo(CduBitIndex)},
         .live = DrawCycle},
        {.id = CduConfig,
         .texts = {{0, 3, "CDU CONFIGURATION"}},
         .moves = {BackTo(CduIndex)},
         .live = DrawConfiguration},
        {.id = CduSwOptions,
         .texts = {{0, 5, "CDU SW OPTIONS"},
                   EndingAt(0, 23, Small("1/1")),
                   EndingAt(1, 22, Small("OPTION CODE")),
                   EndingAt(2, 23, "00000000"),
                   {4, 4, "ENABLED OPTIONS"},
                   {6, 10, "NONE"}},
         .moves = {BackTo(CduIndex)}},
        {.id = CduPowerSupply, .texts = PowerSupplyTexts(), .moves = {BackTo(CduIndex)}},
        {.id = CduLampTest,
         .texts = {{0, 5, "CDU TAMP TEST"}, {6, 2, "ANNUNCIATORS ALL LIT"}},
         .moves = {BackTo(CduIndex)}},
    };
}
