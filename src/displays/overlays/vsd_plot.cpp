/*
 * Turns altitudes, distances and slopes into positions on the profile's grid. The constructor
 * fixes the scales from the aircraft's altitude and the selected range, and the conversions then
 * work from these fixed values, so all layers of a frame agree with each other.
 */
#include "displays/overlays/vsd_plot.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "nav/geodesy.h"
#include "nav/map_projection.h"
#include "state/panels/efis.h"
#include "state/sim/flight.h"

namespace {

constexpr Size kGridSize{565, 247};
// 2.75 steps of this size fill the 185 units of the profile's height.
constexpr double kUnitsPerStep = 67.273;
constexpr double kStepsShown = 2.75;
constexpr int kFinestStepFt = 500;
constexpr int kCoarsestStepFt = 16000;
constexpr double kLowestFt = -1000;
constexpr double kHighestFt = 50000;

// Sloping lines are drawn a shade flatter than they are computed.
constexpr double kHalfTurnOfSlopeDeg = 180.8;

// The aircraft stays in the middle until the scale comes to one of its ends.
double BottomFt(double altitudeFt, int stepFt) {
    // At 10000 ft with steps of 1000 ft the scale runs from 8625 to 11375 ft. At 0 ft it would
    // start at -1375, so it is held at -1000 and the aircraft sits below the middle.
    const double spanFt = kStepsShown * stepFt;
    return Clamp(altitudeFt - spanFt / 2, kLowestFt, kHighestFt - spanFt);
}

} // namespace

// Members are set in the order of their declaration, so altitude and step must stay declared
// before the bottom that needs them. The step doubles with each range index, from 500 ft up to the
// cap. The view is kept by reference and must outlive the plot.
VsdPlot::VsdPlot(Canvas& plotCanvas, const VsdView& plotView)
    : canvas(plotCanvas),
      view(plotView),
      colors(g_DisplayPalette[view.display]),
      altitudeFt(IndicatedAltitudeFt(view.side)),
      rangeNm(MapGeometryOf(view.display, view.side, view.layout, NdFormat::Centred).rangeNm),
      stepFt(std::min(kFinestStepFt << g_EfisRangeIndex[view.side], kCoarsestStepFt)),
      bottomFt(BottomFt(altitudeFt, stepFt)),
      m_grid(Transform::Translation(view.box.TopLeft()) *
             Transform::Scaling(view.box.width / kGridSize.width, view.box.height / kGridSize.height)) {}

double VsdPlot::YOf(double heightFt) const {
    return kProfileArea.Bottom() - (heightFt - bottomFt) / stepFt * kUnitsPerStep;
}

// The two axes have different scales, so the angle drawn is not the angle flown: 3 degrees becomes
// about 49 with steps of 1000 ft and a range of 20 nm.
double VsdPlot::SlopeDeg(double riseFt, double overNm) const {
    return Degrees(std::atan(riseFt / stepFt * kUnitsPerStep / UnitsOf(overNm)));
}

double VsdPlot::PathSlopeDeg(double pathAngleDeg) const {
    return SlopeDeg(TanDeg(pathAngleDeg) * kFeetPerNauticalMile, 1);
}

Point VsdPlot::Along(double slopeDeg) { return ArcPoint({}, 1, -slopeDeg * 180 / kHalfTurnOfSlopeDeg); }
