/*
 * Draws the approach deviations around the attitude sphere: the source label, the lateral and
 * vertical scales with their pointers, the rising runway, and the performance scales with the
 * outlined approach pointers. The approach source decides whether each needle comes from a radio
 * receiver or the FMC. A needle is first turned into an offset in the dial's drawing units, and
 * the drawing functions then add that offset to a fixed centre. DrawDialDeviations is the entry
 * point, and it expects a canvas already placed for the dial.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "autoflight/sensors.h"
#include "displays/alerts/display_alerts.h"
#include "displays/common/figures.h"
#include "displays/common/heights.h"
#include "displays/common/performance_scales.h"
#include "displays/common/receivers.h"
#include "displays/dials/attitude.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/lnav.h"
#include "state/persistence/options.h"
#include "state/sim/radios.h"

namespace {

// The lateral factors multiply a needle into drawing units: a needle of 100 moves the pointer 31
// units from the localizer and 50 units from the FMC.
constexpr double kUnitsPerLocalizerNeedle = 0.5 * 0.62;
constexpr double kUnitsPerFmcNeedle = 0.5;
constexpr double kLateralDotSpacing = 21;
// A divisor, unlike the lateral factors: a vertical needle of 24 moves the pointer 10 units.
constexpr double kVerticalNeedlePerUnit = 2.4;
constexpr double kDotRadius = 4;
// A rise of 100 ft lifts the runway by 29 units, from y 236 to y 207.
constexpr double kRunwayRisePerFt = 0.29;

// Positions along the line are x values, laid out evenly about the center of 290.5: the limits lie
// 40.5 units to either side, and the box of width 5 starts 2.5 before it. Moving the center means
// moving them all.
constexpr PerformanceScale kLateralPerformance{
    .line = 256,
    .barRoots = {242, 339},
    .barTips = {254, 327},
    .limits = {250, 331},
    .centerBox = {288, 256, 5, 10},
    .center = 290.5,
    .unitsPerRnp = 36.5,
    .pointerTravel = 48.5,
    .pointerHalfWidth = 7,
    .penWidth = Pen::kOrdinaryWidth,
    .outlinesPeggedPointer = false,
};

// The same layout turned upright, so positions along the line are y values about 152. The limits
// lie 41 units above and below it.
constexpr PerformanceScale kVerticalPerformance{
    .line = 403,
    .barRoots = {107, 197},
    .barTips = {113, 191},
    .limits = {111, 193},
    .centerBox = {403, 149.5, 10, 5},
    .center = 152,
    .unitsPerRnp = 39,
    .pointerTravel = 39,
    .pointerHalfWidth = 5,
    .penWidth = Pen::kOrdinaryWidth,
    .outlinesPeggedPointer = false,
};

// The needle colors the entire scale, not just the pointer's side of it.
Color ScaleColor(const FlightDisplay& dial, double needle) {
    return IsDeviationAlerting(needle) ? dial.colors.amber : dial.colors.white;
}

// The long labels are wider in this face than the 51 units that the first officer's dial, 180 units left of the
// captain's, leaves them before the screen's edge; there they are narrowed rather than cut, and elsewhere left alone.
void DrawLabel(const FlightDisplay& dial, const ApproachSource& source, double screenLeftX) {
    Canvas& canvas = dial.canvas;
    if (!source.HasLongLabel()) return canvas.Text(source.label, {230, 51}, {14, dial.colors.white}, Anchor::TopRight);

    constexpr Point kLongLabelAt{231, 51};
    // The origin goes to the label's top right corner before the scaling, so that narrowing pulls
    // the text toward that corner and leaves its right edge in place.
    const auto placed = canvas.Place(kLongLabelAt);
    // With the screen's edge at 180 there are 51 units, so a label 60 wide is scaled to 0.85. The
    // minimum keeps a shorter label from being stretched.
    canvas.Scale(std::min(1.0, (kLongLabelAt.x - screenLeftX) / canvas.Measure(source.label, 10).width), 1);
    canvas.Text(source.label, {}, {10, dial.colors.white}, Anchor::TopRight);
}

// A test deflection in dots takes the place of the received needle: one dot gives 21 units.
double LocalizerOffset(Side radio) {
    const std::optional<int> testDots = IlsTestDots(radio);
    // The check is for presence, not for value, so a test at zero dots still centers the pointer
    // instead of falling back to the needle.
    return testDots ? *testDots * kLateralDotSpacing : LocalizerNeedle(radio) * kUnitsPerLocalizerNeedle;
}

double GlideSlopeOffset(Side radio) { return NeedleUnderTest(radio, GlideSlopeNeedle(radio)) / kVerticalNeedlePerUnit; }

// None without a pointer.
std::optional<double> FinalCourseOffset(const ApproachSource& source, double needle) {
    const bool fromFmc = source.lateral == DeviationSource::Fmc;
    // The test comes before the check for a usable localizer, so a test shows its pointer even
    // where reception alone would give none. The FMC's needle skips both checks.
    if (!fromFmc && IlsTestDots(source.radio)) return LocalizerOffset(source.radio);
    if (!fromFmc && !LocalizerUsable(source.radio)) return std::nullopt;
    // The expanded scale has its own conversion, and it applies to either source.
    if (IsLocalizerExpanded(needle)) return ExpandedLocalizerOffset(needle);
    return needle * (fromFmc ? kUnitsPerFmcNeedle : kUnitsPerLocalizerNeedle);
}

// The shape follows the scale, a rhombus when it is expanded and a rectangle otherwise. Outside
// the pegged value on either side the fill is dropped.
void DrawFinalCoursePointer(const FlightDisplay& dial, double needle, double offset, const Countdown& flash) {
    if (IsLocalizerFlashedOff(needle, flash)) return;
    // The rhombus is given by its center and the rectangle by its left edge, hence 291 in one and
    // 288 in the other.
    const Path pointer =
        IsLocalizerExpanded(needle) ? Rhombus({291 + offset, 260}, 9, 6) : Rect{288 + offset, 247, 7, 9};
    DrawFilledIf(dial.canvas, std::abs(needle) < kLocalizerPegged, pointer, dial.colors.magenta);
}

void DrawLateralScale(const FlightDisplay& dial, double needle) {
    const Color color = ScaleColor(dial, needle);
    dial.canvas.Stroke(Rect{288, 256, 7, 10}, color);
    // This must stay the same condition that picks the pointer's shape and offset, or the pointer
    // would be read against the wrong marks.
    if (IsLocalizerExpanded(needle)) {
        for (Rect mark : {Rect{253, 256, 7, 10}, Rect{323, 256, 7, 9}}) dial.canvas.Stroke(mark, color);
    } else {
        for (int x : {251, 271, 312, 332}) dial.canvas.Stroke(Circle({x, 261}, kDotRadius), color);
    }
}

// The stem ends and the runway begins at this height, so both must take it from here to stay
// joined. Y grows downward, so rising subtracts.
double RunwayNearEndY() { return 236 - RunwayRisenFt() * kRunwayRisePerFt; }

void DrawRunwayStem(const FlightDisplay& dial, double offset) {
    for (double x : {288 + offset, 294 + offset})
        dial.canvas.Line({x, RunwayNearEndY()}, {x, 255}, dial.colors.magenta);
}

void DrawRisingRunway(const FlightDisplay& dial, double offset) {
    // The clip is set while coordinates are still the dial's, because the outline is given in
    // them. The next line moves the origin to the middle of the runway's near end.
    const auto clip = dial.canvas.ClipTo(DialSphereOutline());
    const auto threshold = dial.canvas.Place({kDialSphere.center.x + offset, RunwayNearEndY()});
    dial.canvas.Stroke(Polygon({{-22, -11}, {22, -11}, {27, 0}, {-27, 0}}), dial.colors.green);
    dial.canvas.Line({0, 0}, {0, -11}, dial.colors.green);
}

void DrawFinalCourse(const FlightDisplay& dial, const ApproachSource& source) {
    const double needle = source.lateral == DeviationSource::Fmc ? g_IanLateralPointer : LocalizerNeedle(source.radio);
    const std::optional<double> offset = FinalCourseOffset(source, needle);
    // Needs a pointer offset as well, which is what allows the offset to be dereferenced wherever
    // the runway is drawn.
    const bool withRunway = offset && g_Options.risingRunway && RadioHeightShown(dial.efisSide);
    if (withRunway) DrawRunwayStem(dial, *offset);
    if (offset) DrawFinalCoursePointer(dial, needle, *offset, source.LateralFlash());
    // Drawn with or without a pointer, since only the pointer and the runway depend on an offset.
    DrawLateralScale(dial, needle);
    if (withRunway) DrawRisingRunway(dial, *offset);
}

// With an ILS tuned, the FMC's pointer flashes with the receiver's too.
void DrawGlidePathPointer(const FlightDisplay& dial, const ApproachSource& source, double needle) {
    const bool fromFmc = source.vertical == DeviationSource::Fmc;
    const bool pegged = std::abs(needle) >= kGlideSlopePegged;
    const bool flashedOff = (source.ilsTuned && IsPointerFlashedOff(g_GsFlash[source.radio])) ||
                            (fromFmc && IsPointerFlashedOff(g_GpFlash));
    // A pegged pointer ignores the flashing and stays in view as an outline.
    if (flashedOff && !pegged) return;

    const double offset = fromFmc ? needle / kVerticalNeedlePerUnit : GlideSlopeOffset(source.radio);
    // The shape stands at zero deviation and is then moved by the offset along y.
    const Path pointer = Polygon({{394, 146}, {403, 148}, {403, 153}, {394, 155}});
    DrawFilledIf(dial.canvas, !pegged, pointer.Moved({0, offset}), dial.colors.magenta);
}

void DrawGlidePath(const FlightDisplay& dial, const ApproachSource& source) {
    const bool fromFmc = source.vertical == DeviationSource::Fmc;
    const double needle = fromFmc ? g_IanAngleError : GlideSlopeNeedle(source.radio);
    // An unusable glide slope removes only the pointer; the dots and the center box below are
    // still drawn.
    if (fromFmc || GlideslopeUsable(source.radio)) DrawGlidePathPointer(dial, source, needle);

    const Color color = ScaleColor(dial, needle);
    for (int y : {103, 126, 176, 199}) dial.canvas.Stroke(Circle({408, y}, kDotRadius), color);
    dial.canvas.Stroke(Rect{404, 148, 14, 6}, color);
}

// Until an approach mode takes over, the approach's own pointers stand in outline beside the performance scales.
void DrawAnticipatedCourse(const FlightDisplay& dial, const ApproachSource& source) {
    // A tuned and unflagged localizer goes first, and the FMC's pointer serves only when there is
    // none.
    const bool fromIls = source.ilsTuned && NavIsLocalizer(source.radio) && !LocalizerFlagged(source.radio);
    if (!fromIls && !g_IanApproachAvailable) return;
    const double offset = fromIls ? LocalizerOffset(source.radio) : g_IanLateralPointer * kUnitsPerFmcNeedle;
    // The offset counts from the performance scale's center of 290.5, not from the sphere's 291,
    // because this pointer is read against that scale.
    dial.canvas.Stroke(Rhombus({kLateralPerformance.center + offset, 260}, 7, 4), dial.colors.white);
}

void DrawAnticipatedGlidePath(const FlightDisplay& dial, const ApproachSource& source) {
    const bool fromIls = source.AnticipatesGlideSlope();
    if (!fromIls && !g_IanApproachAvailable) return;
    const double offset = fromIls ? GlideSlopeOffset(source.radio) : g_IanAngleError / kVerticalNeedlePerUnit;
    dial.canvas.Stroke(Rhombus({407, kVerticalPerformance.center + offset}, 4, 7), dial.colors.white);
}

} // namespace

void DrawDialDeviations(const FlightDisplay& dial, const ApproachSource& source, double screenLeftX) {
    DrawLabel(dial, source, screenLeftX);
    if (source.HasLateralScale()) DrawFinalCourse(dial, source);
    if (source.HasVerticalScale()) DrawGlidePath(dial, source);
    // The lateral source alone decides about everything below, the vertical performance scale
    // included.
    if (source.lateral != DeviationSource::Performance) return;

    // The cross track has a value that stands for none, so it is compared with that value and not
    // with zero, which is a real reading.
    DrawLateralPerformance(dial, kLateralPerformance, g_LnavCrossTrack != kNoCrossTrack);
    DrawAnticipatedCourse(dial, source);
    DrawVerticalPerformance(dial, kVerticalPerformance);
    DrawAnticipatedGlidePath(dial, source);
}
