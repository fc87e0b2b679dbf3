/*
 * Paints the primary engine indications and the alerts that go with them. DrawEnginePrimary goes
 * over the engines twice: first for the dials, drawn in a placement that moves one set of
 * coordinates to the engine's column, then for the alerts, whose positions are those of the whole
 * page. The fuel quantity and the autoland status follow. The alert flags are only read here, so
 * what shows follows the shared state at the time of drawing.
 */
#include "displays/eicas/primary.h"

#include "common/text.h"
#include "state/autoflight/approach.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/engines.h"
#include "state/systems/engine_indication.h"
#include "state/systems/equipment/engines.h"
#include "systems/fire/detection.h"

namespace {

constexpr PerSide<double> kAlertX{253, 344};
constexpr PerSide<double> kAlertFrameX{252, 342};
constexpr double kAlertTextOffset = 39;
constexpr double kAlertRowHeight = 22;

// A detected fire counts only while DetectsFire holds for the engine; a failing engine needs no
// more than its start lever.
bool ShowsEngineFail(Side engine) {
    return g_StartLever[engine] && (g_EngineFailing[engine] || (g_EngineFireDetected[engine] && DetectsFire(engine)));
}

void DrawAlert(const Page& page, Side engine, int row, const char* upperLine, const char* lowerLine) {
    // Row 2 starts at 17 + 2 * 22 = 61 in the PFD/ND layout, just under the frame's line at 60.
    const Point corner{kAlertX[engine], (HasPfdNdLayout() ? 17 : 2) + row * kAlertRowHeight};
    page.canvas.Fill(Rect{corner, {80, 21}}, page.colors.amber);
    page.canvas.Text(upperLine, corner + Point{kAlertTextOffset, 7}, {10, kBlack});
    page.canvas.Text(lowerLine, corner + Point{kAlertTextOffset, 16}, {10, kBlack});
}

void DrawAlertFrame(const Page& page, Side engine) {
    const double middleX = kAlertX[engine] + kAlertTextOffset;
    page.canvas.Fill(Rect{middleX - 17, 5, 34, 11}, page.colors.grey);
    page.canvas.Text(Format("ENG %d", Number(engine)), {middleX, 12}, {10, page.colors.cyan});

    const double x = kAlertFrameX[engine];
    page.canvas.Stroke(Rect{x, 17, 82, 66}, page.colors.grey);
    for (double y : {38, 60}) page.canvas.Line({x, y}, {x + 81, y}, page.colors.grey);
}

void DrawAlerts(const Page& page, Side engine) {
    if (g_StartValveOpenAlert[engine]) DrawAlert(page, engine, 0, "START VALVE", "OPEN");
    if (g_LowOilPressureAlert[engine]) DrawAlert(page, engine, 2, "LOW OIL", "PRESSURE");
    // The frame comes after the amber fills, as its top line shares y 17 with row 0 and would be
    // covered.
    if (HasPfdNdLayout()) DrawAlertFrame(page, engine);
}

void DrawAutolandStatus(const Page& page) {
    const bool fitted = g_Options.failOperationalAutoland && g_Options.isfd && g_AircraftConfigLoaded;
    // Cancelling hides the recall text too, not just the alert.
    if (!fitted || g_AutolandAlertCancel == AutolandAlertCancel::Cancelled) return;

    const Point at{250, HasPfdNdLayout() ? 104 : 30};
    if (g_NoAutolandAlert || g_NoLand3Alert)
        page.canvas.Text(g_NoAutolandAlert ? "NO AUTOLAND" : "NO LAND 3", at, {16, page.colors.amber}, Anchor::TopLeft);
    if (g_AutolandRecallTimer.Running())
        page.canvas.Text("RECALL", at + Point{0, 20}, {12, page.colors.white}, Anchor::TopLeft);
}

} // namespace

void DrawEnginePrimary(const Page& page) {
    DrawThrustModeLine(page);
    for (Side engine : kSides) {
        // The placement lasts until the end of this pass, so it must stay a named variable.
        const auto column = page.canvas.Place(EngineColumn(engine));
        const ShownEngine shown = ShownValuesOf(engine, Scatter::Narrow);
        DrawN1Dial(page, engine, shown);
        DrawEgtDial(page, engine, shown);
        if (ShowsEngineFail(engine)) page.canvas.Text("ENG FAIL", {53, 150}, {12, page.colors.amber});
    }
    page.SpoolLabel("1", {110, 98});
    page.Label("EGT", {113, 171});
    for (Side engine : kSides) DrawAlerts(page, engine);
    DrawFuelQuantity(page);
    DrawAutolandStatus(page);
}
