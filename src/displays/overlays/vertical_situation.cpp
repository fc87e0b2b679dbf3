/*
 * Draws a side view of the flight ahead: altitude upwards, distance to the right, and the aircraft
 * near the left edge. The entry function first checks the data that the picture rests on, and
 * draws just a flag if some of it is not valid. Otherwise it builds one plot, which fixes the
 * scales for this frame, and hands it to each layer in turn. The layers place everything in the
 * plot's grid units and read the aircraft's state directly. They are painted from the back to the
 * front, so their order decides what covers what.
 */
#include "displays/overlays/vertical_situation.h"

#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/overlays/vsd_plot.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/efis.h"
#include "state/panels/warnings.h"
#include "state/persistence/options.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

// Both scales are in the units of the plot's grid, not in pixels.
constexpr Rect kAltitudeScale{0, 30, 100, 185};
constexpr Rect kDistanceScale{0, 214, 564, 32};
constexpr int kAltitudeMarks = 8;
constexpr double kLineStartUnits = 10; // from the aircraft's nose
constexpr double kSmallestSpeedChangeKt = 5;
constexpr double kSlowestGroundSpeedKt = 60;
constexpr int kStandbyAltimeterVariant = 2;

// The inertial unit must be the one that the view names and has to be in Nav. An injected
// altimeter failure counts in one variant only, while the simulator's own flag is enough by
// itself.
bool HasValidData(const VsdView& view) {
    const bool altitudeFailed =
        Sim(Token::AltimeterFailed).IsSet() ||
        (IsFailed(Failure::Altimeter) && FailureVariant(Failure::Altimeter) == kStandbyAltimeterVariant);
    return IsValidPosition(g_PresentPosition) && !g_GpwsFailed && !altitudeFailed &&
           g_IrsState[view.irs] == IrsState::Nav;
}

// Works on the canvas directly, in display coordinates, because no plot exists yet when the data
// is not valid.
void DrawFlag(Canvas& canvas, const VsdView& view) {
    const Color amber = g_DisplayPalette[view.display].amber;
    canvas.Stroke(Rect{view.box.Center() - Point{34, 17}, {66, 30}}, amber);
    canvas.Text("VSD", view.box.Center(), {14, amber});
}

bool HasWideBox() { return g_Options.pfdStyle == DisplayStyle::PfdNd; }

// The thousands are larger than the rest.
void WriteAltitude(const VsdPlot& plot, int altitudeFt, Point hundredsAt, Point thousandsAt, Color color,
                   Anchor anchor) {
    // Altitudes below 1000 ft, negative ones included, are written in one piece. 12050 is split
    // into a large 12 and a small 050, where the padding keeps the leading zero.
    if (altitudeFt < 1000) return plot.Text(std::to_string(altitudeFt), hundredsAt, {10, color}, anchor);
    plot.Text(Format("%03d", altitudeFt % 1000), hundredsAt, {10, color}, anchor);
    plot.Text(std::to_string(altitudeFt / 1000), thousandsAt, {12, color}, anchor);
}

void DrawAltitudeScale(const VsdPlot& plot) {
    // The clip lasts as long as this variable, so it needs a name although nothing reads it.
    const auto clip = plot.ClipTo(kAltitudeScale);
    // Starting on a multiple of the step puts the even marks on round altitudes and the odd ones
    // halfway between. The eight marks reach over 3.5 steps, more than the scale shows, and the
    // clip cuts off the rest.
    const int firstFt = ToInt(plot.bottomFt / plot.stepFt) * plot.stepFt;
    for (int mark = 0; mark < kAltitudeMarks; ++mark) {
        const int altitudeFt = firstFt + mark * plot.stepFt / 2;
        const double y = plot.YOf(altitudeFt);
        const bool numbered = mark % 2 == 0;
        plot.Line({numbered ? 83 : 88, y}, {kAltitudeScale.Right(), y}, plot.colors.white);
        if (numbered)
            WriteAltitude(plot, altitudeFt, {83, y}, {HasWideBox() ? 50 : 45, y - 2}, plot.colors.white, Anchor::Right);
    }
}

