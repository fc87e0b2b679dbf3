#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "displays/common/readings.h"
#include "displays/common/speed_bugs.h"
#include "fmc/perf/reference_speeds.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "hud/symbology.h"
#include "state/perf/approach.h"
#include "state/perf/ground_tests.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/speed_limits.h"
#include "variants/variant_profile.h"

namespace {

using enum HudDigitSize;

constexpr double kFastestKt = 400;
constexpr double kScaleLength = 983;
constexpr double kPixelsPerKt = (kScaleLength - kHudTapeHeight) / (kFastestKt - kLowestShownSpeedKt);
constexpr Rect kReadoutBox{290, 563, 49, 44};

constexpr double kTrendSeconds = 10;
constexpr double kLeastTrendKt = 1.5;
constexpr double kLongestTrendKt = 55;

// Bugs and bars hang from the top of the frame.
constexpr double kFrameTop = 464;
constexpr double kFrameHeight = 244;
constexpr double kBugTravelKt = 54;
constexpr double kPointerBugHeight = 15; // those that point with a triangle, the selected speed's included
constexpr double kLabelledBugHeight = 10;
// A bug keeps pace with the scale, so that it stands at its speed out to the ends of its travel, whatever the height of
// its picture: its window is higher than the picture by what the scale moves over the bug's range, and its pointer
// lies where it meets the frame's middle at the current speed.
constexpr double kBugTravel = 227; // the scale's 2.1 pixels a knot over 2 x 54 knots, to the pixel
constexpr double kBugPointerY = kHudTapeMiddle - kFrameTop - kBugTravel / 2; // below the top of the picture
static_assert(kBugTravel - 2 * kBugTravelKt * kPixelsPerKt < 0.5 && 2 * kBugTravelKt * kPixelsPerKt - kBugTravel < 0.5);
static_assert(kBugPointerY < kLabelledBugHeight);
constexpr double kBugParkedKt = 60;         // out of sight
constexpr double kSelectedBugParkedKt = 57; // half in view
constexpr double kBarUnitsPerKt = 4.1;
// A bar's picture is twice as high as its range of units. Its edge keeps pace with the scale as the bugs do: its window
// is as much lower than the picture as makes 4.1 units 2.1 pixels, and the edge lies where that puts it on the frame's
// middle when the limit is the current speed.
constexpr double kBarPictureHeight = 2 * kFrameHeight;
constexpr double kBarWindowHeight = 238;
constexpr double kBarEdgeY = kHudTapeMiddle - kFrameTop + (kBarPictureHeight - kBarWindowHeight) / 2;
constexpr double kBarPixelsPerKt = kBarUnitsPerKt * (kBarPictureHeight - kBarWindowHeight) / kBarPictureHeight;
static_assert(kBarPixelsPerKt - kPixelsPerKt < 0.005 && kPixelsPerKt - kBarPixelsPerKt < 0.005);

bool AirspeedValid() {
    return AirDataGaugeWorks(Token::AirspeedFailed, Failure::Airspeed) &&
           g_AirDataTestPhase[HudIrs()] != AdiruTestPhase::FlagsShown;
}

bool TapeShown() { return HudInPri() && AirspeedValid(); }

void PaintScale(const Easel& easel) {
    for (int knots = 50; knots <= kFastestKt; knots += 10) {
        const double y = kHudTapeHeight / 2 + (kFastestKt - knots) * kPixelsPerKt;
        easel.canvas.Line({39, y}, {easel.box.width, y}, kHudGreen);
        if (knots % 20 == 0) WriteHudText(easel, std::to_string(knots), {knots < 100 ? 22 : 17, y}, kHudSmallText);
    }
}

double ScaleReading() { return kLowestShownSpeedKt + kFastestKt - std::min(HudAirspeedKt(), kFastestKt); }

Path Frame() {
    Path frame = Polyline({{355, kFrameTop}, {355, kFrameTop + kFrameHeight}});
    const double x = kReadoutBox.Right();
    return frame.Add(kReadoutBox)
        .Add(Polyline({{x, kHudTapeMiddle - 5}, {x + 7, kHudTapeMiddle}, {x, kHudTapeMiddle + 5}}));
}

// The digit of that place rolls on during the last knot before it changes.
Widget CarryDrum(int x, int placeKt) {
    const auto digit = [placeKt] { return ToInt(HudAirspeedKt()) / placeKt % 10 + std::fmod(HudAirspeedKt(), 1); };
    return HudDigitDrum(Large, {x, 564, 14, 42}, 245, digit).When([placeKt] {
        return std::fmod(HudAirspeedKt(), placeKt) >= placeKt - 1;
    });
}

double RisingTrendKt() {
    const double trendKt = SpeedTrendKt(kTrendSeconds);
    if (trendKt < kLeastTrendKt || AirspeedKt() + trendKt <= kLowestShownSpeedKt) return 0;
    return std::min(trendKt, kLongestTrendKt);
}

double FallingTrendKt() {
    const double trendKt = SpeedTrendKt(kTrendSeconds);
    if (trendKt > -kLeastTrendKt) return 0;
    return std::max({trendKt, -kLongestTrendKt, kLowestShownSpeedKt - HudAirspeedKt()});
}

enum class BarSide { Above, Below };
enum class BarLook { Chequered, Hollow };

// The bar fills its picture from the edge to the end on its side.
Widget LimitBar(const double& limitKt, BarSide side, BarLook look) {
    const auto paint = [=](const Easel& easel) {
        const double length = side == BarSide::Above ? kBarEdgeY : kBarPictureHeight - kBarEdgeY;
        easel.canvas.Translate({0, kBarEdgeY});
        easel.canvas.Scale(1, side == BarSide::Above ? -1 : 1);
        if (look == BarLook::Hollow) return easel.canvas.Stroke(Polyline({{0, 1}, {5, 1}, {5, length}}), kHudGreen);
        for (int y = 0; y < length; y += 12) easel.canvas.Fill(Rect{0, y, 7, 6}, kHudGreen);
    };
    const auto reading = [&limitKt] { return ClampMagnitude((limitKt - AirspeedKt()) * kBarUnitsPerKt, kFrameHeight); };
    return HudVerticalMover({356, kFrameTop, 12, kBarWindowHeight}, kBarPictureHeight, paint,
                            {-kFrameHeight, kFrameHeight}, reading)
        .When([&limitKt] { return !OnGround() && limitKt != kNoSpeedLimit; });
}

// None while the bug is not shown.
using BugSpeed = std::function<std::optional<double>()>;

Widget Bug(Rect picture, Painter paint, BugSpeed speedKt, double parkedKt = kBugParkedKt) {
    const auto reading = [=] {
        const std::optional<double> knots = speedKt();
        return knots ? ClampMagnitude(HudAirspeedKt() - std::min(*knots, kFastestKt), parkedKt) : -parkedKt;
    };
    return HudVerticalMover({picture.x, kFrameTop, picture.width, picture.height + kBugTravel}, picture.height,
                            std::move(paint), {-kBugTravelKt, kBugTravelKt}, reading)
        .When([speedKt] { return speedKt().has_value(); });
}

// The figure's origin comes to the pointer, on the picture's left edge.
Painter BugLines(Path figure) { return HudLines(std::move(figure), {0, kBugPointerY}); }

Widget SelectedSpeedPointer() {
    const Path figure = Polygon({{1, 0}, {11, -6}, {27, -6}, {27, 6}, {11, 6}});
    return Bug({348, kFrameTop, 29, kPointerBugHeight}, BugLines(figure), SelectedSpeedBug, kSelectedBugParkedKt);
}

Widget PlainBug(BugSpeed speedKt) {
    const Path figure = Polygon({{8, 0}, {18, -3.5}, {18, 3.5}});
    return Bug({348, kFrameTop, 20, kPointerBugHeight}, BugLines(figure), std::move(speedKt));
}

Widget LabelledBug(int width, const std::string& label, BugSpeed speedKt) {
    const auto paint = [label](const Easel& easel) {
        constexpr double kTickLength = 9;
        const double room = easel.box.width - kTickLength;
        BugLines(Polyline({{0, 0}, {kTickLength, 0}}))(easel);
        WriteHudText(easel, label, {kTickLength + room / 2, kLabelledBugHeight / 2}, 12, room);
    };
    return Bug({350, kFrameTop, width, kLabelledBugHeight}, paint, std::move(speedKt));
}

BugSpeed TakeoffBug(VSpeed speed) {
    return [speed] { return BugIf(OnGround() && TakeoffSpeedsSet() && g_OnGroundState, g_TakeoffSpeed[speed]); };
}

std::optional<double> VrefBug() { return BugIf(g_SelectedVref != kNoValue, g_SelectedVref); }

// VREF + 20 in the long-bodied airliners alone, VREF + 15 in the business jets whatever their body; the round
// airspeed dial has + 20 in every long body, so a BBJ2 or BBJ3 shows the two apart.
std::optional<double> AboveVrefBug() {
    return BugIf(g_SelectedVref != kNoValue, g_SelectedVref + (Variant().IsLongBodyAirliner() ? 20 : 15));
}

struct FlapSetting {
    int flaps;
    int fromTravel;
    int bugWidth;
};

constexpr FlapSetting kFlapSettings[] = {
    {1, 0, 15},
    {2, kFlaps2Travel, 17},
    {5, kFlaps5Travel, 17},
    {10, kFlaps10Travel, 25},
    {15, kFlaps15Travel, 25},
    {25, kFlaps25Travel, 25},
    {30, kFlaps30Travel, 25},
    {40, kFullTravel, 25},
};

int ReachedFlaps() {
    int flaps = 0;
    for (const FlapSetting& setting : kFlapSettings) {
        if (FlapTravel() >= setting.fromTravel) flaps = setting.flaps;
    }
    return flaps;
}

bool FlapBugsShown() { return !OnGround() && FlapTravel() > 0 && g_GrossWeight.active > 0; }

// After a take-off with more than flaps 1, V2 + 15 stands in its place.
std::optional<double> ManeuverBug(int flaps) {
    if (!FlapBugsShown() || flaps != ReachedFlaps() || (g_TakeoffFlaps != 1 && V2Plus15Bug())) return std::nullopt;
    const double speedKt = FlapManeuverSpeed(g_GrossWeight.active, flaps);
    return BugIf(g_SelectedVref == kNoValue || speedKt >= g_SelectedVref + kFlapBugAboveVrefKt, speedKt);
}

std::optional<double> FlapsUpBug() {
    if (!FlapBugsShown() || BaroAltitudeFt() >= kFlapsUpBugBelowFt) return std::nullopt;
    return FlapsUpManeuverSpeed(g_GrossWeight.active);
}

Widget Bugs() {
    std::vector<Widget> bugs{
        PlainBug(MarkerBug),
        PlainBug([] { return OnGround() ? std::nullopt : V2Plus15Bug(); }),
        LabelledBug(24, "V1", TakeoffBug(VSpeed::V1)),
        LabelledBug(28, "VR", TakeoffBug(VSpeed::Vr)),
        LabelledBug(37, "REF", VrefBug),
    };
    for (const FlapSetting& setting : kFlapSettings) {
        const int flaps = setting.flaps;
        bugs.push_back(LabelledBug(setting.bugWidth, std::to_string(flaps), [flaps] { return ManeuverBug(flaps); }));
    }
    bugs.push_back(LabelledBug(28, "UP", FlapsUpBug));
    bugs.push_back(Bug({356, kFrameTop, 9, kLabelledBugHeight}, BugLines(Polyline({{0, 0}, {9, 0}})), AboveVrefBug));
    bugs.push_back(PlainBug(TakeoffRollBug));
    return Group(std::move(bugs));
}

Widget SpeedTape() {
    constexpr Rect kWindow{309, 467, 45, kHudTapeHeight};
    return Group({
        HudTapeScale(kWindow, kReadoutBox, kScaleLength, PaintScale, {kLowestShownSpeedKt, kFastestKt}, ScaleReading),
        HudFigure({289, kFrameTop, 67, kFrameHeight}, {}, Frame()),
        HudDigitDrum(Large, {323, 564, 14, 42}, 245, [] { return std::fmod(HudAirspeedKt(), 10); }),
        HudDigit(Large, {308, 575}, &g_HudReadouts.speedTens),
        CarryDrum(308, 10),
        HudDigit(Large, {293, 575}, &g_HudReadouts.speedHundreds),
        CarryDrum(293, 100),
        HudTrendArrows({342, 468}, {342, 585}, kLongestTrendKt, RisingTrendKt, FallingTrendKt),
        SelectedSpeedPointer(),
        LimitBar(g_MaxOperatingSpeed, BarSide::Above, BarLook::Chequered),
        LimitBar(g_StickShakerSpeed, BarSide::Below, BarLook::Chequered),
        LimitBar(g_MaxManeuverSpeed, BarSide::Above, BarLook::Hollow),
        LimitBar(g_MinManeuverSpeed, BarSide::Below, BarLook::Hollow).When([] {
            return g_StickShakerSpeed != kNoSpeedLimit && g_MinManeuverBarEnabled;
        }),
    });
}

bool MachShown() { return TapeShown() && g_HudMachShown && !OnGround(); }

} // namespace

