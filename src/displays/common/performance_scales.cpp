#include "displays/common/performance_scales.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "displays/common/figures.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/vnav.h"
#include "state/core/pfd_alerts.h"
#include "state/perf/rnp.h"
#include "state/systems/position.h"

namespace {

// The countdown is held at its start while the pointer is clear of the bars; its second half is the flashing.
constexpr int kAlertTicks = Seconds(20);
constexpr int kFlashingTicks = Seconds(10);
constexpr double kLargestCrossTrackNm = 99.99;

// One of the two scales, with the values that it shows.
struct PerformanceAxis {
    const FlightDisplay& display;
    const PerformanceScale& scale;
    bool vertical;
    double anp;
    double rnp;
    Countdown& alert;

    Point At(double along, double across = 0) const {
        return vertical ? Point{scale.line + across, along} : Point{along, scale.line + across};
    }

    double BarLength() const { return g_Rnp == 0 ? 0 : std::min(1.0, anp / rnp) * scale.unitsPerRnp; }
};

void DrawBars(const PerformanceAxis& axis, bool hasGuidance) {
    const FlightDisplay& display = axis.display;
    const Color color =
        hasGuidance && axis.alert.TicksLeft() < kFlashingTicks ? display.colors.amber : display.colors.white;
    const auto drawBar = [&](double root, double tip, double tick) {
        display.canvas.Line(axis.At(root), axis.At(tip), {color, axis.scale.penWidth});
        display.canvas.Line(axis.At(tick), axis.At(tick, 2), color);
    };
    const double firstTip = axis.scale.barTips.first + axis.BarLength();
    const double secondTip = axis.scale.barTips.second - axis.BarLength();
    drawBar(axis.scale.barRoots.first, firstTip, firstTip - 1);
    drawBar(axis.scale.barRoots.second, secondTip, secondTip + 1);
}

void DrawLimits(const PerformanceAxis& axis) {
    const Pen pen{axis.display.colors.white, axis.scale.penWidth};
    for (double limit : {axis.scale.limits.first, axis.scale.limits.second}) {
        axis.display.canvas.Line(axis.At(limit), axis.At(limit, 7), pen);
    }
    axis.display.canvas.Stroke(axis.scale.centerBox, pen);
}

// The vertical pointer may go a unit further, up to the ticks of the bars.
bool IsClearOfBars(const PerformanceAxis& axis, double along) {
    const double reach = axis.BarLength() - (axis.vertical ? 1 : 0);
    return axis.anp < axis.rnp && along > axis.scale.barTips.first + reach && along < axis.scale.barTips.second - reach;
}

bool IsFlashedOff(const Countdown& alert) {
    return alert.Running() && alert.TicksLeft() < kFlashingTicks && alert.TicksLeft() % 8 >= 4;
}

void DrawPointer(const PerformanceAxis& axis, double deviation) {
    const PerformanceScale& scale = axis.scale;
    const double offset = ClampMagnitude(deviation / axis.rnp * scale.unitsPerRnp, scale.pointerTravel);
    const double along = scale.center + offset;
    if (IsClearOfBars(axis, along)) axis.alert.Start(kAlertTicks);
    if (IsFlashedOff(axis.alert)) return;

    const Path pointer = Polygon(
        {axis.At(along, 4), axis.At(along - scale.pointerHalfWidth, 15), axis.At(along + scale.pointerHalfWidth, 15)});
    const bool outlined = scale.outlinesPeggedPointer && std::abs(offset) >= scale.pointerTravel;
    DrawFilledIf(axis.display.canvas, !outlined, pointer, axis.display.colors.magenta);
}

} // namespace

void DrawLateralPerformance(const FlightDisplay& display, const PerformanceScale& scale, bool hasGuidance) {
    const PerformanceAxis axis{display, scale, false, g_Anp, g_Rnp, g_NpsLateralFlash};
    DrawBars(axis, hasGuidance);
    DrawLimits(axis);
    if (g_CrossTrackDeviation == kNoCrossTrack) return;
    DrawPointer(axis, -ClampMagnitude(g_CrossTrackDeviation, kLargestCrossTrackNm));
}

void DrawVerticalPerformance(const FlightDisplay& display, const PerformanceScale& scale) {
    const PerformanceAxis axis{display, scale, true, g_VerticalAnp, g_VerticalRnp, g_NpsVerticalFlash};
    // The deviation that VNAV flies by, as the map's scale and the head-up display show it: the copy smoothed again
    // creeps after a waypoint, and the pointer would then lag the map's diamond.
    const double abovePathFt = g_VnavPathDeviation;
    const bool hasPath = abovePathFt != kNoPathDeviation;
    if (InDescentPhase()) DrawBars(axis, hasPath);
    DrawLimits(axis);
    if (InDescentPhase() && hasPath) DrawPointer(axis, abovePathFt);
}
