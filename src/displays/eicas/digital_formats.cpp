// The two engine displays of the PFD/ND style, which have digits under the primary dials.

#include "common/text.h"
#include "displays/eicas/pages.h"
#include "displays/eicas/primary.h"
#include "state/sim/engines.h"
#include "state/systems/engine_indication.h"
#include "state/systems/equipment/engines.h"

namespace {

constexpr double kLabelX = 113;

// Writes one engine's digits in rows 20 apart, from N2 at 194 down to vibration at 294. A withheld
// value leaves its row empty, and the rows below keep their places.
void DrawCompactColumn(const Page& page, Side engine) {
    constexpr double kRightX = 60;
    constexpr double kSize = 14;
    const DisplayPalette& colors = page.colors;
    // Held to the end of the function, so that all the drawing below is shifted by the engine's
    // offset.
    const auto column = page.canvas.Place({151 * Index(engine), 0});
    const auto row = [&](double y, const std::string& digits, Severity severity = Severity::Normal) {
        page.Digits(digits, {kRightX, y}, {kSize, ColorOf(severity, colors)});
    };

    const ShownEngine shown = ShownValuesOf(engine, Scatter::Wide);
    row(194, Format("%.1f", shown.n2));
    if (NeedsCrossbleedStart(engine)) page.canvas.Text("XB", {58, 197}, {10, colors.magenta}, Anchor::TopLeft);
    if (shown.egtAndFuelShown) row(214, Format("%.2f", shown.fuel));
    if (shown.oilShown) {
        row(234, Format("%.0f", shown.oilPressurePsi), shown.oilPressure);
        row(254, Format("%.0f", shown.oilTemperatureC), shown.oilTemperature);
    }

    // A low quantity swaps the plain digits for black ones on an amber box, with LO to the right
    // of it.
    if (OilQuantityLow(engine)) {
        page.InverseDigits(OilQuantityText(engine), {kRightX, 274}, kSize, {38, 273, 21, 17}, colors.amber);
        page.canvas.Text("LO", {58, 277}, {12, colors.white}, Anchor::TopLeft);
    } else {
        row(274, OilQuantityText(engine));
    }

    if (g_VibrationBlank) return;
    const std::string vibration = Format("%.1f", EngineVibration(engine));
    // A vibration of exactly kHighVibration is still written plainly; a greater one gets the white
    // box.
    if (EngineVibration(engine) <= kHighVibration) return row(294, vibration);
    page.InverseDigits(vibration, {kRightX, 294}, kSize, {34, 293, 25, 17}, colors.white);
}

} // namespace

void DrawEnginePrimaryFuelUsed(Canvas& canvas, DisplayIndex display) {
    const Page page(canvas, display);
    for (Side engine : kSides) {
        const auto column = canvas.Place(EngineColumn(engine));
        const ShownEngine shown = ShownValuesOf(engine, Scatter::Wide);
        // The frame is drawn even when the value is withheld.
        canvas.Stroke(Rect{27, 207, 50, 18}, page.colors.white);
        if (shown.egtAndFuelShown) page.Digits(Format("%.2f", shown.fuel), {77, 206}, {16, page.colors.white});
    }
    // Stands outside the loop, where no column offset applies. The boxes span 27 to 77 and, 120
    // further on, 147 to 197, so x = 113 falls between them.
    page.FuelFlowLabel(kLabelX, 220, 213);
    DrawEnginePrimary(page);
}

void DrawEngineCompact(Canvas& canvas, DisplayIndex display) {
    const Page page(canvas, display);
    for (Side engine : kSides) DrawCompactColumn(page, engine);
    page.FuelFlowLabel(kLabelX, 222, 217);
    page.SpoolLabel("2", {110, 202});
    // Labels are placed by their centre and digits by their top, hence the 8 between them: the oil
    // pressure row at 234 has its label at 242.
    page.Label("OIL PRESS", {kLabelX, 242});
    page.Label("OIL TEMP", {kLabelX, 262});
    page.Label(OilQuantityLabel("OIL QTY"), {kLabelX, 282});
    page.Label("VIB", {kLabelX, 302});
    DrawEnginePrimary(page);
}
