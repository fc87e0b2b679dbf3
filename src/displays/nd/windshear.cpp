#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "nav/geodesy.h"
#include "state/overlays/weather_radar.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

constexpr double kAutomaticBelowFt = 1200;
constexpr double kTakeoffThrustLever = 0.7;
constexpr double kEdgeBandDeg = 2;

// The outer edges of the icon's bands, red and black by turns, in radii of the windshear beyond its middle.
constexpr double kBandEdges[] = {1.0, 0.8, 0.65, 0.45, 0.3, 0.1, -0.05, -0.25, -0.4, -0.6, -0.75, -0.95};
constexpr double kNearEdge = -0.95;

// For take-off and landing the radar looks for windshear whether or not WXR is selected.
bool LooksForWindshear(Side side) {
    if (g_EfisWeather[side]) return true;
    if (!OnGround()) return RadioHeightM() * kRoundFeetPerMetre < kAutomaticBelowFt;
    return std::ranges::all_of(g_ThrustLeverAtTick,
                               [](const TokenVar& lever) { return lever.previous > kTakeoffThrustLever; });
}

bool IconShown(const NdFrameContext& nd) {
    return IsValidPosition(g_PresentPosition) && nd.radarAvailable && LooksForWindshear(nd.side) && nd.MapViewShown() &&
           g_WindshearAlert != WindshearAlert::None && g_RadarTestState == kRadarTestIdle;
}

Path RingSector(Point centre, double outerRadius, double innerRadius, double startDeg, double sweepDeg) {
    return Arc(centre, outerRadius, startDeg, sweepDeg)
        .ArcTo(Rect::Around(centre, 2 * innerRadius, 2 * innerRadius), startDeg + sweepDeg, -sweepDeg)
        .Close();
}

// The sine of the ratio would narrow the icon again once the ratio passes a quarter turn, and turn it inside out
// beyond a half; over the windshear's centre the ratio has no value at all. So the icon stays at its widest when the
// aircraft is well inside the windshear.
double HalfWidthDeg(double radiusNm, double distanceNm) {
    constexpr double kWidest = kPi / 2;
    return Degrees(std::sin(radiusNm < kWidest * distanceNm ? radiusNm / distanceNm : kWidest));
}

void DrawIcon(Canvas& canvas, const NdFrameContext& nd) {
    const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, g_WindshearPosition);
    const double radiusNm = g_WindshearRange / kMetresPerNm;
    const auto reach = [&](double radii) { return nd.ToPixels(distanceNm + radii * radiusNm); };
    const double widthDeg = 2 * HalfWidthDeg(radiusNm, distanceNm);
    const double leftDeg = MagneticCourse(g_PresentPosition, g_WindshearPosition) - nd.mapUp - 90 - widthDeg / 2;

    Path edges = RingSector(nd.centre, nd.radius, reach(1), leftDeg, kEdgeBandDeg);
    edges.Add(RingSector(nd.centre, nd.radius, reach(1), leftDeg + widthDeg - kEdgeBandDeg, kEdgeBandDeg));
    canvas.Fill(edges, nd.colors.amber);

    const auto clip = canvas.ClipTo(
        RingSector(nd.centre, std::max(reach(1), 1.0), std::max(reach(kNearEdge), 1.0), leftDeg, widthDeg));
    bool red = true;
    for (double edge : kBandEdges) {
        if (reach(edge) > 0) canvas.Fill(Circle(nd.centre, reach(edge)), red ? nd.colors.red : kBlack);
        red = !red;
    }
}

void DrawAnnunciation(Canvas& canvas, const NdFrameContext& nd) {
    const bool testsCaution = g_RadarTestState == kRadarTestCaution;
    const bool testsWarning = IsOneOf(g_RadarTestState, kRadarTestGoAroundWarning, kRadarTestTakeoffWarning);
    const bool alerted = g_WindshearAlert != WindshearAlert::None && SimulationRate() <= 1;
    if (!alerted && !testsCaution && !testsWarning) return;
    const bool warning = testsWarning || g_WindshearAlert == WindshearAlert::Warning;
    DrawAlertWord(canvas, "WINDSHEAR", AlertLine(nd, 1), 69, warning ? nd.colors.red : nd.colors.amber);
}

} // namespace

void DrawNdPredictiveWindshear(Canvas& canvas, const NdFrameContext& nd) {
    if (IconShown(nd)) DrawIcon(canvas, nd);
    DrawAnnunciation(canvas, nd);
}
