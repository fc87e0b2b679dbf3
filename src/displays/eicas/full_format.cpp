/*
 * Draws the full engine page. The left half holds the large N2 and fuel flow dials, and the right
 * half holds two columns of small dials for oil, vibration and hydraulics. DrawEngineFullFormat
 * reads each engine's shown values once and hands them to both halves, then adds the hydraulic
 * systems, the labels and the primary dials. Where a value is withheld, its scale is still drawn
 * without a pointer.
 */
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/eicas/pages.h"
#include "displays/eicas/primary.h"
#include "state/sim/engines.h"
#include "state/systems/engine_indication.h"
#include "state/systems/equipment/engines.h"

namespace {

// The small dials of the right half.
constexpr double kSmallDialX = 286;
constexpr double kSmallDialRadius = 31;
constexpr double kSmallDialSpacing = 96;
// Close to the middle between the two columns of small dials, whose centres lie at 286 and 286 +
// 96 = 382.
constexpr double kSmallLabelX = 333;
// Signed lengths for RoundScale::Tick: from the radius of 31, ticks end at 26 or at 36.
constexpr double kInwards = -5;
constexpr double kOutwards = 5;

// Empty digits leave just the frame, which is how a withheld fuel value looks.
void DrawReadoutBox(const Page& page, double top, const std::string& digits) {
    page.canvas.Stroke(Rect{55, top, 59, 22}, page.colors.white);
    if (!digits.empty()) page.Digits(digits, {115, top}, {20, page.colors.white});
}

// The fuel used has digits only.
void DrawFuelFlowDial(const Page& page, const ShownEngine& shown) {
    constexpr double kFullScaleDeg = 225;
    constexpr int kSteps = 6;
    const int fullScale = UsesPounds() ? 12 : 6;
    const RoundScale dial{page, {53, 295}, 35};
    dial.Band(0, kFullScaleDeg, page.colors.white);
    DrawReadoutBox(page, 268, shown.egtAndFuelShown ? Format("%.2f", shown.fuel) : "");
    if (shown.egtAndFuelShown && !FuelUsedShown()) {
        // In pounds, a flow of 9 gives 9 / 12 * 225 = 168.75 degrees; a flow beyond full scale
        // stays at 225.
        const double deg = Clamp(shown.fuel / fullScale, 0.0, 1.0) * kFullScaleDeg;
        dial.Sector(0, deg, page.colors.grey);
        dial.Pointer(deg, page.colors.white);
    }
    // The graduations come after the grey sector, which would otherwise cover them.
    for (int step = 0; step <= kSteps; ++step) {
        const double deg = kFullScaleDeg * step / kSteps;
        dial.Tick(deg, -4, page.colors.white);
        // Every second step gets a number: 0, 4, 8 and 12 in pounds, or 0, 2, 4 and 6 in
        // kilograms.
        if (step % 2 == 0) dial.Numeral(std::to_string(fullScale * step / kSteps), deg, 25);
    }
}

void DrawLargeDials(const Page& page, Side engine, const ShownEngine& shown) {
    const auto column = page.canvas.Place(EngineColumn(engine));
    DrawReadoutBox(page, 191, Format("%.1f", shown.n2));
    DrawN2Dial({page, {53, 215}, 39}, shown.n2, 8);
    if (NeedsCrossbleedStart(engine)) page.canvas.Text("X-BLD START", {85, 186}, {10, page.colors.magenta});
    DrawFuelFlowDial(page, shown);
}

void DrawOilPressureDial(const Page& page, const ShownEngine& shown) {
    constexpr CurvePoint kDegByPsi[] = {{0, 30}, {100, 360}};
    const DisplayPalette& colors = page.colors;
    const RoundScale dial{page, {kSmallDialX, 101}, kSmallDialRadius};
    // The bands join end to end: 30 + 35 = 65, 65 + 35 = 100, and 100 + 230 = 330. A change to one
    // start or sweep must be carried into its neighbour.
    dial.Band(30, 35, colors.red);
    dial.Band(65, 35, colors.amber);
    dial.Band(100, 230, colors.white);
    dial.Tick(30, kInwards, colors.red);
    dial.Tick(65, kOutwards, colors.red);
    dial.Tick(100, kOutwards, colors.amber);
    for (double deg : {180, 330}) dial.Tick(deg, kInwards, colors.white);
    dial.Numeral("0", 30, 22);
    dial.Numeral("50", 180, 19);
    dial.Numeral("100", 330, 16);
    // The pointer's colour comes from the severity in the shown values, not from the band beneath
    // it.
    if (shown.oilShown) dial.Pointer(Interpolate(kDegByPsi, shown.oilPressurePsi), ColorOf(shown.oilPressure, colors));
}

void DrawOilTemperatureDial(const Page& page, const ShownEngine& shown) {
    // The scale has 0.9 degrees to each degree Celsius, which puts 0 at 90, 100 at 180 and 200 at
    // 270, where the numerals stand. On it, amber begins at 220 degrees, about 144 Celsius, and
    // red at 236.25, which is 162.5 Celsius.
    constexpr CurvePoint kDegByCelsius[] = {{-50, 45}, {200, 270}};
    constexpr double kAmberDeg = 220;
    constexpr double kRedDeg = 236.25;
    const DisplayPalette& colors = page.colors;
    const RoundScale dial{page, {kSmallDialX, 175}, kSmallDialRadius};
    dial.Band(45, kAmberDeg - 45, colors.white);
    dial.Band(kAmberDeg, kRedDeg - kAmberDeg, colors.amber);
    dial.Band(kRedDeg, 270 - kRedDeg, colors.red);
    dial.Tick(kRedDeg, kOutwards, colors.red);
    dial.Tick(kAmberDeg, kOutwards, colors.amber);
    dial.Tick(270, kInwards, colors.red);
    dial.Tick(225, kInwards, colors.amber);
    for (double deg : {180, 135, 90, 45}) dial.Tick(deg, kInwards, colors.white);
    dial.Numeral("0", 90, 22);
    dial.Numeral("100", 180, 18);
    dial.Numeral("200", 270, 20);
    if (!shown.oilShown) return;

    const double deg = Interpolate(kDegByCelsius, shown.oilTemperatureC);
    // Here the colour follows from the pointer's own angle, unlike on the oil pressure dial. The
    // limits belong to the lower colour: exactly 220 is still white, and exactly 236.25 still
    // amber.
    const Color pastAmber = deg <= kRedDeg ? colors.amber : colors.red;
    dial.Pointer(deg, deg <= kAmberDeg ? colors.white : pastAmber);
}

void DrawVibrationDial(const Page& page, Side engine) {
    constexpr int kFullScale = 5;
    constexpr double kZeroDeg = 120;
    constexpr double kUnitDeg = 55;
    const Color white = page.colors.white;
    const RoundScale dial{page, {kSmallDialX, 273}, kSmallDialRadius};
    // The scale runs from 120 to 120 + 5 * 55 = 395 degrees, which is past a full turn, at 35.
    dial.Band(kZeroDeg, kFullScale * kUnitDeg, white);
    if (!g_VibrationBlank) {
        // A vibration above 5 keeps the pointer at the end of the scale.
        const double vibration = Clamp<double>(EngineVibration(engine), 0, kFullScale);
        dial.Sector(kZeroDeg, vibration * kUnitDeg, page.colors.grey);
        // The thick arc covers just the part above kHighVibration, from that mark up to the
        // pointer.
        if (vibration > kHighVibration)
            dial.Band(kZeroDeg + kHighVibration * kUnitDeg, (vibration - kHighVibration) * kUnitDeg, {white, 5});
        dial.Pointer(kZeroDeg + vibration * kUnitDeg, white);
    }
    for (int unit = 0; unit <= kFullScale; ++unit) {
        dial.Tick(kZeroDeg + unit * kUnitDeg, kInwards, white);
        // The 2 and the 3, at 230 and 285 degrees, sit one unit nearer the centre than the other
        // numerals.
        dial.Numeral(std::to_string(unit), kZeroDeg + unit * kUnitDeg, IsOneOf(unit, 2, 3) ? 21 : 22);
    }
}

void DrawSmallDials(const Page& page, Side engine, const ShownEngine& shown) {
    const auto column = page.canvas.Place({kSmallDialSpacing * Index(engine), 0});
    DrawOilPressureDial(page, shown);
    DrawOilTemperatureDial(page, shown);
    page.BoxedOilQuantity(engine, {270, 216, 31, 20}, {302, 216}, 16, {303, 219}, 10);
    DrawVibrationDial(page, engine);
}

// The pointer is white again in the upper red band.
Severity HydraulicPointerSeverity(double deg) {
    // On the scale of DrawHydraulicDial, 135 degrees is 2000 psi, so exactly 2000 still gives a
    // warning.
    if (deg <= 135) return Severity::Warning;
    // The amber ranges end at 170 degrees, about 2389 psi, and run from 240 to 270, about 3167 to
    // 3500 psi. These angles must match the bands of DrawHydraulicDial.
    return deg <= 170 || (deg >= 240 && deg <= 270) ? Severity::Caution : Severity::Normal;
}

void DrawHydraulicDial(const Page& page, HydSystem system) {
    // The scale bends at 2000 psi: the lower half takes 90 degrees and the upper half 180. Thus
    // 1000 psi lies at 90 degrees and 3000 at 225.
    constexpr CurvePoint kDegByPsi[] = {{0, 45}, {2000, 135}, {4000, 315}};
    const DisplayPalette& colors = page.colors;
    const RoundScale dial{page, {kSmallDialX, 348}, kSmallDialRadius};
    dial.Band(45, 90, colors.red);
    dial.Band(135, 35, colors.amber);
    dial.Band(170, 70, colors.white);
    dial.Band(240, 30, colors.amber);
    dial.Band(270, 45, colors.red);
    for (int thousands = 0; thousands <= 4; ++thousands) {
        const double deg = Interpolate(kDegByPsi, thousands * 1000);
        // Only 3000 psi falls in the white band, at 225 degrees; the other marks lie in a red band
        // or on its edge.
        dial.Tick(deg, kInwards, thousands == 3 ? colors.white : colors.red);
        dial.Numeral(std::to_string(thousands), deg, 22);
    }
    for (double deg : {135, 270}) dial.Tick(deg, kOutwards, colors.red);
    for (double deg : {170, 240}) dial.Tick(deg, kOutwards, colors.amber);
    if (!HydPressureShown(system)) return;

    const double deg = Interpolate(kDegByPsi, g_HydPressure[system]);
    dial.Pointer(deg, ColorOf(HydraulicPointerSeverity(deg), colors));
}

void DrawHydraulics(const Page& page, HydSystem system) {
    const Color white = page.colors.white;
    // Uses the same column spacing as the engines, so each system's dial stands under a column of
    // small engine dials.
    const auto column = page.canvas.Place({kSmallDialSpacing * Index(system), 0});
    DrawHydraulicDial(page, system);
    page.canvas.Stroke(Rect{270, 387, 31, 20}, white);
    page.Digits(HydQuantityText(system), {302, 387}, {16, white});
    // Written just to the right of the quantity box, which ends at 270 + 31 = 301.
    if (NeedsRefill(system)) page.canvas.Text("RF", {302, 386}, {12, white}, Anchor::TopLeft);
}

// Called when no column offset applies, so each label is written once, in page coordinates, and
// serves both columns.
void DrawLabels(const Page& page) {
    page.SpoolLabel("2", {110, 249});
    page.Label("FF/FU", {113, 317});
    page.Label(UsesPounds() ? "LB X 1000" : "KG X 1000", {113, 329});
    page.Label("OIL P", {kSmallLabelX, 131});
    page.Label("OIL T", {kSmallLabelX, 202});
    page.Label(OilQuantityLabel("OIL Q"), {kSmallLabelX, 235});
    page.Label("VIB", {kSmallLabelX, 298});
    page.Label("A", {313, 318});
    page.Label("B", {353, 318});
    page.Label("HYD P", {kSmallLabelX, 378});
    page.Label("HYD Q %", {kSmallLabelX, 404});
}

} // namespace

void DrawEngineFullFormat(Canvas& canvas, DisplayIndex display) {
    const Page page(canvas, display);
    canvas.Line({4, 336}, {238, 336}, page.colors.cyan);
    canvas.Line({240, 69}, {240, 402}, page.colors.cyan);
    canvas.Line({243, 307}, {422, 307}, page.colors.cyan);
    for (Side engine : kSides) {
        // One reading serves both halves, so the large and small dials of an engine draw from the
        // same values.
        const ShownEngine shown = ShownValuesOf(engine, Scatter::Wide);
        DrawLargeDials(page, engine, shown);
        DrawSmallDials(page, engine, shown);
    }
    for (HydSystem system : kHydSystems) DrawHydraulics(page, system);
    DrawLabels(page);
    DrawEnginePrimary(page);
}
