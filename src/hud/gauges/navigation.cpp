/*
 * Builds the navigation readouts around the edge of the display and the two deviation scales.
 * Deviation comes from the chosen receiver or, with the IAN option, from the FMC.
 * GlideslopeDeviation and LocalizerDeviation return nothing when neither source applies, and that
 * one answer both hides a scale and leaves its pointer at 0. The pointers are then brought to the
 * range that their movers expect.
 */
#include <cmath>
#include <optional>
#include <span>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "displays/common/approach_source.h"
#include "displays/common/figures.h"
#include "displays/common/readings.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/hud/modes.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

using enum HudDigitSize;

constexpr double kFullLocalizer = 127;
// A needle of 30 fills the expanded scale, as 127 fills the normal one.
constexpr double kFullExpandedLocalizer = 30;
constexpr double kFullGlideslope = 120;
constexpr double kPointerWindow = 170; // along either scale
constexpr double kPointerLength = 22;
// The pointer's middle can travel 170 - 22 = 148 pixels, or 74 to each side. Two dots a side
// therefore stand 37 apart, and a full needle puts the pointer on the outer one.
constexpr double kDotSpacing = (kPointerWindow - kPointerLength) / 4;

bool DmeShown() { return HudAttitudeValid() && HudShowsFlightSymbols() && !g_NavInvalid[HudReceiver()]; }

// The order of the values matters: Station indexes the rows and columns of kTexts, and SourceText
// picks from the word list in HudNavigationReadouts.
enum class Station { None, Ils, Vor };
enum class SourceText { Blank, Vor1, Vor2, Ils1, Ils2, VorAndIls };

// A radio tuned to a localizer that is invalid counts as no station, even if its VOR flag is
// clear.
Station StationOf(Side pilot) {
    const Side radio = ReceiverOf(pilot);
    if (IsTunedToLocalizer(radio)) return g_LocalizerInvalid[radio] ? Station::None : Station::Ils;
    return g_NavInvalid[radio] ? Station::None : Station::Vor;
}

SourceText NavSource() {
    using enum SourceText;
    // By the captain's station, and then the first officer's.
    constexpr EnumArray<Station, EnumArray<Station, SourceText>> kTexts{{
        {Blank, Ils2, Vor2},
        {Ils1, Ils1, VorAndIls},
        {Vor1, VorAndIls, Vor1},
    }};
    // Two of a kind are named after the captain's receiver, so ILS on both sides reads ILS 1. A
    // mixture reads VOR/ILS whichever side has which, and a lone station goes by its own receiver.
    return kTexts[StationOf(Side::Left)][StationOf(Side::Right)];
}

bool ShowsFmcData() { return HudInPriAloft() || g_HudActiveMode == HudMode::Imc; }

// kNoPathDeviation is a marker and not a distance. Without the last test it would be clamped and
// drawn like a real deviation.
bool VnavPathShown() {
    return ShowsFmcData() && IrsNavigatesFor(Side::Left) && InDescentPhase() && g_VnavPathDeviation != kNoPathDeviation;
}

// The window is centred at 761 + 97 / 2 = 809.5, the same height as the scale's middle, so no
// deviation puts the rhombus on the centre line. Both must be moved together. A larger deviation
// stays at the end of the scale.
Widget VnavPathScale() {
    const Path scale = Polyline({{-12, -42.5}, {0, -42.5}, {0, 42.5}, {-12, 42.5}}).MoveTo({-12, 0}).LineTo({0, 0});
    return Group({
        HudFigure({769, 766, 17, 87}, {784, 809.5}, scale),
        HudVerticalMover({784, 761, 20, 97}, 11, HudLines(Rhombus({}, 8, 4.5), {10, 5.5}),
                         {-kHudPathScaleFt, kHudPathScaleFt},
                         [] { return ClampMagnitude(g_VnavPathDeviation, kHudPathScaleFt); }),
        HudDigits(Small, {734, 750}, g_HudReadouts.pathAbove),
        HudDigits(Small, {734, 854}, g_HudReadouts.pathBelow),
    });
}

bool FmcApproachUsable() { return g_Options.withIan && g_IanApproachAvailable; }

// The receiver's, or once it is being flown, the FMC's own. None without either.
std::optional<double> GlideslopeDeviation() {
    const Side radio = HudReceiver();
    const bool received = NavReceived(radio) && GlideSlopeReceived(radio) && !g_GlideslopeInvalid[radio];
    // With the IAN option the receiver's needle has to wait until g_ApproachGlideSlopeOn is
    // active. Until then a received glideslope falls through to the FMC's value, or to none when
    // that is not being flown.
    if (received && (g_ApproachGlideSlopeOn.active || !g_Options.withIan)) return GlideSlopeNeedle(radio);
    if (g_PitchMode == PitchMode::Glideslope && FmcApproachUsable()) return g_IanAngleError;
    return std::nullopt;
}

