#include "autoflight/laws/target_pitch.h"

#include <algorithm>

#include "airframe/configuration_drag.h"
#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "autoflight/mcp_values.h"
#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "fmc/perf/drag.h"
#include "fmc/perf/target_speed.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/vnav.h"
#include "state/perf/perf_init.h"
#include "state/perf/thrust.h"
#include "state/sim/engines.h"
#include "state/sim/fuel.h"

namespace {

constexpr double kShareShownInCmd = 0.15;
constexpr double kLargestSpeedErrorKt = 5;
constexpr double kFarOffSpeedErrorKt = 10;

double WeightLb() { return GrossWeightKg() / kKgPerLb; }
double ThrustLbf(double n1Percent) { return ComputeNetThrust(n1Percent, AirspeedKt(), AmbientAir()); }

double DegreesPerFpm() {
    return FiniteOrZero(VerticalSpeedFpm() == 0 ? Degrees(1) / TrueAirspeedFpm()
                                                : std::abs(g_FlightPathAngle / VerticalSpeedFpm()));
}

// The share of the available vertical speed that is left to an aircraft which must first mend its speed.
double ShareWhileCorrecting(double availableFpm, double errorKt) {
    constexpr CurvePoint kShareByFpm[] = {{1000, 0.4}, {2500, 1}};
    if (std::abs(errorKt) < 1) return 1;
    const double atFullError =
        Interpolate(kShareByFpm, std::abs(availableFpm)) * (AltitudeFt() >= g_SelectedAltitude ? 0.5 : 0.8);
    const double share = LineThrough({1, 1}, {kLargestSpeedErrorKt, atFullError}, std::abs(errorKt));
    return Any(g_CmdEngaged) ? std::max(share, 0.8) : share;
}

// The error is positive when the aircraft is too fast.
double PathForThrust(double thrustLbf, double errorKt) {
    const double availableFpm = FiniteOrZero(KnotsToFpm(CasToTas(AirspeedKt(), AmbientAir())) *
                                             (thrustLbf - DragLbf(AirspeedKt())) / WeightLb());
    const double share = ShareWhileCorrecting(availableFpm, errorKt);
    return PathForVerticalSpeed(availableFpm * ((availableFpm > 0) == (errorKt > 0) ? 2 - share : share));
}

double SpeedErrorKt() {
    if (IsOneOf(g_PitchMode, PitchMode::LevelChange, PitchMode::GoAround)) return AirspeedKt() - McpSpeedKt();
    return g_PitchMode == PitchMode::Vnav ? AirspeedKt() - SpeedAsCas(g_VnavTargetSpeed, AmbientAir()) : 0;
}

double TotalThrustLbf(double n1Percent) { return ThrustLbf(n1Percent) * (BothEnginesRunning() ? 2 : 1); }

} // namespace

double PathForPitch(double pitchDeg) { return g_FlightPathAngle + pitchDeg + IndicatorPitchDownDeg(); }

double PathForVerticalSpeed(double fpm) {
    const double pathDeg = DegreesPerFpm() * fpm;
    return Any(g_CmdEngaged) ? Blend(g_FlightPathAngle, pathDeg, kShareShownInCmd) : pathDeg;
}

// The error is read on the master altimeter, as the held altitude is: measured from the aircraft's own altitude, the
// bars would ask for a climb or a descent while the altimeter shows the selected altitude, wherever the two differ
// (any setting but the standard one, or air off the standard).
double PathForAltitude(double altitudeFt) {
    constexpr double kFpmPerFoot = 3;
    return PathForVerticalSpeed(kFpmPerFoot * ClampMagnitude(altitudeFt - MasterAltitudeFt(), 100.0));
}

double PathForTakeoffSpeed(double speedKt) {
    double thrustLbf = 0;
    for (Side engine : kSides) {
        if (EngineRunning(engine)) thrustLbf += ThrustLbf(g_N1LimitEngine[engine]);
    }
    return PathForThrust(thrustLbf, ClampMagnitude(AirspeedKt() - speedKt, kLargestSpeedErrorKt));
}

double PathForClimbThrust(double n1Percent) {
    const double errorKt = SpeedErrorKt();
    return PathForThrust(TotalThrustLbf(n1Percent),
                         errorKt > 10 ? kFarOffSpeedErrorKt : ClampMagnitude(errorKt, kLargestSpeedErrorKt));
}

double PathForIdleDescent() {
    const double errorKt = SpeedErrorKt();
    return PathForThrust(TotalThrustLbf((N1Percent(Side::Left) + N1Percent(Side::Right)) / 2),
                         errorKt < -25 ? -kFarOffSpeedErrorKt : ClampMagnitude(errorKt, kLargestSpeedErrorKt));
}

double MeanN1Limit() { return (g_N1LimitEngine[Side::Left] + g_N1LimitEngine[Side::Right]) / 2; }

// Without a gross weight the FMC's figure is -1, which would turn the sign of every climb worked out from it; the
// aircraft's own weight stands in until it has one.
double GrossWeightKg() { return g_GrossWeight.active > 0 ? g_GrossWeight.active : g_SimTotalWeight; }

double DragLbf(double speedKt) {
    return DragTable(AltitudeFt(), speedKt, WeightLb()) * (GearHandleDown() ? kGearDragFactor : 1) *
           FlapDragFactor(FlapHandleTravel());
}

PerSide<double> ReducedGoAroundN1() {
    constexpr double kClimbFpm = 2000;
    const double forAcceleration = ClimbAccelerationFactor(Mach() * IsaSpeedOfSoundKt(AltitudeFt()), AmbientAir());
    const double climbLbf = forAcceleration * kClimbFpm * WeightLb() / KnotsToFpm(TrueAirspeedKt());
    const double n1 = N1ForThrust((climbLbf + DragLbf(AirspeedKt())) / 2, AirspeedKt(), AmbientAir());
    return {std::min(n1, g_N1LimitEngine[Side::Left]), std::min(n1, g_N1LimitEngine[Side::Right])};
}
