/*
 * Paints the secondary engine page: N2, fuel flow, oil and vibration, with one column for each
 * engine and the shared labels between them. DrawEngineSecondaryPage takes one set of shown values
 * for an engine and hands it to the N2, fuel and oil parts, so digits, pointers and colours agree;
 * vibration is read separately. The two columns are not exact mirror images, so their positions
 * come from a table, and a sign turns pointers and ticks towards the middle. Scales and boxes are
 * drawn even when their values are not shown.
 */
#include "common/interpolation.h"
#include "common/text.h"
#include "displays/eicas/page.h"
#include "displays/eicas/pages.h"
#include "displays/eicas/shown_values.h"
#include "state/sim/engines.h"
#include "state/systems/engine_indication.h"
#include "state/systems/equipment/engines.h"

namespace {

constexpr double kLabelX = 209;
constexpr double kReadoutSize = 20;

struct Column {
    double n2X;
    double fuelBoxX;
    double scaleX;
    double inwards; // the sense of x in which the labels lie
    double oilBoxX;
    double quantityBoxX;
    double vibrationBoxX;
};

// The left engine comes first. Its scale at 170 has the labels at 209 to its right, hence the
// sense 1; the right one at 247 has them to its left.
constexpr PerSide<Column> kColumns{{{146, 102, 170, 1, 127, 137, 127}, {272, 254, 247, -1, 254, 254, 253}}};

// An upright scale that ends in an amber band and a red line.
struct OilScale {
    // The end away from the red line: the top for pressure, where low is bad, and the bottom for
    // temperature, where high is bad.
    double farY;
    double amberY;
    double redY;
    double boxY;
    // Pairs of a value and its y, in rising order of value. The limits must map to amberY and
    // redY, or the pointer would disagree with the bands.
    CurvePoint pointerY[3];
};

constexpr OilScale kOilPressureScale{
    163, 211, 218, 181, {{kOilPressureRedPsi, 218}, {kOilPressureAmberPsi, 211}, {100, 164}}};
constexpr OilScale kOilTemperatureScale{
    290, 242, 235, 253, {{0, 290}, {kOilTemperatureAmberC, 242}, {kOilTemperatureRedC, 235}}};

Rect ScaleBox(double x, double y) { return {x, y, 38, 21}; }
Point DigitsCorner(Rect box) { return {box.Right() + 2, box.y - 1}; }

void DrawPointer(const Page& page, const Column& column, double y, Color color) {
    // The tip is 1 from the scale and the base 14, so on the left engine the pointer spans x 171
    // to 184 and on the right 246 to 233.
    const double baseX = column.scaleX + 14 * column.inwards;
    page.canvas.Fill(Polygon({{column.scaleX + column.inwards, y}, {baseX, y - 5}, {baseX, y + 5}}), color);
}

void DrawN2AndFuelFlow(const Page& page, Side engine, const ShownEngine& shown) {
    const Column& column = kColumns[engine];
    const Color white = page.colors.white;
    page.canvas.Stroke(Rect{column.n2X, 31, 61, 25}, white);
    page.Digits(Format("%.1f", shown.n2), {column.n2X + 64, 31}, {22, white});
    DrawN2Dial({page, {column.n2X, 59}, 43}, shown.n2, 10);
    if (NeedsCrossbleedStart(engine)) page.canvas.Text("X-BLD", {column.n2X + 31, 23}, {14, page.colors.magenta});

    page.canvas.Stroke(Rect{column.fuelBoxX, 122, 63, 25}, white);
    // The box stays empty until the fuel reading is available.
    if (shown.egtAndFuelShown) page.Digits(Format("%.2f", shown.fuel), {column.fuelBoxX + 65, 122}, {22, white});
}

void DrawOilScale(const Page& page, const Column& column, const OilScale& scale, double value, Severity severity,
                  bool shown) {
    Canvas& canvas = page.canvas;
    const double x = column.scaleX;
    // The white part stops one short of the amber, from whichever side it comes: at 210 for
    // pressure, going down, and at 243 for temperature, going up.
    const double whiteEndY = scale.amberY + (scale.farY < scale.amberY ? -1 : 1);
    canvas.Line({x, scale.farY}, {x, whiteEndY}, page.colors.white);
    canvas.Line({x, scale.amberY}, {x, scale.redY}, page.colors.amber);
    canvas.Line({x - 5 * column.inwards, scale.redY}, {x + 7 * column.inwards, scale.redY}, page.colors.red);
    canvas.Line({x, scale.amberY}, {x + 5 * column.inwards, scale.amberY}, page.colors.amber);

    const Color color = ColorOf(severity, page.colors);
    const Rect box = ScaleBox(column.oilBoxX, scale.boxY);
    canvas.Stroke(box, color);
    // Without a reading the scale and an empty box remain, the box still in the colour of the
    // severity.
    if (!shown) return;
    DrawPointer(page, column, Interpolate(scale.pointerY, value), color);
    page.Digits(Format("%.0f", value), DigitsCorner(box), {kReadoutSize, color});
}

void DrawOil(const Page& page, Side engine, const ShownEngine& shown) {
    const Column& column = kColumns[engine];
    DrawOilScale(page, column, kOilPressureScale, shown.oilPressurePsi, shown.oilPressure, shown.oilShown);
    DrawOilScale(page, column, kOilTemperatureScale, shown.oilTemperatureC, shown.oilTemperature, shown.oilShown);
    const Rect box{column.quantityBoxX, 307, 28, 21};
    page.BoxedOilQuantity(engine, box, DigitsCorner(box), kReadoutSize, {box.x + 26, 314}, 14);
}

void DrawVibration(const Page& page, Side engine) {
    const Column& column = kColumns[engine];
    const Color white = page.colors.white;
    // One unit of vibration is 11.4 in height, and y grows downwards: 2.5 gives 400 - 28.5 =
    // 371.5.
    const auto heightOf = [](double vibration) { return LineThrough({0, 400}, {5, 343}, vibration); };
    const double highY = heightOf(kHighVibration);
    page.canvas.Line({column.scaleX, 344}, {column.scaleX, 400}, white);
    page.canvas.Line({column.scaleX, highY}, {column.scaleX + 5, highY}, page.colors.amber);

    const Rect box = ScaleBox(column.vibrationBoxX, 362);
    // A blanked reading leaves a white box with neither pointer nor digits.
    if (g_VibrationBlank) return page.canvas.Stroke(box, white);

    const double vibration = EngineVibration(engine);
    const std::string digits = Format("%.1f", vibration);
    DrawPointer(page, column, heightOf(vibration), white);
    // A value exactly at the limit still reads normally. The comparison uses the full value, not
    // the rounded digits. InverseDigits is given the box itself, so this branch does not stroke
    // it.
    if (vibration > kHighVibration) return page.InverseDigits(digits, DigitsCorner(box), kReadoutSize, box, white);
    page.Digits(digits, DigitsCorner(box), {kReadoutSize, white});
    page.canvas.Stroke(box, white);
}

} // namespace

void DrawEngineSecondaryPage(Canvas& canvas, DisplayIndex display) {
    const Page page(canvas, display);
    for (Side engine : kSides) {
        const ShownEngine shown = ShownValuesOf(engine, Scatter::Narrow);
        DrawN2AndFuelFlow(page, engine, shown);
        DrawOil(page, engine, shown);
        DrawVibration(page, engine);
    }
    page.SpoolLabel("2", {205, 100});
    page.FuelFlowLabel(kLabelX, 137, 130);
    page.Label("OIL", {kLabelX, 187});
    page.Label("PRESS", {kLabelX, 199});
    page.Label("OIL", {kLabelX, 261});
    page.Label("TEMP", {kLabelX, 273});
    page.Label(OilQuantityLabel("OIL QTY"), {kLabelX, 321});
    page.Label("VIB", {kLabelX, 376});
}
