/*
 * Builds the FMCS BITE menus and the in-flight fault, CDU test and fixed output pages. The index
 * stores the chosen FMC in g_BiteFmcSide for the CDU in use, and both choices then lead to the
 * same menu page, which reads its title from there. Menu moves set up the state of the page they
 * open, such as its first sheet, before the live drawing functions use it. The fixed outputs share
 * one countdown and one test phase between the CDUs, while sheet numbers are kept per CDU.
 */
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/cdu_tests.h"
#include "cdu/maintenance/headings.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/perf/ground_tests.h"

using enum CduKey;

namespace {

void DrawMenuTitle(const PageWriter& page) {
    page.Title(g_BiteFmcSide[page.cdu] == Side::Left ? "LT FMCS BITE" : "RT FMCS BITE", 4);
}

// Places one unit name on a row of one sheet, both as the page shows them: sheets count from 1.
struct ListedUnit {
    int sheet;
    int row;
    const char* name;
};

// Skipped rows are left blank on the page. The highest sheet here is 3, which has to agree with
// the page total given in DrawInflightFaults.
constexpr ListedUnit kInflightFaultUnits[] = {
    {1, 2, "ADIRS   LEFT"},  {1, 3, "ADIRS   RIGHT"}, {1, 4, "DFCS"},          {1, 5, "DME     LEFT"},
    {1, 6, "DME     RIGHT"}, {1, 7, "FQIS"},          {1, 10, "CDS DEU LEFT"}, {1, 11, "CDS DEU RIGHT"},
    {2, 2, "VOR     LEFT"},  {2, 3, "VOR     RIGHT"}, {2, 6, "MMR     LEFT"},  {2, 7, "MMR     RIGHT"},
    {2, 10, "CLOCK LEFT"},   {2, 11, "CLOCK RIGHT"},  {3, 2, "ACARS"},         {3, 3, "CDU     LEFT"},
    {3, 4, "CDU     RIGHT"}, {3, 5, "FMC     LEFT"},  {3, 6, "FMC     RIGHT"},
};

void DrawInflightFaults(const PageWriter& page) {
    page.Title(FmcTitle(page.cdu, "IN FLT FAULTS"), 1);
    page.PageNumber(g_InFlightFaultsPage[page.cdu], 3);
    // The whole table is walked on each draw, and only the entries of the current sheet are
    // written, so their order in the table does not matter.
    for (const auto& [sheet, row, name] : kInflightFaultUnits) {
        if (sheet == g_InFlightFaultsPage[page.cdu]) page.Left(row, Small(name));
    }
}

// In the order of the test's phases.
constexpr const char* kThrustModes[] = {"CRZ", "CLB", "---", "CON", "TO", "GA"};

// One second for each thrust mode, so six entries give six seconds. A mode added to the table
// lengthens the test with it.
void StartFixedOutputs(const LineSelect&) { g_FixedOutputsCountdown.Start(Seconds(std::size(kThrustModes))); }

void DrawThrustModeOutputs(const PageWriter& page) {
    Write(page, {{2, 1, Small("CHECK FLT DECK VALUES")},
                 {3, 0, Small("SELECT MAP MODE ON CP'S")},
                 {5, 0, Small("TMA")},
                 {11, 0, Small("CDS \"FMC INTERFACE OK \"")}});
    for (int mode = 0; mode < std::ssize(kThrustModes); ++mode) {
        page.Left(5 + mode, Small(Format("\"%s\"", kThrustModes[mode])), 4);
        // Phase index 0 lights no mode, hence the + 1: index 1 turns CRZ on and index 6 turns GA
        // on. The blank after ON gives it the width of OFF, so both start in the same column.
        page.Left(5 + mode, Small(Index(g_CduSelfTestPhase) == mode + 1 ? "ON " : "OFF"), 18);
    }
}

void DrawAnnunciatorOutputs(const PageWriter& page) {
    const auto annunciator = [&](int row, const char* name) {
        page.Left(row, Small(name));
        // All four lines read ON together in any phase but Idle, and when idle the names stand
        // without a state.
        if (g_CduSelfTestPhase != SelfTestPhase::Idle) page.Right(row, Small("ON"), 20);
    };
    page.Left(2, Small("CHECK ANNUNCIATORS"), 3);
    annunciator(4, "CDU-\"MSG\"");
    annunciator(5, "    \"CALL\"");
    annunciator(6, "    \"OFST\"");
    annunciator(8, "AA  \"FMC\" ALERT");
}

void DrawFixedOutputs(const PageWriter& page) {
    const int sheet = g_FixedOutputsPage[page.cdu];
    page.PageNumber(sheet, 2, kInsetPageNumberColumn);
    if (sheet == 1) DrawThrustModeOutputs(page);
    if (sheet == 2) DrawAnnunciatorOutputs(page);
}

} // namespace

