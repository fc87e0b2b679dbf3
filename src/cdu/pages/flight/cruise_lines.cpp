/*
 * Holds the decisions that the cruise pages share: the unit of a speed, the status of the title,
 * and whether a limit names it.
 */
#include "cdu/pages/flight/cruise_lines.h"

#include "cdu/pages/flight/path_lines.h"
#include "fmc/perf/altitude_limits.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"

std::string CruiseSpeedText(double mach, double judgedMach, Copy copy) {
    constexpr double kSlowestMachShown = 0.6;
    const double cruiseFt = g_CruiseAltitude[copy];
    // With a crossover at 28000 ft, a cruise at 25000 ft shows knots whatever the Mach; at 35000
    // ft, 0.78 stays a Mach and 0.59 becomes knots.
    const bool asCas = CrossoverAltitude(LegPhase::Climb) > cruiseFt || judgedMach < kSlowestMachShown;
    return asCas ? KnotsText(MachToCas(mach, {cruiseFt})) : MachText(mach);
}

TitleStatus CruiseTitleStatus() { return StatusOf(g_CrzModPending, g_FlightPhase == FlightPhase::Cruise); }

bool ShowCruiseLimitTitle(const PageWriter& page, TargetSpeed target, const char* name, const char* nameAtFlapLimit) {
    const auto limit = SpeedLimitName(target);
    // Outside the cruise phase a limit is ignored, which lets the title below be Active outright.
    if (!limit || g_FlightPhase != FlightPhase::Cruise) return false;
    page.Title(*limit + (target.reason == SpeedReason::CruiseFlapsOrGear ? nameAtFlapLimit : name),
               TitleStatus::Active);
    return true;
}

bool IsCruiseRestriction(TargetSpeed target) {
    return IsOneOf(target.reason, SpeedReason::CruiseRestrictionFromCas, SpeedReason::CruiseRestrictionFromMach);
}

void ShowActualWind(const PageWriter& page) { page.Line(CduKey::R3, "ACTUAL WIND", ActualWindText()); }
