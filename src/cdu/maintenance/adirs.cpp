/*
 * Describes the ADIRS maintenance pages as rows of data: the index, one unit's menu with the pages
 * below it, and the sheets of maintenance codes. The index prompts note per CDU which unit was
 * chosen, and later headings and the ground tests read that choice. Most pages are fixed text; the
 * code sheets are drawn live because their content hangs on a page counter.
 */
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/headings.h"
#include "state/pages/bite_pages.h"

using enum CduKey;

namespace {

constexpr int kCodesPerSheet = 8;
// Each row is one sheet. The last has four codes, and the language fills its other four places
// with null, which the drawing loop relies on.
constexpr const char* kMaintCodes[][kCodesPerSheet] = {
    {"01-ISDU FAIL", "02-IR FAILURE", "03-EXCESSIVE MOTION", "04-ALIGN FAULT", "07-ADR DATA INVLD", "08-ENTER PPOS",
     "09-ENTER HEADING", "10-ISDU POWER LOSS"},
    {"18-NO ADR DATA", "19-IR PROG PIN INVLD", "20-ADR FAIL", "21-ADR PROG PIN INVLD", "22-TAT PROBE SIGNAL FAIL",
     "23-AOA SIGNAL FAIL", "24-NO AOA REF SIGNAL", "26-NO BARO 3 REF SIGNAL"},
    {"27-NO PITOT ADM DATA", "28-NO STATIC ADM DATA", "29-NO BARO 1 DATA", "30-NO BARO 2 DATA", "31-NO IR DATA",
     "32-PITOT ADM DATA INVLD", "33-STATIC ADM DATA INVLD", "34-BARO 1 DATA INVLD"},
    {"35-BARO 2 DATA INVLD", "36-BARO 3 DATA INVLD", "37-IR DATA INVLD", "38-AIR/GND LOGIC INVLD"},
};

void DrawMaintCodes(const PageWriter& page) {
    const int sheet = g_AdirsMaintCodesPage[page.cdu];
    page.PageNumber(sheet, std::ssize(kMaintCodes), kInsetPageNumberColumn);
    // Sheets count from 1 and the table from 0, so this test also guards the index below: sheet 4
    // reads the last row, and sheet 5 would read past it. The page number is already written by
    // then.
    if (!IsSheet(sheet, std::ssize(kMaintCodes))) return;
    page.Left(2, "CODE-DESCRIPTION");
    int row = 3;
    for (const char* code : kMaintCodes[sheet - 1]) {
        // A full sheet fills rows 3 to 10. Null places are passed over without using up a row.
        if (code) page.Left(row++, code);
    }
}

void DrawMenuHeading(const PageWriter& page) {
    DrawAdirsTitle(page);
    page.Right(1, Small("1/1"));
}

void DrawStatusHeading(const PageWriter& page) {
    // Only Left is tested, so Both would be titled as the right unit. The index prompts that lead
    // to the main menu choose a single unit.
    page.Title(g_BiteAdirsUnit[page.cdu] == AdirsUnit::Left ? "ADIRS L BITE" : "ADIRS R BITE", 6);
    page.Right(1, Small("1/1"));
}

} // namespace

std::vector<BitePage> AdirsBitePages() {
    using enum InitRefPage;
    // The two L+R prompts choose Both and go straight to the tests, past the one-unit menu. The
    // codes prompt sets its counter to 1, so that the page opens on the first sheet whatever was
    // last shown.
    return {
        {.id = AdirsIndex,
         .texts = {{0, 6, "ADIRS BITE"}},
         .moves = {{L1, "<ADIRS L", AdirsMainMenu, Choose<g_BiteAdirsUnit, AdirsUnit::Left>},
                   {L2, "<ADIRS R", AdirsMainMenu, Choose<g_BiteAdirsUnit, AdirsUnit::Right>},
                   {L3, "<ADIRS-IR L+R GND TEST", IrGroundTest1, Choose<g_BiteAdirsUnit, AdirsUnit::Both>},
                   {L4, "<ADIRS-ADR L+R GND TEST", AdrGroundTest1, Choose<g_BiteAdirsUnit, AdirsUnit::Both>},
                   {L5, "<ADIRS MAINT CODES", AdirsMaintCodes, Choose<g_AdirsMaintCodesPage, 1>},
                   BackTo(MaintBiteIndex)}},
        {.id = AdirsMainMenu,
         .heading = DrawMenuHeading,
         .texts = {{1, 7, "MAIN MENU"}, {10, 1, "INPUT MONITORING"}},
         .moves = {{L1, "<CURRENT STATUS", AdirsCurrentStatus},
                   {L2, "<INFLIGHT FAULTS", AdirsInflightFaults},
                   {L3, "<GROUND TEST", AdirsGroundTest},
                   {L4, "<IDENT/CONFIG", AdirsIdentConfig},
                   BackTo(AdirsIndex)}},
        {.id = AdirsCurrentStatus,
         .heading = DrawStatusHeading,
         .texts = {{4, 3, "NO CURRENT FAULTS"}},
         .moves = {BackTo(AdirsMainMenu)}},
        {.id = AdirsInflightFaults,
         .heading = DrawMenuHeading,
         .texts = {{1, 0, "INFLIGHT FAULTS MENU"}, {4, 4, "FLT LEGS 01 - 09"}, {6, 3, "NO INFLIGHT FAULTS"}},
         .moves = {BackTo(AdirsMainMenu)}},
        {.id = AdirsGroundTest,
         .heading = DrawMenuHeading,
         .texts = {{1, 7, "GROUND TEST"}},
         .moves = {{L2, "<IR GROUND TEST", IrGroundTest1},
                   {L3, "<ADR GROUND TEST", AdrGroundTest1},
                   BackTo(AdirsMainMenu)}},
        {.id = AdirsMaintCodes,
         .texts = {{0, 2, "ADIRS MAINT CODES"}},
         .moves = {BackTo(AdirsIndex)},
         .live = DrawMaintCodes},
    };
}
