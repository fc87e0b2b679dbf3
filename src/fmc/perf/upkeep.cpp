/*
 * Refreshes the performance data in two passes. The first brings fuel, gross weight, temperatures
 * and thrust limits up to date; the second derives speeds and altitudes from them. Most values
 * exist as an active and a modified copy. Where an input is missing, some results are blanked and
 * others keep their last value, so a reader cannot assume that a value is fresh. A sudden change
 * of fuel asks for new predictions.
 */
#include "fmc/perf/upkeep.h"

#include <algorithm>

#include "common/numeric.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/cruise_level.h"
#include "fmc/perf/sensed_fuel.h"
#include "fmc/perf/thrust_upkeep.h"
#include "nav/air_data.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/prediction_run.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/fuel.h"

namespace {

constexpr double kFuelJumpKg = 50;

// Fuel that does not come from the sensors is left as it stands.
void SenseFuel(Copy copy) {
    if (g_FuelFromSensors[copy]) g_FmcFuel[copy] = SensedFuelKg() + g_FuelCorrection[copy];
}

void AddUpGrossWeight(Copy copy) {
    // With either part missing the former gross weight stays rather than being cleared.
    if (g_ZeroFuelWeight[copy] == kNoValue || g_FmcFuel[copy] == kNoValue) return;
    g_GrossWeight[copy] = g_ZeroFuelWeight[copy] + g_FmcFuel[copy];
}

void UpdateFuelAndWeight() {
    const double fuelBeforeKg = g_FmcFuel.active;
    SenseFuel(Copy::Active);
    // Comes after sensing, to override it, and before the addition, so the gross weight falls to
    // the zero fuel weight.
    if (g_FqisFailed) g_FmcFuel.active = 0;
    AddUpGrossWeight(Copy::Active);
    if (g_PerfInitModPending) {
        SenseFuel(Copy::Mod);
        AddUpGrossWeight(Copy::Mod);
    }
    // Plan fuel serves only until an engine runs or the aircraft is airborne.
    if (g_PlanFuel > 0 && (!OnGround() || AnyEngineRunning())) g_PlanFuel = kNoValue;
    // Compares with the value at the start of this update, so steady burn never adds up to a jump,
    // while a change from 8000 to 7900 kg does count.
    if (std::abs(g_FmcFuel.active - fuelBeforeKg) > kFuelJumpKg) RequestNewPredictions();
}

// The T/C OAT follows ISA DEV at the cruise altitude. One typed before there is a cruise altitude has no deviation to
// follow, and would be lost on the next tick; so it stands as typed, and the cruise altitude, once there, turns it into
// the deviation that PERF INIT would have given it then.
void UpdateCruiseOat(Copy copy) {
    const double altitudeFt = g_CruiseAltitude[copy];
    if (g_IsaDeviation[copy] == kNoTemperature && g_CruiseOat[copy] != kNoTemperature) {
        // At 35000 ft ISA is about -54.3, so a typed -50 becomes a deviation of +4.3, and the next
        // update turns that back into -50.
        if (altitudeFt > 0) g_IsaDeviation[copy] = g_CruiseOat[copy] - IsaTemperature(altitudeFt);
        return;
    }
    const bool known = altitudeFt > 0 && g_IsaDeviation[copy] != kNoTemperature;
    g_CruiseOat[copy] = known ? IsaTemperature(altitudeFt) + g_IsaDeviation[copy] : kNoTemperature;
}

void UpdateCruiseCgAndOat(Copy copy) {
    // The sensor gives a fraction and the page value is in percent: 0.22 becomes 22.
    if (g_CruiseCgFromSensor[copy]) g_CruiseCg[copy] = CentreOfGravityFraction() * 100;
    UpdateCruiseOat(copy);
}

void UpdateTakeoffOat() {
    // With manual OAT set the value is emptied rather than measured, but only while it follows the
    // sensor; an entry ends up untouched.
    if (g_TakeoffOatFollowsSensor) g_TakeoffOat = g_Options.manualOat ? kNoTemperature : OutsideAirTemperatureC();
}

// Both copies go by the active cost index. False when something is missing.
bool ComputeEconSpeeds(Copy copy) {
    // A copy with missing data is left unwritten, so its former speeds remain until the caller
    // deals with them. A cost index of zero is valid; only a negative one counts as missing.
    const double weightKg = g_GrossWeight[copy];
    if (weightKg <= 0 || g_CostIndex.active < 0 || g_CruiseAltitude[copy] <= 0) return false;
    g_EconMach[copy] = g_EconDescentMach[copy] = EconCruiseMach(std::trunc(weightKg), g_CruiseAltitude[copy]);
    g_EconCas[copy] = ToInt(EconSpeedSchedule(weightKg));
    g_EconDescentCas[copy] = ToInt(EconDescentCas());
    return true;
}

void UpdateEconAndLrcSpeeds() {
    if (g_GrossWeight.active > 0 && g_CruiseAltitude.active > 0) {
        g_LrcMach = LongRangeCruiseMach(g_GrossWeight.active, g_CruiseAltitude.active);
    }
    ComputeEconSpeeds(Copy::Active);
    // The active copy is computed first and its result ignored. The four pairs are begun anew only
    // if the modified copy could not be computed.
    if (ComputeEconSpeeds(Copy::Mod)) return;
    g_EconMach.Begin();
    g_EconDescentMach.Begin();
    g_EconCas.Begin();
    g_EconDescentCas.Begin();
}

LegPhase PresentLegPhase() {
    if (InDescentPhase()) return LegPhase::Descent;
    // Everything before cruise counts as climb here, including preflight and takeoff.
    return g_FlightPhase == FlightPhase::Cruise ? LegPhase::Cruise : LegPhase::Climb;
}

void UpdateSpeedCeiling() {
    const SpeedLimit& max = g_SpeedLimits.active[PresentLegPhase()].max;
    // The lower of the two limits holds: a CAS limit of 340 and a Mach limit worth 280 kt in the
    // present air give 280.
    g_PerfLimitSpeedCeiling = std::min(max.cas, MachToCas(max.mach, AmbientAir()));
}

bool UsesComputedEngineOutSpeed(Copy copy) {
    const CruisePageMode page = g_CruisePageMode[copy];
    // An engine out climb mode counts whatever the cruise page shows, while the two cruise modes
    // count only on their own page.
    return g_ClimbSpeedMode[copy] == ClimbSpeedMode::EngOut ||
           (page == CruisePageMode::Level && g_CruiseSpeedMode[copy] == CruiseSpeedMode::EngOut) ||
           (page == CruisePageMode::Climb && g_CruiseClimbSpeedMode[copy] == ClimbSpeedMode::EngOut);
}

void UpdateEngineOutSpeed() {
    // One copy in the computed mode is enough, so that a pending selection already has its speed.
    // The figure itself uses the active weight for both.
    if (g_GrossWeight.active <= 0 || !std::ranges::any_of(kValuesOf<Copy>, UsesComputedEngineOutSpeed)) return;
    g_ClimbEngineOutSpeed = g_CruiseEngineOutSpeed =
        EngineOutCruiseSpeed(g_GrossWeight.active / kScheduleKgPerLb, AltitudeM() * kFeetPerMetre);
}

double CasAtCruiseAltitude(double mach, Copy copy) {
    const double altitudeFt = g_CruiseAltitude[copy];
    // Uses the forecast for the cruise altitude, as the aircraft may still be far below it and in
    // warmer air.
    return MachToCas(mach, {altitudeFt, ForecastTemperature(LegPhase::Cruise, altitudeFt)});
}

// Only with an engine out do the altitudes depend on the speed.
void SetAltitudes(std::optional<double> engineOutKt) {
    const auto search = [&](AltitudeLimit limit) {
        // Without an engine out the 0 only fills the place of the speed; the last argument tells
        // the search which case it is.
        return SearchMaxAltitude(g_GrossWeight.active, engineOutKt.value_or(0), limit, engineOutKt.has_value());
    };
    g_OptAltitude = search(AltitudeLimit::Optimum);
    g_MaxAltitude = search(AltitudeLimit::Maximum);
}

// By the speed mode of the climb or the cruise page, with that page's engine out speeds.
template <typename Mode>
void SetAltitudesFor(Mode mode, Copy copy, int engineOutKt, const ActModPair<int>& engOutCas,
                     const ActModPair<double>& engOutMach) {
    if (mode == Mode::EngOut) return SetAltitudes(engineOutKt);
    if (mode == Mode::EngOutCas) return SetAltitudes(engOutCas[copy]);
    if (mode == Mode::EngOutMach) return SetAltitudes(CasAtCruiseAltitude(engOutMach[copy], copy));
    // Relies on the enum order: a mode after Rta that is not caught above leaves both altitudes as
    // they were.
    if (mode <= Mode::Rta) SetAltitudes(std::nullopt);
}

void SetClimbAltitudes(Copy copy) {
    SetAltitudesFor(g_ClimbSpeedMode[copy], copy, g_ClimbEngineOutSpeed, g_ClimbEngOutCas, g_ClimbEngOutMach);
}

void SetCruiseAltitudes(Copy copy) {
    SetAltitudesFor(g_CruiseSpeedMode[copy], copy, g_CruiseEngineOutSpeed, g_CruiseEngOutCas, g_CruiseEngOutMach);
}

void UpdateOptimumAndMaximumAltitudes() {
    if (!HasPerformanceData() || g_FlightPhase <= FlightPhase::Preflight) return;
    switch (PresentLegPhase()) {
        case LegPhase::Climb: return SetClimbAltitudes(CopyInUse(g_ClbModPending));
        case LegPhase::Cruise: return SetCruiseAltitudes(CopyInUse(g_CrzModPending));
        case LegPhase::Descent:
            // Here too the order of the enum decides: descent modes after SelectedPair keep the
            // last altitudes.
            if (g_DescentSpeedMode[CopyInUse(g_DesModPending)] <= DescentSpeedMode::SelectedPair)
                SetAltitudes(std::nullopt);
    }
}

} // namespace

// The order matters: the quiet climb limit uses the gross weight, and the limits in force are
// blanked without a takeoff OAT, so both are refreshed before the thrust limits.
void UpdateWeightsAndThrustLimits() {
    UpdateFuelAndWeight();
    for (Copy copy : kValuesOf<Copy>) UpdateCruiseCgAndOat(copy);
    UpdateTakeoffOat();
    UpdateThrustLimits();
    UpdateCruisePageMode();
}

// The engine out speed comes before the altitudes, which are searched at that speed when its mode
// is selected.
void UpdateComputedSpeedsAndAltitudes() {
    UpdateEconAndLrcSpeeds();
    UpdateSpeedCeiling();
    UpdateEngineOutSpeed();
    UpdateOptimumAndMaximumAltitudes();
}
