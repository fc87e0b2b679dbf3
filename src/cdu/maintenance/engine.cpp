/*
 * Describes the engine and exceedance maintenance pages. Choosing an engine stores it for that
 * CDU, records which EEC channels are in use and starts a countdown; the main menu shows progress
 * until it is idle and offers its prompts after that. The exceedance pages use the same engine
 * choice but start no countdown, so they open without a wait. The engine and the sheet are kept
 * per CDU, while the countdown, the igniter side and the exceedance mode are shared by both CDUs.
 */
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/headings.h"
#include "state/core/aircraft_entry.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "variants/names.h"

using enum CduKey;

namespace {

constexpr int kEecInitialisingTicks = Seconds(5);
// Doubles as the border between the two messages: while at least this much is left, the EEC is
// still initialising.
constexpr int kEecSortingTicks = Seconds(45);

enum class EecChannels { AOnly, Both };

// Engine and channels are template arguments, so that the four index prompts can each name a ready
// key action.
template <Side engine, EecChannels channels>
void ConnectEec(const LineSelect& select) {
    g_BiteEngine[select.cdu] = engine;
    // Kept per engine, not per CDU: the last connection made to an engine, from either CDU,
    // decides whether channel A works alone.
    g_EecBothChannels[engine] = channels == EecChannels::Both;
    // 5 + 45 gives 50 seconds in all. As there is one countdown, connecting on one CDU also holds
    // back the main menu prompts on the other.
    g_EecSortCountdown.Start(kEecInitialisingTicks + kEecSortingTicks);
}

template <Side igniter>
void ChooseIgniter(const LineSelect&) {
    // Both igniter prompts open the same warning page, so the side has to be stored for what
    // follows.
    g_IgniterTestSide = igniter;
}

template <ExceedanceMode mode>
void ChooseExceedances(const LineSelect&) {
    // One mode for both CDUs: a choice on one also changes the text of an exceedance page open on
    // the other.
    g_ExceedanceMode = mode;
}

int EngineNumber(const PageWriter& page) { return Number(g_BiteEngine[page.cdu]); }

// The side is not used, as the countdown is common; the parameter is there to fit the conditions
// the page table takes.
bool EecReady(Side) { return g_EecSortCountdown.Idle(); }

void DrawEecProgress(const PageWriter& page) {
    // With 47 seconds left the page reads INITIALIZING, at exactly 45 it still does, and with 44
    // left it reads EEC SORTING. The ready case needs only the heading, since the table brings in
    // the prompts on the same condition.
    if (EecReady(page.cdu)) {
        page.Left(1, "MAIN MENU", 7);
    } else if (g_EecSortCountdown.TicksLeft() >= kEecSortingTicks) {
        page.Left(6, Format("INITIALIZING EEC %d", EngineNumber(page)), 3);
    } else {
        Write(page,
              {{3, 6, "EEC SORTING"}, {4, 3, "FAULT HISTORY DATA"}, {6, 7, "THIS TAKES"}, {7, 4, "ABOUT 45 SECONDS"}});
    }
}

void DrawFaults(const PageWriter& page) {
    // Used for both the heading and the message, so the two always name the same list.
    const CduText list =
        g_EngineFaultsMode[page.cdu] == EngineFaultsMode::RecentFaults ? "RECENT FAULTS" : "FAULT HISTORY";
    Write(page, {{1, 5, list}, {4, 3, "NO " + list}, {5, 8, "STORED"}});
}

void DrawIdentConfig(const PageWriter& page) {
    const int sheet = g_EngineIdentConfigPage[page.cdu];
    page.Right(1, Small(SheetText(sheet, 2)), kInsetPageNumberColumn);
    // The lambda below moves this on by one per item, so the order of the calls is the order on
    // the screen, and inserting an item shifts the ones after it.
    int row = 3;
    const auto item = [&](const char* label, const std::string& value) {
        page.Left(row, label, 1);
        // The step belongs here, on the second half of the line; on the label it would put the
        // value one row too low.
        page.Right(row++, value);
    };
    if (sheet == 1) {
        item("AIRPLANE MODEL:", ModelName());
        // Divided as a floating-point number and printed without decimals: a rating of 26000 gives
        // 7B26.
        item("ENG MODEL:", Format("7B%.0f", g_EngineRating / 1000.0));
        item("BUMP:", "0");
        item("N1 TRIM:", "6");
        item("EEC S/W P/N:", "2044M25P14");
        item("EEC S/W VER:", "7E58");
        item("START MODE :", "ENHANCED");
        // Stands opposite the ENG S/N prompt at L5, which the table offers on sheet 1 only. The
        // seven items above fill rows 3 to 9 and must not grow into this line.
        page.Data(R5, "960-234");
    } else {
        // Reached for any sheet number other than 1.
        item("PMUX INSTALLED   :", "NO");
        item("DMS KIT INSTALLED:", "NO");
        item("BSV INSTALLED    :", "NO");
        item("IGNITION MODE:", "AUTOMATIC");
        item("LPT KIT INSTALLED:", "YES");
    }
}

void DrawExceedanceTitle(const PageWriter& page) { page.Title("ENGINE EXCEEDANCES", 3); }
void DrawEngineName(const PageWriter& page) { page.Left(1, Small(Format("ENGINE %d", EngineNumber(page))), 8); }

void DrawExceedances(const PageWriter& page) {
    // The two modes word row 1 differently, so the engine name can't be a fixed text or a common
    // first step.
    if (g_ExceedanceMode == ExceedanceMode::Current) {
        DrawEngineName(page);
        page.Left(2, "CURRENT EXCEEDANCES", 2);
    } else {
        page.Left(1, Small(Format("ENG %d EXCEEDS MENU", EngineNumber(page))));
    }
}

} // namespace

