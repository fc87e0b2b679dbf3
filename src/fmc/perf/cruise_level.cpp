/*
 * Chooses whether the cruise page of each route copy stands for level flight, a climb or a
 * descent, and passes the speed mode of such a climb or descent on to the climb or descent mode.
 * Outside the cruise phase both copies fall back to Level; in cruise without VNAV selected they
 * keep what they had. The page mode has to be settled before the speed modes are shared, because
 * the sharing reads it.
 */
#include "fmc/perf/cruise_level.h"

#include "state/autoflight/flight_phase.h"
#include "state/autoflight/modes.h"
#include "state/perf/perf_init.h"
#include "state/sim/flight.h"

namespace {

constexpr double kLevelWithinFt = 200;

// A cruise on one engine climbs on one engine.
void CarryOverEngineOut(Copy copy) {
    ClimbSpeedMode& climbMode = g_CruiseClimbSpeedMode[copy];
    if (g_CruiseSpeedMode[copy] == CruiseSpeedMode::EngOut) climbMode = ClimbSpeedMode::EngOut;
    if (g_CruiseSpeedMode[copy] == CruiseSpeedMode::EngOutCas) climbMode = ClimbSpeedMode::EngOutCas;
    if (g_CruiseSpeedMode[copy] == CruiseSpeedMode::EngOutMach) climbMode = ClimbSpeedMode::EngOutMach;
}

void FollowCruiseAltitude(Copy copy) {
    const CruisePageMode mode = CruiseLevelChange(copy);
    // Done just on the step from Level to Climb, so a speed mode chosen later in the climb is not
    // overwritten by the next update.
    if (g_CruisePageMode[copy] == CruisePageMode::Level && mode == CruisePageMode::Climb) CarryOverEngineOut(copy);
    g_CruisePageMode[copy] = mode;
}

void ShareSpeedMode(Copy copy) {
    if (g_CruisePageMode[copy] == CruisePageMode::Climb) g_ClimbSpeedMode[copy] = g_CruiseClimbSpeedMode[copy];
    if (g_CruisePageMode[copy] == CruisePageMode::Descent) g_DescentSpeedMode[copy] = g_CruiseDescentSpeedMode[copy];
}

} // namespace

CruisePageMode CruiseLevelChange(Copy copy) {
    const double toClimbFt = g_CruiseAltitude[copy] - BaroAltitudeFt();
    if (toClimbFt > kLevelWithinFt) return CruisePageMode::Climb;
    // With a cruise altitude of 35000 ft, 34850 ft is still Level (150 to go), and 34700 ft is
    // Climb (300 to go).
    return toClimbFt < -kLevelWithinFt ? CruisePageMode::Descent : CruisePageMode::Level;
}

void UpdateCruisePageMode() {
    if (g_FlightPhase != FlightPhase::Cruise) {
        g_CruisePageMode.active = g_CruisePageMode.mod = CruisePageMode::Level;
    } else if (g_FmcVnavSelected) {
        FollowCruiseAltitude(Copy::Active);
        if (g_CrzModPending) FollowCruiseAltitude(Copy::Mod);
        for (Copy copy : kValuesOf<Copy>) ShareSpeedMode(copy);
    }
}
