/*
 * Describes the maintenance pages of the two DEUs as a table of texts, prompts, draw functions and
 * key actions. Each CDU has its own chosen DEU, set by the index prompts, and the helpers look it
 * up again at each draw or key press, so two CDUs can show different DEUs through the same pages.
 * Self-test state belongs to the DEU, not the CDU: RUN TEST starts its countdown, the time left
 * picks the text, and the fault list decides the result once the countdown is idle.
 */
#include "cdu/maintenance/bite_page.h"
#include "cdu/pages/cds_faults.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/pages/fault_lists.h"

using enum CduKey;

namespace {

// The self-test, by the time that is left. For a while the DEU is too busy to answer the CDU.
constexpr int kSelfTestTicks = Seconds(30);
// The count runs down from 30 seconds, so the start phase is the first 5 seconds, with 25 or more
// left.
constexpr int kSilentBelowTicks = Seconds(25);
// Must stay below kSilentBelowTicks, or the silent phase between the two disappears.
constexpr int kAnswersBelowTicks = Seconds(20);

Side ChosenDeu(Side cdu) { return g_CdsSelectedDeu[cdu]; }
int DeuNumber(const PageWriter& page) { return Number(ChosenDeu(page.cdu)); }

void DrawTitle(const PageWriter& page) { page.Title(Format("CDS DEU %d MAINT/BITE", DeuNumber(page)), 2); }
void DrawSelfTestPrompt(const PageWriter& page) { page.Data(L1, Format("<DEU %d SELF-TEST", DeuNumber(page))); }

void CollectFaults(const LineSelect& select) { UpdateCdsFaults(ChosenDeu(select.cdu)); }
void RewindFaults(const LineSelect& select) { g_CdsFaultShown[ChosenDeu(select.cdu)] = 0; }

// Keyed by DEU, so two CDUs that chose the same DEU watch one countdown and see the same phase.
Countdown& SelfTestCountdown(Side cdu) { return g_DeuSelfTestCountdown[ChosenDeu(cdu)]; }

// A second RUN TEST for a DEU already under test, even from the other CDU, leaves the time left
// and the fault list as they are.
void StartSelfTest(const LineSelect& select) {
    if (SelfTestCountdown(select.cdu).Running()) return;
    SelfTestCountdown(select.cdu).Start(kSelfTestTicks);
    // The list is refreshed at the start of the test, and SelfTestFailed reads it at the end.
    // Without this the verdict would rest on an older list.
    CollectFaults(select);
}

// Also the condition on the way back to the ground tests: from 30 seconds left down to exactly 20,
// the self-test page doesn't offer that prompt.
bool DeuAnswers(Side cdu) { return SelfTestCountdown(cdu).TicksLeft() < kAnswersBelowTicks; }
// Both parts are needed. The list can hold faults while the test still runs, and they must not
// bring up the FAULTS prompt before the end.
bool SelfTestFailed(Side cdu) { return SelfTestCountdown(cdu).Idle() && !g_CdsFaults[ChosenDeu(cdu)].empty(); }

void DrawSelfTestResult(const PageWriter& page) {
    Write(page, {{4, 6, "DEU SELF-TEST"}, {6, 9, SelfTestFailed(page.cdu) ? "FAILED" : "PASSED"}});
    // The caution hangs on a second countdown of the same DEU, so it can go away while PASSED or
    // FAILED stays on the page.
    if (!g_DeuResultStoreCountdown[ChosenDeu(page.cdu)].Running()) return;
    Write(page, {{8, 3, Small("*** CAUTION ***")},
                 {9, 1, Small("DO NOT REMOVE POWER.")},
                 {10, 1, Small("STORING RESULTS CAN")},
                 {11, 1, Small("TAKE UP TO 3 MINUTES.")}});
}

void DrawSelfTest(const PageWriter& page) {
    const Countdown& countdown = SelfTestCountdown(page.cdu);
    const bool starting = countdown.TicksLeft() >= kSilentBelowTicks;
    page.Right(1, Small(starting ? "SELF-TEST MENU  1/1" : "SELF-TEST     1/1"), kInsetPageNumberColumn);
    // Idle has to be tested first. A finished countdown has less than 20 seconds left, so it would
    // pass DeuAnswers and read IN PROGRESS for good.
    if (countdown.Idle()) {
        DrawSelfTestResult(page);
    } else if (starting || DeuAnswers(page.cdu)) {
        // Reached in two separate phases: with 27 seconds left because the test is starting, and
        // with 12 left because the DEU answers again.
        Write(page, {{4, 6, "DEU SELF-TEST"}, {6, 7, "IN PROGRESS"}});
    } else {
        // With 22 seconds left neither condition holds, and the text names both a running test and
        // a broken DEU as the cause.
        Write(page, {{2, 2, "DEU SELF-TEST (3 MIN)"},
                     {4, 3, Format("OR DEU %d BITE INOP", DeuNumber(page))},
                     {6, 1, "CHECK DEU OR INTERFACE"}});
    }
}

// The mode is a template argument, so that an instance has the plain LineSelect signature the page
// table takes as a key action.
template <DuLoopTestMode mode>
void StartLoopTest(const LineSelect& select) {
    // Both DEUs are switched off first, so at most one is in a loop test. Placed after the
    // assignment, this would wipe out the new mode too.
    g_DuLoopTestMode.Fill(DuLoopTestMode::Off);
    g_DuLoopTestMode[ChosenDeu(select.cdu)] = mode;
}

template <DuOpticalTestPattern pattern>
void StartOpticalTest(const LineSelect& select) {
    // Unlike the loop test, this leaves the other DEU's pattern alone, so both can have one at the
    // same time.
    g_DuOpticalTestPattern[ChosenDeu(select.cdu)] = pattern;
}

void DrawIdentConfig(const PageWriter& page) {
    // The column moves the label alone, as for the indented CCN; the value is placed from the
    // right without one.
    const auto item = [&](int row, int column, const char* label, const char* value) {
        page.Left(row, Small(label), column);
        page.Right(row, value);
    };
    item(3, 0, "OPS P/N", "HNP5E-AL02-6001");
    item(4, 11, "CCN", "06020201");
    item(5, 0, "OPC P/N", "310B-BCG-018-D2");
    item(7, 0, "DUDB P/N", "3113-HNP-03A-05");
    item(9, 0, "DEU HW P/N", "4001600-940");
    // The one value here that depends on the chosen DEU.
    item(11, 0, "PROGRAM PINS", ChosenDeu(page.cdu) == Side::Left ? "0111" : "0121");
}

} // namespace

