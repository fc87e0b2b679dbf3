/*
 * Draws the symbols that depend on the aircraft's attitude, along with the roll scale. Those on
 * the horizon and the pitch ladder turn with the bank and take their places from the offsets in
 * conformal.h. The guidance cue and the flight path vector stay upright, as their offsets already
 * include the bank. HudShowsFlightSymbols chooses between the flight path vector and the bank
 * symbol, so the two do not appear together. Both public widgets disappear when the attitude is
 * invalid.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/figures.h"
#include "hud/conformal.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/situation.h"
#include "hud/symbology.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/mcp.h"
#include "state/hud/modes.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"

namespace {

constexpr int kLadderRungsDeg[] = {-90, -80, -70, -60, -50, -40, -30, -20, -15, -10, -5, 5,
                                   10,  15,  20,  25,  30,  40,  50,  60,  70,  80,  90};

constexpr double kRunwayLineTravel = 70;
constexpr double kRunwayLineFullNeedle = 30;

void PaintHeadingScale(const Easel& easel) {
    easel.canvas.Line({-easel.box.width / 2, 0}, {easel.box.width / 2, 0}, kHudGreen);
    // Runs ten degrees past north at both ends, so the marks continue across it.
    for (int headingDeg = -10; headingDeg <= 370; headingDeg += 5) {
        // South is at x 0, as HudHeadingScaleOffset expects.
        const double x = (headingDeg - 180) * kHudPixelsPerHeadingDeg;
        const bool labelled = headingDeg % 10 == 0;
        easel.canvas.Line({x, 0}, {x, labelled ? -9 : -5}, kHudGreen);
        // Headings read 01 to 36 with north as 36: 0 gives 350 / 10 + 1 = 36 and 10 gives 0 + 1 =
        // 1. Adding 350 also keeps -10 from leaving a negative remainder.
        if (labelled) WriteHudText(easel, Format("%02d", (headingDeg + 350) % 360 / 10 + 1), {x, -18}, kHudSmallText);
    }
}

// The rungs are dashed below the horizon, and their ends point to it.
void PaintPitchLadder(const Easel& easel) {
    for (int pitchDeg : kLadderRungsDeg) {
        // Uses the same curve as HudPitchLadderOffset, so a rung stays true to its angle as the
        // ladder moves. The sign turns because y grows downward.
        const double y = -HudPitchPixels(pitchDeg);
        const Path half = Polyline({{58, y}, {100, y}, {100, y + (pitchDeg > 0 ? 7 : -7)}});
        easel.canvas.Stroke(WithMirrorImage(half), pitchDeg > 0 ? Pen(kHudGreen) : Pen(kHudGreen).Dashed({9, 4}));
        for (int x : {-116, 116}) WriteHudText(easel, std::to_string(pitchDeg), {x, y}, kHudSmallText);
    }
}

Widget OnHorizon(double width, Painter paint, Reading x) {
    // The 0 is the angle below the horizon that HudHorizonOffset takes, which puts the symbol on
    // the horizon itself.
    return HudHorizonSymbol({width, 540}, kHudHorizonRestOffset, std::move(paint), std::move(x), {HudHorizonOffset, 0});
}

double CourseMarkOffset() { return HudDirectionOffset(NavCourseDeg(Side::Left)); }
double HeadingBugOffset() { return HudDirectionOffset(g_McpHeading); }

// On the ground the localizer of NAV 1 marks the centre line, whatever the transfer switch says.
Widget RunwayLine() {
    const auto offset = [] {
        return ClampMagnitude(LocalizerNeedle(Side::Left) / kRunwayLineFullNeedle, 1.0) * kRunwayLineTravel;
    };
    return MovingImage({568, 429, 143, 200}, {{3, 200}, HudLines(Polyline({{0, 0}, {0, 200}}), {1.5, 0})},
                       {.reading = offset, .minimum = -kRunwayLineTravel, .maximum = kRunwayLineTravel}, {})
        .When([] { return OnGround() && g_HudActiveMode != HudMode::Vmc && ReceivesLocalizer(Side::Left); });
}

// Stands in for the flight path vector on the ground.
Widget BankCentreSymbol() {
    constexpr Rect kWindow{595, 369, 95, 91};
    constexpr Point kPivot{639, 412};
    const Path figure = WithMirrorImage(Polyline({{10, 0}, {24, 0}})).Add(Circle({}, 10));
    // Sets the figure off from the middle of its picture by as much as the boresight lies from the
    // pivot. Changing either the window or the pivot must keep this sum.
    const Point origin = kWindow.Center() - kWindow.TopLeft() + kHudBoresight - kPivot;
    return Sprite(kWindow, kPivot, {kWindow.Extent(), HudLines(figure, origin)}, {}, {}, {IndicatorBankLeftDeg, -1})
        .When([] { return !HudShowsFlightSymbols(); });
}

Widget GuidanceCue() {
    // A reading gives a single number, so the offset is worked out once for each axis.
    const auto x = [] { return HudGuidanceOffset().x; };
    const auto y = [] { return HudGuidanceOffset().y; };
    return HudUprightSymbol(Circle({}, 5), x, y).When([] {
        return g_HudActiveMode != HudMode::Vmc && (AnyChannelEngaged() || Any(g_FlightDirectorOn));
    });
}

// The caret shares its x with g_HudFpv and takes its height from HudAccelerationOffset, so it
// stays level with the vector at a steady speed and rises above it when speeding up.
Widget FlightPathVector() {
    const Path gullWings = WithMirrorImage(Polyline({{8, 6}, {16, 12}, {26, 0}, {44, 0}}));
    const Path brackets = WithMirrorImage(Polyline({{26, -14}, {32, -14}, {32, 14}, {26, 14}}));
    return Group({
                     HudFlightPathSymbol(Circle({}, 10).Add(gullWings)),
                     HudFlightPathSymbol(brackets).When(&g_HudLowBankLatch),
                     HudUprightSymbol(Polyline({{-56, -6}, {-47, 0}, {-56, 6}}), &g_HudFpv.x, HudAccelerationOffset),
                 })
        .When(HudShowsFlightSymbols);
}

// The scale grows by a mark as the bank steepens.
constexpr int kSteepestBankMarkDeg[] = {30, 45, 60};

int RollScalePicture() {
    const double bankDeg = std::abs(IndicatorBankLeftDeg());
    // The scale grows five degrees after the bank passes its last mark: 40 degrees to either side
    // picks picture 1, which reaches to 45, and anything over 50 picks the one that reaches to 60.
    return bankDeg <= 35 ? 0 : bankDeg <= 50 ? 1 : 2;
}

void PaintRollScale(const Easel& easel) {
    constexpr Point kCenter{89, 104};
    constexpr double kRadius = 92;
    // The index for level wings, its tip touching the arc at the top.
    Path marks = Polygon({{0, 0}, {5, -10}, {-5, -10}}).Moved(kCenter - Point{0, kRadius});
    for (int bankDeg : {10, 20, 30, 45, 60}) {
        // Stopping here needs the marks in rising order.
        if (bankDeg > kSteepestBankMarkDeg[easel.frame]) break;
        // The marks at 30 and 60 are the long ones.
        marks.Add(WithMirrorImage(Spoke(kCenter, kRadius, kRadius + (bankDeg % 30 == 0 ? 11 : 6), bankDeg), kCenter.x));
    }
    easel.canvas.Stroke(marks, kHudGreen);
}

} // namespace

Widget HudAttitudeSymbols() {
    const Path reference = WithMirrorImage(Polyline({{14, 7}, {14, 0}, {46, 0}}));
    const Path headingIndex = Polygon({{0, 0}, {5, -8}, {-5, -8}});
    const Path courseMark = StraightLines({{{-2, 0}, {-2, 14}}, {{2, 0}, {2, 14}}});
    const Path headingBug = WithMirrorImage(Polyline({{0, 0}, {5, -8}, {11, -8}, {11, 0}}));
    return Group({
                     HudFigure({594, 408, 93, 14}, kHudBoresight, reference),
                     OnHorizon(9071, PaintHeadingScale, HudHeadingScaleOffset),
                     HudHorizonSymbol({270, 1759}, kHudLadderRestOffset, PaintPitchLadder, {}, HudPitchLadderOffset),
                     OnHorizon(263, HudLines(headingIndex, {}), {}).When(HudShowsFlightSymbols),
                     OnHorizon(1473, HudLines(courseMark, {}), CourseMarkOffset),
                     OnHorizon(513, HudLines(headingBug, {}), HeadingBugOffset),
                     RunwayLine(),
                     BankCentreSymbol(),
                     GuidanceCue(),
                     FlightPathVector(),
                 })
        .When(HudAttitudeValid);
}

Widget HudRollScale() {
    // The tip is 1 pixel down and the pivot 91, so it circles 90 pixels from the boresight,
    // against a radius of 92 for the scale.
    const Painter pointer = HudLines(Polygon({{0, 1}, {8, 15}, {-8, 15}}), {16, 0});
    return Group({
                     Icon({551, 310, 179, 60}, 3, PaintRollScale, RollScalePicture),
                     Rotor(kHudBoresight, {{33, 32}, pointer}, {16, 91}, IndicatorBankLeftDeg),
                 })
        .When(HudAttitudeValid);
}
