/*
 * Draws the moving altitude tape with its marks and bugs, and the barometric setting below it. The
 * current altitude stays at a fixed middle height, and everything on the tape finds its place
 * through one conversion from feet, so scale, landing altitude, minimums and selected altitude
 * move together. If the EFIS panel or the altitude fails, a boxed flag takes the place of tape and
 * setting. The messages on the panel and on disagreeing altitudes are decided separately.
 */
#include <cmath>
#include <optional>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/figures.h"
#include "displays/pfd/areas.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/efis.h"
#include "state/perf/perf_init.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

constexpr Rect kTape{316, 39, 57, 331};
constexpr Rect kTapeAndBugs{311, 39, 62, 331};
constexpr double kMiddleY = 204;
constexpr double kUnitsPerFt = 0.39;
constexpr double kBugTravel = 165;

constexpr double kLandingAltitudeBelowFt = 2500;
constexpr double kLandingAirportWithinNm = 400;
constexpr double kAltimeterAboveRunwayFt = 8;
constexpr double kReferenceBarFt = 500;

constexpr double kTransitionMarginFt = 300;
constexpr double kHpaPerInHg = 1013.25 / 29.92;

constexpr StraightLine kGroundHatch[] = {
    {{321, 0}, {372, 0}},  {{321, 12}, {333, 24}}, {{321, 0}, {345, 24}}, {{333, 0}, {357, 24}},
    {{345, 0}, {369, 24}}, {{357, 0}, {372, 15}},  {{369, 0}, {372, 3}},
};

// Higher altitudes have a smaller y: 100 ft above the aircraft is 39 units above the middle, at
// 165.
double YOf(const FlightDisplay& pfd, double altitudeFt) {
    return kMiddleY + (pfd.air.altitudeFt - altitudeFt) * kUnitsPerFt;
}

void DrawLabel(const FlightDisplay& pfd, int markFt, double y) {
    Canvas& canvas = pfd.canvas;
    const Color white = pfd.colors.white;
    // Division truncates towards zero and the remainder keeps the sign. So -1200 gives -1 and
    // -200, drawn as -1 and 200, while -200 has no thousands to carry the minus and is written
    // whole.
    const int thousands = markFt / 1000;
    const int rest = markFt % 1000;
    if (thousands != 0) canvas.Text(std::to_string(thousands), {353, y + 10}, {16, white}, Anchor::BottomRight);
    if (thousands == 0 && rest < 0) {
        canvas.Text(std::to_string(rest), {343, y + 9}, {12, white}, Anchor::BottomLeft);
    } else {
        canvas.Text(Format("%03d", std::abs(rest)), {348, y + 9}, {12, white}, Anchor::BottomLeft);
    }
    if (rest != 0) return;
    for (double lineY : {y - 11, y + 10}) canvas.Line({323, lineY}, {373, lineY}, white);
}

void DrawScale(const FlightDisplay& pfd) {
    const Color white = pfd.colors.white;
    pfd.canvas.Fill(kTape, pfd.colors.darkGrey);
    // Enough marks to run past both ends of the tape: at 10250 ft they go from 10700, at y 28.5,
    // down to 9800, at 379.5. The clip cuts off the rest.
    for (int hundreds = 5; hundreds >= -4; --hundreds) {
        const int markFt = ToInt((std::trunc(pfd.air.altitudeFt / 100) + hundreds) * 100);
        const double y = YOf(pfd, markFt);
        pfd.canvas.Line({markFt % 1000 == 0 ? 313 : 316, y}, {325, y}, markFt % 500 == 0 ? Pen{white, 3} : white);
        if (markFt % 200 == 0) DrawLabel(pfd, markFt, y);
    }
}

// The origin's, until the destination is the nearer airport and no return has been chosen. A return is an approach or
// a runway chosen at the origin, as the pressurisation's landing altitude reads it: an approach chosen at the
// destination is no reason to show the origin's elevation on arrival.
std::optional<double> LandingElevationFt() {
    const RunwayEntry& origin = FirstRunway(g_OriginRunways.active);
    const RunwayEntry& destination = FirstRunway(g_DestinationRunways.active);
    const double originNm = GreatCircleDistanceNm(g_PresentPosition, origin.threshold);
    const double destinationNm = GreatCircleDistanceNm(g_PresentPosition, destination.threshold);
    const bool hasOrigin = !g_RouteOrigin.active.empty();
    const bool nearOrigin = hasOrigin && originNm < kLandingAirportWithinNm;
    const bool nearDestination = !g_RouteDestination.active.empty() && destinationNm < kLandingAirportWithinNm;
    // Without an origin its distance means nothing, so hasOrigin guards it here and sends the
    // choice below to the destination.
    if (!nearOrigin && !nearDestination) return std::nullopt;

    // With the origin 300 nm away and the destination 200, the destination's elevation is taken,
    // unless a landing at the origin has been chosen. Equal distances count as arriving.
    const bool arriving = nearDestination && originNm >= destinationNm && !IsLandingChosen(RouteEnd::Origin);
    return (arriving || !hasOrigin ? destination : origin).elevation;
}

void DrawLandingAltitude(const FlightDisplay& pfd) {
    if (RadioHeightFt() >= kLandingAltitudeBelowFt || !g_RouteActivated) return;
    const std::optional<double> elevationFt = LandingElevationFt();
    if (!elevationFt) return;

    Canvas& canvas = pfd.canvas;
    const Pen amber{pfd.colors.amber, 2};
    const auto atRunway = canvas.Place({0, YOf(pfd, *elevationFt + kAltimeterAboveRunwayFt)});
    canvas.Stroke(StraightLines(kGroundHatch), amber);
    if (!g_Options.landingAltitudeReferenceBar) return;

    // 500 ft is 195 units. The bar is amber for the first 500 ft above the hatching and white for
    // the next 500.
    constexpr double kBarLength = kReferenceBarFt * kUnitsPerFt;
    canvas.Stroke(Polyline({{321, 0}, {313, 0}, {313, -kBarLength}}), amber);
    canvas.Line({313, -kBarLength}, {313, -2 * kBarLength}, {pfd.colors.white, 2});
}