// Unlike the glideslope, a received localizer is used at once, with or without the IAN option. The
// FMC's pointer takes over only in a lateral approach mode and when no localizer is received.
std::optional<double> LocalizerDeviation() {
    if (ReceivesLocalizer(HudReceiver())) return LocalizerNeedle(HudReceiver());
    if (IsOneOf(g_RollMode, RollMode::VorLoc, RollMode::Approach) && FmcApproachUsable()) return g_IanLateralPointer;
    return std::nullopt;
}

// The 0 merely gives the mover a value while the scale is hidden.
double GlideslopePointer() { return ClampMagnitude(GlideslopeDeviation().value_or(0), kFullGlideslope); }

double LocalizerPointer() {
    const double needle = LocalizerDeviation().value_or(0);
    // Stretches the needle to the mover's range instead of changing the range: 15 becomes 63.5,
    // half of 127, and moves the pointer 37 pixels.
    if (IsLocalizerExpanded(needle)) return needle * kFullLocalizer / kFullExpandedLocalizer;
    return ClampMagnitude(needle, kFullLocalizer);
}

bool LocalizerScaleExpanded() {
    const Side radio = HudReceiver();
    return !g_LocalizerInvalid[radio] && NavIsLocalizer(radio) && IsLocalizerExpanded(CourseNeedle(radio));
}

// A horizontal scale about its middle: two dots a side, or one box.
Path DeviationScale(bool expanded) {
    // The box and the outer dot share one place, 74 from the middle. The scale is drawn for the
    // localizer, and GlideslopeScale turns the same figure by 90 degrees.
    const Path half = expanded ? Path(Rect::Around({2 * kDotSpacing, 0}, 8, 8))
                               : Circle({kDotSpacing, 0}, 3.5).Add(Circle({2 * kDotSpacing, 0}, 3.5));
    return WithMirrorImage(half).MoveTo({0, -12}).LineTo({0, 12});
}

Widget GlideslopeScale() {
    return Group({
        HudFigure({864, 504, 27, 164}, {877, kHudTapeMiddle},
                  DeviationScale(false).Transformed(Transform::Rotation(90))),
        HudVerticalMover({850, 501, 13, kPointerWindow}, kPointerLength, HudLines(Rhombus({}, 5.5, 9.5), {6.5, 11}),
                         {-kFullGlideslope, kFullGlideslope}, GlideslopePointer),
    });
}

Widget LocalizerScale() {
    const auto paint = [](const Easel& easel) {
        // The reading is a bool, so frame 1 is the expanded scale and frame 0 the normal one.
        HudLines(DeviationScale(easel.frame == 1), easel.box.Center())(easel);
    };
    return Group({
        Icon({558, 674, 164, 27}, 2, paint, LocalizerScaleExpanded),
        MovingImage({555, 660, kPointerWindow, 13}, {{kPointerLength, 13}, HudLines(Rhombus({}, 9.5, 5.5), {11, 6.5})},
                    {.reading = LocalizerPointer, .minimum = -kFullLocalizer, .maximum = kFullLocalizer}, {}),
    });
}

} // namespace

// The waypoint distance takes four cells of 10 pixels from x = 818. The last is a widget of its
// own at 848, because only the first three need pictures up to the decimal point.
Widget HudNavigationReadouts() {
    return Group({
        Group({HudLabel({476, 737, 38, 13}, "DME"), HudDigits(Large, {517, 731}, g_HudReadouts.dme, kHudLargeMinus)})
            .When(DmeShown),
        HudWords({476, 773, 102, 18}, {"", "VOR 1", "VOR 2", "ILS 1", "ILS 2", "VOR/ILS"}, NavSource).When([] {
            return g_HudActiveMode != HudMode::Vmc;
        }),
        Group({HudLabel({825, 730, 32, 18}, "VS"),
               HudDigits(Large, {746, 730}, g_HudReadouts.verticalSpeed, kHudLargeMinus)})
            .When([] { return HudShowsFlightSymbols() && HudVerticalSpeedValid(); }),
        VnavPathScale().When(VnavPathShown),
        Group({
                  HudLabel({860, 810, 26, 13}, "NM"),
                  HudDigits(Small, {818, 809}, std::span(g_HudReadouts.waypointDistance).first<3>(), kHudPoint),
                  HudDigit(Small, {848, 809}, &g_HudReadouts.waypointDistance[3]),
              })
            .When([] { return ShowsFmcData() && HudWaypointDistanceNm(); }),
        HudWords({819, 830, 56, 13}, {"FMC L", "FMC R"}, HudFmc),
    });
}

// The conditions ask whether there is a deviation and not how large it is: a needle of exactly 0
// still shows the scale, with the pointer in the middle.
Widget HudDeviationScales() {
    return Group({
        GlideslopeScale().When([] { return HudInPriAloft() && GlideslopeDeviation(); }),
        LocalizerScale().When([] { return HudInPriAloft() && LocalizerDeviation(); }),
    });
}

// Tells whether the value can be relied on, not whether it is on the display. The VS readout also
// asks for HudShowsFlightSymbols.
bool HudVerticalSpeedValid() {
    return HudIrsIsLevel() && !HudIrsTestShowsFlags() &&
           InertialGaugeWorks(Token::VerticalSpeedFailed, Failure::VerticalSpeed);
}
