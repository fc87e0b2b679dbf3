/*
 * Supplies the text and dial pieces that the engine pages share. Page writes on its canvas in the
 * colours of its palette, while RoundScale turns angles and radii about one centre into points and
 * draws them through the page it refers to. DrawN2Dial puts these pieces together into a whole
 * dial.
 */
#include "displays/eicas/page.h"

#include "common/numeric.h"
#include "displays/eicas/shown_values.h"

void Page::SpoolLabel(std::string_view number, Point centreOfN) const {
    Label("N", centreOfN);
    Label(number, centreOfN + Point{8, 4});
}

void Page::FuelFlowLabel(double x, double flowY, double usedY) const {
    if (!FuelUsedShown()) return Label("FF", {x, flowY});
    Label("FUEL", {x, usedY});
    Label("USED", {x, usedY + 10});
}

void Page::InverseDigits(std::string_view text, Point topRight, double size, Rect box, Color fill) const {
    // The fill has to come first, or it would cover the digits.
    canvas.Fill(box, fill);
    Digits(text, topRight, {size, kBlack});
}

// When the quantity is low, the amber fill takes the place of the white outline, and LO goes where
// the caller puts it.
void Page::BoxedOilQuantity(Side engine, Rect box, Point topRight, double size, Point lowAt, double lowSize) const {
    if (OilQuantityLow(engine)) {
        InverseDigits(OilQuantityText(engine), topRight, size, box, colors.amber);
        canvas.Text("LO", lowAt, {lowSize, colors.white}, Anchor::TopLeft);
    } else {
        canvas.Stroke(box, colors.white);
        Digits(OilQuantityText(engine), topRight, {size, colors.white});
    }
}

void RoundScale::Band(double fromDeg, double sweepDeg, Pen pen) const {
    page.canvas.Stroke(Arc(centre, radius, fromDeg, sweepDeg), pen);
}

void RoundScale::Tick(double deg, double length, Color color) const {
    page.canvas.Line(ArcPoint(centre, radius, deg), ArcPoint(centre, radius + length, deg), color);
}

// The radius is measured from the centre, unlike the length of a tick, which is measured from the
// scale.
void RoundScale::Numeral(std::string_view text, double deg, double atRadius) const {
    page.canvas.Text(text, ArcPoint(centre, atRadius, deg), {10, page.colors.white});
}

void RoundScale::Sector(double fromDeg, double sweepDeg, Color color) const {
    // One unit short of the radius, which keeps the fill inside the scale's line.
    page.canvas.Fill(Pie(centre, radius - 1, fromDeg, sweepDeg), color);
}

void RoundScale::Pointer(double deg, Pen pen, double beyondScale) const {
    page.canvas.Line(ArcPoint(centre, radius + beyondScale, deg), centre, pen);
}

void DrawN2Dial(const RoundScale& dial, double n2, double redLineLength) {
    constexpr double kFullScalePercent = 110;
    constexpr double kFullScaleDeg = 210;
    const DisplayPalette& colors = dial.page.colors;
    // An N2 of 55 gives 0.5 * 210 = 105 degrees; above 110 the pointer stays on the red line.
    const double deg = Clamp(n2 / kFullScalePercent, 0.0, 1.0) * kFullScaleDeg;
    dial.Band(0, kFullScaleDeg, colors.white);
    dial.Tick(kFullScaleDeg, redLineLength, colors.red);
    // Filled before the pointer is drawn, which lies along the sector's edge and would be partly
    // covered.
    dial.Sector(0, deg, colors.grey);
    dial.Pointer(deg, colors.white);
}
