/*
 * Draws the glideslope scale and its pointer in APP mode. ChooseMode picks the ILS receiver, the
 * IAN approach or nothing, and the matching needle function supplies a deviation in a common unit.
 * A missing deviation still leaves the scale without a pointer, while mode None or a flagged
 * receiver draws neither. The layout decides between two scales that differ in shape and spacing
 * but take the same needle.
 */
#include <cmath>
#include <optional>

#include "displays/common/receivers.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/modes.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/sim/radios.h"

namespace {

// Deviations count as the glideslope needle does: high is positive, and moves the pointer down.
constexpr double kNeedlePerDot = 60;
// Just short of two dots, 2 * 60 = 120, so a pointer at the second dot already counts as off
// scale.
constexpr double kOffScaleNeedle = 119;

enum class GlideslopeMode { None, Receiver, Ian };

// The modes in which the crew is not flying the FMC's approach.
bool ApproachSuppressed() {
    // Glideslope pitch mode outranks the roll modes below: with heading select still engaged the
    // approach is not suppressed.
    if (g_PitchMode == PitchMode::Glideslope) return false;
    return g_PitchMode == PitchMode::Vnav ||
           IsOneOf(g_RollMode, RollMode::HeadingSelect, RollMode::Takeoff, RollMode::GoAround);
}

GlideslopeMode ChooseMode(Side radio) {
    const bool onIls = TunedToIls(radio);
    // Decided before suppression, so VNAV or heading select cannot remove an ILS scale here.
    // Reception is not asked for either: without it the scale appears with no pointer.
    if (onIls && (!g_Options.withIan || g_ApproachGlideSlopeOn.active)) return GlideslopeMode::Receiver;
    if (ApproachSuppressed()) return GlideslopeMode::None;
    if (IanApproachOffered()) return GlideslopeMode::Ian;
    // Reached with an ILS only when the IAN option is fitted and the glideslope is not active;
    // here a lost signal removes the scale too.
    return onIls && GlideSlopeReceived(radio) ? GlideslopeMode::Receiver : GlideslopeMode::None;
}

std::optional<double> ReceiverNeedle(Side radio) {
    // A receiver test replaces the signal, so it needs no reception. One dot gives a needle of 60.
    if (const std::optional<int> dots = IlsTestDots(radio)) return *dots * kNeedlePerDot;
    return NavReceived(radio) && GlideSlopeReceived(radio) ? std::optional(GlideSlopeNeedle(radio)) : std::nullopt;
}

std::optional<double> IanNeedle() { return g_IanDistance > 0 ? std::optional(g_IanAngleError) : std::nullopt; }

void DrawPointer(Canvas& canvas, const Path& shape, std::optional<double> needle, double needlePerUnit, Color color) {
    if (!needle) return;
    // Screen y grows downwards, so a positive needle lowers the pointer. The divisors match the
    // dot pitches: 60 / 1.9 is about 31.6 against 31, and 60 / 2.55 about 23.5 against 24.
    DrawDeviationPointer(canvas, shape.Moved({0, *needle / needlePerUnit}), std::abs(*needle) < kOffScaleNeedle, color);
}

void DrawDots(Canvas& canvas, double pitch, Color color) {
    for (int dot : {-2, -1, 1, 2}) DrawDeviationDot(canvas, {0, dot * pitch}, color);
}

void DrawFullSizeScale(Canvas& canvas, const NdFrameContext& nd, std::optional<double> needle) {
    const auto middle = canvas.Place(nd.centre + Point{194, nd.IsCentred() ? 0 : -35});
    DrawPointer(canvas, Polygon({{-6.5, 0}, {0.5, -12}, {7.5, 0}, {0.5, 12}}), needle, 1.9, nd.colors.magenta);
    DrawDots(canvas, 31, nd.colors.white);
    canvas.Line({-11, 0}, {11, 0}, nd.colors.white);
}

// Beside a map on the left the scale keeps to the map's own edge, since the instruments' strip covers the rest.
void DrawInsetScale(Canvas& canvas, const NdFrameContext& nd, std::optional<double> needle) {
    // Both positions lie 8 pixels inside the map's right edge, at 427 or 261.
    const auto middle = canvas.Place({nd.layout == NdLayout::MapRight ? 419 : 253, nd.centre.y});
    DrawPointer(canvas, Polygon({{-20, -7}, {-6, -3}, {-6, 3}, {-20, 7}}), needle, 2.55, nd.colors.magenta);
    DrawDots(canvas, 24, nd.colors.white);
    canvas.Stroke(Rect{-4, -4, 10, 8}, nd.colors.white);
}

} // namespace

void DrawGlideslopeIndicator(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.mode != EfisMode::App) return;
    const auto draw = nd.IsFullSize() ? DrawFullSizeScale : DrawInsetScale;
    const GlideslopeMode mode = ChooseMode(nd.navSource);
    if (mode == GlideslopeMode::Ian) {
        draw(canvas, nd, IanNeedle());
    } else if (mode == GlideslopeMode::Receiver && !GlideslopeFlagged(nd.navSource)) {
        draw(canvas, nd, ReceiverNeedle(nd.navSource));
    }
}
