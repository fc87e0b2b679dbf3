/*
 * Lays out the DFCS BITE dialogue, from the self-test through the main menu to a checked way out.
 * The self-test page holds back its prompts until the countdown of that CDU is idle, then works
 * out its results from the current state at each draw. EXIT on the main menu leads through the
 * test-complete page to the end page, where the state of the autopilot, the hydraulics and the
 * fire test decides which page comes next. Sheet numbers are kept per CDU, but the disconnect flag
 * is one for both.
 */
#include "cdu/maintenance/dfcs.h"

#include "cdu/maintenance/bite_page.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/fire_protection.h"
#include "state/systems/hydraulics.h"

using enum CduKey;

namespace {

void DrawTitle(const PageWriter& page) { page.Title("DFCS BITE TEST", 5); }

// Serves both as the drawing condition and as the condition on the prompts, so EXIT and CONTINUE
// come up together with the results.
bool SelfTestDone(Side cdu) { return g_DfcsSelfTestCountdown[cdu].Idle(); }

void DrawSelfTest(const PageWriter& page) {
    if (!SelfTestDone(page.cdu)) return Write(page, {{4, 2, "*DFCS SELFTEST"}, {5, 3, "IN PROGRESS"}});

    const auto result = [&](int row, const char* test, bool failed) {
        // Without power on the MCP all three lines read FAIL, whatever the computers say. Nothing
        // is stored, so a line can change while the page is open.
        page.Left(row, Format("*%s %s", test, failed || !g_McpPowered ? "FAIL" : "PASS"));
    };
    result(5, "FCC-A SELFTEST", g_FccUnavailable[Side::Left]);
    result(7, "FCC-B SELFTEST", g_FccUnavailable[Side::Right]);
    // Needs both computers: with power on and only the left one unavailable, A fails, B passes and
    // this line fails.
    result(9, "CROSS CHANNEL TEST", Any(g_FccUnavailable));
}

// Run on the way to the end page, so that a push made before the page asks for it doesn't count.
void AwaitDisconnectSwitch(const LineSelect&) { g_DfcsBiteApDisconnectPushed = false; }

// The table entry for this key stays on the page; the action itself chooses the destination and
// shows it.
void ExitIfConfigured(const LineSelect& select) {
    // All four conditions must hold at the moment of the key press. A pushed switch with one
    // hydraulic system still pressurised gives the setup-incorrect page. SETUP PAGE there returns
    // without clearing the flag, so the earlier push still counts on the next try.
    const bool configured =
        g_DfcsBiteApDisconnectPushed && !AnyChannelEngaged() && !Any(g_HydPressurised) && !g_FireTestTimer.Running();
    select.Show(configured ? InitRefPage::MaintBiteIndex : InitRefPage::DfcsSetupIncorrect);
}

void DrawConfiguration(const PageWriter& page) {
    // Sheet 1 is channel A, and any other number is drawn as channel B. Heading and part numbers
    // use the same test, so they can't name different channels.
    const int sheet = g_DfcsConfigPage[page.cdu];
    page.PageNumber(sheet, 2);
    page.Left(1, sheet == 1 ? "*CONFIGURATION*CHAN-A" : "*CONFIGURATION*CHAN-B");
    DrawFccPartNumbers(page, sheet == 1 ? Side::Left : Side::Right);
}

// By key; no test is behind any of them.
struct ReplaceableUnit {
    // Sheets count from 1, as the counter does.
    int sheet;
    // Fixes where the prompt is drawn, so a key may appear once per sheet.
    CduKey key;
    const char* prompt;
};

// L6 and R6 stay out of this list because the page's own EXIT and PREV MENU prompts use them on
// both sheets. Keys without a unit, such as L2 on sheet 1, are left blank.
constexpr ReplaceableUnit kReplaceableUnits[] = {
    {1, L1, "<ADIRU"},     {1, L3, "<DME"},       {1, L4, "<LRRA"},      {1, L5, "<FCC"},
    {1, R1, "LNAV>"},      {1, R2, "MCP>"},       {1, R3, "FMC>"},       {1, R4, "SMYDC>"},
    {1, R5, "VOR>"},       {2, L1, "<MMR/ILS"},   {2, L2, "<CDS"},       {2, L3, "<PITCH SENS"},
    {2, L4, "<ROLL SENS"}, {2, L5, "<STAB SENS"}, {2, R1, "MACH TRIM>"}, {2, R2, "FLAP SENS>"},
};

// A counter out of its range shows the second sheet under its own number.
void DrawReplaceableUnits(const PageWriter& page) {
    const int counter = g_DfcsLruReplacePage[page.cdu];
    page.Right(1, SheetText(counter, 2));
    for (const auto& [sheet, key, prompt] : kReplaceableUnits) {
        // The counter is turned into 1 or 2 before the comparison: a counter of 3 matches the
        // units of sheet 2 instead of none.
        if (sheet == (counter == 1 ? 1 : 2)) page.Data(key, prompt);
    }
}

} // namespace

