/*
 * Paints the systems page: hydraulics at the top, then the flight controls and the brake
 * temperatures where the options include them. The control surfaces share two helpers, one for an
 * upright scale and one for a pointer, and turn each deflection into a fraction of its full travel
 * before placing the pointer. Since y grows downwards, an upward deflection is subtracted from the
 * neutral height. The code only reads the aircraft state, apart from drawing on the canvas.
 */
#include <array>
#include <cmath>
#include <initializer_list>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/eicas/page.h"
#include "displays/eicas/pages.h"
#include "displays/eicas/shown_values.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/wheel_brakes.h"
#include "state/vc/exterior.h"

namespace {

// The scales of the control surfaces.
constexpr double kMiddleX = 212;
constexpr double kTopY = 222;
constexpr double kNeutralY = 263;
// The distance from neutral to the top of the scale, 263 - 222, so a fraction of 1 puts the
// pointer on the top tick.
constexpr double kPointerTravel = 41;
constexpr double kLimitedRudderTravel = 20;
constexpr double kFullAileronDeg = 20;
constexpr double kFullElevatorUpDeg = 22.5;
constexpr double kFullElevatorDownDeg = 19.5;

// From the wing tip inwards.
using SpoilerLimitsDeg = std::array<double, 6>;
// The limits serve as divisors, so none may be zero.
constexpr SpoilerLimitsDeg kSpoilerLimits{60, 33, 33, 38, 38, 52};
constexpr SpoilerLimitsDeg kShortFieldSpoilerLimits{60, 60, 60, 60, 60, 52};

constexpr double kWarmBrake = 2.5;
constexpr double kHotBrake = 4.9;

void DrawHydraulics(const Page& page) {
    Canvas& canvas = page.canvas;
    const DisplayPalette& colors = page.colors;
    // The outline is left open between x 170 and 250 at the top, where the heading stands.
    canvas.Stroke(Polyline({{170, 11},
                            {113, 11},
                            {111, 13},
                            {111, 78},
                            {113, 80},
                            {307, 80},
                            {309, 78},
                            {309, 13},
                            {307, 11},
                            {250, 11}}),
                  colors.cyan);
    page.Label("HYDRAULIC", {210, 11});
    canvas.Text("QTY %", {116, 36}, {12, colors.cyan}, Anchor::TopLeft);
    canvas.Text("PRESS", {116, 56}, {12, colors.cyan}, Anchor::TopLeft);
    for (HydSystem system : kHydSystems) {
        const double x = system == HydSystem::A ? 191 : 265;
        page.Label(system == HydSystem::A ? "A" : "B", {x, 26});
        canvas.Text(HydQuantityText(system), {x, 42}, {14, colors.white});
        if (NeedsRefill(system)) canvas.Text("RF", {x + 10, 38}, {12, colors.white}, Anchor::TopLeft);
        // Only the pressure is blanked; the quantity stays when its source is lost.
        if (HydPressureShown(system)) canvas.Text(Format("%.0f", g_HydPressure[system]), {x, 62}, {14, colors.white});
    }
}

// It runs from the top to its last tick.
void DrawUprightScale(const Page& page, double x, std::initializer_list<double> tickYs) {
    // The last tick ends the line, so the list must not be empty and must run downwards.
    page.canvas.Line({x, kTopY}, {x, *std::rbegin(tickYs)}, page.colors.white);
    for (double y : tickYs) page.canvas.Line({x - 2, y}, {x + 2, y}, page.colors.white);
}

// `away` is the direction from the scale to the pointer's base.
void DrawPointer(const Page& page, Point onScale, Point away) {
    const Point base = onScale + away * 10;
    // Swapping x and y gives a perpendicular only along an axis: {1, 0} becomes {0, 3} and {0, 1}
    // becomes {3, 0}. A slanting direction would give a misshapen pointer.
    const Point across = Point{away.y, away.x} * 3;
    page.canvas.Fill(Polygon({onScale + away, base - across, base + across}), page.colors.white);
}

double SpoilerFraction(Side wing) {
    // Each panel is measured against its own limit, so that panels with different travels weigh
    // the same.
    const SpoilerLimitsDeg& limits = g_Options.shortFieldPerformance ? kShortFieldSpoilerLimits : kSpoilerLimits;
    const auto& panels = g_SpoilerPanelDeflection;
    double sum = 0;
    // The deflections run from the left wing tip to the right one, so the right wing is read from
    // the back. With the outermost panel at 30 of 60 degrees and the rest down, the result is 0.5
    // / 6, or about 0.08.
    for (std::size_t fromTip = 0; fromTip < limits.size(); ++fromTip)
        sum += (wing == Side::Left ? panels[fromTip] : panels.rbegin()[fromTip]) / limits[fromTip];
    return sum / limits.size();
}

void DrawWingSurfaces(const Page& page, Side wing) {
    // Its x is both the mirror for positions and the sign for roll: the left aileron scale lies at
    // 212 - 154 = 58 and the right one at 366.
    const Point outboard{wing == Side::Left ? -1 : 1, 0};

    const double aileronX = kMiddleX + 154 * outboard.x;
    // The mean of the current deflection and the token's previous value, in degrees.
    const double rollRightDeg = Degrees((AileronRad() + Sim(Token::Aileron).previous) / 2);
    DrawUprightScale(page, aileronX, {kTopY, kNeutralY, 304});
    // The ailerons move oppositely. Ten degrees to the right is half of full travel, 20.5: the
    // left pointer drops to 283.5 and the right one rises to 242.5.
    DrawPointer(page, {aileronX, kNeutralY - outboard.x * rollRightDeg / kFullAileronDeg * kPointerTravel}, outboard);
    page.Label("AIL", {aileronX, 317});

    const double spoilerX = kMiddleX + 103 * outboard.x;
    DrawUprightScale(page, spoilerX, {kTopY, kNeutralY});
    DrawPointer(page, {spoilerX, kNeutralY - SpoilerFraction(wing) * kPointerTravel}, outboard);
    page.Label("FLT", {spoilerX, 276});
    page.Label("SPLR", {spoilerX, 286});
}

void DrawElevator(const Page& page) {
    const double upDeg = Degrees(ElevatorRad());
    // Up and down have different full travels, so the sign picks the divisor. Down 9.75 degrees is
    // -9.75 / 19.5 = -0.5, which puts the pointers at 283.5. The clamp keeps them on the scale.
    const double fraction = ClampMagnitude(upDeg / (upDeg >= 0 ? kFullElevatorUpDeg : kFullElevatorDownDeg), 1.0);
    DrawUprightScale(page, kMiddleX, {kTopY, kNeutralY, 305});
    // Two pointers face each other across the one scale.
    for (int away : {-1, 1}) DrawPointer(page, {kMiddleX, kNeutralY - fraction * kPointerTravel}, {away, 0});
    page.Label("ELEV", {kMiddleX, 317});
}

void DrawRudder(const Page& page) {
    constexpr double kY = 366;
    page.canvas.Line({kMiddleX - kPointerTravel, kY}, {kMiddleX + kPointerTravel, kY}, page.colors.white);
    for (double x : {kMiddleX - kPointerTravel, kMiddleX, kMiddleX + kPointerTravel})
        page.canvas.Line({x, kY - 2}, {x, kY + 2}, page.colors.white);

    double travel = Degrees(RudderRad()) / kFullRudderDeg * kPointerTravel;
    // While limited, the pointer stops 20 from the middle, a little under half of the scale,
    // whatever the rudder does beyond that.
    if (g_RudderIndicationLimited) travel = ClampMagnitude(travel, kLimitedRudderTravel);
    DrawPointer(page, {kMiddleX + travel, kY}, {0, 1});
    page.Label("RUDDER", {kMiddleX, 385});
}

// The bar and the digits stand on the given side of the wheel.
void DrawBrake(const Page& page, double wheelX, Side side, double temperature) {
    Canvas& canvas = page.canvas;
    // Moves x = 0 to the left edge of the wheel for the rest of this function; heights stay those
    // of the page.
    const auto wheel = canvas.Place({wheelX, 0});
    canvas.Stroke(Polygon({{3, 127}, {20, 127}, {23, 131}, {23, 165}, {20, 169}, {3, 169}, {0, 165}, {0, 131}}),
                  page.colors.white);

    const bool left = side == Side::Left;
    const Color color = temperature >= kHotBrake ? page.colors.amber : page.colors.white;
    // Either way the bar touches the wheel, which is 23 wide: it covers -6 to 0 on the left or 23
    // to 29 on the right.
    const Rect bar{left ? -6 : 23, 136, 6, 25};
    // The bar is an outline below 2.5, filled white from 2.5, and filled amber from 4.9.
    if (temperature < kWarmBrake) {
        canvas.Stroke(bar, color);
    } else {
        canvas.Fill(bar, color);
    }
    // Dropping the sign keeps a reading such as -0.04 from showing as -0.0.
    canvas.Text(Format("%.1f", std::abs(temperature)), {left ? -10 : 33, 140}, {14, color},
                left ? Anchor::TopRight : Anchor::TopLeft);
}

void DrawBrakeTemperatures(const Page& page) {
    constexpr double kHeadingY = 112;
    page.canvas.Line({131, kHeadingY}, {173, kHeadingY}, page.colors.cyan);
    page.canvas.Line({248, kHeadingY}, {290, kHeadingY}, page.colors.cyan);
    page.Label("L", {125, kHeadingY});
    page.Label("R", {296, kHeadingY});
    page.Label("BRAKE TEMP", {211, kHeadingY});
    for (Side gear : kSides) {
        const double x = gear == Side::Left ? 93 : 273;
        // The axle, which fills the gap of 10 between the two wheels of a gear.
        page.canvas.Line({x + 23, 148}, {x + 33, 148}, page.colors.white);
        for (Side wheel : kSides) DrawBrake(page, x + 33 * Index(wheel), wheel, g_BrakeTemperature[gear][Index(wheel)]);
    }
}

} // namespace

void DrawSystemsPage(Canvas& canvas, DisplayIndex display) {
    const Page page(canvas, display);
    DrawHydraulics(page);
    if (g_Options.flightControlDisplay) {
        for (Side wing : kSides) DrawWingSurfaces(page, wing);
        DrawElevator(page);
        DrawRudder(page);
    }
    if (g_Options.brakeTemperatureMonitor) DrawBrakeTemperatures(page);
}
