/*
 * Steers pitch during takeoff and go-around in two stages, first holding an attitude and then a
 * speed. The two public functions are meant to run tick after tick: each sets the TO/GA
 * annunciation, acts on a phase variable kept in shared state, and moves that phase on when the
 * aircraft has responded. The result goes into g_PitchTarget. When the selected altitude comes
 * within reach, both hand over to altitude hold through CaptureSelectedAltitude.
 */
#include "autoflight/laws/toga_pitch.h"

#include <algorithm>
#include <numeric>

#include "autoflight/laws/altitude_capture.h"
#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/pitch_laws.h"
#include "autoflight/laws/speed_on_elevator.h"
#include "autoflight/laws/target_pitch.h"
#include "autoflight/mcp_values.h"
#include "common/interpolation.h"
#include "fmc/perf/reference_speeds.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/toga.h"
#include "state/core/aircraft_entry.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/systems/speed_limits.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kBarsRiseAtKt = 60;
constexpr double kStandingPitchDeg = -10;
constexpr double kClimbPitchDeg = 15;
constexpr double kEngineOutPitchDeg = 13;
constexpr double kClimbingPitchDeg = 13;
constexpr double kClimbingFpm = 2000;
constexpr double kAboveV2Kt = 20;
constexpr double kLowestV2Kt = 100;
constexpr double kSpeedWithoutV2Kt = 180;

constexpr double kLowestLevelOffHeightFt = 1000;
constexpr double kOutOfReachFt = 40000;

void CaptureSelectedAltitude() {
    EnterAltitudeHold(g_SelectedAltitude);
    RestartLevelOff();
    AnnunciateLevelOff();
}

// On one engine the present airspeed is kept if it lies between V2 and V2 + 20. With a V2 of 140,
// 150 kt stays 150, 130 becomes 140 and 175 becomes 160. A V2 of 100 or less is not used, and 180
// kt takes its place.
double TakeoffSpeedKt() {
    if (g_TogaSpeedFromMcp) return McpSpeedKt();
    if (BothEnginesRunning()) return McpSpeedKt() + kAboveV2Kt;
    const double v2Kt = g_TakeoffSpeed[VSpeed::V2];
    return v2Kt > kLowestV2Kt ? Clamp(AirspeedKt(), v2Kt, v2Kt + kAboveV2Kt) : kSpeedWithoutV2Kt;
}

void DirectTakeoffClimb() {
    using enum TogaTakeoffPhase;
    // The phase is read before it is updated below, so a change of phase reaches the pitch target
    // on the next tick.
    g_PitchTarget = g_TogaTakeoffPhase == Speed ? PathForTakeoffSpeed(TakeoffSpeedKt()) : PathForPitch(kClimbPitchDeg);
    const bool climbing = PitchUpDeg() >= kClimbingPitchDeg && VerticalSpeedFpm() > kClimbingFpm;
    // A press after lift-off starts here too, with the ground phases never run.
    if (g_TogaTakeoffPhase < PitchUp) {
        g_TogaTakeoffPhase = PitchUp;
    } else if (climbing || !BothEnginesRunning()) {
        // An engine failure moves on to the speed stage without waiting for the pitch and climb
        // rate that two engines have to show.
        g_TogaTakeoffPhase = Speed;
    }
}

