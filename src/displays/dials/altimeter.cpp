/*
 * Draws the round altimeter: a scale of 1000 ft per turn with a pointer, a counter with rolling
 * digits, the minimums bug, the baro setting, and the altitude alert and source messages. A failed
 * altitude replaces the scale and its indications with a flag but leaves the baro setting and the
 * alert, while a failed EFIS panel takes those away too. The source messages are drawn in either
 * case. Settings are read for efisSide, so they follow the control panel in use.
 */
#include <string>

#include "common/length.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/digit_drums.h"
#include "displays/common/heights.h"
#include "displays/dials/dial_parts.h"
#include "state/autoflight/mcp.h"
#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/instruments.h"

namespace {

constexpr DialPlaces kPlaces{.firstOfficerShift = 267, .completeShift = {435, 39}, .completeScale = 0.7};
constexpr Point kCenter{80.5, 147.5};
constexpr double kRadius = 76.5;
constexpr int kFeetPerTurn = 1000;

constexpr Rect kCounter{52, 150, 56, 31};
constexpr FlagPlace kAltitudeFlag{kCounter, {80, 167}, 12};

// Diagonal strokes that fill a box 9 wide and 17 high. The last three are cut short at the bottom
// edge so that none sticks out.
constexpr StraightLine kHatch[] = {
    {{6, 0}, {9, 3}},  {{3, 0}, {9, 6}},  {{0, 0}, {9, 9}},   {{0, 3}, {9, 12}},
    {{0, 6}, {9, 15}}, {{0, 9}, {8, 17}}, {{0, 12}, {5, 17}}, {{0, 15}, {2, 17}},
};
constexpr AltitudeDrums kDrums{
    .tenThousandsX = 69,
    .thousandsX = 80,
    .hundredsX = 90,
    .twentiesX = 109,
    .y = 167,
    .textSize = 16,
    .carry = kCloseRoll,
    .minusAt = {67, 167},
    .hatch = kHatch,
    .hatchAt = {54, 157},
};

// Altitudes above 1000 ft give more than one turn, and the full turns make no difference to the
// position: 12350 ft points where 350 ft does, at 126 degrees.
double AngleOf(double altitudeFt) { return altitudeFt / kFeetPerTurn * 360; }

void DrawScale(const FlightDisplay& dial) {
    Path marks;
    for (int markFt = 0; markFt < kFeetPerTurn; markFt += 20) {
        // Every fifth mark is long and carries its hundreds, 0 to 9.
        const bool numbered = markFt % 100 == 0;
        marks.Add(Spoke(kCenter, 63, numbered ? kRadius : 72, AngleOf(markFt)));
        if (!numbered) continue;
        dial.canvas.Text(std::to_string(markFt / 100), PolarPoint(kCenter + Point{0, 1}, 55, AngleOf(markFt)),
                         {12, dial.colors.white});
    }
    dial.canvas.Stroke(std::move(marks), dial.colors.white);
}

void DrawCounter(const FlightDisplay& dial) {
    dial.canvas.FillAndStroke(kCounter, kBlack, dial.colors.white);
    // The clip hides the parts of the rolling digits that are above or below the window. It lasts
    // as long as this variable, so it must be named and declared before the drums are drawn.
    const auto clip = dial.canvas.ClipTo(kCounter);
    DrawAltitudeDrums(dial.canvas, dial.colors, kDrums, dial.air.altitudeFt);
}

void DrawMetres(const FlightDisplay& dial) {
    Canvas& canvas = dial.canvas;
    const DisplayPalette& colors = dial.colors;
    // 10000 ft reads 3048.
    const auto metres = [](double feet) { return Format("%.0f", feet * kMetresPerFoot); };
    canvas.Stroke(Rect{52, 126, 56, 17}, colors.white);
    canvas.Text(metres(dial.air.altitudeFt), {97, ByFont(146, 145)}, {14, colors.white}, Anchor::BottomRight);
    canvas.Text("M", {94, ByFont(145, 144)}, {12, colors.cyan}, Anchor::BottomLeft);
    canvas.Text(metres(g_McpAltitude), {135, 71}, {12, colors.magenta}, Anchor::BottomRight);
    canvas.Text("M", {132, 70}, {10, colors.cyan}, Anchor::BottomLeft);
}

void DrawMinimumsBug(const FlightDisplay& dial) {
    if (g_EfisMinsBlanked[dial.efisSide]) return;
    // The bug shows the place within a turn, not the thousands: minimums of 200 ft and 1200 ft put
    // it at the same spot.
    const auto turned = dial.canvas.Place(kCenter, AngleOf(MinimumsOf(dial.efisSide).heightFt));
    dial.canvas.Fill(WithMirrorImage(DialPolygon({}, 0, {{66.5, 0.5}, {71.5, 4}, {kRadius, 3.5}, {kRadius, 0.5}})),
                     dial.colors.green);
}

void DrawAltitude(const FlightDisplay& dial, DialLayout layout) {
    // Ends here, so neither the minimums bug nor the metres appear beside the flag.
    if (!dial.air.altitudeValid) return DrawBoxedFlag(dial.canvas, "ALT", kAltitudeFlag, dial.colors.amber);
    DrawScale(dial);
    DrawCounter(dial);
    // The metre readouts belong to the split layout; in the complete layout the switch has no
    // effect here.
    if (layout == DialLayout::Split && g_EfisMeters[dial.efisSide]) DrawMetres(dial);
    // Drawn after the counter and the metres, so the pointer passes over them.
    DrawSpearPointer(dial, kCenter, AngleOf(dial.air.altitudeFt), 2 * kPlaces.Scale(layout));
    DrawMinimumsBug(dial);
}

void DrawBaroSetting(const FlightDisplay& dial) {
    // The setting is that of the altimeter tied to the control panel in use, and the unit comes
    // from the same side.
    const Altimeter altimeter = kAltimeterOf[dial.efisSide];
    const bool inches = g_EfisBaroUnit[dial.efisSide] == BaroUnit::Inches;
    const Font font{10, dial.colors.green};
    dial.canvas.Text(
        inches ? Format("%.2f", g_BaroSettingInHg[altimeter]) : Format("%.0f", g_BaroSettingHpa[altimeter]), {55, 110},
        font, Anchor::TopLeft);
    dial.canvas.Text(inches ? "IN." : "HPA", {90, 110}, font, Anchor::TopLeft);
}

void DrawAltitudeAlert(const FlightDisplay& dial) {
    // Nearing the selected altitude shows the box steadily, and leaving it makes the box flash. If
    // both hold, steady wins.
    const bool steady = NearingSelectedAltitude();
    const bool flashingOn = LeavingSelectedAltitude() && IsAlertFlashOn(g_AltitudeAlertFlash);
    // One failed display electronics unit is enough to suppress the alert.
    if (Any(g_DeuInoperative) || (!steady && !flashingOn)) return;
    DrawBoxedFlag(dial.canvas, "ALT ALERT", {{40, 37, 80, 16}, {80.5, steady ? ByFont(46.5, 46) : 46}, 12},
                  dial.colors.amber);
}

void DrawSourceAnnunciations(const FlightDisplay& dial) {
    const auto draw = [&](std::string_view text, double top) {
        // The text is centred 9 below the top of the box, so the box at 37 has its text at 46.
        DrawBoxedFlag(dial.canvas, text, {{38, top, 84, 16}, {80.5, top + 9}, 10}, dial.colors.amber);
    };
    if (const std::string_view text = DisplaySourceAnnunciation(); !text.empty()) draw(text, 37);
    // The box is 16 high, so this one at 18 ends at 34, clear of the one at 37, and both can show
    // at once.
    if (g_IrsTransferSelector != Transfer::Normal) draw("INSTR SWITCH", 18);
}

} // namespace

void DrawAltimeterDial(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout) {
    const FlightDisplay dial(canvas, display, efisSide);
    const auto placed = PlaceDial(dial, kPlaces, layout);
    canvas.Fill(Polygon({{16, 70}, {145, 70}, {158, 83}, {158, 212}, {145, 225}, {16, 225}, {3, 212}, {3, 83}}),
                dial.colors.grey);
    canvas.Fill(Circle(kCenter, kRadius), kBlack);
    if (dial.EfisPanelWorks()) {
        DrawAltitude(dial, layout);
        DrawBaroSetting(dial);
        DrawAltitudeAlert(dial);
    } else {
        DrawBoxedFlag(canvas, "ALT", kAltitudeFlag, dial.colors.amber);
        DrawTextColumn(canvas, {"DISPLAYS", "CONTROL PANEL"}, {80, 112}, 15, {12, dial.colors.amber});
    }
    // Comes last because the message at 37 shares its row with the altitude alert.
    DrawSourceAnnunciations(dial);
}
