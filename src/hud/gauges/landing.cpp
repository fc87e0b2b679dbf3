/*
 * Draws the symbols for lift-off, approach, flare and go-around, with the readouts that stand in
 * for the tapes outside PRI. Much of it rides on the flight path vector, g_HudFpv, whose offsets
 * are view offsets: a larger x moves a symbol left. Each part sets its own condition of mode,
 * height or phase, and HudLandingSymbols puts attitude validity on top for the parts that are
 * placed by attitude.
 */
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "displays/common/figures.h"
#include "hud/conformal.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "hud/symbology.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/hud/modes.h"
#include "state/panels/efis.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

using enum HudDigitSize;

constexpr int kTakeoffSymbolTicks = Seconds(30);
constexpr double kGoAroundSymbolHeightFt = 1000;
constexpr int kLargestSpeedErrorKt = 15;
constexpr double kSpeedErrorPixelsPerKt = 4;
constexpr double kDeviationLinesAboveFt = 70;
constexpr double kDeviationPixelsPerUnit = 0.5;
constexpr double kDeviationLineTravel = 60;
// One bit of the ticks left, so the text changes every 8 ticks: shown with 8 to 15 left, hidden
// with 0 to 7.
constexpr int kMinimumsFlashBit = 8;

bool InAiii() { return g_HudActiveMode == HudMode::Aiii; }

// There are two cues. One cross follows the guidance sideways and the flare cue's height
// throughout AIII; the pair of crosses is fixed to the flight path vector and appears only when
// the flare is called for.
Widget FlareCues() {
    const Path cross = StraightLines({{{-6, 0}, {6, 0}}, {{0, -6}, {0, 6}}});
    const auto x = [] { return HudGuidanceOffset().x; };
    return Group({
        HudUprightSymbol(cross, x, HudFlareCueOffset).When(InAiii),
        HudFlightPathSymbol(WithMirrorImage(cross.Moved({24, -14}))).When(HudCallsForFlare),
    });
}

// The first test goes by time in the air and the second by height, so a go-around brings the
// symbols back long after the first 30 seconds. Toga alone is not enough, as it serves the takeoff
// too.
bool ClimbingAway() {
    const bool goingAround = g_AutothrottleMode == AutothrottleMode::Toga && g_TogaIsGoAround;
    return g_AirborneTicks < kTakeoffSymbolTicks || (goingAround && RadioHeightFt() < kGoAroundSymbolHeightFt);
}

Widget TakeoffSymbols() {
    // The trapezoid stays at the boresight, while the two circles move with the flight path
    // vector; the pilot compares one with the other.
    const Path trapezoid = Polygon({{-8, 1}, {8, 1}, {14, 11}, {-14, 11}});
    return Group({
                     HudFlightPathSymbol(WithMirrorImage(Polyline({{16, 12}, {16, 21}}).Add(Circle({16, 24}, 3)))),
                     HudFigure({625, 424, 31, 13}, {kHudBoresight.x, 424}, trapezoid),
                 })
        .When([] { return HudShowsFlightSymbols() && ClimbingAway(); });
}

// Less than a knot is no error.
int SpeedErrorKt() {
    const double errorKt = AirspeedKt() - HudSelectedSpeedKt();
    // The test comes before the rounding: 0.7 would round to 1 but gives 0. An error of 22 is held
    // at 15, the longest bar there is.
    return std::abs(errorKt) < 1 ? 0 : ClampMagnitude(RoundToInt(errorKt), kLargestSpeedErrorKt);
}

// A slider takes the view offsets of a sprite the other way round.
Widget WithFlightPath(Rect box, Painter paint, Reading x = &g_HudFpv.x, Reading y = &g_HudFpv.y) {
    return Slider(box, std::move(paint), {std::move(x), -1}, {std::move(y), -1});
}

// A bar on the left wing of the flight path vector, which rises with the excess speed. Each length is an element.
Widget SpeedErrorTape() {
    // The box is where the tape lies with the flight path vector at rest. The bars are drawn
    // relative to it, so wingY takes the box's top away from the boresight's height.
    constexpr Rect kBox{597, 352, 9, 153};
    std::vector<Widget> bars;
    // One bar for each whole knot from -15 to 15 except 0. SpeedErrorKt returns a single whole
    // number, so at most one bar is shown, and none on speed.
    for (int errorKt = -kLargestSpeedErrorKt; errorKt <= kLargestSpeedErrorKt; ++errorKt) {
        if (errorKt == 0) continue;
        const auto paint = [errorKt, wingY = kHudBoresight.y - kBox.y](const Easel& easel) {
            // Screen y grows downwards, so taking the error away raises the bar: 10 knots fast
            // draws 40 pixels up from the wing, 10 slow draws 40 down.
            easel.canvas.Line({4.5, wingY}, {4.5, wingY - errorKt * kSpeedErrorPixelsPerKt}, {kHudGreen, 7});
        };
        bars.push_back(WithFlightPath(kBox, paint).When([errorKt] { return SpeedErrorKt() == errorKt; }));
    }
    return Group(std::move(bars)).When(HudShowsFlightSymbols);
}

