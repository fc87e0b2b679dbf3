/*
 * Converts surface angles in degrees to simulator axis values, through a curve for the servo axes
 * and linearly for the stabiliser trim, which is also sent from here.
 */
#include "autoflight/servo_axis.h"

#include "common/interpolation.h"
#include "common/numeric.h"
#include "outputs/key_events.h"
#include "state/sim/airframe.h"

namespace {

// From a fraction of the surface's travel to a fraction of the axis.
constexpr CurvePoint kAxisCurve[] = {{0, 0}, {1.0 / 8, 0.25}, {5.0 / 16, 0.5}, {5.0 / 8, 0.75}, {1, 1}};

constexpr double kTrimAxisTravelDeg = -15;

} // namespace

// The curve starts at 0, so it is read by magnitude and the sign put back afterwards: -2.8125 of
// 22.5 degrees is 1/8 of the travel and gives -0.25 of full scale.
double ExactAxisValue(double deflectionDeg, double fullScaleDeg) {
    const double fraction = Extrapolate(kAxisCurve, std::abs(deflectionDeg) / fullScaleDeg);
    return std::copysign(fraction, deflectionDeg) * kAxisFullScale;
}

int ServoAxisValue(double deflectionDeg, double fullScaleDeg) {
    return ClampMagnitude(RoundToInt(ExactAxisValue(deflectionDeg, fullScaleDeg)), kAxisFullScale);
}

int ElevatorAxisValue(double commandDeg) {
    return ServoAxisValue(commandDeg, commandDeg > 0 ? kElevatorPositiveTravelDeg : kElevatorNegativeTravelDeg);
}

// The event takes an absolute position, so the step is added to the present trim. The negative
// travel flips the sign.
void MoveStabiliserTrim(double byDeg) {
    const double targetDeg = Degrees(StabiliserTrimRad()) + byDeg;
    SendKeyEvent(KeyEvent::TrimAxis, ToInt(targetDeg / kTrimAxisTravelDeg * kAxisFullScale));
}
