/*
 * Runs the autothrottle maintenance pages, with a test that first checks the cockpit set-up and
 * then waits out a countdown. CONTINUE leads to the test page if the set-up is right and to a page
 * of advice if not, and the same prompt there tries again. The countdown is kept per CDU, and the
 * test page takes both its text and its prompts from it. The configuration pages work from a
 * separate page counter.
 */
#include <algorithm>

#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/dfcs.h"
#include "state/autoflight/mcp.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/panels/engines.h"
#include "state/sim/engines.h"
#include "variants/names.h"

using enum CduKey;

namespace {

constexpr int kTestTicks = Seconds(25);
// A margin rather than zero, so that a lever resting just off its stop still counts as idle.
constexpr double kIdleLeverBelow = 0.1;

void DrawTitle(const PageWriter& page) { page.Title("A/T BITE TEST", 6); }

void DrawStatusHeading(const PageWriter& page) {
    DrawTitle(page);
    page.Left(1, "CURRENT STATUS", 5);
}

bool EngineIsSetUp(Side engine) {
    // The three parts match the set-up page: throttle at idle, start lever in cutoff, where its
    // state is false, and engine start switch at CONT.
    return ThrustLever(engine) < kIdleLeverBelow && !g_StartLever[engine] &&
           g_EngineStartSwitch[engine] == EngineStartPosition::Continuous;
}

void StartTestIfSetUp(const LineSelect& select) {
    // The arm switch and both engines must be right; one wrong lever is enough for the advice
    // page, and no countdown is started.
    if (!g_AtArmSwitch || !std::ranges::all_of(kSides, EngineIsSetUp))
        return select.Show(InitRefPage::AtSetupIncorrect);
    // The countdown starts before the page is shown. The other way round, the page could find it
    // idle and take the test as done.
    g_AtBiteCountdown[select.cdu].Start(kTestTicks);
    select.Show(InitRefPage::AtTest);
}

// Idle also describes a countdown that was never started. It is what brings up INDEX and VANE DATA
// on the test page, so neither key works while the test runs.
bool TestDone(Side cdu) { return g_AtBiteCountdown[cdu].Idle(); }

void DrawTest(const PageWriter& page) {
    // The result hangs on time alone: once the countdown is idle the page reads NO FAULTS.
    TestDone(page.cdu) ? page.Left(5, "NO FAULTS", 7) : page.Left(5, "TEST IN PROGRESS", 4);
}

// A counter out of its range shows the second sheet.
std::vector<std::string> SelectedOptions(int sheet) {
    if (sheet == 1) {
        return {ModelName(),    "AIRPLANE CNFG 1", "ALT ALERT STD", "A/S WARN",
                "CWS OVERRIDE", "CWS WARN",        "DUAL CHAN",     "WINGS LEVER TOGA"};
    }
    return {"FMC LNAV", "SPD/ALT INTERVENTION", "EDFCS", "BL-01", "WINGLETS INSTALLED"};
}

// The hardware comes first, and is not counted among the sheets.
void DrawConfiguration(const PageWriter& page) {
    // The counter runs one ahead of the sheet number: 1 is the hardware, 2 is options sheet 1/2
    // and 3 is sheet 2/2. The CONFIG prompt on the hardware page sets the counter to 2.
    const int sheet = g_AtConfigPage[page.cdu] - 1;
    if (sheet < 1) {
        // The hardware page names channel A, and so takes the part numbers of the left side.
        page.Left(1, "CONFIGURATION*CHAN-A*");
        return DrawFccPartNumbers(page, Side::Left);
    }
    page.PageNumber(sheet, 2);
    page.Left(1, "CONFIG");
    page.Left(2, "*OPTIONS SELECTED:");
    int row = 3;
    for (const std::string& option : SelectedOptions(sheet)) page.Left(row++, option, 1);
}

} // namespace

// No prompt of the MAINT BITE INDEX leads to these pages.
std::vector<BitePage> AutothrottleBitePages() {
    using enum InitRefPage;
    // Shared by the set-up page and the advice page, so that both go through the same check. It
    // names no next page, because the action picks one.
    const BiteMove start{R6, "CONTINUE>", kStay, StartTestIfSetUp};
    return {
        {.id = AtIndex,
         .texts = {{0, 6, "A/T BITE INDEX"}},
         .moves = {{L1, "<CURRENT STATUS", AtTestSetup},
                   {L2, "<INFLIGHT STATUS", AtInflightFaults},
                   {L3, "<INTERACTIVE", AtInteractive},
                   {L4, "<IDENT/CONFIG", AtConfig, Choose<g_AtConfigPage, 1>},
                   BackTo(MaintBiteIndex)}},
        {.id = AtTestSetup,
         .heading = DrawStatusHeading,
         .texts = {{3, 0, "SET THROTTLES TO IDLE"},
                   {5, 0, "ENGAGE A/T"},
                   {7, 0, "CAUTION: VERIFY ENGINE"},
                   {8, 2, "START LEVERS IN CUTOFF"},
                   {9, 0, "SET ENGINE START"},
                   {10, 2, "SWITCHES TO CONT"}},
         .moves = {BackTo(AtIndex), start}},
        {.id = AtSetupIncorrect,
         .heading = DrawStatusHeading,
         .texts = {{3, 2, "TEST SETUP INCORRECT"},
                   {5, 2, "RETURN TO SETUP PAGE"},
                   {6, 2, "AND CHECK SETUP"},
                   {7, 2, "IF SETUP RE-CHECKED"},
                   {8, 2, "THEN PRESS CONTINUE"}},
         .moves = {{L6, "<SET UP PAGE", AtTestSetup}, start}},
        {.id = AtTest,
         .heading = DrawStatusHeading,
         .moves = {While(TestDone, BackTo(AtTestEnded)), While(TestDone, {R6, "VANE DATA>", AtVaneData})},
         .live = DrawTest},
        {.id = AtInflightFaults,
         .heading = DrawTitle,
         .texts = {{1, 5, Small("INFLIGHT FAULTS")}, {6, 10, "NONE"}},
         .moves = {BackTo(AtIndex)}},
        {.id = AtConfig,
         .heading = DrawTitle,
         .moves = {BackTo(AtIndex),
                   LabelledWhile(OnSheet<g_AtConfigPage, 1>, {R6, "CONFIG>", kStay, Choose<g_AtConfigPage, 2>})},
         .live = DrawConfiguration},
    };
}