void DrawDistanceScale(const VsdPlot& plot) {
    for (int quarter = 0; quarter <= 4; ++quarter) {
        // A range of 40 nm gives marks at 0, 10, 20, 30 and 40 nm, with numbers at 0, 20 and 40.
        const double distanceNm = plot.rangeNm * quarter / 4;
        const bool numbered = quarter % 2 == 0;
        const Point end{VsdPlot::kAircraftX + plot.UnitsOf(distanceNm), numbered ? 226 : 223};
        plot.Line({end.x, VsdPlot::kAxisY}, end, plot.colors.white);
        if (numbered) plot.Text(Format("%g", distanceNm), end, {10, plot.colors.white}, Anchor::Top);
    }
}

// The bug parks at an end of the scale, and then has no line.
void DrawSelectedAltitude(const VsdPlot& plot) {
    constexpr double kLowestY = 213;
    // Clamping leaves a parked bug exactly on one of the limits, which is how the test below knows
    // to omit the line.
    const double y = Clamp(plot.YOf(g_McpAltitude), VsdPlot::kTopY, kLowestY);
    const Path bug = Polygon({{90, -10}, {102, -10}, {102, 10}, {90, 10}, {90, 7}, {96, 0}, {90, -7}});
    plot.Stroke(bug.Moved({0, y}), plot.colors.magenta);
    if (y > VsdPlot::kTopY && y < kLowestY)
        plot.Line({VsdPlot::kLeftX, y}, {VsdPlot::kRightX, y}, VsdPlot::Dashed(plot.colors.magenta));
}

void DrawMinimums(const VsdPlot& plot) {
    const Side side = plot.view.side;
    const bool baro = g_EfisMinsReference[side] == MinsReference::Baro;
    const double y = plot.YOf(baro ? g_EfisBaroMinimums[side] : g_EfisRadioMinimums[side]);
    // The pointer reaches 10 units up and down from its tip, so it is still drawn with the tip a
    // little beyond the scale, and the caller's clip trims it.
    if (!g_EfisMinsShown[side] || g_EfisMinsBlanked[side] || y < 20 || y >= 223) return;

    const bool reached = g_MinimumsAlert[side][MinsReference::Baro].reached && !OnGround();
    const Color color = reached ? plot.colors.amber : plot.colors.green;
    if (baro) plot.Line({89, y}, {VsdPlot::kRightX, y}, VsdPlot::Dashed(color));
    plot.Stroke(Polygon({{89, y - 10}, {98, y}, {89, y + 10}}), color);
}

void DrawTargets(const VsdPlot& plot) {
    const auto clip = plot.ClipTo({88, 31, 476, 183});
    DrawSelectedAltitude(plot);
    DrawMinimums(plot);
}

// A selected Mach number is held in thousandths, so 780 means 0.780. It is converted to an
// airspeed for the present altitude and air, to be comparable with the airspeed flown.
double SelectedSpeedKt() {
    if (g_McpSpeedIsIas) return g_McpSpeed;
    return MachToCas(g_McpSpeed / 1000.0,
                     {AltitudeM() * kFeetPerMetre, OutsideAirTemperatureC(), AmbientPressure16thHpa()});
}

// To where the present acceleration brings the aircraft to the selected speed; without acceleration it never gets
// there, and no point is drawn.
std::optional<double> SpeedChangeDistanceNm() {
    const double changeKt = SelectedSpeedKt() - AirspeedKt();
    const bool flying = !OnGround() && GroundSpeedKt() > kSlowestGroundSpeedKt;
    // The zero test also protects the division below.
    if (!flying || std::abs(changeKt) < kSmallestSpeedChangeKt || g_SpeedTrend == 0) return std::nullopt;

    // The trend is turned from feet to metres and then to knots gained per second, so the quotient
    // is in seconds before it becomes hours.
    const double hours = changeKt / KnotsFromMps(g_SpeedTrend / kFeetPerMetre) / 3600;
    // Uses the mean ground speed during the change. Gaining 20 kt at 1 kt per second takes 20
    // seconds; from 240 kt over the ground that is 250 kt on average, or about 1.4 nm.
    const double distanceNm = (GroundSpeedKt() + changeKt / 2) * hours;
    // A trend away from the selected speed gives a negative time and so no point.
    return distanceNm >= 0 ? std::optional(distanceNm) : std::nullopt;
}