std::vector<BitePage> CdsBitePages() {
    using enum InitRefPage;
    // Where a prompt's text depends on state, its label is empty here and the live function draws
    // it: L1 of the ground tests gets its DEU number from DrawSelfTestPrompt, while the key and
    // its destination still come from the table. The loop and optical test prompts stay on their
    // page, so another test can be picked straight away.
    return {
        {.id = CdsIndex,
         .texts = {{0, 5, "CDS BITE INDEX"}},
         .moves = {{L1, "<DEU 1", CdsDeuMenu, Choose<g_CdsSelectedDeu, Side::Left>},
                   {L2, "<DEU 2", CdsDeuMenu, Choose<g_CdsSelectedDeu, Side::Right>},
                   BackTo(MaintBiteIndex)}},
        {.id = CdsDeuMenu,
         .heading = DrawTitle,
         .texts = {{11, 3, Small("DISCRETE STATUS")}},
         .moves = {{L1, "<CURRENT STATUS", CdsCurrentStatus, CollectFaults},
                   {L2, "<INFLIGHT FAULTS", CdsInflightFaults},
                   {L3, "<GROUND TESTS", CdsGroundTests},
                   {L4, "<IDENT/CONFIG", CdsIdentConfig},
                   {L5, "<INPUT MONITORING", CdsInputMonitoring},
                   BackTo(CdsIndex)}},
        {.id = CdsCurrentStatus, .heading = DrawTitle, .moves = {BackTo(CdsDeuMenu)}, .live = DrawDeuBitePage},
        {.id = CdsInflightFaults,
         .heading = DrawTitle,
         .texts = {{1, 2, Small("INFLIGHT STATUS   1/1")}, {6, 8, "NO FAULTS"}},
         .moves = {BackTo(CdsDeuMenu), {R6, "BULK ERASE"}}},
        {.id = CdsGroundTests,
         .heading = DrawTitle,
         .texts = {{1, 1, Small("GROUND TESTS MENU  1/1")}},
         .moves = {{L1, "", CdsSelfTestMenu},
                   {L2, "<DU LOOP TEST", CdsDuLoopTest},
                   {L3, "<DU OPTICAL TEST", CdsDuOpticalTest},
                   {L4, "<WXR/TERR DISPLAY TEST", CdsWxrTerrainTest},
                   BackTo(CdsDeuMenu)},
         .live = DrawSelfTestPrompt},
        {.id = CdsSelfTestMenu,
         .heading = DrawTitle,
         .texts = {{1, 4, Small("SELF-TEST MENU  1/1")},
                   {3, 2, Small("THIS TEST INTERRUPTS")},
                   {4, 2, Small("CDU-DEU COMMUNICATION.")},
                   {6, 2, Small("WAIT ABOUT 3 MINUTES")},
                   {7, 2, Small("FOR TEST RESULTS.")},
                   {8, 2, Small("DISREGARD DEU BITE")},
                   {9, 2, Small("INOP MSG DURING TEST.")},
                   {11, 0, Small("(SELECT INDEX TO ABORT)")}},
         .moves = {BackTo(CdsGroundTests), {R6, "RUN TEST>", CdsSelfTest, StartSelfTest}}},
        {.id = CdsSelfTest,
         .heading = DrawTitle,
         .moves = {While(DeuAnswers, BackTo(CdsGroundTests)),
                   LabelledWhile(SelfTestFailed, {R6, "FAULTS>", CdsSelfTestFaults, RewindFaults})},
         .live = DrawSelfTest},
        {.id = CdsDuLoopTest,
         .heading = DrawTitle,
         .texts = {{1, 1, Small("DU LOOP TEST MENU  1/1")},
                   {5, 1, Small("COAX2 TO RT DISPLAYS")},
                   {9, 1, Small("COAX1 TO RT DISPLAYS")}},
         .moves = {{L2, Small("<COAX1 TO LT DISPLAYS &"), kStay, StartLoopTest<DuLoopTestMode::Coax1ToLeft>},
                   {L4, Small("<COAX2 TO LT DISPLAYS &"), kStay, StartLoopTest<DuLoopTestMode::Coax2ToLeft>},
                   BackTo(CdsGroundTests)}},
        {.id = CdsDuOpticalTest,
         .heading = DrawTitle,
         .texts = {{1, 3, Small("DU OPTICAL TEST 1/1")}},
         .moves = {{L1, "<RED", kStay, StartOpticalTest<DuOpticalTestPattern::Red>},
                   {L2, "<BLUE", kStay, StartOpticalTest<DuOpticalTestPattern::Blue>},
                   {L3, "<GREEN", kStay, StartOpticalTest<DuOpticalTestPattern::Green>},
                   {L4, "<STRIPE", kStay, StartOpticalTest<DuOpticalTestPattern::Stripe>},
                   BackTo(CdsGroundTests)}},
        {.id = CdsIdentConfig,
         .heading = DrawTitle,
         .texts = {EndingAt(1, 22, Small("IDENT/CONFIG   1/1"))},
         .moves = {BackTo(CdsDeuMenu)},
         .live = DrawIdentConfig},
    };
}
