/*
 * Draws the moving speed tape with its limits, trend and bugs. PfdSpeedTapeY turns a speed into a
 * height relative to the current airspeed, which stays at the middle, and nearly all symbols are
 * placed through it. DrawPfdSpeedTape clips to the tape and a margin for the bugs, so most symbols
 * may run off the ends without checks of their own. V1IsAboveTape tells the readouts when the V1
 * bug is out of view.
 */
#include "displays/pfd/speed_tape.h"

#include <algorithm>
#include <cmath>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/figures.h"
#include "displays/common/speed_bugs.h"
#include "state/perf/approach.h"
#include "state/perf/takeoff.h"
#include "state/systems/flight_controls.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr Rect kTape{16, 39, 53, 331};
constexpr Rect kTapeAndBugs{16, 39, 75, 331};
constexpr double kMiddleY = 204;
constexpr double kUnitsPerKt = 2.6;
// From the middle at 204 this reaches the tape's top edge at 39.
constexpr double kBugTravel = 165;
constexpr int kLowestMarkKt = 30;

constexpr double kTrendSeconds = 10;
constexpr double kLeastTrendKt = 1.5;

constexpr double kRedBlockSpacing = 19;
constexpr double kHighestRedBlockY = 45;
constexpr double kLowestRedBlockY = 380;

constexpr double kLowestVrefLabelY = 352;
// Alike in every build, where the round airspeed dial sets its bug above VREF by body length and the HUD also counts
// the business jets apart.
constexpr double kVrefAdditiveBugKt = 20;

// Both the shown speed and the airspeed pass through this floor, so the tape stands still below
// the lowest shown speed.
double TapeSpeedKt(double speedKt) { return std::max(kLowestShownSpeedKt, speedKt); }

double YOf(const FlightDisplay& pfd, double speedKt) { return PfdSpeedTapeY(speedKt, pfd.air.airspeedKt); }

void DrawScale(const FlightDisplay& pfd) {
    const double speedKt = TapeSpeedKt(pfd.air.airspeedKt);
    const int tensKt = ToInt(speedKt / 10) * 10;
    pfd.canvas.Fill(kTape, pfd.colors.darkGrey);
    // Covers the tape whatever the last digit. At 143 kt the marks run from 210, at y 29.8 just
    // above the tape, down to 80, at 367.8. At low speeds they stop at 30.
    for (int markKt = tensKt + 70; markKt >= std::max(kLowestMarkKt, tensKt - 60); markKt -= 10) {
        const double y = kMiddleY + (speedKt - markKt) * kUnitsPerKt;
        pfd.canvas.Line({58, y}, {68, y}, pfd.colors.white);
        if (markKt % 20 == 0) pfd.canvas.Text(std::to_string(markKt), {54, y}, {16, pfd.colors.white}, Anchor::Right);
    }
}

void DrawSelectedSpeedBug(const FlightDisplay& pfd) {
    const std::optional<double> selectedKt = SelectedSpeedBug();
    if (!selectedKt) return;
    // Clamped, so a selected speed out of range keeps its bug at the edge, half in view. A bug 100
    // kt faster would lie 260 units up and is held at 165.
    const double offset = ClampMagnitude((TapeSpeedKt(pfd.air.airspeedKt) - *selectedKt) * kUnitsPerKt, kBugTravel);
    const Path bug = Polygon({{59, 0}, {68, -7}, {88, -7}, {88, 7}, {68, 7}});
    pfd.canvas.Stroke(bug.Moved({0, kMiddleY + offset}), pfd.colors.magenta);
}

void DrawTrendVector(const FlightDisplay& pfd) {
    const double trendKt = SpeedTrendKt(kTrendSeconds);
    const double comingKt = pfd.air.airspeedKt + trendKt;
    if (pfd.air.testPattern || std::abs(trendKt) < kLeastTrendKt) return;
    // With both speeds at or below the floor, both ends of the arrow would fall on the middle and
    // only its barbs would be left.
    if (std::max(comingKt, pfd.air.airspeedKt) <= kLowestShownSpeedKt) return;

    const Point tip{58, YOf(pfd, comingKt)};
    // The barbs trail the tip. At 140 kt with a trend of 10 the tip is at 178 and the barbs end at
    // 181; a falling trend puts them above the tip.
    const double barbY = tip.y + (trendKt > 0 ? 3 : -3);
    pfd.canvas.Stroke(StraightLines({{{58, kMiddleY}, tip}, {tip, {56, barbY}}, {tip, {60, barbY}}}), pfd.colors.green);
}

void DrawRedBlock(const FlightDisplay& pfd, double y) { pfd.canvas.Line({69, y}, {77, y}, {pfd.colors.red, 5}); }

void DrawAmberBar(const FlightDisplay& pfd, double limitY, double maneuverKt) {
    const double y = YOf(pfd, maneuverKt);
    pfd.canvas.Stroke(Polyline({{75, limitY}, {75, y}, {69, y}}), {pfd.colors.amber, 2});
}

void DrawMaximumSpeeds(const FlightDisplay& pfd) {
    if (g_MaxOperatingSpeed == kNoSpeedLimit) return;
    const double limitY = YOf(pfd, g_MaxOperatingSpeed);
    // Blocks are counted from the limit itself, so the pattern moves with it. A limit below the
    // tape still sets the spacing: from y 400 the steps 400 and 381 are skipped and 362 is the
    // first drawn.
    for (double y = limitY; y > kHighestRedBlockY; y -= kRedBlockSpacing) {
        if (y <= kLowestRedBlockY) DrawRedBlock(pfd, y);
    }
    if (g_MaxManeuverSpeed != kNoSpeedLimit) DrawAmberBar(pfd, limitY, g_MaxManeuverSpeed);
}

