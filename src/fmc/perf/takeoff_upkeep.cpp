/*
 * Keeps the takeoff figures in step with the entries and the flight. The speeds are worked out
 * again on each update on the ground once weight and flaps are known, from a table and an addition
 * for the assumed temperature. Entered speeds are left alone until their flags are cleared by FMC
 * failure, by the climb-out or by a bump selection that ends. The headwind needs a runway heading,
 * entered or taken from the route.
 */
#include "fmc/perf/takeoff_upkeep.h"

#include <algorithm>

#include "airframe/field_tables.h"
#include "airframe/flight_mechanics.h"
#include "common/numeric.h"
#include "fmc/perf/n1_limits.h"
#include "outputs/fmc_messages.h"
#include "state/core/pfd_alerts.h"
#include "state/perf/perf_init.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/autoflight.h"

namespace {

// Negative wind values or a missing heading give no headwind at all, which is not the same as
// calm. Runway 270 with wind 300 at 20 kt gives 20 * cos 30, about 17 kt; a tailwind comes out
// negative.
std::optional<double> HeadwindKt() {
    const std::optional<int> heading = TakeoffRunwayHeading();
    if (!heading || g_RunwayWindDirection < 0 || g_RunwayWindSpeed < 0) return std::nullopt;
    return g_RunwayWindSpeed * CosDeg(g_RunwayWindDirection - *heading);
}

int DerateSteps() {
    if (g_TakeoffThrustSelection == TakeoffThrust::Derate1) return 1;
    return g_TakeoffThrustSelection == TakeoffThrust::Derate2 ? 2 : 0;
}

double AssumedTemperatureIncrementKt(VSpeed speed) {
    constexpr EnumArray<VSpeed, double> kShare{1, 1.5, 3.5};
    if (!HasAssumedTemperature()) return 0;
    // Without a TAKEOFF REF temperature (the crew's to enter where the OAT is set by hand) the empty -1000 would be
    // taken as a temperature below absolute zero: its ratio is no number, and the three speeds with it. The measured
    // OAT stands in until one is entered.
    const double oatC = g_TakeoffOat > kNoTemperature ? g_TakeoffOat : OutsideAirTemperatureC();
    // The clamp keeps the bracket below between 1.0 (ratio 0.8) and 1.5 (ratio 1), so the share of
    // 3.5 adds 3.5 to 5.25 kt.
    const double ratio = Clamp(FanSpeedRatio(g_AssumedTemperature, oatC), 0.8, 1.0);
    return kShare[speed] * (1.5 + 2.5 * (ratio - 1));
}

double TakeoffSpeedsTable(VSpeed speed) {
    const TakeoffConditions conditions{
        .weightKg = g_GrossWeight.active,
        .flaps = g_TakeoffFlaps,
        .wet = g_RunwayCondition != RunwayCondition::Dry,
        .shortFieldPackage = g_Options.shortFieldPerformance != 0,
        .altitudeFt = AltitudeFt(),
        .temperatureC = OutsideAirTemperatureC(),
        .slopePercent = g_RunwaySlope,
        .headwindKt = HeadwindKt(),
        .derateSteps = DerateSteps(),
    };
    return TakeoffSpeedKt(Variant(), speed, conditions) + AssumedTemperatureIncrementKt(speed);
}

// The corrections can carry one speed past the next, so the three are put in order.
void ComputeTakeoffSpeeds() {
    EnumArray<VSpeed, double> speeds{};
    for (VSpeed speed : kValuesOf<VSpeed>) speeds[speed] = TakeoffSpeedsTable(speed);
    std::ranges::sort(speeds);
    for (VSpeed speed : kValuesOf<VSpeed>) {
        // Sorting covers the computed values only, and an entered speed is neither moved nor
        // overwritten.
        if (!g_TakeoffSpeedEntered[speed]) g_TakeoffSpeed[speed] = speeds[speed];
    }
}

void SelectFullThrust() {
    g_TakeoffThrustSelection = TakeoffThrust::Full;
    g_ClimbThrustSelection = ClimbThrust::Full;
}

} // namespace

std::optional<int> TakeoffRunwayHeading() {
    if (!g_RunwayHeadingFromRoute) return g_RunwayHeading < 0 ? std::nullopt : std::optional(g_RunwayHeading);
    for (const RunwayEntry& runway : g_OriginRunways.active) {
        if (runway.runway == g_RouteOriginRunway.active) return runway.heading;
    }
    // The route's runway is not in the list, so the speeds are computed without a headwind.
    return std::nullopt;
}

void TakeoffTrimTable() { g_TakeoffTrim = TakeoffTrimUnits(Variant(), g_GrossWeight.active, g_TakeoffCg); }

void UpdateTakeoffSpeeds() {
    if (All(g_FmcInoperative)) {
        g_TakeoffSpeed.Fill(kNoValue);
        g_TakeoffSpeedEntered.Fill(false);
    } else if (OnGround() && g_GrossWeight.active != kNoValue && g_TakeoffFlaps != kNoValue) {
        ComputeTakeoffSpeeds();
    }
    // Only the flags go: in the air nothing recomputes the speeds, so their values stay.
    if (RadioHeightM() * kRoundFeetPerMetre > g_ThrustReductionAltitude && !g_V2BugEnabled)
        g_TakeoffSpeedEntered.Fill(false);
}

void CheckTakeoffSpeedDeletion() {
    // True only on the update in which the altitude passes upwards through the limit, so a later
    // selection is not undone on every tick.
    if (PreviousBaroAltitudeFt() <= kDerateEndsFt && BaroAltitudeFt() > kDerateEndsFt) {
        SelectFullThrust();
    } else if (g_TakeoffThrustSelection == TakeoffThrust::Bump && !g_Options.engineBump) {
        SelectFullThrust();
        if (Any(g_TakeoffSpeedEntered)) PostFmcMessageToBoth(MessageClass::Alerting, "TAKEOFF SPEEDS DELETED");
        g_TakeoffSpeedEntered.Fill(false);
    }
}
