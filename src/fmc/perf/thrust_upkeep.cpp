/*
 * Settles on an N1 limit mode, then computes the limit in force for each engine and the separate
 * limits kept for display and other users. The mode comes from a fixed order of priority over the
 * crew's selection, an engine out speed, go-around, climb and cruise. The quiet climb cutback is
 * worked backwards from the thrust that the target speed needs. A countdown and a latch carry
 * state from one update to the next, so the update has to run regularly.
 */
#include "fmc/perf/thrust_upkeep.h"

#include <algorithm>

#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "fmc/perf/cruise_level.h"
#include "fmc/perf/drag.h"
#include "fmc/perf/n1_limits.h"
#include "fmc/perf/target_speed.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/toga.h"
#include "state/pages/bite_tests.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/sim/link.h"
#include "state/systems/speed_limits.h"

namespace {

Countdown g_AssumedTemperatureResetCountdown;

// The cruise phase goes by the mode of the page in use, level or climb; a cruise descent never
// counts as flown at engine out speed.
bool FlyingEngineOutSpeed() {
    if (g_FlightPhase == FlightPhase::Climb) return IsEngineOut(g_ClimbSpeedMode.active);
    if (g_FlightPhase != FlightPhase::Cruise) return false;
    if (g_CruisePageMode.active == CruisePageMode::Level) return IsEngineOut(g_CruiseSpeedMode.active);
    return g_CruisePageMode.active == CruisePageMode::Climb && IsEngineOut(g_CruiseClimbSpeedMode.active);
}

// In a go-around, on the glideslope in case of one, and to recover from the edge of a stall.
bool NeedsGoAroundThrust() {
    // Counts from 1 kt above the stick shaker speed: with a shaker at 120 kt, anything below 121.
    // Without an armed autothrottle it does not apply.
    const bool nearStall =
        !SimPausedOrSlewing() && !OnGround() && g_AutothrottleArmed && AirspeedKt() < g_StickShakerSpeed + 1;
    return (g_AutothrottleMode == AutothrottleMode::Toga && g_TogaIsGoAround) ||
           IsOneOf(g_PitchMode, PitchMode::Glideslope, PitchMode::GoAround) || nearStall;
}

bool NeedsClimbThrust() {
    return (g_PitchMode == PitchMode::LevelChange && g_TargetAltitude > BaroAltitudeFt()) ||
           IsOneOf(g_FlightPhase, FlightPhase::Takeoff, FlightPhase::Climb) ||
           (g_FlightPhase == FlightPhase::Cruise && CruiseLevelChange(Copy::Active) == CruisePageMode::Climb);
}

N1LimitMode ChooseN1LimitMode() {
    if (g_N1LimitModeSelected != N1LimitMode::Auto) return g_N1LimitModeSelected;
    if (FlyingEngineOutSpeed()) return N1LimitMode::Continuous;
    if (NeedsGoAroundThrust()) return N1LimitMode::GoAround;
    // Without automatic thrust reduction the mode already in force is kept, so takeoff thrust is
    // not swapped for climb thrust here.
    if (NeedsClimbThrust()) return g_Options.autoThrustReduction ? N1LimitMode::Climb : g_N1LimitMode;
    return N1LimitMode::Cruise;
}

void UpdateLimitInForce() {
    // Without a takeoff OAT both limits are blanked, in flight as well, although only the takeoff
    // phase computes with that value.
    if (g_TakeoffOat > kNoTemperature) {
        const double oatC = g_FlightPhase == FlightPhase::Takeoff ? g_TakeoffOat : OutsideAirTemperatureC();
        for (Side engine : kSides) {
            g_N1LimitEngine[engine] = ComputeN1Limit(engine, AltitudeFt(), AirspeedKt(), oatC, N1LimitUse::Live);
        }
    } else {
        g_N1LimitEngine.Fill(kNoValue);
        g_N1LimitModeCode = N1LimitModeCode::None;
    }
    // Comes last so that the test's code overrides the one set above.
    if (g_AtInteractiveTestStep == kAtLimitTestStep) g_N1LimitModeCode = N1LimitModeCode::AutothrottleLimit;
}

void UpdateListedLimits() {
    const Air air = AmbientAir();
    const double casKt = AirspeedKt();
    for (Side engine : kSides) g_GoAroundN1Limit[engine] = GoAroundN1Limit(engine, casKt, air);
    g_ConN1Limit = MaxContinuousN1Limit(casKt, air);
    // The climb limit is capped at max continuous before the derate comes off, so a derate always
    // lowers the result below that cap.
    g_ClimbN1Reduced = std::min(ClimbN1Limit(casKt, air), g_ConN1Limit) - ClimbDerateN1(air.altitudeFt);
    // The very limit that the autothrottle and the engine display have in CRZ, rather than one of its own at 95 %
    // lever, so that the page does not list a third figure.
    g_CruiseN1 = CruiseN1Limit(air.altitudeFt, casKt, OutsideAirTemperatureC());
}

// The cutback leaves what one engine alone needs for the least gradient.
double QuietClimbN1() {
    constexpr double kLeastGradient = 0.012;
    // kNoValue stands for no cutback: option or selection off, or no weight or cruise altitude
    // yet.
    if (!g_Options.quietClimb || !g_QuietClimbSelected || g_GrossWeight.active <= 0 || g_CruiseAltitude.active <= 0) {
        return kNoValue;
    }
    const TargetSpeedQuery query = PresentSpeedQuery(SpeedPurpose::Guidance, g_FlightPhase);
    const Air& air = query.air;
    const double casKt = SpeedAsCas(ComputeTargetSpeed(query).speed, air);
    const double tasKt = CasToTas(casKt, air);
    const double weightLb = g_GrossWeight.active / kKgPerLb;
    // Weight times gradient is the thrust needed beyond drag, scaled by CAS over TAS and by the
    // acceleration factor. At 140000 lb and a ratio of 0.9 that is 140000 * 0.012 * 0.9 = 1512 lbf
    // before the factor.
    const double climbLbf = weightLb * kLeastGradient * casKt / tasKt * ClimbAccelerationFactor(tasKt, air);
    return N1ForThrust(DragTable(air.altitudeFt, casKt, weightLb) + climbLbf, casKt, air);
}

void DropAssumedTemperatureAfterTakeoff() {
    // The countdown restarts on every update under a takeoff limit, so the temperature is dropped
    // two seconds after the last of them. The range test relies on the takeoff codes being
    // adjacent in the enum.
    if (g_N1LimitModeCode >= N1LimitModeCode::Takeoff && g_N1LimitModeCode <= N1LimitModeCode::ReducedTakeoff2) {
        g_AssumedTemperatureResetCountdown.Start(Seconds(2));
    } else if (g_AssumedTemperatureResetCountdown.Tick()) {
        g_AssumedTemperature = kNoAssumedTemperature;
    }
}

// Takeoff clears the request, and cruise or any later phase sets it. Climb touches neither, so a
// request made there lasts.
void LatchClimbThrust() {
    if (g_FlightPhase == FlightPhase::Takeoff) g_ClimbThrustRequested = false;
    if (g_FlightPhase >= FlightPhase::Cruise) g_ClimbThrustRequested = true;
}

} // namespace

// The limits in force come before the assumed temperature is dropped, because that step reads the
// mode code they leave behind.
void UpdateThrustLimits() {
    g_N1LimitMode = ChooseN1LimitMode();
    UpdateLimitInForce();
    UpdateListedLimits();
    g_QuietClimbN1 = QuietClimbN1();
    DropAssumedTemperatureAfterTakeoff();
    LatchClimbThrust();
}
