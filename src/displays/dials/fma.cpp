/*
 * Draws the strip of mode annunciations at the top: the marker light, the dividing lines, the mode
 * columns and the autopilot status. The tables here hold only positions and texts, and the shared
 * annunciator functions draw from them.
 */
#include "displays/common/mode_annunciator.h"
#include "displays/dials/dials.h"

namespace {

constexpr ModeColumns kColumns{
    .thrust = {{76, 2, 60, 13}, 106},
    .roll = {{218, 2, 69, 13}, 252.5, 252.5},
    .pitch = {{139, 2, 72, 13}, 176.5, 176.5},
    .cwsRoll = {{293, 15, 42, 12}, {314, 22}},
    .cwsPitch = {{293, 28, 42, 12}, {314, 35}},
};

// The boxes share their left edge and differ in width, so each text's x in the table must follow
// the width: 292 + 66 / 2 = 325 for AUTOPILOT.
constexpr Rect StatusBox(double width) { return {292, 2, width, 13}; }

constexpr StatusAnnunciation kStatuses[] = {
    {AfdsStatus::Cmd, "CMD", StatusBox(44), 314},
    {AfdsStatus::FlightDirector, "FD", StatusBox(44), 314},
    {AfdsStatus::SingleChannel, "1 CH", StatusBox(44), 314},
    {AfdsStatus::SingleChannelIan, "1 CH", StatusBox(44), 314},
    {AfdsStatus::AutopilotWarning, "AUTOPILOT", StatusBox(66), 325},
    {AfdsStatus::Land3, "LAND 3", StatusBox(44), 314},
    {AfdsStatus::Land2, "LAND 2", StatusBox(72), 328},
    {AfdsStatus::NoAutoland, "NO AUTOLAND", StatusBox(81), 333},
    {AfdsStatus::Test, "TEST", StatusBox(44), 314},
};

// In each pilot's outboard corner.
void DrawMarker(const FlightDisplay& display) {
    const auto marker = ShownMarker(display.colors);
    if (!marker) return;
    // Kept in a variable so that the shift lasts for all three drawing calls.
    const auto corner = display.canvas.Place({display.side == Side::Left ? 0 : 391, 0});
    display.canvas.Fill(Rect{5, 5, 28, 28}, marker->color);
    // The black disc leaves a colored frame, on which the text appears in the same color.
    display.canvas.Fill(Ellipse({8, 8, 21, 21}), kBlack);
    display.canvas.Text(marker->text, {19, 19}, {10, marker->color});
}

} // namespace

void DrawFma(Canvas& canvas, DisplayIndex display) {
    const FlightDisplay fma(canvas, display);
    DrawMarker(fma);
    for (int x : {138, 215, 290}) canvas.Line({x, 2}, {x, 26}, fma.colors.white);
    DrawModeColumns(fma, kColumns);
    DrawAutopilotStatus(fma, {kStatuses, EngagedModeY(), 12, {302, 9}, {354, 9}});
}
