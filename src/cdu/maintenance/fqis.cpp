/*
 * Supplies the FQIS BITE pages as a table of fixed texts, line-select moves and draw functions. A
 * move on the index first chooses a status mode or a sheet number for the CDU, and the draw
 * function of the target page picks its content from that value. This state is held per CDU, so
 * two CDUs can show different sheets. The ground test is a countdown for each CDU: the YES> move
 * starts it, and both the result text and the way back wait for it to be idle.
 */
#include "cdu/maintenance/bite_page.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/persistence/options.h"
#include "state/sim/fuel.h"

using enum CduKey;

namespace {

// How long the ground test page reads IN PROGRESS before it reads COMPLETE.
constexpr int kGroundTestTicks = Seconds(35);
// Dividing pounds per gallon by this gives kilograms per litre: 6.7 becomes about 0.803.
constexpr double kLbPerGallonPerKgPerLitre = 8.344436033308101;
constexpr double kProbesDryBelow = 50; // in the crew's unit of weight

// In picofarads.
struct Capacitance {
    // Text rather than numbers, because the page prints one of the two as it stands and never
    // calculates with them.
    const char* dry;
    const char* wet;
};

// The two columns belong to different sheets: DrawQuantities uses quantityColumn and
// DrawCapacitances uses capacitanceColumn.
struct MonitoredTank {
    Tank tank;
    int quantityColumn;
    int capacitanceColumn;
    Capacitance compensator;
    Capacitance tankUnits;
};

// The columns line up with DrawTankHeads: Left under "1", Centre under "CTR" and Right under "2".
// Move a head and its row here together.
constexpr MonitoredTank kMonitoredTanks[] = {
    {Tank::Left, 5, 6, {"58.42", "121.70"}, {"394.83", "830.07"}},
    {Tank::Centre, 13, 14, {"58.42", "121.10"}, {"568.75", "1190.40"}},
    {Tank::Right, 21, 22, {"58.42", "121.20"}, {"394.83", "830.62"}},
};

void DrawTitle(const PageWriter& page) { page.Title("FQIS BITE TEST", 5); }
void DrawTankHeads(const PageWriter& page) { Write(page, {{3, 3, "1"}, {3, 10, "CTR"}, {3, 20, "2"}}); }
CduText WeightUnit() { return UsesPounds() ? "LB" : "KG"; }

// The second sheet, and a counter out of its range, keep the "<INDEX" of row 12.
bool OffTheFirstSheet(Side cdu) { return g_FqisIndexPage[cdu] != 1; }

void DrawIndex(const PageWriter& page) {
    page.Right(1, Small(SheetText(g_FqisIndexPage[page.cdu], 2)), kInsetPageNumberColumn);
    // Continues the L2 prompt, which ends in a slash, so it belongs to the first sheet only.
    if (g_FqisIndexPage[page.cdu] == 1) page.Left(5, "FAULT HISTORY", 3);
}

// The mode is set by the index move that opens this page, and it selects the heading and the
// matching result line together.
void DrawStatus(const PageWriter& page) {
    if (g_FqisStatusMode[page.cdu] == FqisStatusMode::CurrentStatus) {
        Write(page, {{1, 5, "CURRENT STATUS"}, {7, 4, "NO PRESENT FAULTS"}});
    } else {
        Write(page, {{1, 5, "INFLIGHT FAULTS"}, {7, 3, "NO INFLIGHT FAULTS"}});
    }
}

void DrawGroundTestHeading(const PageWriter& page) {
    DrawTitle(page);
    page.Left(1, "GROUND TEST", 6);
    page.Right(1, "1/1");
}

void StartGroundTest(const LineSelect& select) { g_FqisGroundTestCountdown[select.cdu].Start(kGroundTestTicks); }
// Gates both the text of DrawGroundTest and the move back to the index, so the two change at the
// same moment.
bool GroundTestDone(Side cdu) { return g_FqisGroundTestCountdown[cdu].Idle(); }

void DrawGroundTest(const PageWriter& page) {
    if (!GroundTestDone(page.cdu)) return page.Left(5, "IN PROGRESS", 6);
    Write(page, {{5, 7, "COMPLETE."}, {7, 9, "PASS"}});
}

void DrawIdentConfig(const PageWriter& page) {
    page.PageNumber(g_FqisIdentPage[page.cdu], 2, kInsetPageNumberColumn);
    // Any sheet number but 1 draws the short second sheet.
    if (g_FqisIdentPage[page.cdu] != 1) return Write(page, {{3, 10, "BITE"}, {5, 10, "001 A"}});

    DrawTankHeads(page);
    Write(page, {{6, 10, "LB/KG"}, {9, 6, "DENSITOMETER"}});
    // Each number is the left edge of one tank's block, and the shorter texts are indented from
    // it. For 9, "ABSENT" starts at column 9, "001 A" at 10 and the weight unit at 11.
    for (int column : {1, 9, 17}) {
        Write(page, {{5, column + 1, "001 A"}, {7, column + 2, WeightUnit()}, {10, column, "ABSENT"}});
    }
}

void DrawQuantities(const PageWriter& page) {
    // Must be in the same weight unit as the tank quantities, since the volume is one divided by
    // the other. At 6.7 lb per gallon, 10000 lb gives 1493 gallons; in metric units 5000 kg at
    // 0.803 kg per litre gives about 6227 litres.
    const double density = FuelWeightLbPerGallon() / (UsesPounds() ? 1 : kLbPerGallonPerKgPerLitre);
    page.Left(4, "CALIBRATION MASS - " + WeightUnit(), 1);
    page.Left(7, UsesPounds() ? "VOLUME - US GAL" : "VOLUME - US L", 4);
    page.Left(10, UsesPounds() ? "DENSITY - LB/GAL" : "DENSITY - KG/L", 4);
    for (const MonitoredTank& monitored : kMonitoredTanks) {
        const double quantity = g_TankQuantity[monitored.tank];
        page.Right(5, Format("%.0f", quantity), monitored.quantityColumn);
        // No density from the simulator gives no volume, rather than an infinite one.
        page.Right(8, Format("%.0f", density > 0 ? quantity / density : 0), monitored.quantityColumn);
        page.Right(11, Format("%.3f", density), monitored.quantityColumn);
    }
}

void DrawCapacitances(const PageWriter& page) {
    Write(page, {{5, 2, "COMPENSATOR - PF"}, {8, 3, "TANK UNIT CAP - PF"}});
    for (const MonitoredTank& monitored : kMonitoredTanks) {
        // The limit is 50 of whichever unit is in use, and exactly 50 counts as wet. A left tank
        // holding 40 shows 58.42 and 394.83; at 50 it shows 121.70 and 830.07, with no values in
        // between.
        const bool dry = g_TankQuantity[monitored.tank] < kProbesDryBelow;
        page.Right(6, dry ? monitored.compensator.dry : monitored.compensator.wet, monitored.capacitanceColumn);
        page.Right(9, dry ? monitored.tankUnits.dry : monitored.tankUnits.wet, monitored.capacitanceColumn);
    }
}

void DrawInputs(const PageWriter& page) {
    const int sheet = g_FqisInputPage[page.cdu];
    page.Right(1, Small(SheetText(sheet, 2)));
    DrawTankHeads(page);
    // Both sheets share the tank heads drawn above, and any number but 1 gives the capacitances.
    sheet == 1 ? DrawQuantities(page) : DrawCapacitances(page);
}

} // namespace

