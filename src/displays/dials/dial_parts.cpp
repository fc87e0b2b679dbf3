/*
 * Holds what the round dials share: placing a dial for its layout and side, finding the screen's
 * edge in its units, and drawing common pointers, flags and arcs.
 */
#include "displays/dials/dial_parts.h"

#include "displays/common/figures.h"

Canvas::Scope PlaceDial(const FlightDisplay& dial, const DialPlaces& places, DialLayout layout) {
    if (layout == DialLayout::Split)
        return dial.canvas.Place({dial.side == Side::Right ? places.firstOfficerShift : 0, 0});
    // The shift is given in unscaled units, so it is scaled too: {4, 63} at 0.7 moves the dial by
    // {2.8, 44.1}.
    return dial.canvas.PlaceScaled(places.completeShift * places.completeScale, places.completeScale);
}

// Undoes the shift of PlaceDial: a dial moved by -180 finds the edge at 180.
double DialScreenLeftX(const FlightDisplay& dial, const DialPlaces& places, DialLayout layout) {
    if (layout == DialLayout::Split) return dial.side == Side::Right ? -places.firstOfficerShift : 0;
    return -places.completeShift.x;
}

void DrawSpearPointer(const FlightDisplay& dial, Point center, double angleDeg, double shaftWidth) {
    const Color white = dial.colors.white;
    dial.canvas.Stroke(Spoke(center, 0, 66, angleDeg), {white, shaftWidth});
    dial.canvas.Fill(DialPolygon(center, angleDeg, {{37, 0}, {40, -6}, {53, -5}, {64, 0}, {53, 5}, {40, 6}}), white);
    dial.canvas.FillAndStroke(Circle(center, 3.5), kBlack, white);
}

void DrawDialFlag(const FlightDisplay& dial, std::string_view text, Point topLeft, double textDrop) {
    DrawBoxedFlag(dial.canvas, text, {{topLeft, {30, 15}}, topLeft + Point{16, 8.5 + textDrop}, 12}, dial.colors.amber);
}

Path ScaleArc(Point center, double radius, double fromDeg, double toDeg) {
    // Arc counts from the right and takes a sweep, so 100 to 440 becomes a start of 10 and a sweep
    // of 340.
    return Arc(center, radius, fromDeg - 90, toDeg - fromDeg);
}
