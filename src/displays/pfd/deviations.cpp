/*
 * Draws the lateral and vertical deviation scales with their pointers, and the runway symbol that
 * rises towards the aircraft symbol. The ApproachSource decides for each axis whether the needle
 * comes from the receiver, the FMC or the performance scales. Receiver and FMC needles share the
 * same dots and pointer shapes, and an empty optional stands for a glide path without a pointer.
 * The runway takes its sideways offset from the lateral source too, so that it moves with the
 * course pointer.
 */
#include <cmath>
#include <optional>

#include "autoflight/sensors.h"
#include "displays/alerts/display_alerts.h"
#include "displays/common/figures.h"
#include "displays/common/heights.h"
#include "displays/common/performance_scales.h"
#include "displays/common/receivers.h"
#include "displays/pfd/areas.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/lnav.h"
#include "state/persistence/options.h"
#include "state/sim/radios.h"

namespace {

constexpr double kCenterX = 193;
constexpr double kCenterY = 204;
constexpr double kLateralScaleY = 319;
constexpr double kVerticalScaleX = 302;
constexpr double kDotRadius = 4;

// The localizer's needle is trimmed, so that its full travel ends on the second dot.
constexpr double kLocalizerTrim = 0.91;
// Lateral offsets multiply the needle while vertical ones divide it. A receiver needle of 127
// gives 127 * 0.91 * 0.5 = 57.8 units, and the second dot lies 58 from the centre.
constexpr double kUnitsPerLateralNeedle = 0.5;
constexpr double kVerticalNeedlePerUnit = 1.62;

// One RNP equals the pointer's whole travel, here 57 units and on the vertical scale 64.5.
constexpr PerformanceScale kLateralPerformance{
    .line = 316,
    .barRoots = {124, 262},
    .barTips = {136, 250},
    .limits = {132, 254},
    .centerBox = {189.5, 315, 5, 10},
    .center = 192,
    .unitsPerRnp = 57,
    .pointerTravel = 57,
    .pointerHalfWidth = 5,
    .penWidth = 2,
    .outlinesPeggedPointer = true,
};

constexpr PerformanceScale kVerticalPerformance{
    .line = 296,
    .barRoots = {131, 276},
    .barTips = {139, 268},
    .limits = {139, 268},
    .centerBox = {295, 201.5, 10, 5},
    .center = 204,
    .unitsPerRnp = 64.5,
    .pointerTravel = 64.5,
    .pointerHalfWidth = 5,
    .penWidth = 2,
    .outlinesPeggedPointer = true,
};

Color ScaleColor(const FlightDisplay& pfd, bool alerting) { return alerting ? pfd.colors.amber : pfd.colors.white; }

void DrawLabel(const FlightDisplay& pfd, const ApproachSource& source) {
    const bool small = source.HasLongLabel();
    pfd.canvas.Text(source.label, small ? Point{92, 75} : Point{90, 65}, {small ? 10 : 14, pfd.colors.white},
                    Anchor::TopLeft);
}

// A positive needle puts the pointer below the centre. A needle of 60 gives 204 + 37 = 241, the
// first dot down, and 120 gives 278, the second.
double GlidePathY(double needle) { return kCenterY + needle / kVerticalNeedlePerUnit; }

// The caller decides what counts as received: a usable glideslope for the full scale, a looser or
// stricter rule of the source for the anticipated pointer.
std::optional<double> ReceiverGlideSlope(Side radio, bool received) {
    return received ? std::optional(NeedleUnderTest(radio, GlideSlopeNeedle(radio))) : std::nullopt;
}

// It ends at the runway.
std::optional<double> FmcGlidePath() { return g_IanDistance > 0 ? std::optional(g_IanAngleError) : std::nullopt; }

void DrawGlidePathPointer(const FlightDisplay& pfd, double needle, const Countdown& flash) {
    const Point at{kVerticalScaleX, GlidePathY(needle)};
    // A pegged pointer is an outline and does not flash; only the filled one is left out in the
    // dark phase.
    if (std::abs(needle) >= kGlideSlopePegged) {
        pfd.canvas.Stroke(Rhombus(at, 4, 11), {pfd.colors.magenta, 2});
    } else if (!IsPointerFlashedOff(flash)) {
        pfd.canvas.Fill(Rhombus(at, 5, 12), pfd.colors.magenta);
    }
}

void DrawGlidePath(const FlightDisplay& pfd, const ApproachSource& source) {
    const bool fromFmc = source.vertical == DeviationSource::Fmc;
    const auto needle = fromFmc ? FmcGlidePath() : ReceiverGlideSlope(source.radio, GlideslopeUsable(source.radio));
    if (needle) DrawGlidePathPointer(pfd, *needle, fromFmc ? g_GpFlash : g_GsFlash[source.radio]);

    // The scale is drawn even when there is no needle, and then stays white. The test of needle
    // must come first, since an empty optional may not be dereferenced.
    const Color color = ScaleColor(pfd, needle && IsDeviationAlerting(*needle));
    for (int y : {130, 167, 241, 278}) pfd.canvas.Stroke(Circle({kVerticalScaleX, y}, kDotRadius), color);
    pfd.canvas.Line({291, kCenterY}, {311, kCenterY}, color);
}

void DrawFinalCoursePointer(const FlightDisplay& pfd, double needle, const Countdown& flash) {
    if (IsLocalizerFlashedOff(needle, flash)) return;
    // The expanded scale has its own conversion. The same needle picks the marks in
    // DrawFinalCourse, so pointer and scale change over together.
    const double offset =
        IsLocalizerExpanded(needle) ? ExpandedLocalizerOffset(needle) : needle * kUnitsPerLateralNeedle;
    const bool pegged = std::abs(needle) >= kLocalizerPegged;
    DrawFilledIf(pfd.canvas, !pegged, Rhombus({kCenterX + offset, kLateralScaleY}, 11, 5), {pfd.colors.magenta, 2});
}

void DrawFinalCourse(const FlightDisplay& pfd, const ApproachSource& source) {
    const bool fromFmc = source.lateral == DeviationSource::Fmc;
    // Only the receiver's needle is trimmed; the FMC's is used as it comes. An unusable localizer
    // loses its pointer below but keeps the scale.
    const double needle =
        fromFmc ? g_IanLateralPointer : NeedleUnderTest(source.radio, LocalizerNeedle(source.radio) * kLocalizerTrim);
    if (fromFmc || LocalizerUsable(source.radio)) DrawFinalCoursePointer(pfd, needle, source.LateralFlash());

    const Color color = ScaleColor(pfd, IsDeviationAlerting(needle));
    // Expanded, the scale has one rectangle to each side instead of two dots.
    if (IsLocalizerExpanded(needle)) {
        for (int x : {140, 240}) pfd.canvas.Stroke(Rect{x, 315, 7, 9}, color);
    } else {
        for (int x : {135, 164, 222, 251}) pfd.canvas.Stroke(Circle({x, kLateralScaleY}, kDotRadius), color);
    }
    pfd.canvas.Line({kCenterX, 312}, {kCenterX, 326}, color);
}

// Until an approach mode takes over, the approach's own pointers stand in outline beside the performance scales.
void DrawAnticipatedGlidePath(const FlightDisplay& pfd, const ApproachSource& source) {
    // The receiver has precedence here and in DrawAnticipatedCourse. The FMC's path stands in only
    // if the receiver gives none and an IAN approach is available.
    auto needle = ReceiverGlideSlope(source.radio, source.AnticipatesGlideSlope());
    if (!needle && g_IanApproachAvailable) needle = FmcGlidePath();
    if (needle) pfd.canvas.Stroke(Rhombus({300, GlidePathY(*needle)}, 4, 7), pfd.colors.white);
}

void DrawAnticipatedCourse(const FlightDisplay& pfd, Side radio) {
    if (!LocalizerUsable(radio) && !g_IanApproachAvailable) return;
    const double needle = LocalizerUsable(radio) ? LocalizerNeedle(radio) * kLocalizerTrim : g_IanLateralPointer;
    // Measured from the centre of the performance scale, 192, rather than from kCenterX, so that
    // it agrees with the scale it stands beside.
    const Point at{kLateralPerformance.center + needle * kUnitsPerLateralNeedle, kLateralScaleY};
    pfd.canvas.Stroke(Rhombus(at, 7, 4), pfd.colors.white);
}

double RunwayOffset(const ApproachSource& source) {
    const bool fromFmc = source.lateral == DeviationSource::Fmc;
    const double needle = fromFmc ? g_IanLateralPointer : NeedleUnderTest(source.radio, LocalizerNeedle(source.radio));
    if (IsLocalizerExpanded(needle)) return ExpandedLocalizerOffset(needle);
    // The trim is left out for the FMC's needle and while IlsTestDots reports a test. On the
    // normal scale a receiver needle of 100 gives 45.5 units, and an FMC needle of 100 gives 50.
    const bool trimmed = !fromFmc && !IlsTestDots(source.radio);
    return needle * kUnitsPerLateralNeedle * (trimmed ? kLocalizerTrim : 1);
}

} // namespace