std::vector<BitePage> EngineBitePages() {
    using enum InitRefPage;
    using enum EngineFaultsMode;
    // All main menu prompts, the way back to the index included, wait for EecReady, so the page
    // offers none of them during the 50 seconds. On IDENT/CONFIG the serial number and ERASE
    // prompts belong to sheet 1 and go away on the other, while the way back stays on both. The
    // main menu opens that page at sheet 1.
    return {
        {.id = EngineIndex,
         .texts = {{0, 0, "ENGINE/EXCEED BITE INDEX"}},
         .moves = {{L1, "<ENGINE 1", EngineMainMenu, ConnectEec<Side::Left, EecChannels::Both>},
                   {L2, "<ENGINE 2", EngineMainMenu, ConnectEec<Side::Right, EecChannels::Both>},
                   {L3, "<ENGINE 1 CH A ONLY", EngineMainMenu, ConnectEec<Side::Left, EecChannels::AOnly>},
                   {L4, "<ENGINE 2 CH A ONLY", EngineMainMenu, ConnectEec<Side::Right, EecChannels::AOnly>},
                   {R6, "EXCEEDANCES>", ExceedanceIndex},
                   BackTo(MaintBiteIndex)}},
        {.id = EngineMainMenu,
         .heading = DrawEngineTitle,
         .moves =
             {LabelledWhile(EecReady, {L1, "<RECENT FAULTS", EngineFaults, Choose<g_EngineFaultsMode, RecentFaults>}),
              LabelledWhile(EecReady, {L2, "<FAULT HISTORY", EngineFaults, Choose<g_EngineFaultsMode, FaultHistory>}),
              LabelledWhile(EecReady, {L3, "<IDENT/CONFIG", EngineIdentConfig, Choose<g_EngineIdentConfigPage, 1>}),
              LabelledWhile(EecReady, {L4, "<GROUND TESTS", EngineGroundTests}),
              LabelledWhile(EecReady, {L5, "<INPUT MONITORING", EngineInputMonitoring}),
              While(EecReady, BackTo(EngineIndex))},
         .live = DrawEecProgress},
        {.id = EngineFaults, .heading = DrawEngineTitle, .moves = {BackTo(EngineMainMenu)}, .live = DrawFaults},
        {.id = EngineIdentConfig,
         .heading = DrawEngineTitle,
         .texts = {{1, 5, "IDENT/CONFIG"}},
         .moves = {LabelledWhile(OnSheet<g_EngineIdentConfigPage, 1>, {L5, "<ENG S/N:", EngineSerialNumber}),
                   While(OnSheet<g_EngineIdentConfigPage, 1>, {R6, "ERASE>", EngineErase}), BackTo(EngineMainMenu)},
         .live = DrawIdentConfig},
        {.id = EngineGroundTests,
         .heading = DrawEngineTitle,
         .texts = {{1, 6, "GROUND TEST"}, EndingAt(1, 22, "1/1")},
         .moves = {{L1, "<EEC TEST", EecTestIntro},
                   {L2, "<T/R LEVER INTLK TEST", ReverserTestWarning},
                   {L3, "<ACTUATORS TEST", ActuatorTestWarning},
                   {L4, "<L IGNITER TEST", IgniterTestWarning, ChooseIgniter<Side::Left>},
                   {L5, "<R IGNITER TEST", IgniterTestWarning, ChooseIgniter<Side::Right>},
                   BackTo(EngineMainMenu)}},
        {.id = ExceedanceIndex,
         .heading = DrawExceedanceTitle,
         .texts = {{1, 3, Small("EXCEEDANCE MENU")}, EndingAt(1, 23, "1/1")},
         .moves = {{L1, "<ENGINE 1 EXCEEDANCES", ExceedanceMenu, Choose<g_BiteEngine, Side::Left>},
                   {L2, "<ENGINE 2 EXCEEDANCES", ExceedanceMenu, Choose<g_BiteEngine, Side::Right>},
                   BackTo(EngineIndex)}},
        {.id = ExceedanceMenu,
         .heading = DrawExceedanceTitle,
         .moves = {{L1, "<CURRENT EXCEEDANCES", Exceedances, ChooseExceedances<ExceedanceMode::Current>},
                   {L2, "<FLIGHT LEG EXCEEDANCES", Exceedances, ChooseExceedances<ExceedanceMode::FlightLeg>},
                   BackTo(ExceedanceIndex)},
         .live = DrawEngineName},
        {.id = Exceedances,
         .heading = DrawExceedanceTitle,
         .texts = {EndingAt(1, 23, "1/1"), {6, 5, "NO EXCEEDANCES"}},
         .moves = {BackTo(ExceedanceMenu)},
         .live = DrawExceedances},
    };
}