void DrawAircraft(const VsdPlot& plot) {
    constexpr double kPathUnits = VsdPlot::kHalfRangeUnits;
    const Point nose{VsdPlot::kAircraftX, plot.YOf(plot.altitudeFt)};
    plot.Stroke(Polygon({{124, nose.y - 18}, nose, {124, nose.y}}), plot.colors.white);

    // The slope needs a distance to rise over, hence the test for zero ground speed. Feet per
    // minute are set against the miles flown in a minute: 1500 ft per minute at 300 kt rises 1500
    // ft over 5 nm.
    if (g_PitchMode == PitchMode::VerticalSpeed && GroundSpeedKt() != 0) {
        const Point selected = VsdPlot::Along(plot.SlopeDeg(g_McpVerticalSpeed, GroundSpeedKt() / 60));
        plot.Line(nose + selected * kLineStartUnits, nose + selected * (2 * kPathUnits),
                  VsdPlot::Dashed(plot.colors.magenta));
    }

    // Unlike the selected slope, this one comes from the angle actually flown, and its line ends
    // at half the range.
    const Point path = VsdPlot::Along(plot.PathSlopeDeg(g_FlightPathAngle));
    plot.Line(nose + path * kLineStartUnits, nose + path * kPathUnits, plot.colors.white);

    const std::optional<double> speedChangeNm = SpeedChangeDistanceNm();
    if (!speedChangeNm) return;
    // On a range of 20 nm the line ends at 10 nm. A speed reached after 4 nm gets a filled dot
    // 74.4 units along it; one reached after 12 nm gets an open circle at the end.
    if (const double units = plot.UnitsOf(*speedChangeNm); units < kPathUnits) {
        plot.Fill(Circle(nose + path * units, 5), plot.colors.green);
    } else {
        plot.Stroke(Circle(nose + path * kPathUnits, 5), plot.colors.green);
    }
}

void DrawAnnunciations(const VsdPlot& plot) {
    WriteAltitude(plot, g_McpAltitude, {80, 34}, {HasWideBox() ? 45 : 39, 34}, plot.colors.magenta,
                  Anchor::BottomRight);
    if (g_RouteModPending) plot.Text("MOD RTE", {560, 5}, {12, plot.colors.white}, Anchor::TopRight);
    if (GpwsInhibited(GpwsInhibit::Terrain))
        plot.Text("VSD TERR INHIBIT", {560, VsdPlot::kAxisY}, {12, plot.colors.amber}, Anchor::BottomRight);
}

} // namespace

bool DrawVerticalSituationDisplay(Canvas& canvas, const VsdView& view) {
    const auto saved = canvas.Save();
    // The caller's clip would otherwise still apply to this box. The saved state brings it back on
    // either way out.
    canvas.ResetClip();
    if (!HasValidData(view)) {
        DrawFlag(canvas, view);
        return false;
    }

    const VsdPlot plot(canvas, view);
    // The grey grounds come first, or they would cover the marks and numbers of the scales.
    plot.Fill(kAltitudeScale, plot.colors.grey);
    plot.Fill(kDistanceScale, plot.colors.grey);
    DrawAltitudeScale(plot);
    DrawDistanceScale(plot);
    DrawVsdTerrain(plot);
    DrawVsdWaypoints(plot);
    DrawTargets(plot);
    DrawAircraft(plot);
    DrawVsdRunway(plot);
    DrawAnnunciations(plot);
    return true;
}
