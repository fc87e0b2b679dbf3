/*
 * Builds the altitude side of the display: a moving tape with a rolling readout, the selected
 * altitude, two bugs, and the minimums and barometer settings. Resting digits come from
 * g_HudReadouts, while the tape, the drums and the bugs work from the altitude itself.
 * HudAltitudeSymbols shows them in the PRI mode. Invalid altitude takes away the tape and the bugs
 * and raises HudAltitudeFlagged, but leaves the settings and the selected altitude to their own
 * conditions.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "common/numeric.h"
#include "common/text.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "state/autoflight/mcp.h"
#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/instruments.h"

namespace {

using enum HudDigitSize;

constexpr double kScaleLength = 11279;
// The picture is one window longer than the altitude range. PaintScale puts half of that at each
// end, so that both the lowest and the highest altitude can reach the middle of the window.
constexpr double kPixelsPerFt = (kScaleLength - kHudTapeHeight) / (kHudHighestAltitudeFt - kHudLowestAltitudeFt);
constexpr double kTapeTop = 467;
constexpr Rect kReadoutBox{932, 569, 64, 35};
constexpr double kDrumTop = 570;
constexpr double kDrumWindowHeight = 33;
constexpr int kDrumStepFt = 20;

constexpr double kTrendSeconds = 6;
constexpr double kLeastTrendFt = 10;
constexpr double kLongestTrendFt = 500;

constexpr double kBugTravelFt = 400;
constexpr double kBugHeight = 45;
constexpr double kSelectedBugParkedFt = 500; // half in view
constexpr double kMinimumsBugParkedFt = 600; // out of sight

bool AltitudeValid() { return !g_EfisPanelInoperative[SourceFor(Side::Left, g_DisplayControlPanelSource)]; }

Path Frame() {
    const double x = kReadoutBox.x;
    return Polyline({{911, 464}, {911, 708}})
        .Add(kReadoutBox)
        .Add(Polyline({{x, kHudTapeMiddle - 5}, {x - 7, kHudTapeMiddle}, {x, kHudTapeMiddle + 5}}));
}

void PaintScale(const Easel& easel) {
    for (int feet = ToInt(kHudLowestAltitudeFt); feet <= kHudHighestAltitudeFt; feet += 100) {
        const double y = kHudTapeHeight / 2 + (kHudHighestAltitudeFt - feet) * kPixelsPerFt;
        easel.canvas.Line({0, y}, {8, y}, kHudGreen);
        if (feet % 200 == 0) WriteHudText(easel, std::to_string(feet), {47, y}, kHudSmallText);
    }
}

// Mirrors the altitude within its range, because the picture has the highest altitude at its top.
// At the lowest altitude this gives the highest, and the other way round.
double ScaleReading() { return kHudLowestAltitudeFt + kHudHighestAltitudeFt - HudAltitudeFt(); }

// Below sea level the drum runs out of its window.
Widget TwentiesDrum() {
    const auto paintRow = [](const Easel& easel, int row, Point center) {
        WriteHudText(easel, Format("%02d", row * kDrumStepFt), center, kHudSmallText);
    };
    // At 5230 ft the remainder is 30 and the reading 70. Below zero the smaller of the two is the
    // altitude itself, so -250 ft gives 350 and the reading keeps growing past 100 instead of
    // starting over.
    const auto reading = [] { return 100 - std::min(HudAltitudeFt(), std::fmod(HudAltitudeFt(), 100)); };
    return HudDrum({974, kDrumTop, 20, kDrumWindowHeight}, 108, 100 / kDrumStepFt, paintRow, 100, reading);
}

// A digit of the readout. During the last twenty feet before it changes, a drum rolls in its place.
struct Place {
    // What one step of the digit is worth, and so also how often its drum rolls.
    int feet;
    HudDigitSize size;
    Point digitAt;
    Rect drumWindow;
    double drumLength;
    // The figure that stands for a zero; the ten thousands have a hatch here.
    int zero = 0;
};

constexpr Place kHundreds{100, Small, {963, 579}, {964, kDrumTop, 10, kDrumWindowHeight}, 183};
constexpr Place kThousands{1000, Large, {949, 576}, {949, kDrumTop, 14, kDrumWindowHeight}, 233};
constexpr Place kTenThousands{10000, Large, {934, 576}, {935, kDrumTop, 14, kDrumWindowHeight}, 233, kHudLargeHatch};

// The widget keeps the address of `digit`, so the digit must outlive it, as those in g_HudReadouts
// do.
Widget RollingDigit(const Place& place, const int& digit) {
    // The thousands roll above 980 ft of each thousand, the hundreds above 80 ft of each hundred.
    // The remainder is negative below sea level, so nothing rolls there. `feet` is copied because
    // the lambda outlives this call.
    const auto rolling = [feet = place.feet] { return std::fmod(HudAltitudeFt(), feet) > feet - kDrumStepFt; };
    const auto rolled = [feet = place.feet] {
        // The last twenty feet of any place are also the last twenty of a hundred, so one
        // remainder serves all three. At 2990 ft the thousands drum stands at 2 + 1 - 10 / 20 =
        // 2.5, halfway from 2 to 3.
        return ToInt(HudAltitudeFt()) / feet % 10 + 1 + (std::fmod(HudAltitudeFt(), 100) - 100) / kDrumStepFt;
    };
    return Group({
        HudDigit(place.size, place.digitAt, &digit, std::max(kDigitBlank, place.zero)).When(std::not_fn(rolling)),
        HudDigitDrum(place.size, place.drumWindow, place.drumLength, rolled, place.zero).When(rolling),
    });
}

// Up for 1, down for -1.
double TrendFt(int direction) {
    // Multiplying by the direction makes motion that way positive. A descent of 20 ft per second
    // gives 120 for the down arrow, returned as -120, and -120 for the up arrow, which falls below
    // the least trend and becomes 0.
    const double feet = direction * VerticalSpeedFps() * kTrendSeconds;
    return feet < kLeastTrendFt ? 0 : direction * std::min(feet, kLongestTrendFt);
}

Widget AltitudeTape() {
    // A reference, not a copy: the digit widgets hold addresses into it and follow the readout as
    // it changes.
    const Digits<3>& digits = g_HudReadouts.altitudeHundreds;
    return Group({
        HudFigure({909, 464, 89, 244}, {}, Frame()),
        HudTapeScale({912, kTapeTop, 73, kHudTapeHeight}, kReadoutBox, kScaleLength, PaintScale,
                     {kHudLowestAltitudeFt, kHudHighestAltitudeFt}, ScaleReading),
        TwentiesDrum(),
        RollingDigit(kHundreds, digits[2]),
        RollingDigit(kThousands, digits[1]),
        RollingDigit(kTenThousands, digits[0]),
        HudTrendArrows({922, 469}, {922, 588}, kLongestTrendFt, {TrendFt, 1}, {TrendFt, -1}).When(HudInPriAloft),
    });
}

Widget SelectedAltitudeReadout() {
    const Digits<3>& digits = g_HudReadouts.selectedAltitudeHundreds;
    // The readout keeps hundreds, so the last two zeros are a fixed picture.
    const auto paintZeros = [](const Easel& easel) {
        for (int x : {5, 15}) PaintHudDigit(easel, Small, 0, {x, easel.box.height / 2});
    };
    return Group({
        StaticImage({959, 445, 20, 15}, paintZeros),
        HudDigit(Small, {949, 445}, &digits[2]),
        HudDigit(Large, {935, 441}, &digits[1]),
        HudDigit(Large, {921, 441}, &digits[0]),
    });
}

// Figures are drawn about y 0, which the origin sets at half the bug's height, so that line marks
// the altitude. The reading is how far the aircraft is above the mark, not the altitude of the
// mark.
Widget Bug(int x, int width, Path figure, Reading feetAboveIt) {
    return HudVerticalMover({x, kTapeTop, width, kHudTapeHeight}, kBugHeight,
                            HudLines(std::move(figure), {0, kBugHeight / 2}), {-kBugTravelFt, kBugTravelFt},
                            std::move(feetAboveIt));
}

double AboveSelectedFt() { return ClampMagnitude(BaroAltitudeFt() - g_McpAltitude, kSelectedBugParkedFt); }

double AboveMinimumsFt() {
    // The height must be of the same kind as the minimums. At 900 ft on the radio altimeter with
    // minimums of 200, the difference of 700 is held at 600 and the bug stays parked.
    const double heightFt = HudUsesRadioMinimums() ? RadioHeightFt() : BaroAltitudeFt();
    return ClampMagnitude(heightFt - HudMinimumsFt(), kMinimumsBugParkedFt);
}

Widget Bugs() {
    return Group({
        Bug(902, 24, Polygon({{1, -21}, {22, -21}, {22, -7}, {15, 0}, {22, 7}, {22, 21}, {1, 21}}), AboveSelectedFt),
        Bug(895, 14, Polygon({{1, -7}, {13, 0}, {1, 7}}), AboveMinimumsFt),
    });
}

Widget Settings() {
    // A pointer into the live setting, so the widgets test it anew. STD and the group with the
    // unit and the number have opposite conditions and take turns.
    const bool* standard = &g_EfisBaroStd[Side::Left];
    const auto inHectopascals = [] { return g_EfisBaroSelector[Side::Left] != BaroUnit::Inches; };
    return Group({
        HudWords({845, 690, 44, 12}, {"BARO", "RADIO"}, HudUsesRadioMinimums),
        HudDigits(Small, {847, 705}, g_HudReadouts.minimumsTens),
        HudFixedDigit(Small, {877, 705}, 0),
        HudLabel({935, 722, 35, 13}, "STD").When(standard),
        Group({HudWords({960, 738, 32, 13}, {"IN.", "HPA"}, inHectopascals),
               HudDigits(Small, {907, 737}, g_HudReadouts.baroSetting, kHudPoint)})
            .When([standard] { return !*standard; }),
    });
}

} // namespace

Widget HudAltitudeSymbols() {
    return Group({
                     AltitudeTape().When(AltitudeValid),
                     SelectedAltitudeReadout().When(HudHasSelections),
                     Bugs().When(AltitudeValid),
                     Settings(),
                 })
        .When(HudInPri);
}

// Outside the PRI mode the tape is not shown, so its loss raises no flag.
bool HudAltitudeFlagged() { return HudInPri() && !AltitudeValid(); }