void DrawMinimumSpeeds(const FlightDisplay& pfd) {
    if (!StickShakerBarShown()) return;
    const double limitY = YOf(pfd, g_StickShakerSpeed);
    // Skips whole blocks above the tape, keeping the pattern tied to the limit. With the limit at
    // y -10, 55 / 19 rounds up to 3 and the first block is at 47. A limit already in view gives 0.
    const double blocksAboveTape = std::max(0.0, std::ceil((kHighestRedBlockY - limitY) / kRedBlockSpacing));
    for (double y = limitY + blocksAboveTape * kRedBlockSpacing; y < kLowestRedBlockY; y += kRedBlockSpacing) {
        DrawRedBlock(pfd, y);
    }
    if (MinManeuverBarShown()) DrawAmberBar(pfd, limitY, g_MinManeuverSpeed);
}

void DrawWhiteBug(const FlightDisplay& pfd, std::optional<double> speedKt) {
    if (!speedKt) return;
    const Path bug = Polygon({{61, 0}, {67, -4}, {80, -4}, {80, 4}, {67, 4}});
    pfd.canvas.Stroke(bug.Moved({0, YOf(pfd, *speedKt)}), {pfd.colors.white, 2});
}

void DrawGreenTick(const FlightDisplay& pfd, double y) { pfd.canvas.Line({65, y}, {73, y}, pfd.colors.green); }

void DrawGreenBug(const FlightDisplay& pfd, std::string_view label, double speedKt) {
    const double y = YOf(pfd, speedKt);
    DrawGreenTick(pfd, y);
    pfd.canvas.Text(label, {80, y}, {10, pfd.colors.green});
}

bool HasTakeoffBugs() { return g_OnGroundState && TakeoffSpeedsSet(); }

bool IsAboveTape(const FlightDisplay& pfd, VSpeed speed) { return YOf(pfd, g_TakeoffSpeed[speed]) < kTape.y; }

void DrawTakeoffBugs(const FlightDisplay& pfd) {
    // With V1 above the tape neither bug is drawn. VR is tested on its own, since it can be out of
    // view while V1 is not.
    if (!HasTakeoffBugs() || IsAboveTape(pfd, VSpeed::V1)) return;
    DrawGreenBug(pfd, "V1", g_TakeoffSpeed[VSpeed::V1]);
    if (!IsAboveTape(pfd, VSpeed::Vr)) DrawGreenBug(pfd, "R", g_TakeoffSpeed[VSpeed::Vr]);
}

// REF waits at the foot of the tape until its speed comes into view. The readout below it is wider than the tape.
void DrawVref(const FlightDisplay& pfd) {
    if (g_SelectedVref == kNoValue) return;
    const Font font{10, pfd.colors.green};
    const double y = YOf(pfd, g_SelectedVref);
    DrawGreenTick(pfd, y);
    // Only the label is held back. At 200 kt a VREF of 140 has its tick at 360, while REF stays at
    // 352.
    pfd.canvas.Text("REF", {83, std::min(kLowestVrefLabelY, y)}, font);
    DrawWhiteBug(pfd, g_SelectedVref + kVrefAdditiveBugKt);

    // Keeps the caller's clip while the readout is drawn without one, and must stay in scope until
    // then.
    const auto unclipped = pfd.canvas.Save();
    pfd.canvas.ResetClip();
    // Negative flaps mean that none were chosen, and the speed stands alone: 30 and 140 give
    // 30/140, otherwise just 140.
    const std::string flaps = g_VrefFlaps >= 0 ? Format("%d/", g_VrefFlaps) : "";
    pfd.canvas.Text(flaps + std::to_string(g_SelectedVref), {90, 362}, font);
}

} // namespace

double PfdSpeedTapeY(double speedKt, double airspeedKt) {
    // Faster speeds lie higher: at an airspeed of 140 kt, 150 kt is at 204 - 26 = 178.
    return kMiddleY - (TapeSpeedKt(speedKt) - TapeSpeedKt(airspeedKt)) * kUnitsPerKt;
}

bool V1IsAboveTape(const FlightDisplay& pfd) { return HasTakeoffBugs() && IsAboveTape(pfd, VSpeed::V1); }

void DrawPfdSpeedTape(const FlightDisplay& pfd) {
    const auto clip = pfd.canvas.ClipTo(kTapeAndBugs);
    DrawScale(pfd);
    DrawSelectedSpeedBug(pfd);
    DrawTrendVector(pfd);
    DrawMaximumSpeeds(pfd);
    // A shaker test with the DEU failed leaves only the scale, selected speed, trend and maximum
    // speeds.
    if (!pfd.DeuWorks() && g_ShakerTestTimer[pfd.Deu()].Running()) return;

    DrawMinimumSpeeds(pfd);
    DrawWhiteBug(pfd, MarkerBug());
    for (const auto& [label, speedKt] : FlapManeuverBugs(pfd.air.altitudeFt)) DrawGreenBug(pfd, label, speedKt);
    DrawWhiteBug(pfd, V2Plus15Bug());
    DrawTakeoffBugs(pfd);
    DrawWhiteBug(pfd, TakeoffRollBug());
    DrawVref(pfd);
}
