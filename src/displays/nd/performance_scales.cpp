/*
 * Draws the vertical path scale beside the map and, with the option on, the required and actual
 * navigation performance, both vertical and lateral. The vertical part turns feet above the path
 * into units below the scale's middle, so a high aircraft sees the path pointer low. The pointer,
 * the bracket around it and the overflow figure all come from that one deviation but are limited
 * differently. The lateral part uses display coordinates instead and adds the cross-track distance
 * in map mode.
 */
#include <cmath>
#include <string>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/vnav.h"
#include "state/perf/rnp.h"
#include "state/persistence/options.h"
#include "state/systems/position.h"

namespace {

// The parts of the vertical scale are drawn from its middle.
constexpr PerNdLayout<Point> kScaleMiddle{{{405, 299}, {405, 321}, {238, 321}}};
constexpr double kHalfScale = 46;
constexpr double kHalfScaleFt = 400;
// 0.115 units per foot, so 200 ft above the path puts the pointer 23 units below the middle.
constexpr double kUnitsPerFoot = kHalfScale / kHalfScaleFt;
// Farther than the scale reaches, so that the bracket can slide off its end instead of stopping
// there with the diamond.
constexpr double kBracketTravelFt = 700;

constexpr double kLargestCrossTrackNm = 99.99;
constexpr double kOnTrackWithinNm = 0.005;

bool PerformanceShown() { return g_Options.nps == 1; }

void DrawScale(Canvas& canvas, Color color) {
    canvas.Stroke(Polyline({{-7, -kHalfScale}, {0, -kHalfScale}, {0, kHalfScale}, {-7, kHalfScale}}), color);
    canvas.Line({0, 0}, {-13, 0}, color);
}

void DrawOverflow(Canvas& canvas, double abovePathFt, Color color) {
    if (std::abs(abovePathFt) <= kHalfScaleFt) return;
    // The figure stands at the end where the diamond is pinned: below the scale when the aircraft
    // is above the path.
    canvas.Text(Format("%.0f", std::abs(abovePathFt)), {-3, abovePathFt > 0 ? 56 : -54}, {12, color});
}

void DrawRnpBracket(Canvas& canvas, double pathY, Color color) {
    // Cuts the bracket off just past the scale's ends at 46. At the full 700 ft its middle is at
    // 80.5, so only a vertical RNP above about 283 ft still leaves a part in view.
    const auto clip = canvas.ClipTo(Rect{0, -48, 9, 96});
    const double top = pathY - g_VerticalRnp * kUnitsPerFoot;
    const double bottom = pathY + g_VerticalRnp * kUnitsPerFoot;
    canvas.Stroke(Polyline({{0, top}, {7, top}, {7, bottom}, {0, bottom}}), color);
}

void DrawVerticalPerformance(Canvas& canvas, const DisplayPalette& colors) {
    const Font font{12, g_VerticalRnp >= g_VerticalAnp ? colors.green : colors.amber};
    // The two black boxes stop 2 units short of the middle on either side, which keeps the scale's
    // centre tick visible.
    canvas.Fill(Rect{-25, -24, 22, 22}, kBlack);
    canvas.Text("RNP", {0, -10}, font, Anchor::BottomRight);
    canvas.Text(Format("%.0f", g_VerticalRnp), {0, 1}, font, Anchor::BottomRight);
    canvas.Fill(Rect{-25, 2, 22, 22}, kBlack);
    canvas.Text("ANP", {0, 1}, font, Anchor::TopRight);
    canvas.Text(Format("%.0f", g_VerticalAnp), {0, 12}, font, Anchor::TopRight);
}

std::string CrossTrackText(double rightOfTrackNm) {
    const double distanceNm = std::abs(ClampMagnitude(rightOfTrackNm, kLargestCrossTrackNm));
    // So close to the track that a side would mean nothing, the letter is dropped: 0.004 gives
    // "0.00", -0.3 gives "0.30 L" and 150 gives "99.99 R".
    if (distanceNm <= kOnTrackWithinNm) return Format("%.2f", distanceNm);
    return Format("%.2f %c", distanceNm, rightOfTrackNm >= 0 ? 'R' : 'L');
}

} // namespace

void DrawVerticalPathDeviation(Canvas& canvas, const NdFrameContext& nd) {
    const double abovePathFt = g_VnavPathDeviation;
    if (!nd.IsMap() || !nd.IrsInNav() || !InDescentPhase() || abovePathFt == kNoPathDeviation) return;
    const auto middle = canvas.Place(kScaleMiddle[nd.layout]);
    const double pathY = ClampMagnitude(abovePathFt, kBracketTravelFt) * kUnitsPerFoot;

    DrawScale(canvas, nd.colors.white);
    // Takes the unlimited deviation, so 1000 ft reads "1000" although the diamond stops at the
    // scale's end.
    if (nd.IsFullSize() || !PerformanceShown()) DrawOverflow(canvas, abovePathFt, nd.colors.white);
    if (PerformanceShown()) DrawRnpBracket(canvas, pathY, nd.colors.magenta);
    const Path diamond = Polygon({{1, 0}, {7, -4}, {13, 0}, {7, 4}});
    // Filled and drawn after the bracket, so that it covers the scale and bracket lines behind it.
    canvas.FillAndStroke(diamond.Moved({0, ClampMagnitude(pathY, kHalfScale)}), kBlack, nd.colors.magenta);
    if (PerformanceShown()) DrawVerticalPerformance(canvas, nd.colors);
}

void DrawLateralPerformance(Canvas& canvas, const NdFrameContext& nd) {
    if (!PerformanceShown() || !nd.IrsInNav() || !nd.MapViewShown()) return;
    const Font font{12, g_Rnp > g_Anp ? nd.colors.green : nd.colors.amber};
    const auto readout = [&](const char* label, double valueNm, double x) {
        DrawTextOnBlack(canvas, label, {x, 381}, font, Anchor::Top);
        DrawTextOnBlack(canvas, Format("%.2f", valueNm), {x, 394}, font, Anchor::Top);
    };
    readout("RNP", g_Rnp, nd.centre.x - 20);
    readout("ANP", g_Anp, nd.centre.x + 20);
    // The margin of one treats values next to the no-data marker as no data too.
    if (nd.IsMap() && g_CrossTrackDeviation > kNoCrossTrack + 1) {
        canvas.Text(CrossTrackText(g_CrossTrackDeviation), nd.centre + Point{0, 30}, {12, nd.colors.white},
                    Anchor::Top);
    }
}