// The manoeuvre speed of the flaps as they stand, for the heaviest that the aircraft could be.
double GoAroundSpeedKt() {
    const auto& tanksKg = Variant().tankCapacityKg;
    // Present fuel is taken out and full tanks put in: 60000 kg gross with 10000 kg of fuel and
    // 20000 kg of capacity gives 70000 kg. The 0.0 makes the sum a double.
    const double fullyFuelledKg =
        GrossWeightKg() - g_FmcFuel.active + std::accumulate(tanksKg.begin(), tanksKg.end(), 0.0);
    const double weightKg = std::max({fullyFuelledKg, GrossWeightKg(), g_MaxGrossWeight});
    const double vref40Kt = VrefForFlaps(weightKg, 40);
    // With a VREF 40 of 130 kt, flaps 1 gives 180, flaps 5 and 10 both give 160 and flaps 15 gives
    // 150. Working from flap travel makes the speed change gradually while the flaps move.
    const CurvePoint speedByFlapTravel[] = {{0, FlapsUpManeuverSpeed(weightKg)},
                                            {kFlaps1Travel, vref40Kt + 50},
                                            {kFlaps2Travel, vref40Kt + 40},
                                            {kFlaps5Travel, vref40Kt + 30},
                                            {kFlaps10Travel, vref40Kt + 30},
                                            {kFlaps15Travel, vref40Kt + 20},
                                            {kFlaps25Travel, vref40Kt + 10},
                                            {kFlaps30Travel, VrefForFlaps(weightKg, 30)},
                                            {kFullTravel, vref40Kt}};
    const double speedKt = Interpolate(speedByFlapTravel, FlapTravel());
    // kNoSpeedLimit is a marker and not a speed, so it must be kept out of the minimum.
    return g_MaxOperatingSpeed == kNoSpeedLimit ? speedKt : std::min(speedKt, g_MaxOperatingSpeed);
}

double GoAroundN1() {
    if (g_GoAroundFullThrust || !BothEnginesRunning()) return MeanN1Limit();
    const PerSide<double> reducedN1 = ReducedGoAroundN1();
    return (reducedN1[Side::Left] + reducedN1[Side::Right]) / 2;
}

void PitchUpForGoAround() {
    const double pitchDeg = BothEnginesRunning() ? kClimbPitchDeg : kEngineOutPitchDeg;
    FlightPathLaw(pitchDeg);
    g_PitchTarget = PathForPitch(pitchDeg);
    // The stage ends one degree early, above 14 degrees on two engines or 12 on one, so that a
    // pitch settling just short of the target does not hold it up.
    if (PitchUpDeg() > pitchDeg - 1) g_GoAroundPhase = GoAroundPhase::Speed;
}

void ClimbAtGoAroundSpeed() {
    const double speedKt = BothEnginesRunning() ? GoAroundSpeedKt() : McpSpeedKt();
    if (BothEnginesRunning()) FollowIasOnMcp(speedKt);
    // Over ground at 500 ft, a selected altitude of 1500 ft or less is not levelled at. The law
    // then gets 40000 ft, far above the aircraft, and the climb goes on.
    const bool safeToLevel = g_SelectedAltitude > GroundElevationFt() + kLowestLevelOffHeightFt;
    if (SpeedOnElevatorLaw(speedKt, true, ClimbKind::Climb, safeToLevel ? g_SelectedAltitude : kOutOfReachFt)) {
        CaptureSelectedAltitude();
    } else {
        g_PitchTarget = PathForClimbThrust(GoAroundN1());
    }
}

} // namespace

void FlyTakeoffPitch() {
    g_PitchFmaCode = PitchFma::Toga;
    if (OnGround()) {
        const bool rolling = AirspeedKt() >= kBarsRiseAtKt;
        // Written on each tick on the ground, so the climb after lift-off begins with the attitude
        // stage again.
        g_TogaTakeoffPhase = rolling ? TogaTakeoffPhase::Rolling : TogaTakeoffPhase::Below60Knots;
        g_PitchTarget = PathForPitch(rolling ? kClimbPitchDeg : kStandingPitchDeg);
        return;
    }
    DirectTakeoffClimb();
    if (IsTimeToLevelOff(g_SelectedAltitude)) CaptureSelectedAltitude();
}

void FlyGoAroundPitch() {
    g_PitchFmaCode = PitchFma::Toga;
    // A change to the speed stage made inside this branch is acted on at the next tick. In other
    // phases just the annunciation is set.
    if (g_GoAroundPhase == GoAroundPhase::PitchUp) {
        PitchUpForGoAround();
    } else if (g_GoAroundPhase == GoAroundPhase::Speed) {
        ClimbAtGoAroundSpeed();
    }
}
