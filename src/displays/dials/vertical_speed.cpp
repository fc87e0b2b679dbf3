/*
 * Draws the vertical speed dial with its scale, pointer, red and green advisory bands and the TCAS
 * flag. Everything on the scale goes through VerticalSpeedDialAngle, so marks, pointer and bands
 * agree on where a speed lies. The bands come after the pointer and are drawn even when the
 * vertical speed is invalid.
 */
#include <utility>

#include "common/interpolation.h"
#include "displays/common/figures.h"
#include "displays/dials/dial_parts.h"
#include "state/sim/link.h"
#include "state/systems/equipment/warning_computers.h"

namespace {

constexpr DialPlaces kPlaces{.firstOfficerShift = 267, .completeShift = {430, 118}, .completeScale = 0.7};
constexpr Point kCenter{84, 325};
constexpr double kRadius = 71;

// Level flight points left, with climbs above it and descents below.
constexpr double kLevelDeg = 270;
constexpr double kFullScaleFpm = 6000;
// Speeds must rise from point to point. The scale is widest near level: the first 1000 fpm take 60
// degrees, and the last 2000 take only 20.
constexpr CurvePoint kDegreesFromLevel[] = {
    {0, 0}, {1000, 60}, {1500, 83}, {2000, 110}, {3000, 132}, {4000, 150}, {kFullScaleFpm, 170},
};

// Magnitudes only; DrawScale draws each mark once for climb and once for descent.
constexpr int kLongMarksFpm[] = {500, 1000, 2000, 3000, 4000, 5000, 6000};
constexpr int kShortMarksFpm[] = {100, 200, 300, 400, 600, 700, 800, 900, 1500, 2500, 3500, 4500, 5500};
constexpr std::pair<int, const char*> kLabels[] = {{500, ".5"}, {1000, "1"}, {2000, "2"}, {4000, "4"}};

constexpr double kGreenBandFpm = 500;

// From straight up. A climb counts on past 360, so that the angle rises all along the scale.
double VerticalSpeedDialAngle(double fpm) {
    // The curve holds magnitudes, so a descent is negated first. A climb of 2000 gives 270 + 110 =
    // 380, and a descent of 2000 gives 270 - 110 = 160.
    return fpm < 0 ? kLevelDeg - Interpolate(kDegreesFromLevel, -fpm) : kLevelDeg + Interpolate(kDegreesFromLevel, fpm);
}

// The speeds may come in either order, since a falling pair only gives a negative sweep over the
// same stretch.
Path BandBetween(double radius, double fromFpm, double toFpm) {
    return ScaleArc(kCenter, radius, VerticalSpeedDialAngle(fromFpm), VerticalSpeedDialAngle(toFpm));
}

void DrawScale(const FlightDisplay& dial) {
    Canvas& canvas = dial.canvas;
    const Font font{12, dial.colors.white};
    Path scale = BandBetween(kRadius, -kFullScaleFpm, kFullScaleFpm);
    // The level mark is broken between radius 50 and 61 to leave room for the 0.
    scale.Add(Spoke(kCenter, 0, 50, kLevelDeg)).Add(Spoke(kCenter, 61, kRadius, kLevelDeg));
    for (int sense : {-1, 1}) {
        const auto angleOf = [sense](int fpm) { return VerticalSpeedDialAngle(sense * fpm); };
        for (int fpm : kLongMarksFpm) scale.Add(Spoke(kCenter, 61, kRadius, angleOf(fpm)));
        for (int fpm : kShortMarksFpm) scale.Add(Spoke(kCenter, 61, 67, angleOf(fpm)));
        for (const auto& [fpm, label] : kLabels) canvas.Text(label, PolarPoint(kCenter, 53, angleOf(fpm)), font);
    }
    canvas.Stroke(std::move(scale), font.color);
    canvas.Text("0", {30, 326}, font);
    // One label serves both ends of the scale, which stop at 100 and 440 degrees, 10 degrees to
    // either side of the right.
    canvas.Text("6", {152, 326}, font);
}

void DrawPointer(const FlightDisplay& dial) {
    // The flag takes the pointer's place, and the scale stays.
    if (!dial.inertial.VerticalSpeedValid()) return DrawDialFlag(dial, "VSI", {127, 387}, ByFont(1, 0));
    const auto turned = dial.canvas.Place(kCenter, VerticalSpeedDialAngle(dial.inertial.verticalSpeedFpm));
    dial.canvas.Fill(Polygon({{-4, 0}, {-4, -54}, {0, -62}, {4, -54}, {4, 0}}), dial.colors.white);
    // Drawn after the pointer to cover its base.
    dial.canvas.FillAndStroke(Circle({}, 5), kBlack, dial.colors.white);
}

// Red from the limit to the end of the scale that it forbids, and green for a stretch on its other side.
void DrawAdvisoryBands(const FlightDisplay& dial, double limitFpm, int forbiddenSense) {
    constexpr double kBandRadius = 69;
    // For an upper limit of 1500 the sense is 1: red runs from 6000 down to 1500 and green from
    // 1000 to 1500. For a lower limit of -1500 it is -1, with red from -6000 and green from -1000.
    dial.canvas.Stroke(BandBetween(kBandRadius, forbiddenSense * kFullScaleFpm, limitFpm), {dial.colors.red, 5});
    dial.canvas.Stroke(BandBetween(kBandRadius, limitFpm - forbiddenSense * kGreenBandFpm, limitFpm),
                       {dial.colors.green, 5});
}

void DrawTcasFlag(const FlightDisplay& dial) {
    // All three conditions must hold to keep the flag away.
    if (dial.inertial.state == IrsState::Nav && !g_TcasInoperative && g_FsuipcTraffic) return;
    DrawTextColumn(dial.canvas, {"TCAS", "FAIL"}, {23, ByFont(395, 394)}, 9.5, {12, dial.colors.amber});
}

} // namespace

void DrawVerticalSpeedDial(Canvas& canvas, DisplayIndex display, DialLayout layout) {
    const FlightDisplay dial(canvas, display);
    const auto placed = PlaceDial(dial, kPlaces, layout);
    DrawScale(dial);
    DrawPointer(dial);
    // Either limit may be missing, and with both present each gets its own pair of bands.
    const auto [lowest, highest] = ReadAdvisoryLimits();
    if (highest) DrawAdvisoryBands(dial, *highest, 1);
    if (lowest) DrawAdvisoryBands(dial, *lowest, -1);
    if (layout == DialLayout::Complete) DrawTcasFlag(dial);
}
