/*
 * Draws the round airspeed dial: scale, pointer, digital readout, Mach window, limit arcs and
 * bugs, or the flags when the airspeed or the EFIS panel has failed. AirspeedDialAngle is the one
 * place where knots become degrees, and the marks, pointer, arcs and bugs all go through it, so
 * they stay in line with each other. Coordinates are written for one position, and PlaceDial must
 * come before any drawing to fit them to the layout.
 */
#include "displays/dials/airspeed.h"

#include <algorithm>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/digit_drums.h"
#include "displays/common/speed_bugs.h"
#include "displays/dials/dial_parts.h"
#include "state/core/pfd_alerts.h"
#include "state/perf/approach.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr DialPlaces kPlaces{.firstOfficerShift = 263, .completeShift = {2, 27}, .completeScale = 0.75};
constexpr Point kCenter = kAirspeedDialCenter;

constexpr int kLowestKt = 60;
constexpr int kFineScaleEndKt = 250;
constexpr int kHighestKt = 450;
// Speed and angle pairs, joined by straight lines. Up to 250 kt a knot takes about 1.29 degrees,
// then about 0.51, and above 300 kt 0.45. So 155 kt stands at about 122 degrees.
constexpr CurvePoint kScaleDeg[] = {{kLowestKt, 0}, {kFineScaleEndKt, 244.2857}, {300, 270}, {kHighestKt, 337.5}};

constexpr Rect kReadout{62, 151, 39, 25};
constexpr SpeedDrums kDrums{.hundredsX = 62, .tensX = 74, .unitsX = 86, .top = 153, .textSize = 18};

Path Face() { return Circle(kCenter, kAirspeedDialRadius); }

void DrawScaleAndPointer(const FlightDisplay& dial) {
    Canvas& canvas = dial.canvas;
    const auto clip = canvas.ClipTo(Face());
    Path marks;
    // Marks come every 5 kt up to 250 and every 10 from there. The step is chosen from the current
    // mark, so 250 must fall exactly on a step for the coarse part to stay on round tens.
    for (int speedKt = kLowestKt; speedKt <= kHighestKt; speedKt += speedKt < kFineScaleEndKt ? 5 : 10) {
        const bool fine = speedKt < kFineScaleEndKt;
        const double angleDeg = AirspeedDialAngle(speedKt);
        marks.Add(Spoke(kCenter, 66, speedKt % (fine ? 10 : 50) == 0 ? kAirspeedDialRadius : 71, angleDeg));
        // Numbers stand at 60, 80 and so on to 240, then at 250, 300 and every further 50.
        if (speedKt % (fine ? 20 : 50) != 0) continue;
        const Point at = PolarPoint(kCenter, 55, angleDeg) + Point{0, speedKt == 300 ? 0 : 1};
        canvas.Text(std::to_string(speedKt), at, {10, dial.colors.white});
    }
    canvas.Stroke(std::move(marks), dial.colors.white);
    DrawSpearPointer(dial, kCenter, AirspeedDialAngle(dial.air.airspeedKt), 2);
}

void DrawReadout(const FlightDisplay& dial) {
    dial.canvas.Stroke(kReadout, dial.colors.white);
    const auto clip = dial.canvas.ClipTo(kReadout);
    // The drums stop at 45 kt, so at 30 kt they still read 45, while the pointer is given the real
    // speed.
    DrawSpeedDrums(dial.canvas, kDrums, std::max(kLowestShownSpeedKt, dial.air.airspeedKt), dial.colors.white);
}

void DrawMachWindow(const FlightDisplay& dial) {
    if (!g_MachWindowShown) return;
    // In the dark phase of the flashing there is no outline, but the Mach number stays.
    if (const auto outline = SpeedReadoutOutline(dial, Pen::kOrdinaryWidth)) {
        dial.canvas.Stroke(Rect{68, 121, 28, 15}, *outline);
    }
    // Capped at 99 so that the text keeps two digits: Mach 0.784 reads .78.
    dial.canvas.Text(Format(".%.0f", std::min(99.0, 100 * Mach())), {82, ByFont(130, 129)}, {14, dial.colors.white});
}

bool LandingFlapsSet() {
    // Full travel counts as landing flaps whatever VREF was chosen; flaps 15 or 30 count when VREF
    // was selected for that same setting.
    const int travel = ToInt(FlapTravel(Side::Right));
    return travel == kFullTravel || (travel == kFlaps15Travel && g_VrefFlaps == 15) ||
           (travel == kFlaps30Travel && g_VrefFlaps == 30);
}

void DrawLimitArcs(const FlightDisplay& dial) {
    const auto draw = [&](double fromKt, double toKt, const Pen& pen) {
        dial.canvas.Stroke(ScaleArc(kCenter, 74, AirspeedDialAngle(fromKt), AirspeedDialAngle(toKt)), pen);
    };
    const Pen red{dial.colors.red, 3};
    const Pen amber{dial.colors.amber, 3};
    if (g_MaxOperatingSpeed != kNoSpeedLimit) {
        draw(kHighestKt, g_MaxOperatingSpeed, {dial.colors.white, 3});
        // The red dashes go over the white arc just drawn, which gives the red and white band. The
        // other order would hide them.
        draw(kHighestKt, g_MaxOperatingSpeed, red.DashedInWidths({2, 2}));
        // The amber arc joins on below the red and white band, and is left out once landing flaps
        // are set.
        if (g_MaxManeuverSpeed != kNoSpeedLimit && !LandingFlapsSet()) {
            draw(g_MaxManeuverSpeed, g_MaxOperatingSpeed, amber);
        }
    }
    if (StickShakerBarShown()) draw(kLowestKt, g_StickShakerSpeed, red);
    if (MinManeuverBarShown()) draw(g_StickShakerSpeed, g_MinManeuverSpeed, amber);
}

void DrawIndications(const FlightDisplay& dial) {
    DrawScaleAndPointer(dial);
    DrawDialSelectedSpeed(dial);
    DrawReadout(dial);
    DrawMachWindow(dial);
    DrawLimitArcs(dial);
    DrawDialSpeedBugs(dial);
}

void DrawFlags(const FlightDisplay& dial) {
    FlagDialVSpeedsWithoutFmc(dial);
    DrawBoxedFlag(dial.canvas, "SPD", {kReadout, {82, ByFont(166, 165)}, 12}, dial.colors.amber);
    DrawDialSelectedSpeedFlag(dial);
}

} // namespace

double AirspeedDialAngle(double speedKt) { return Interpolate(kScaleDeg, speedKt); }

void DrawAirspeedDial(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout) {
    const FlightDisplay dial(canvas, display, efisSide);
    const auto placed = PlaceDial(dial, kPlaces, layout);
    canvas.Fill(Polygon({{4, 81}, {17, 67}, {145, 67}, {158, 81}, {158, 209}, {145, 222}, {17, 222}, {4, 209}}),
                dial.colors.grey);
    canvas.Fill(Face(), kBlack);
    if (dial.EfisPanelWorks() && dial.air.airspeedValid) {
        DrawIndications(dial);
    } else {
        DrawFlags(dial);
    }
    // Stands outside the choice above, so it shows beside the indications as well as beside the
    // flags.
    if (!dial.DeuWorks()) canvas.Text("SEL LIM", {6, 225}, {12, dial.colors.amber}, Anchor::TopLeft);
}
