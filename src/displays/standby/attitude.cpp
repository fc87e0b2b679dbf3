/*
 * Draws the middle of the standby display: sky and ground, bank symbols, pitch ladder, the
 * approach pointers and, last, the aircraft symbol. Sphere, ladder and symbol share one centre,
 * and nested placements and clips decide what turns with the bank and how far each part reaches.
 * The approach mode selects whether localizer and glide slope appear, and their data come from the
 * left receiver. Each later layer covers the earlier ones, so the order of the calls matters.
 */
#include <cmath>
#include <optional>

#include "displays/common/attitude_sphere.h"
#include "displays/common/figures.h"
#include "displays/common/receivers.h"
#include "displays/standby/sections.h"
#include "state/panels/standby.h"
#include "state/sim/radios.h"

namespace {

constexpr AttitudeSphere kSphere{.center = {107, 123},
                                 .unitsPerDeg = 3.25,
                                 .labelSize = 14,
                                 .labelsOnBothSides = false,
                                 .filledAtHorizonLimit = true};
// The tip runs at radius 86, where the bank marks begin, so these radii have to change together.
constexpr BankPointer kBankPointer{
    .tipRadius = 86, .baseRadius = 75, .halfWidth = 8, .brickHeight = 4, .brickTravel = 6};
constexpr BankMark kBankMarks[] = {{10, 86, 96}, {20, 86, 96}, {30, 86, 102}, {45, 86, 102}};
constexpr double kUnusualPitchDeg = 30;

constexpr Side kRadio = Side::Left;
// A needle value of 120 gives an offset of 50, which is the outer dot, and 60 gives the inner one.
constexpr double kNeedlePerUnit = 2.4;
constexpr double kDotRadius = 3;
constexpr int kDotOffsets[] = {-50, -25, 25, 50};

// They point the way back to the horizon.
void DrawRecoveryChevrons(const FlightDisplay& isfd) {
    const double pitchDownDeg = isfd.inertial.pitchDownDeg;
    if (std::abs(pitchDownDeg) <= kUnusualPitchDeg) return;
    // The coordinates are relative to the sphere's centre, so the caller's placement must be in
    // force. The apex at y -45 points up for a nose that is too low, and the scaling by -1 turns
    // it down for one too high.
    const Path upwards = WithMirrorImage(StraightLines({{{50, 55}, {0, -45}}, {{50, 45}, {0, -55}}}));
    isfd.canvas.Stroke(upwards.Transformed(Transform::Scaling(1, pitchDownDeg > 0 ? 1 : -1)), isfd.colors.red);
}

void DrawBankedSymbols(const FlightDisplay& isfd) {
    // Everything drawn while this placement lasts is centred on the sphere and turned by the bank.
    // The bank marks are drawn after it has ended and so stay upright.
    const auto banked = isfd.canvas.Place(kSphere.center, isfd.inertial.bankLeftDeg);
    DrawRecoveryChevrons(isfd);
    isfd.canvas.FillAndStroke(kBankPointer.Triangle(), kBlack, isfd.colors.white);
    isfd.canvas.Stroke(kBankPointer.Brick(isfd.inertial.slipBall), isfd.colors.white);
}

void DrawSphere(const FlightDisplay& isfd) {
    Canvas& canvas = isfd.canvas;
    const auto clip = canvas.ClipTo(Rect{34, 27, 146, 168});
    DrawSkyAndGround(isfd, kSphere);
    DrawBankedSymbols(isfd);
    DrawBankMarks(isfd, kSphere, kBankMarks);
    // This fixed triangle marks zero bank. Its tip is 87 units above the centre, just outside the
    // path of the bank pointer's tip.
    canvas.Fill(Polygon({{99, 25}, {115, 25}, {107, 36}}), isfd.colors.white);

    Path ladder = Polyline({{34, 195}, {34, 87}});
    // The ladder gets a tighter clip that is rounded at the top and reaches up to y 53. With wings
    // level the bank pointer's base is at y 48, so the ladder's lines do not run into it.
    canvas.SetClip(ladder.ArcTo({27, 53, 161, 136}, 210, 120).LineTo({179, 87}).LineTo({179, 195}).Close());
    DrawPitchLadder(isfd, kSphere);
}

// The receiver's test needs no station, only a localizer's frequency.
std::optional<double> PointerOffset(bool received, double needle) {
    if (TunedToIls(kRadio) && IlsTestDots(kRadio)) return NeedleUnderTest(kRadio, needle) / kNeedlePerUnit;
    return received ? std::optional(needle / kNeedlePerUnit) : std::nullopt;
}

void DrawFlagOverSphere(const FlightDisplay& isfd, std::string_view text, const FlagPlace& place) {
    // The flag lies on sky and ground that are already painted, so its box is blacked out first.
    isfd.canvas.Fill(place.box, kBlack);
    DrawBoxedFlag(isfd.canvas, text, place, isfd.colors.amber);
}

void DrawLocalizer(const FlightDisplay& isfd, bool backCourse) {
    if (LocalizerFlagged(kRadio)) return DrawFlagOverSphere(isfd, "LOC", {{40, 176, 38, 18}, {60, 186}, 14});

    Canvas& canvas = isfd.canvas;
    canvas.Fill(Rect{50, 183, 116, 12}, kBlack);
    const auto scale = canvas.Place({107, 189});
    // The condition asks whether there is an offset, not whether it is nonzero, so a centred
    // needle is drawn too. Without a usable signal the scale stays and only the pointer goes. On a
    // back course the sign turns: a needle of 60 puts the pointer at -25 instead of 25.
    if (const auto x = PointerOffset(LocalizerUsable(kRadio), CourseNeedle(kRadio) * (backCourse ? -1 : 1))) {
        canvas.Fill(Rhombus({*x, 0}, 9, 6), isfd.colors.magenta);
    }
    canvas.Line({0, -6}, {0, 6}, isfd.colors.white);
    for (int x : kDotOffsets) canvas.Stroke(Circle({x, 0}, kDotRadius), isfd.colors.white);
}

void DrawGlideSlope(const FlightDisplay& isfd) {
    if (GlideslopeFlagged(kRadio)) return DrawFlagOverSphere(isfd, "G/S", {{155, 35, 16, 41}, {164, 45}, 14, 11});

    Canvas& canvas = isfd.canvas;
    canvas.Fill(Rect{158, 64, 12, 115}, kBlack);
    const auto scale = canvas.Place({164, 123});
    if (const auto y = PointerOffset(GlideslopeUsable(kRadio), GlideSlopeNeedle(kRadio))) {
        canvas.Fill(Polygon({{-6, 0}, {-0.5, -9}, {5, 0}, {-0.5, 8}}).Moved({0, *y}), isfd.colors.magenta);
    }
    canvas.Line({-6, 0}, {5, 0}, isfd.colors.white);
    for (int y : kDotOffsets) canvas.Stroke(Circle({0, y}, kDotRadius), isfd.colors.white);
}

void DrawApproach(const FlightDisplay& isfd) {
    if (g_IsfdApproachMode == StandbyApproachMode::Off) return;
    const bool backCourse = g_IsfdApproachMode == StandbyApproachMode::BackCourse;
    isfd.canvas.Text(backCourse ? "BCRS" : "APP", {37, 4}, {16, isfd.colors.green}, Anchor::TopLeft);
    DrawLocalizer(isfd, backCourse);
    if (!backCourse) DrawGlideSlope(isfd);
}

} // namespace

void DrawStandbyAttitude(const FlightDisplay& isfd) {
    DrawSphere(isfd);
    DrawApproach(isfd);
    const Path wing = Polygon({{60, 119}, {92, 119}, {92, 136}, {86, 136}, {86, 127}, {60, 127}});
    // Mirrored about x 107, the wing from 60 to 92 gives the other one from 122 to 154. Drawn
    // last, both stay visible over the approach scales.
    isfd.canvas.FillAndStroke(WithMirrorImage(wing, kSphere.center.x).Add(Rect{103, 119, 8, 8}), kBlack,
                              isfd.colors.white);
}