// While the countdown runs the text flashes, and once it is idle it stays steady. With 28 ticks
// left (16 + 8 + 4) bit 8 is set and DH is shown; with 20 left (16 + 4) it is not.
bool DecisionHeightShown() {
    const Countdown& alert = g_HudMinimumsAlertCountdown;
    return HudInPriAloft() && RadioHeightFt() <= g_EfisRadioMinimums[Side::Left] &&
           (alert.Idle() || (alert.TicksLeft() & kMinimumsFlashBit) != 0);
}

// There is no word for a test of the marker lamps, so it counts as no marker.
MarkerBeacon ShownMarker() { return g_MarkerBeacon == MarkerBeacon::Test ? MarkerBeacon::None : g_MarkerBeacon; }

double DeviationOffset(bool received, double needle) {
    return received ? ClampMagnitude(-kDeviationPixelsPerUnit * needle, kDeviationLineTravel) : 0;
}

// The deviation is added to the vector's own offset, so the line is placed relative to the vector
// and not to the boresight.
double LocalizerLineOffset() {
    const Side radio = HudReceiver();
    return g_HudFpv.x + DeviationOffset(NavReceived(radio) && !g_LocalizerInvalid[radio], LocalizerNeedle(radio));
}

double GlideslopeLineOffset() {
    const Side radio = HudReceiver();
    return g_HudFpv.y +
           DeviationOffset(GlideSlopeReceived(radio) && !g_GlideslopeInvalid[radio], GlideSlopeNeedle(radio));
}

// The two beams, as they lie from the flight path vector. Each line has a gap for it.
Widget DeviationLines() {
    const Path line = WithMirrorImage(Polyline({{14, 0}, {59, 0}}));
    // The same line turned upright. It follows the localizer sideways and the vector in height;
    // the level one does the opposite. The gap runs 14 pixels to either side of the crossing.
    const Path upright = line.Transformed(Transform::Rotation(90));
    return Group({
                     WithFlightPath({638, 355, 3, 119}, HudLines(upright, {1.5, 59}), LocalizerLineOffset),
                     WithFlightPath({581, 413, 119, 3}, HudLines(line, {59, 1.5}), &g_HudFpv.x, GlideslopeLineOffset),
                 })
        .When([] { return (InAiii() || g_HudActiveMode == HudMode::Imc) && RadioHeightFt() > kDeviationLinesAboveFt; });
}

// On the entered glideslope, the aiming point lies on this line. It lies along the horizon, so its picture is wide
// and flat, as the horizon's are.
Widget GlideslopeReferenceLine() {
    const auto paint = [](const Easel& easel) {
        easel.canvas.Stroke(WithMirrorImage(Polyline({{66, 0}, {170, 0}})), Pen(kHudGreen).Dashed({14, 8}));
    };
    // No sideways reading is given: the line moves only up and down with the entered angle and
    // turns with the bank, like the horizon.
    return HudHorizonSymbol({556, 12}, kHudHorizonRestOffset, paint, {},
                            [] { return HudHorizonOffset(g_HudGlideslopeAngle); });
}

// The approach modes have no tapes.
Widget ApproachModeReadouts() {
    // The first word is blank, so code 0 shows no mode. The height and its letter B take the place
    // of the altitude tape.
    return Group({
        GlideslopeReferenceLine().When(HudAttitudeValid),
        HudWords({442, 366, 94, 26}, {"", "NO AIII", "AIII", "IMC", "VMC"}, &g_HudSymbologyModeCode),
        HudLabel({825, 705, 14, 18}, "B"),
        HudDigits(Large, {732, 704}, g_HudReadouts.digitalAltitude, kHudLargeMinus),
    });
}

// Asks for idle thrust only between the retard height and touchdown. Toga cancels it, so that a
// go-around begun this low is not told to close the levers.
bool IdleCalled() {
    return InAiii() && g_PitchMode == PitchMode::Glideslope && RadioHeightFt() < kRetardHeightFt && !OnGround() &&
           g_AutothrottleMode != AutothrottleMode::Toga;
}

} // namespace

// The two conditions on the radio height must both hold. AS appears only outside PRI, where no
// speed tape shows the selection.
Widget HudLandingSymbols() {
    return Group({
        FlareCues().When(HudAttitudeValid),
        HudDigits(Large, {612, 581}, g_HudReadouts.radioAltitude, kHudLargeMinus)
            .When(HudShowsFlightSymbols)
            .When(&g_HudRadioAltShown),
        TakeoffSymbols().When(HudAttitudeValid),
        SpeedErrorTape().When(HudAttitudeValid),
        HudLabel({677, 582, 32, 18}, "DH").When(DecisionHeightShown),
        HudWords({621, 439, 38, 18}, {"", "OM", "MM", "IM"}, ShownMarker).When(HudInPriAloft),
        HudLabel({321, 418, 32, 18}, "AS").When([] { return !HudInPri() && HudHasSelections(); }),
        DeviationLines().When(HudAttitudeValid),
        ApproachModeReadouts().When(std::not_fn(HudInPri)),
        HudLabel({615, 604, 52, 18}, "IDLE").When(IdleCalled),
    });
}