std::vector<BitePage> FqisBitePages() {
    using enum InitRefPage;
    using enum FqisStatusMode;
    // These conditions let one page carry two sets of prompts: L1 is CURRENT STATUS on sheet 1 and
    // ERASE FAULT HISTORY on sheet 2.
    const CduCondition first = OnSheet<g_FqisIndexPage, 1>;
    const CduCondition second = OnSheet<g_FqisIndexPage, 2>;
    return {
        {.id = FqisIndex,
         .texts = {{0, 5, "FQIS BITE INDEX"}, {1, 7, Small("MAIN MENU")}},
         .moves = {While(first, {L1, "<CURRENT STATUS", FqisStatus, Choose<g_FqisStatusMode, CurrentStatus>}),
                   While(first, {L2, "<INFLIGHT FAULTS/", FqisStatus, Choose<g_FqisStatusMode, InflightFaults>}),
                   While(first, {L3, "<GROUND TEST", FqisGroundTestPrompt}),
                   While(first, {L4, "<IDENT/CONFIG", FqisIdentConfig, Choose<g_FqisIdentPage, 1>}),
                   While(first, {L5, "<INPUT MONITORING", FqisInputMonitoring, Choose<g_FqisInputPage, 1>}),
                   While(first, BackTo(MaintBiteIndex)), While(second, {L1, "<ERASE FAULT HISTORY", FqisEraseHistory}),
                   While(OffTheFirstSheet, {L6, "<INDEX"})},
         .live = DrawIndex},
        {.id = FqisStatus,
         .heading = DrawTitle,
         .texts = {EndingAt(1, 23, Small("1/1"))},
         .moves = {BackTo(FqisIndex)},
         .live = DrawStatus},
        {.id = FqisGroundTestPrompt,
         .heading = DrawGroundTestHeading,
         .texts = {{3, 8, "CAUTION"},
                   {4, 4, "DO NOT RUN TEST"},
                   {5, 4, "WHILE REFUELING"},
                   {6, 7, "AIRPLANE."},
                   {8, 4, "RUN GROUND TEST?"}},
         .moves = {{L6, "<NO", FqisIndex}, {R6, "YES>", FqisGroundTest, StartGroundTest}}},
        {.id = FqisGroundTest,
         .heading = DrawGroundTestHeading,
         .texts = {{4, 6, "GROUND TEST"}},
         .moves = {While(GroundTestDone, BackTo(FqisIndex))},
         .live = DrawGroundTest},
        {.id = FqisIdentConfig,
         .heading = DrawTitle,
         .texts = {{1, 2, "IDENT/CONFIGURATION"}, {4, 5, "SOFTWARE IDENT"}},
         .moves = {BackTo(FqisIndex)},
         .live = DrawIdentConfig},
        {.id = FqisInputMonitoring,
         .heading = DrawTitle,
         .texts = {{1, 3, "INPUT MONITORING"}},
         .moves = {BackTo(FqisIndex)},
         .live = DrawInputs},
    };
}