Widget HudSpeedSymbols() {
    return Group({
        SpeedTape().When(TapeShown),
        Group({
                  HudDigit(Large, {310, 440}, &g_HudReadouts.selectedSpeed[0], kHudPoint),
                  HudDigits(Large, {324, 440}, std::span(g_HudReadouts.selectedSpeed).last<2>()),
              })
            .When(HudHasSelections),
        HudLabel({291, 443, 73, 13}, "SEL SPD").When(std::not_fn(HudHasSelections)),
        HudFixedDigit(Large, {296, 713}, kHudPoint).When(MachShown),
        HudDigits(Large, {310, 713}, g_HudReadouts.mach).When(MachShown),
        HudLabel({391, 723, 24, 13}, "GS"),
        HudDigits(Small, {391, 737}, g_HudReadouts.groundSpeed),
        Bugs().When(TapeShown),
    });
}

// The flags stand for the speed that has gone, in every mode: a gauge failure that takes the air data takes the tape
// and shows them, and one that spares the air data shows neither.
bool HudSpeedFlagged() { return !AirspeedValid() || (!HudInPri() && !HudIrsIsLevel()); }

bool HudTakeoffSpeedsMissing() { return HudInPri() && OnGround() && !(AirspeedValid() && TakeoffSpeedsSet()); }