void DrawPfdDeviations(const FlightDisplay& pfd, const ApproachSource& source) {
    DrawLabel(pfd, source);
    if (source.HasVerticalScale()) DrawGlidePath(pfd, source);
    if (source.HasLateralScale()) DrawFinalCourse(pfd, source);
    // The performance scales and the anticipated pointers depend on the lateral source alone, so
    // any other lateral source ends the work here.
    if (source.lateral != DeviationSource::Performance) return;

    DrawVerticalPerformance(pfd, kVerticalPerformance);
    DrawAnticipatedGlidePath(pfd, source);
    DrawLateralPerformance(pfd, kLateralPerformance, g_CrossTrackDeviation != kNoCrossTrack);
    DrawAnticipatedCourse(pfd, source.radio);
}

void DrawPfdRisingRunway(const FlightDisplay& pfd, const ApproachSource& source) {
    if (!g_Options.risingRunway || !RadioHeightShown(pfd.efisSide) || !source.HasFinalCourse()) return;
    // A receiver approach needs a usable localizer to place the runway, whereas an FMC course
    // needs no receiver.
    if (source.lateral == DeviationSource::Ils && !LocalizerUsable(source.radio)) return;

    Canvas& canvas = pfd.canvas;
    const double risenFt = RunwayRisenFt();
    // Screen y grows downwards, so a larger risenFt lifts the runway. At 0 its edges are at 287
    // and 305; at 100 they are at 254.5 and 272.5.
    const double farEnd = 287 - risenFt * 0.325;
    const double nearEnd = 305 - risenFt * 0.325;
    // Moves the origin to the course, so the x values below are offsets from the runway's centre
    // line. The returned object has to live until the last line is drawn.
    const auto onCourse = canvas.Place({kCenterX + RunwayOffset(source), 0});
    canvas.Stroke(Polygon({{-43, farEnd}, {43, farEnd}, {57, nearEnd}, {-57, nearEnd}}), pfd.colors.green);
    // The centre line's foot climbs slightly faster than the near edge, 0.35 against 0.325 per
    // foot: at 100 it ends at 270, 2.5 above the edge.
    canvas.Line({0, farEnd}, {0, 305 - risenFt * 0.35}, pfd.colors.green);
    // The stem's foot stays at 315, so it lengthens as the runway rises.
    for (int x : {-3, 3}) canvas.Line({x, nearEnd}, {x, 315}, pfd.colors.magenta);
}