std::vector<BitePage> FmcsBitePages() {
    using enum InitRefPage;
    // A move with only a key and a label, such as CROSSLOAD, names no page and no action. Choosing
    // false for g_PerfFactorsArmed means that the performance factors are locked again on each
    // entry from this menu.
    return {
        {.id = FmcsIndex,
         .texts = {{0, 7, "FMCS BITE"}, EndingAt(0, 22, Small("1/1"))},
         .moves = {{L1, "<FMC LEFT", FmcsBite1, Choose<g_BiteFmcSide, Side::Left>},
                   {L2, "<FMC RIGHT", FmcsBite1, Choose<g_BiteFmcSide, Side::Right>},
                   {R6, "CROSSLOAD>"},
                   BackTo(MaintBiteIndex)}},
        {.id = FmcsBite1,
         .heading = DrawMenuTitle,
         .texts = {EndingAt(0, 22, Small("1/2"))},
         .moves = {{L1, "<INFLT FAULT", FmcsInflightFaults},
                   {L2, "<CDU TEST", FmcsCduTest},
                   {L3, "<SENSORS", FmcsSensorStatus, Choose<g_SensorStatusPage, 1>},
                   {L4, "<DISCRETES", FmcsAnalogDiscretes, Choose<g_AnalogDiscPage, 1>},
                   {L5, "<FIXED OUTPUTS", FmcsFixedOutputs, StartFixedOutputs},
                   {R1, "MODEL/ENG>", FmcsModelEngine},
                   {R2, "SW OPTIONS>", FmcsSwOptions, Choose<g_FmcSwOptionsPage, 1>},
                   {R3, "PERF FACTR>", PerfFactors, Choose<g_PerfFactorsArmed, false>},
                   {R4, "IRS MONITR>", IrsMonitor},
                   {R5, "LCD CDU>", CduIndex},
                   BackTo(FmcsIndex)}},
        {.id = FmcsBite2,
         .heading = DrawMenuTitle,
         .texts = {EndingAt(0, 22, Small("2/2"))},
         .moves = {{L1, "<H/W CONFIG"}, BackTo(FmcsIndex)}},
        {.id = FmcsInflightFaults,
         .texts = {{1, 0, Small(" LRU")}, EndingAt(1, 23, Small("G123456789"))},
         .moves = {BackTo(FmcsBite1)},
         .live = DrawInflightFaults},
        {.id = FmcsCduTest,
         .texts = {{0, 1, "FMCS CDU TEST"}, EndingAt(0, 22, Small("1/1"))},
         .moves = {{L5, "<KEY TEST", FmcsKeyTest, ClearKeyMarks},
                   {R5, "DSPLY TEST>", FmcsDisplayTest},
                   BackTo(FmcsBite1)}},
        {.id = FmcsFixedOutputs,
         .texts = {{0, 1, "FMCS FIXED OUTPUTS"}},
         .moves = {BackTo(FmcsBite1)},
         .live = DrawFixedOutputs},
    };
}
