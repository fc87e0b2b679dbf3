/*
 * Steers the cabin altitude by the flight and landing altitudes set on the panel. On each call
 * UpdatePressurisation picks a target, DemandedRate finds the rate that leads there, and MoveCabin
 * adds the rate to the cabin altitude. Under automatic control the outflow valve follows the
 * flight and its position does not set the rate; in MANUAL, without packs or with both controllers
 * failed, it does. The differential pressure is worked out before the valve moves, because the
 * valve needs the fresh value. Rate, altitude and valve position carry over from tick to tick.
 */
#include "systems/pressurisation.h"

#include <algorithm>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "nav/air_data.h"
#include "state/autoflight/flight_phase.h"
#include "state/panels/pressurisation.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/pressurisation.h"
#include "systems/panel_lamp.h"

namespace {

// The schedule
constexpr double kSealedBelowFieldFt = 2000;
constexpr double kPrePressurisedBelowFieldFt = 200;
constexpr double kLandingScheduleHeightFt = 2000;
constexpr double kTakeoffLever = 0.8;
constexpr double kValveShutPercent = 5;

// The cabin's rate
constexpr double kCaptureBandFt = 100;
constexpr double kCaptureDecay = 0.9;
constexpr double kCabinDescentFpm = -500;
constexpr double kCabinClimbFpm = 300;
constexpr double kProportionalAboveFpm = 1000;
constexpr double kShareOfVerticalSpeed = 0.25;
constexpr double kPackInflowFpm = 500;
constexpr double kGentleFpmPerTick = 5;
constexpr double kBriskFpmPerTick = 15;
constexpr double kSharpFpmPerTick = 25;

// Relief
constexpr double kReliefPsi = 9.1;
constexpr double kReliefFpmPerTick = 20;
constexpr double kReliefLimitFpm = 3800;
constexpr double kOverpressureFpm = -1900;

// The outflow valve, in percent: by vertical speed, and a tick
constexpr CurvePoint kValveInClimb[] = {{500, 15}, {5000, 40}};
constexpr CurvePoint kValveInDescent[] = {{-3000, 0}, {-500, 15}};
constexpr double kValveDumpRate = 0.75;
constexpr double kValveRate = 0.25;
constexpr double kValveLevelRate = 0.15;
constexpr double kValveClimbCeilingFt = 12000;

constexpr double kMaxDifferentialPsi = 10;
constexpr double kLowestCabinFt = -1000;
constexpr double kHighestCabinFt = 50000;
constexpr double kHighAltitudeModeEndsFt = 8500;
constexpr double kOffScheduleBandFt = 1000;

// AUTO FAIL
constexpr double kLowCabinPressurePsi = 8.0;
constexpr double kExcessDifferentialPsi = 8.65;
constexpr double kExcessRateFpm = 2000;

// Stays set until the aircraft is next on the ground, so that a normal descent is not taken for an
// early one.
bool g_FlightAltitudeReached = false;
double g_ScheduleFlightAltitude = 0; // ft, what the schedule works from on this tick

constexpr double Psi(double hpa) { return hpa * 14.69227 / 1013; }
double PressureAtPsi(double altitudeFt) { return Psi(IsaPressure(altitudeFt)); }
double FieldElevationFt() { return GroundElevationM() * kFeetPerMetre; }
double HeightFt() { return RadioHeightM() * kRoundFeetPerMetre; }
bool ExitsClosed() { return g_SimExitOpen[0] <= 0 && g_SimExitOpen[1] <= 0; }
bool InManual() { return g_PressModeSelector == PressMode::Manual; }

double FlightAltitudeFt() {
    // In descent the schedule works from where the aircraft is, so the cabin target can come down
    // with it.
    if (InDescentPhase()) return BaroAltitudeFt();
    return g_PressFlightAltitude == kPressAltitudeNotSet ? FieldElevationFt() + HeightFt() : g_PressFlightAltitude;
}

double GroundTargetFt() {
    // Packs running in a closed fuselage ask for 2,000 ft under the field. Failing that, take-off
    // thrust on both engines asks for 200 ft under it, and anything else for the field itself.
    if (Any(g_PackOperating) && ExitsClosed() && !InManual() && g_OutflowValvePosition <= kValveShutPercent) {
        return FieldElevationFt() - kSealedBelowFieldFt;
    }
    const bool takingOff =
        BothEnginesRunning() && ThrustLever(Side::Left) > kTakeoffLever && ThrustLever(Side::Right) > kTakeoffLever;
    return FieldElevationFt() - (takingOff ? kPrePressurisedBelowFieldFt : 0);
}

double ScheduledDifferentialPsi(double flightAltitudeFt) {
    if (flightAltitudeFt <= 28000) return 7.45;
    return flightAltitudeFt <= 37000 ? 7.8 : 8.35;
}

double LandingAltitudeFt() {
    return g_PressLandingAltitude == kPressAltitudeNotSet ? FieldElevationFt() : g_PressLandingAltitude;
}

// As low as the landing field, if the fuselage can hold that at the flight altitude.
double FlightTargetFt(double flightAltitudeFt, double landingAltitudeFt) {
    // Below 2,000 ft of radio height, or with no landing altitude set, the wanted altitude is 200
    // ft under the ground below the aircraft.
    const bool forLanding = HeightFt() >= kLandingScheduleHeightFt && g_PressLandingAltitude != kPressAltitudeNotSet;
    const double wantedFt = forLanding ? landingAltitudeFt : FieldElevationFt() - kPrePressurisedBelowFieldFt;
    const double highestPsi = PressureAtPsi(flightAltitudeFt) + ScheduledDifferentialPsi(flightAltitudeFt);
    // At 35,000 ft the air has about 3.5 psi, and 7.8 more makes 11.3, the pressure at about 7,200
    // ft. A field at sea level needs more than that, so the target is about 7,200; a field at
    // 8,000 ft needs less and is used as it is.
    return PressureAtPsi(wantedFt) >= highestPsi ? std::trunc(AltitudeForPressurePsi(highestPsi)) : wantedFt;
}

struct RateDemand {
    double fpm;
    double fpmPerTick = kGentleFpmPerTick;
};

// The larger the rate, the faster the cabin takes it up.
RateDemand Proportional(double fpm) {
    if (std::abs(fpm) > 2000) return {fpm, kSharpFpmPerTick};
    return {fpm, std::abs(fpm) > 1000 ? kBriskFpmPerTick : kGentleFpmPerTick};
}

// What leaves through the valve, against what the packs bring in.
double UncontrolledRateFpm() {
    // At 50 percent open and 5 psi the differential counts as 3, so the outflow is 0.5 * 2000 * 3
    // / 2.5, or 1,200 fpm; running packs leave 700.
    const double outflowFpm =
        g_OutflowValvePosition / 100 * 2000 * ClampMagnitude(g_CabinDifferentialPressure, 3.0) / 2.5;
    if (!Any(g_PackOperating)) return outflowFpm;
    const bool pressurised = g_CabinAltitude < BaroAltitudeFt() - kCaptureBandFt;
    // While the cabin is well below the aircraft, the packs can at most stop its climb. Without
    // that difference the rate may go negative, which takes the cabin down and builds up pressure.
    return pressurised ? std::max(outflowFpm - kPackInflowFpm, 0.0) : outflowFpm - kPackInflowFpm;
}

RateDemand DemandedRate() {
    if (PressureAtPsi(g_CabinAltitude) - Psi(g_BaroSettingHpa[Altimeter::Default]) >= kReliefPsi) {
        return {kOverpressureFpm, kBriskFpmPerTick};
    }
    if (InManual() || !Any(g_PackOperating) || All(g_PressControllerFailed)) return Proportional(UncontrolledRateFpm());

    const double aboveTargetFt = g_CabinAltitude - g_CabinTargetAltitude;
    if (aboveTargetFt > kCaptureBandFt) return {kCabinDescentFpm};
    // Within 100 ft above the target the rate dies away. From -500 fpm the demand is -450, but the
    // gentle step allows 5 a tick; below 50 fpm the loss of a tenth takes over, so -40 becomes
    // -36. From 1 fpm down the demand is zero.
    if (aboveTargetFt >= 0)
        return std::abs(g_CabinRate) > 1 ? Proportional(kCaptureDecay * g_CabinRate) : RateDemand{0};

    const double verticalFpm = std::abs(VerticalSpeedFpm());
    if (verticalFpm <= kProportionalAboveFpm) return {kCabinClimbFpm};
    // An aircraft rate of 2,000 fpm gives 500. While paused the present rate is asked for again
    // and so holds.
    return Proportional(SimPausedOrSlewing() ? g_CabinRate : kShareOfVerticalSpeed * verticalFpm);
}

void MoveOutflowValve() {
    const auto move = [](double targetPercent, double percentPerTick) {
        g_OutflowValvePosition = Clamp(MoveTowards(g_OutflowValvePosition, targetPercent, percentPerTick), 0.0, 100.0);
    };
    const double fpm = VerticalSpeedFpm();
    if (OnGround()) {
        move(100, kValveDumpRate);
    } else if (g_CabinDifferentialPressure >= kReliefPsi) {
        move(100, kValveDumpRate);
        // Adds to the rate that has already been moved on this tick, before MoveCabin uses it.
        if (g_CabinRate < kReliefLimitFpm) g_CabinRate += kReliefFpmPerTick;
    } else if (fpm >= kValveInClimb[0].x && g_CabinDifferentialPressure >= 1 &&
               g_CabinAltitude < kValveClimbCeilingFt) {
        // A climb of 2,750 fpm lies halfway between the points and gives 27.5 percent.
        move(Interpolate(kValveInClimb, fpm), kValveRate);
    } else if (fpm >= kValveInDescent[1].x) {
        // A climb with less than 1 psi, or with the cabin at 12,000 ft or above, ends up here too
        // and shuts the valve.
        move(0, kValveLevelRate);
    } else {
        move(Interpolate(kValveInDescent, fpm), kValveRate);
    }
}

void MoveCabin() {
    // With an exit open the cabin takes the aircraft's own altitude at once instead of moving at a
    // rate.
    const double altitudeFt =
        ExitsClosed() ? g_CabinAltitude + g_CabinRate / kTicksPerMinute : FieldElevationFt() + HeightFt();
    g_CabinAltitude = Clamp(altitudeFt, kLowestCabinFt, kHighestCabinFt);
}

void UpdateHighAltitudeLanding() {
    g_HighAltitudeLandingActive = g_CabinAltLandingSwitch.on && !All(g_PressControllerFailed);
    // Once on, the mode outlasts the switch until the cabin is below 8,500 ft.
    g_HighAltitudeLandingMode =
        g_HighAltitudeLandingActive || (g_HighAltitudeLandingMode && g_CabinAltitude >= kHighAltitudeModeEndsFt);
}

// The aircraft descends again before it has come near the FLT ALT. Climbing or level, the memory follows the
// aircraft, so a step down and a climb again start it afresh.
bool MonitorOffScheduleDescent() {
    const double altitudeFt = BaroAltitudeFt();
    if (OnGround()) {
        g_OffSchedMaxAltitude = altitudeFt;
        g_FlightAltitudeReached = false;
        return false;
    }
    if (g_FlightAltitudeReached || g_ActiveRoute.Empty()) return false;
    // With 35,000 ft selected, this turns true above 34,000.
    g_FlightAltitudeReached = altitudeFt + kOffScheduleBandFt > g_PressFlightAltitude;
    if (g_FlightAltitudeReached) return false;
    if (VerticalSpeedFpm() >= 0) {
        g_OffSchedMaxAltitude = altitudeFt;
        return false;
    }
    // After a peak of 20,000 ft the descent counts once the aircraft is below 19,000.
    return altitudeFt < g_OffSchedMaxAltitude - kOffScheduleBandFt;
}

// The controllers take their air data and attitude from the ADIRUs.
bool AdiruLost(Side side) { return AdiruBothPowersLost(side) || g_AdiruStatus[side] != UnitStatus::Operating; }

bool AutoFail() {
    if (All(g_PressControllerFailed)) return true;
    // One failed controller counts in AUTO alone; two count in every mode.
    if (Any(g_PressControllerFailed) && g_PressModeSelector == PressMode::Auto) return true;
    // With the valve at 5 percent or less, low cabin pressure by itself does not light AUTO FAIL.
    return (PressureAtPsi(g_CabinAltitude) < kLowCabinPressurePsi && g_OutflowValvePosition > kValveShutPercent) ||
           g_CabinDifferentialPressure > kExcessDifferentialPsi || std::abs(g_CabinRate) > kExcessRateFpm ||
           AdiruLost(Side::Left) || AdiruLost(Side::Right);
}

void UpdateLights(bool offSchedule) {
    // Two failed controllers are not a case for ALTN; AutoFail and the INOP light show them.
    const bool oneControllerFailed = g_PressControllerFailed[Side::Left] != g_PressControllerFailed[Side::Right];
    g_AutoFailLight = PanelLamp(g_AirPanelLampsLost, AutoFail());
    g_OffSchedDescentLight = (offSchedule && AcPowered() && !InManual()) || PanelLamp(g_AirPanelLampsLost, false);
    g_PressAltnLight =
        PanelLamp(g_AirPanelLampsLost, g_PressModeSelector == PressMode::Alternate || oneControllerFailed);
    g_PressManualLight = PanelLamp(g_AirPanelLampsLost, InManual());
    g_CabinAltLandingSwitch.inopLight =
        !g_AirPanelLampsLost && (LightsTestSelected() ? g_CabinAltLandingSwitch.on : All(g_PressControllerFailed));
}

} // namespace

void UpdatePressurisation() {
    g_CabinHornCutout.Tick();
    g_ScheduleFlightAltitude = FlightAltitudeFt();
    g_ScheduleLandingAltitude = LandingAltitudeFt();
    g_CabinTargetAltitude =
        OnGround() ? GroundTargetFt() : FlightTargetFt(g_ScheduleFlightAltitude, g_ScheduleLandingAltitude);

    const RateDemand demand = DemandedRate();
    // The rate still moves during a pause, while the differential and the cabin altitude are held.
    g_CabinRate = MoveTowards(g_CabinRate, demand.fpm, demand.fpmPerTick);
    if (!SimPausedOrSlewing()) {
        g_CabinDifferentialPressure =
            Clamp(PressureAtPsi(g_CabinAltitude) - PressureAtPsi(AltitudeFt()), 0.0, kMaxDifferentialPsi);
    }
    // Without power or in MANUAL this step leaves the valve where it is.
    if (AircraftPowered() && !InManual()) MoveOutflowValve();
    if (!SimPausedOrSlewing()) MoveCabin();

    UpdateHighAltitudeLanding();
    UpdateLights(MonitorOffScheduleDescent());
}
