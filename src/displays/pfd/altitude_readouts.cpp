/*
 * Draws the altitude figures of the primary flight display: the rolling current altitude in its
 * box, the selected altitude above the tape and, if switched on, both in metres. The altitude
 * alert shows in the outlines of the two boxes. Without a working EFIS panel and a valid altitude
 * nothing is drawn.
 */
#include "common/length.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/digit_drums.h"
#include "displays/common/heights.h"
#include "displays/pfd/areas.h"
#include "state/autoflight/mcp.h"
#include "state/panels/efis.h"

namespace {

constexpr Rect kSelectedAltitudeBox{321, 17, 52, 19};

AltitudeDrums Drums() {
    return {.tenThousandsX = 354,
            .thousandsX = 364,
            .hundredsX = 372,
            .twentiesX = 391,
            .y = ByFont(206, 205),
            .textSize = 16,
            .carry = {.spacing = 27, .rowsAbove = 1, .rowsBelow = 0},
            .minusAt = {353, 205},
            .hatch = kTapeReadoutHatch,
            .hatchAt = {341, 195}};
}

// The altitude alert is in the outlines: bold on the way to the selected altitude, and flashing amber away from it.
void DrawOutlines(const FlightDisplay& pfd, const Path& readout) {
    const bool leaving = LeavingSelectedAltitude();
    // With no alert the readout keeps a thin white outline, and the selected altitude's box is not
    // outlined at all.
    if (!leaving && !NearingSelectedAltitude()) return pfd.canvas.Stroke(readout, pfd.colors.white);
    const Pen pen{leaving ? pfd.colors.amber : pfd.colors.white, 3};
    // Only the readout's outline flashes; the box round the selected altitude stays steadily
    // amber.
    if (!leaving || IsAlertFlashOn(g_AltitudeAlertFlash)) pfd.canvas.Stroke(readout, pen);
    pfd.canvas.Stroke(kSelectedAltitudeBox, pen);
}

void DrawCurrentAltitude(const FlightDisplay& pfd) {
    const Path box = Polygon({{338, 183}, {389, 183}, {389, 225}, {338, 225}, {338, 212}, {331, 204}, {338, 196}});
    pfd.canvas.Fill(box, kBlack);
    DrawOutlines(pfd, box);
    // Set after the outline is drawn, so that the pen keeps its full width while the rolling
    // digits are cut off at the box.
    const auto clip = pfd.canvas.ClipTo(box);
    DrawAltitudeDrums(pfd.canvas, pfd.colors, Drums(), pfd.air.altitudeFt);
}

void DrawSelectedAltitude(const FlightDisplay& pfd) {
    const Color magenta = pfd.colors.magenta;
    // The two parts are drawn apart because their sizes differ. The padding keeps the zeros: 12000
    // gives 12 and 000, and 500 gives 0 and 500.
    pfd.canvas.Text(Format("%03d", g_McpAltitude % 1000), {345, 37}, {ByFont(12, 14), magenta}, Anchor::BottomLeft);
    pfd.canvas.Text(std::to_string(g_McpAltitude / 1000), {348, 38}, {16, magenta}, Anchor::BottomRight);
}

void DrawMetres(const FlightDisplay& pfd) {
    Canvas& canvas = pfd.canvas;
    const Font unitFont{12, pfd.colors.cyan};
    const double currentY = ByFont(185, 184);
    canvas.FillAndStroke(Rect{338, 168, 51, 15}, kBlack, pfd.colors.white);
    canvas.Text(Format("%.0f", pfd.air.altitudeFt * kMetresPerFoot), {382, currentY}, {14, pfd.colors.white},
                Anchor::BottomRight);
    canvas.Text("M", {378, currentY}, unitFont, Anchor::BottomLeft);

    const double selectedY = ByFont(21, 20);
    // The selected altitude goes in tens of metres, unlike the current one above: 5000 ft is 1524
    // m and shows as 1520.
    canvas.Text(std::to_string(ToInt(g_McpAltitude * kMetresPerFoot / 10) * 10), {364, selectedY},
                {14, pfd.colors.magenta}, Anchor::BottomRight);
    canvas.Text("M", {361, selectedY}, unitFont, Anchor::BottomLeft);
}

} // namespace

void DrawPfdAltitudeReadouts(const FlightDisplay& pfd) {
    if (!pfd.EfisPanelWorks() || !pfd.air.altitudeValid) return;
    DrawCurrentAltitude(pfd);
    DrawSelectedAltitude(pfd);
    if (g_EfisMeters[pfd.efisSide]) DrawMetres(pfd);
}
