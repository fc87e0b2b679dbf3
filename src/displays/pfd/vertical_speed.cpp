/*
 * Draws the vertical speed indication of the PFD: a scale with a needle, the selected speed, red
 * bands for advisory limits, and a figure above or below it all. One curve turns feet per minute
 * into a height on the screen, and the needle, the selected speed and the bands all go through it.
 * Without a valid speed, or with both powers of the unit lost, a flag replaces the whole
 * indication.
 */
#include <cmath>
#include <optional>
#include <string>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "displays/common/figures.h"
#include "displays/pfd/areas.h"
#include "state/autoflight/mcp.h"
#include "state/systems/equipment/air_data.h"

namespace {

constexpr double kFullScaleFpm = 6000;
// The scale is stretched around zero: the first 1000 fpm of climb take 42 units, those from 2000
// to 6000 only 22. Zero falls halfway between 246 and 162, at 204, level with the needle's pivot.
// The marks in DrawScale are fixed numbers that follow this curve, such as 183 for 500 fpm, so
// both have to change together.
constexpr CurvePoint kScaleY[] = {{-6000, 298}, {-2000, 276}, {-1000, 246}, {1000, 162}, {2000, 132}, {6000, 110}};
constexpr double kTopY = 107;
constexpr double kBottomY = 301;
constexpr Point kNeedlePivot{426, 204};

constexpr int kReadoutStepFpm = 50;
constexpr int kReadoutAboveFpm = 400;
constexpr double kFastestReadDescentFpm = -8000;

double YOf(double fpm) { return Interpolate(kScaleY, fpm); }

// An absent value counts as off the scale, so a limit may be dereferenced once this is true.
bool IsOnScale(std::optional<double> fpm) { return fpm && std::abs(*fpm) <= kFullScaleFpm; }

void DrawScale(const FlightDisplay& pfd) {
    Canvas& canvas = pfd.canvas;
    const Color white = pfd.colors.white;
    canvas.Line({392, 204}, {400, 204}, white);
    for (int y : {147, 183, 225, 261}) canvas.Line({392, y}, {395, y}, white);
    for (int y : {110, 121, 132, 162, 246, 276, 287, 298}) canvas.Line({390, y}, {395, y}, white);
    for (const auto& [label, y] : {std::pair{"6", 112}, {"2", 134}, {"1", 164}, {"1", 246}, {"2", 276}, {"6", 298}}) {
        canvas.Text(label, {388, y}, {10, white});
    }
}

// The needle is red where a resolution advisory forbids it to be.
void DrawIndicator(const FlightDisplay& pfd) {
    Canvas& canvas = pfd.canvas;
    const Path outline = Polygon({{383, kTopY},
                                  {398, kTopY},
                                  {413, 151},
                                  {413, 257},
                                  {398, kBottomY},
                                  {383, kBottomY},
                                  {383, 240},
                                  {392, 231},
                                  {392, 177},
                                  {383, 168}});
    const auto clip = canvas.ClipTo(outline);
    canvas.Fill(outline, pfd.colors.darkGrey);
    DrawScale(pfd);

    const double fpm = ClampMagnitude(pfd.inertial.verticalSpeedFpm, kFullScaleFpm);
    const auto [lowest, highest] = ReadAdvisoryLimits();
    const bool forbidden = (highest && fpm > *highest) || (lowest && fpm < *lowest);
    // The pivot at x 426 lies outside the outline, which ends at 413, so the clip cuts the needle
    // off at the right edge.
    canvas.Line({392, YOf(fpm)}, kNeedlePivot, {forbidden ? pfd.colors.red : pfd.colors.white, 2});

    if (g_McpVsWindowOpen && IsOnScale(g_McpVerticalSpeed)) {
        canvas.Line({392, YOf(g_McpVerticalSpeed)}, {397, YOf(g_McpVerticalSpeed)}, {pfd.colors.magenta, 2});
    }
    // A highest permitted speed of 1000 fpm reddens the scale from its top down to y 162. The
    // lowest one does the same from the bottom up.
    if (IsOnScale(highest)) canvas.Line({394, kTopY}, {394, YOf(*highest)}, {pfd.colors.red, 3});
    if (IsOnScale(lowest)) canvas.Line({394, kBottomY}, {394, YOf(*lowest)}, {pfd.colors.red, 3});
}

// Beyond its limits the readout rests one step past them.
void DrawReadout(const FlightDisplay& pfd) {
    const double fpm = pfd.inertial.verticalSpeedFpm;
    int shownFpm =
        ToInt(std::abs(Clamp(fpm, kFastestReadDescentFpm, kFullScaleFpm)) / kReadoutStepFpm) * kReadoutStepFpm;
    // Rounds to the nearer step: 430 fpm becomes 450, while 420 becomes 400 and is then too low to
    // be shown. A climb of 7000 is held at 6000, lies far more than half a step above that, and
    // reads 6050.
    if (std::abs(fpm) - shownFpm > kReadoutStepFpm / 2) shownFpm += kReadoutStepFpm;
    if (shownFpm <= kReadoutAboveFpm) return;
    pfd.canvas.Text(std::to_string(shownFpm), {396, fpm > 0 ? 92 : 320}, {12, pfd.colors.white});
}

} // namespace

void DrawPfdVerticalSpeed(const FlightDisplay& pfd) {
    if (!pfd.inertial.VerticalSpeedValid() || AdiruBothPowersLost(pfd.inertial.unit)) {
        const FlagPlace place{{393.5, 175, 17, 57}, {402.5, ByFont(184.5, 183.5)}, 14, 13};
        return DrawBoxedFlag(pfd.canvas, "VERT", place, pfd.colors.amber);
    }
    DrawIndicator(pfd);
    DrawReadout(pfd);
}