void DrawBaroMinimums(const FlightDisplay& pfd) {
    const Side panel = pfd.efisSide;
    if (g_EfisMinsBlanked[panel] || !g_EfisMinsShown[panel]) return;
    const double y = YOf(pfd, g_EfisBaroMinimums[panel]);
    // On the ground the minimums stay green, even if the alert is still set.
    const bool reached = g_MinimumsAlert[panel][MinsReference::Baro].reached && !OnGround();
    const Color color = reached ? pfd.colors.amber : pfd.colors.green;
    // The line across the tape needs the barometric reference to be selected; the pointer at the
    // edge is drawn for either reference.
    if (g_EfisMinsReference[panel] == MinsReference::Baro) pfd.canvas.Line({321, y}, {372, y}, color);
    DrawFilledIf(pfd.canvas, reached, Polygon({{311, y - 10}, {321, y}, {311, y + 10}}), color);
}

void DrawSelectedAltitudeBug(const FlightDisplay& pfd) {
    const Path bug = Polyline({{316, 0},
                               {330, 0},
                               {337, -8},
                               {337, -21},
                               {312, -21},
                               {312, -3},
                               {316, 0},
                               {312, 3},
                               {312, 21},
                               {337, 21},
                               {337, 8},
                               {330, 0}});
    // Beyond some 423 ft from the present altitude the bug stops at the end of the tape, where the
    // clip leaves about half of it in view.
    const double y = kMiddleY + ClampMagnitude(YOf(pfd, g_McpAltitude) - kMiddleY, kBugTravel);
    pfd.canvas.Stroke(bug.Moved({0, y}), pfd.colors.magenta);
}

void DrawTape(const FlightDisplay& pfd) {
    // Wider than the tape itself, because the bugs and the marks at full thousands reach out to
    // its left.
    const auto clip = pfd.canvas.ClipTo(kTapeAndBugs);
    DrawScale(pfd);
    DrawLandingAltitude(pfd);
    DrawBaroMinimums(pfd);
    DrawSelectedAltitudeBug(pfd);
}

std::string PressureText(const FlightDisplay& pfd, double inHg, double hpa) {
    return g_EfisBaroUnit[pfd.efisSide] == BaroUnit::Inches ? Format("%.2f IN.", inHg) : Format("%.0f HPA", hpa);
}

// A setting that belongs on the other side of the transition is amber, and boxed.
void DrawSetting(const FlightDisplay& pfd, std::string_view text, double size, bool proper, Rect box) {
    pfd.canvas.Text(text, {347, ByFont(382.5, 381.5)}, {size, proper ? pfd.colors.green : pfd.colors.amber});
    if (!proper) pfd.canvas.Stroke(box, pfd.colors.amber);
}

void DrawBaroSetting(const FlightDisplay& pfd) {
    const Side panel = pfd.efisSide;
    // Measured from the transition level in descent and from the transition altitude in all other
    // phases.
    const double aboveTransitionFt =
        pfd.air.altitudeFt - (InDescentPhase() ? g_TransitionLevel : g_TransitionAltitude.active);
    if (!g_EfisBaroStd[panel]) {
        const Altimeter altimeter = kAltimeterOf[panel];
        const std::string text = PressureText(pfd, static_cast<float>(g_BaroSettingInHg[altimeter]),
                                              static_cast<float>(g_BaroSettingHpa[altimeter]));
        // The margins overlap so that neither setting is amber close to the transition. With it at
        // 18000 ft, a local setting is proper below 18300 and standard above 17700.
        return DrawSetting(pfd, text, 12, aboveTransitionFt < kTransitionMarginFt, {313, 374, 64, 15});
    }
    DrawSetting(pfd, "STD", 18, aboveTransitionFt > -kTransitionMarginFt, {329, 373, 35, 17});
    if (g_EfisBaroPreselectSet[panel]) {
        // The preselected setting is kept in inches alone, so hectopascals are worked out from it:
        // 29.92 gives 1013.
        const double inHg = g_EfisBaroPreselect[panel];
        pfd.canvas.Text(PressureText(pfd, inHg, inHg * kHpaPerInHg), {347, 400}, {10, pfd.colors.white});
    }
}

void DrawDisagreement(const FlightDisplay& pfd, Point at, double size) {
    DrawTextColumn(pfd.canvas, {"ALT", "DISAGREE"}, at, size, {size, pfd.colors.amber}, Anchor::TopLeft);
}

} // namespace

void DrawPfdAltitudeTape(const FlightDisplay& pfd) {
    const Color amber = pfd.colors.amber;
    if (pfd.EfisPanelWorks() && pfd.air.altitudeValid) {
        DrawTape(pfd);
        DrawBaroSetting(pfd);
        if (AirDataTestDisagrees()) DrawDisagreement(pfd, {318, 340}, 10);
    } else {
        DrawBoxedFlag(pfd.canvas, "ALT", {{336.5, 181, 17, 45}, {345.5, ByFont(192, 191)}, 14, 13}, amber);
    }
    if (!pfd.EfisPanelWorks()) DrawTextColumn(pfd.canvas, {"DISPLAYS", "CONTROL PANEL"}, {346, 360}, 12, {12, amber});
    // Outside the branch above, so it can also appear together with the boxed flag.
    if (g_AltitudeDisagreeTicks >= kAltitudeDisagreeTicks) DrawDisagreement(pfd, {316, 330}, 12);
}