// The computer decides the serial number alone; the hardware and software numbers are the same for
// both.
void DrawFccPartNumbers(const PageWriter& page, Side fcc) {
    Write(page, {{3, 0, "*HARDWARE PART NUMBER:"},
                 EndingAt(4, 22, "822-1604-101"),
                 {5, 0, "*SERIAL NUMBER"},
                 EndingAt(6, 22, fcc == Side::Left ? "18HCY2" : "18HCXD"),
                 {7, 0, "*FCC OPS"},
                 EndingAt(8, 22, "2274-COL-ACL-07")});
}

// No prompt of the MAINT BITE INDEX leads to these pages.
std::vector<BitePage> DfcsBitePages() {
    using enum InitRefPage;
    const BiteMove mainMenu{R6, "MAIN MENU>", DfcsMainMenu};
    // Leaves by way of the test-complete page, which offers the main menu once more, so a press by
    // mistake can be taken back before the setup is checked.
    const BiteMove exit{L6, "<EXIT", DfcsTestComplete};
    // Used by all three channel prompts. They open the same page at its first sheet, and the
    // channel picked is not recorded.
    const KeyAction firstUnits = Choose<g_DfcsLruReplacePage, 1>;
    // Some prompts are longer than their line, and a separate text finishes them on the row below:
    // CONFIGURATION on row 11 completes IDENTIFICATION AND at L5, and BY FLIGHT LEG and BY FLIGHT
    // DECK EFFECT tell the two FAULT HISTORY SORTED prompts apart. Move the text along with its
    // prompt. Both of those lead to the same NO FAULTS page.
    return {
        {.id = DfcsSelfTest,
         .heading = DrawTitle,
         .moves = {While(SelfTestDone, {L6, "<EXIT", MaintBiteIndex}),
                   While(SelfTestDone, {R6, "CONTINUE>", DfcsMainMenu})},
         .live = DrawSelfTest},
        {.id = DfcsMainMenu,
         .heading = DrawTitle,
         .texts = {{1, 7, "MAIN MENU"}, {11, 1, "CONFIGURATION"}},
         .moves = {{L1, "<FAULT REVIEW", DfcsFaultReview},
                   {L2, "<LRU REPLACEMENT TEST", DfcsLruChannel},
                   {L3, "<LAND VERIFY", DfcsLandVerify},
                   {L4, "<EXTENDED MAINTENANCE", DfcsExtendedMaintenance},
                   {L5, "<IDENTIFICATION AND", DfcsConfigChannel},
                   exit}},
        {.id = DfcsTestComplete,
         .heading = DrawTitle,
         .texts = {{2, 4, "*TEST COMPLETE*"},
                   {4, 0, "-SELECT \"MAIN MENU\" IF"},
                   {6, 1, "YOU WANT TO STAY IN"},
                   {8, 1, "DFCS-BITE"}},
         .moves = {{L6, "<EXIT", DfcsEndOfBite, AwaitDisconnectSwitch}, mainMenu}},
        {.id = DfcsEndOfBite,
         .heading = DrawTitle,
         .texts = {{1, 3, "*END OF DFCS BITE*"},
                   {2, 2, "*EXIT CONFIGURATION*"},
                   {3, 0, "-PUSH EITHER A/P"},
                   {4, 1, "DISCONNECT SWITCH"},
                   {5, 0, "-CLOSE AURAL WARN C/B"},
                   {6, 0, "-MOVE A/P STAB TRIM"},
                   {7, 1, "CUTOUT SW TO \"NORMAL\""},
                   {8, 0, "-MAKE SURE HYD SYSTEM A"},
                   {9, 1, "SYSTEM B OFF"}},
         .moves = {{L6, "<EXIT", kStay, ExitIfConfigured}}},
        {.id = DfcsSetupIncorrect,
         .heading = DrawTitle,
         .texts = {{2, 2, "*EXIT CONFIGURATION*"},
                   {3, 3, "*SETUP INCORRECT*"},
                   {4, 1, "RETURN TO SETUP PAGE"},
                   {5, 1, "AND CHECK SETUP"},
                   {6, 1, "IF SETUP RE-CHECKED"},
                   {7, 1, "THEN CHECK STAB TRIM"},
                   {8, 1, "CUTOUT SW. AND MCP,"},
                   {9, 1, "THESE LRU'S MAY BE"},
                   {10, 1, "FAILED."}},
         .moves = {{L6, "<SETUP PAGE", DfcsEndOfBite}, {R6, "EXIT>", MaintBiteIndex}}},
        {.id = DfcsConfigChannel,
         .heading = DrawTitle,
         .texts = {{1, 5, "*CONFIGURATION*"}, {3, 0, "*SELECT CHANNEL"}},
         .moves = {{L2, "<CHANNEL A", DfcsConfig, Choose<g_DfcsConfigPage, 1>},
                   {L3, "<CHANNEL B", DfcsConfig, Choose<g_DfcsConfigPage, 2>},
                   {R6, "PREV MENU>", DfcsMainMenu}}},
        {.id = DfcsConfig,
         .heading = DrawTitle,
         .moves = {exit, {R6, "PREV MENU>", DfcsConfigChannel}},
         .live = DrawConfiguration},
        {.id = DfcsFaultReview,
         .heading = DrawTitle,
         .texts = {{1, 5, "*FAULT REVIEW*"}, {5, 1, "BY FLIGHT LEG"}, {7, 1, "BY FLIGHT DECK EFFECT"}},
         .moves = {{L1, "<CURRENT STATUS", DfcsCurrentStatus},
                   {L2, "<FAULT HISTORY SORTED", DfcsNoFaults},
                   {L3, "<FAULT HISTORY SORTED", DfcsNoFaults},
                   {L5, "<ERASE FAULT HISTORY"},
                   {L6, "<EXIT", DfcsMainMenu},
                   mainMenu}},
        {.id = DfcsNoFaults,
         .heading = DrawTitle,
         .texts = {{1, 5, "*FAULT REVIEW*"}, {4, 7, "NO FAULTS"}},
         .moves = {{L6, "<EXIT", DfcsFaultReview}, mainMenu}},
        {.id = DfcsLruChannel,
         .heading = DrawTitle,
         .texts = {{1, 4, "*LRU REPLACEMENT*"}, {3, 0, "*SELECT CHANNEL:"}},
         .moves = {{L2, "<CHANNEL A", DfcsLruReplace, firstUnits},
                   {L3, "<CHANNEL B", DfcsLruReplace, firstUnits},
                   {L4, "<CHANNEL A AND B", DfcsLruReplace, firstUnits},
                   {R6, "PREV MENU>", DfcsMainMenu}}},
        {.id = DfcsLruReplace,
         .heading = DrawTitle,
         .texts = {{1, 0, "LRU REPLACE"}, {1, 13, "*"}, {1, 20, "*"}},
         .moves = {exit, {R6, "PREV MENU>", DfcsLruChannel}},
         .live = DrawReplaceableUnits},
        {.id = DfcsLruPassed,
         .heading = DrawTitle,
         .texts = {{7, 7, "TEST PASSED"}},
         .moves = {{L6, "<EXIT", DfcsLruReplace}}},
        {.id = DfcsLandVerify, .moves = {{R6, "", DfcsMainMenu}}},
        {.id = DfcsLandVerifyTest, .moves = {{R6, "", DfcsLandVerify}}},
        {.id = DfcsLandVerifyPassed,
         .heading = DrawTitle,
         .texts = {{1, 6, "LAND VERIFY"}, {7, 7, "TEST PASSED"}},
         .moves = {{L6, "<EXIT", DfcsMainMenu}}},
    };
}
