/*
 * Draws the course arrow of the navigation display with its deviation bar, dots and TO/FROM
 * indication. The course is turned into an angle on the display, and the expanded or centred form
 * draws its own arrow around it. Both forms then share the step that picks the deviation from a
 * receiver test, the navigation receiver or the FMC's approach. No deviation means no bar, but the
 * arrow and dots remain.
 */
#include <cmath>
#include <optional>

#include "displays/common/receivers.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "state/autoflight/approach.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/nav_receiver_test.h"

namespace {

// Deviations count as the course needle does: fly right is positive.
constexpr double kNeedlePerUnit = 3.2;
constexpr double kUnitsPerDot = 20;
// One dot is 20 units, or 64 on the needle.
constexpr double kNeedlePerDot = kUnitsPerDot * kNeedlePerUnit;
// A little under two dots: 120 / 64 = 1.875.
constexpr double kOffScaleNeedle = 120;

// In the units of its form, along the course from the compass centre.
struct BarShape {
    double ahead;
    double behind;
    double halfWidth;
};

constexpr BarShape kExpandedBar{20, 18, 3};
constexpr BarShape kCentredBar{40, 39, 4};

bool IsApproach(const NdFrameContext& nd) { return nd.mode == EfisMode::App; }

// Whether a receiver test takes over the bar: an ILS test in approach mode, a VOR test in the
// others. An invalid receiver leaves the test without effect here.
bool TestDrivesBar(const NdFrameContext& nd) {
    const Side radio = nd.navSource;
    if (!IsApproach(nd)) return !g_NavInvalid[radio] && g_VorTestTimer[radio].Running() && !g_NavTestIsIls[radio];
    return !g_LocalizerInvalid[radio] && IlsTestDots(radio).has_value();
}

// Call only after TestDrivesBar has said yes: in approach mode the test's value is read here
// without a further check.
std::optional<double> TestNeedle(const NdFrameContext& nd) {
    const Side radio = nd.navSource;
    // A radio tuned to the wrong kind of station for the mode shows no bar, even while the test
    // runs.
    if (TunedToIls(radio) != IsApproach(nd)) return std::nullopt;
    if (IsApproach(nd)) return *IlsTestDots(radio) * kNeedlePerDot;
    return VorTestCentresBar(radio) ? std::optional(0.0) : std::nullopt;
}

bool ReceiverSuitsMode(const NdFrameContext& nd, bool onLocalizer) {
    const Side radio = nd.navSource;
    if (IsApproach(nd)) return onLocalizer && !LocalizerFlagged(radio);
    return !onLocalizer && VorInService(radio);
}

std::optional<double> ReceiverNeedle(Side radio) {
    if (!NavReceived(radio)) return std::nullopt;
    // On the back course the needle's sense is reversed, so the sign is turned to keep fly right
    // positive.
    return NavOnBackCourse(radio) ? -CourseNeedle(radio) : CourseNeedle(radio);
}

// The centred form prefers the FMC's approach and knows a localizer by its signal; the expanded one prefers the
// receiver and knows it by its frequency.
std::optional<double> ShownNeedle(const NdFrameContext& nd) {
    // A test has the last word: if it gives no needle, the bar is absent and no other source is
    // tried.
    if (TestDrivesBar(nd)) return TestNeedle(nd);
    const Side radio = nd.navSource;
    const bool ian = IsApproach(nd) && IanApproachOffered();
    // In the centred form an offered FMC approach shuts the receiver out. In the expanded one it
    // is used only when the receiver does not suit the mode.
    const bool receiver = nd.IsCentred() ? !ian && ReceiverSuitsMode(nd, NavIsLocalizer(radio))
                                         : ReceiverSuitsMode(nd, TunedToIls(radio));
    // A suitable receiver without a signal gives no bar; the FMC's pointer does not step in for
    // it.
    if (receiver) return ReceiverNeedle(radio);
    return ian ? std::optional(g_IanLateralPointer) : std::nullopt;
}

ToFrom ShownToFrom(const NdFrameContext& nd) {
    const Side radio = nd.navSource;
    if (IsApproach(nd) || NavIsLocalizer(radio)) return ToFrom::Off;
    if (VorTestCentresBar(radio)) return ToFrom::To;
    return NavReceived(radio) && VorInService(radio) ? g_NavToFrom[radio] : ToFrom::Off;
}

void DrawToFromText(Canvas& canvas, const NdFrameContext& nd, Point at) {
    // In the order of ToFrom, with an empty word for Off so that nothing is written.
    constexpr EnumArray<ToFrom, const char*> kWords{"", "TO", "FROM"};
    canvas.Text(kWords[ShownToFrom(nd)], at, {14, nd.colors.white}, Anchor::TopLeft);
}

void DrawBarAndDots(Canvas& canvas, const NdFrameContext& nd, double courseDeg, double unit, const BarShape& bar) {
    // From here x runs across the course and negative y along it, for both the bar and the dots.
    const auto alongCourse = canvas.Place(nd.centre, courseDeg);
    if (const std::optional<double> needle = ShownNeedle(nd)) {
        // A needle of 64 is 20 units, so the bar's middle lies on the first dot; with a half width
        // of 3 its left edge is at 17.
        const double left = *needle / kNeedlePerUnit - bar.halfWidth;
        const Rect shape{left * unit, -bar.ahead * unit, 2 * bar.halfWidth * unit, (bar.ahead + bar.behind) * unit};
        DrawDeviationPointer(canvas, shape, std::abs(*needle) < kOffScaleNeedle, nd.colors.magenta);
    }
    for (int dot : {-2, -1, 1, 2}) DrawDeviationDot(canvas, {dot * kUnitsPerDot * unit, 0}, nd.colors.white);
}

void DrawExpandedForm(Canvas& canvas, const NdFrameContext& nd, double courseDeg) {
    const double unit = nd.PointerScale();
    const Color white = nd.colors.white;
    canvas.Stroke(nd.Figure(courseDeg, unit, {{33, 0}, {29.2, -5.8}, {21.2, -8.1}, {21.2, 8.5}, {29.2, 6.2}}), white);
    canvas.Stroke(nd.Figure(courseDeg, unit, {{20.2, 171.1}, {28.2, 173.5}, {28.2, 186.1}, {20.2, 188.5}}), white);
    // Eight dashes of 7 units with gaps of 7 between them, from 28 out to 133, make the tail of
    // the course line.
    for (int dash = 28; dash <= 126; dash += 14) {
        canvas.Stroke(Spoke(nd.centre, dash * unit, (dash + 7) * unit, courseDeg + 180), nd.colors.magenta);
    }
    DrawToFromText(canvas, nd, nd.IsFullSize() ? Point{305, 338} : nd.centre + Point{60, 45});
    canvas.Stroke(Spoke(nd.centre, 34 * unit, 138 * unit, courseDeg), nd.colors.magenta);
    DrawBarAndDots(canvas, nd, courseDeg, unit, kExpandedBar);
}

void DrawCentredForm(Canvas& canvas, const NdFrameContext& nd, double courseDeg) {
    // At a radius of 250 a unit is 3, so the arrow's tip at 79 units lies 237 from the centre,
    // inside the rim.
    const double unit = nd.radius / 250 * 3;
    const Color white = nd.colors.white;
    canvas.Stroke(nd.Figure(courseDeg, unit, {{79, 0}, {74.1, -2.6}, {41.1, -4.5}, {41.1, 4.7}, {74.1, 2.6}}), white);
    canvas.Stroke(nd.Figure(courseDeg, unit, {{41.1, 175}, {77.1, 177.4}, {77.1, 182.6}, {41.1, 185}}), white);
    if (const ToFrom toFrom = ShownToFrom(nd); toFrom != ToFrom::Off) {
        // The triangle points along the course for TO and the opposite way for FROM.
        const double stationDeg = toFrom == ToFrom::To ? courseDeg : courseDeg + 180;
        canvas.Stroke(nd.Figure(stationDeg, unit, {{39, 0}, {32.4, -8.9}, {32.4, 8.9}}), white);
    }
    DrawToFromText(canvas, nd, nd.IsFullSize() ? Point{305, 352} : nd.centre + Point{70, 100});
    DrawBarAndDots(canvas, nd, courseDeg, unit, kCentredBar);
    canvas.Line(nd.Polar(45 * unit, courseDeg - 12), nd.Polar(45 * unit, courseDeg + 12), white);
}

} // namespace

void DrawCourseDeviationIndicator(Canvas& canvas, const NdFrameContext& nd) {
    const auto draw = nd.IsCentred() ? DrawCentredForm : DrawExpandedForm;
    draw(canvas, nd, NavCourseDeg(nd.navSource) - nd.mapUp);
}
