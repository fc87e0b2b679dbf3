/*
 * Builds the tables for the FMC entries, from the reference airport and route through performance
 * and takeoff data to the climb, cruise and descent pages. Many rows start at kNoValue, which
 * stands for an entry that has not been made, and some values are paired with a flag that says
 * whether the default applies. No section here has an update function; what follows from a value
 * hangs on its own row. Such an action may read rows loaded before it, so the order of rows
 * matters for the result as well as for the format.
 */
#include "common/text.h"
#include "persistence/items/sections.h"
#include "persistence/state_text.h"
#include "state/nav/database.h"
#include "state/pages/flight_ident.h"
#include "state/perf/climb.h"
#include "state/perf/cruise.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/route/route_status.h"
#include "state/sim/fuel.h"
#include "variants/variant_profile.h"

// Only the active copies are saved and loaded, so a pending modification of a page stays pending.

using enum NumberForm;

namespace {

constexpr std::size_t kAirportIdentLength = 4;
constexpr std::size_t kFlightNumberLength = 10;
constexpr int kFullCircleDeg = 360;

// Runs after the ident is loaded. An ident that the database lacks leaves the old position in
// place, and so does a preset, which only empties the ident.
void FindReferenceAirport() {
    if (const AirportRecord* airport = g_AirportDatabase.Find(g_RefAirportIdent))
        g_RefAirportPosition = airport->position;
}

// Saved, but never loaded.
StateItem LateralOffsetItem() {
    const auto write = [](std::optional<Preset> preset) -> std::string {
        // An offset of 2.57 gives 25 tenths and is written as 2.5.
        const int tenths = CutToSteps(g_LateralOffset.active, 10);
        return preset ? "0" : Format("%d.%d", tenths / 10, tenths % 10);
    };
    // The empty load still takes up the item's place in the section, so the file keeps its layout
    // while the offset in force stays untouched.
    return {.write = write, .load = [](std::string_view) {}, .applyPreset = [](Preset) { g_LateralOffset.active = 0; }};
}

// Only the business jets count their auxiliary tanks here.
double TankFuelKg() {
    double kg = 0;
    for (Tank tank : kValuesOf<Tank>) {
        if (Variant().businessJet || !IsOneOf(tank, Tank::ForwardAux, Tank::AftAux)) kg += TankKg(tank);
    }
    return kg;
}

// Relies on g_FuelFromSensors having been loaded by the row before. With the sensors in use a
// saved correction is dropped. Otherwise the FMC fuel is rebuilt from the tanks: 8000 kg in them
// and a correction of -200 give 7800.
void ApplyFuelCorrection() {
    if (g_FuelFromSensors.active) {
        g_FuelCorrection.active = 0;
    } else {
        g_FmcFuel.active = TankFuelKg() + g_FuelCorrection.active;
    }
}

StateSection PerfInitSection() {
    // The wind direction has an upper limit only: 361 loads as kNoValue, while a negative number
    // is kept. Most of the other numbers here have no range and load as they stand.
    return {"[PERF-INIT-1]",
            {
                NumberItem(g_GrossWeight.active).Starts(kNoValue),
                Choice(g_FuelFromSensors.active, true),
                NumberItem(g_FuelCorrection.active).Starts(0).AfterLoad(ApplyFuelCorrection),
                NumberItem(g_ZeroFuelWeight.active).Starts(kNoValue),
                NumberItem(g_Reserves.active).Starts(kNoValue),
                NumberItem(g_CostIndex.active).Starts(kNoValue),
                NumberItem(g_CruiseWindDirection.active).Within(-kNoLimit, kFullCircleDeg, kNoValue).Starts(kNoValue),
                NumberItem(g_CruiseWindSpeed.active).Starts(kNoValue),
                NumberItem(g_IsaDeviation.active).Starts(kNoTemperature),
                NumberItem(g_CruiseOat.active).Starts(kNoTemperature),
                NumberItem(g_TransitionAltitude.active).Starts(kDefaultTransitionFt),
            }};
}

// Adds four rows in a fixed order: speed, its default flag, Mach, its default flag. The rows keep
// references to the fields of `limit`, which must outlive the table, but take the numbers of
// `usual` at once, so the caller's local constant is enough.
void AddSpeedLimit(std::vector<StateItem>& items, SpeedLimit& limit, const SpeedLimit& usual) {
    items.insert(items.end(), {NumberItem(limit.cas).Starts(usual.cas), Choice(limit.casIsDefault, true),
                               NumberItem(limit.mach, Mach).Starts(usual.mach), Choice(limit.machIsDefault, true)});
}

StateSection PerfLimitsSection() {
    constexpr SpeedLimits kUsual;
    StateSection section{
        "[PERF-INIT-2]",
        {NumberItem(g_TimeErrorTolerance.active).Starts(30), Choice(g_TimeErrorToleranceIsDefault.active, true)}};
    // Each phase adds eight rows, four for its minimum and four for its maximum. Another phase in
    // g_SpeedLimits would therefore lengthen the section.
    for (SpeedLimits& ofPhase : g_SpeedLimits.active) {
        AddSpeedLimit(section.items, ofPhase.min, kUsual.min);
        AddSpeedLimit(section.items, ofPhase.max, kUsual.max);
    }
    return section;
}

StateSection N1LimitSection() {
    constexpr int kStandardOatC = 15;
    // The TAKEOFF REF and N1 LIMIT pages take an OAT down to -62 degrees C. A winter OAT that came back as 15 would
    // still count as entered and give the takeoff limits of a mild day.
    constexpr int kColdestOatC = -62;
    constexpr int kHottestOatC = 99;
    // Limits are compared with the scaled number, not with the digits in the file. A first derate
    // fraction of 0.9 is stored as 90; a stored 40 means 0.4, lies below 0.5 and loads as 0.9. The
    // second fraction accepts the same 40, because its range begins at 0.4.
    return {"[N1_LIMIT]",
            {
                Choice(g_TakeoffThrustSelection, TakeoffThrust::Full),
                Choice(g_N1LimitModeSelected, N1LimitMode::Auto),
                Choice(g_ClimbThrustSelection, ClimbThrust::Full),
                NumberItem(g_TakeoffDerateFraction1, Hundredths).Within(0.5, 1.5, 0.9).Starts(0.9),
                NumberItem(g_TakeoffDerateFraction2, Hundredths).Within(0.4, 1.6, 0.8).Starts(0.8),
                NumberItem(g_AssumedTemperature)
                    .Within(kNoAssumedTemperature, 70, kNoAssumedTemperature)
                    .Starts(kNoAssumedTemperature),
                NumberItem(g_TakeoffOat).Within(kColdestOatC, kHottestOatC, kStandardOatC).Starts(kStandardOatC),
                Choice(g_TakeoffOatFollowsSensor, true),
            }};
}

StateSection TakeoffRef1Section() {
    using enum VSpeed;
    // Any other setting, such as 30, loads as kNoValue. An entry that was never made thus comes
    // back as not made, without having to be among the accepted settings.
    const auto isTakeoffFlaps = [](double flaps) { return IsOneOf(flaps, 1, 5, 10, 15, 25); };
    // Both ends are excluded. In tenths, 245 loads as 24.5, while 0 and 600 count as no entry.
    const auto isCg = [](double percentMac) { return percentMac > 0 && percentMac < 60; };
    return {"[TAKEOFF-REF-1]",
            {
                NumberItem(g_TakeoffFlaps).Accepting(isTakeoffFlaps, kNoValue).Starts(kNoValue),
                NumberItem(g_TakeoffCg, Tenths).Accepting(isCg, kNoValue).Starts(kNoValue),
                Choice(g_TakeoffSpeedEntered[V1], false),
                Choice(g_TakeoffSpeedEntered[Vr], false),
                Choice(g_TakeoffSpeedEntered[V2], false),
                NumberItem(g_TakeoffSpeed[V1]).Starts(kNoValue),
                NumberItem(g_TakeoffSpeed[Vr]).Starts(kNoValue),
                NumberItem(g_TakeoffSpeed[V2]).Starts(kNoValue),
            }};
}

// Hangs on the speed row, which follows the direction row, so both values are loaded by now. On
// the direction row it would test the speed from before the load. A speed without a direction is
// left as it is.
void DropWindWithoutSpeed() {
    if (g_RunwayWindSpeed == kNoValue) g_RunwayWindDirection = kNoValue;
}

// The flag of a value that the crew has not entered, which then takes its default.
NumberItem DefaultFlagItem(bool& isDefault, int& value, int defaultValue) {
    // This row must come after the row of its value, which would otherwise overwrite the default
    // again. A runway heading of 270 followed by a set flag ends as kNoValue. The default is
    // captured by value because the parameter is gone when the action runs; the other two are
    // references to live variables.
    return Choice(isDefault, true).AfterLoad([&, defaultValue] {
        if (isDefault) value = defaultValue;
    });
}

StateSection TakeoffRef2Section() {
    // An automatic save for a start-up state writes an acceleration height of 1000 with its
    // default flag set. When that file is loaded, the flag's row replaces the 1000 with
    // kDefaultAccelerationHeightFt, the same height that the presets set directly.
    return {"[TAKEOFF-REF-2]",
            {
                NumberItem(g_RunwayWindDirection).Within(0, kFullCircleDeg, kNoValue).Starts(kNoValue),
                NumberItem(g_RunwayWindSpeed).Within(0, 999, kNoValue).Starts(kNoValue).AfterLoad(DropWindWithoutSpeed),
                NumberItem(g_RunwaySlope, Tenths).Within(-9.9, 9.9, 0).Starts(0),
                NumberItem(g_RunwayHeading).Within(0, kFullCircleDeg, kNoValue).Starts(kNoValue),
                DefaultFlagItem(g_RunwayHeadingFromRoute, g_RunwayHeading, kNoValue),
                Choice(g_RunwayCondition, RunwayCondition::Dry),
                NumberItem(g_AccelerationHeight)
                    .Within(800, 9999, kDefaultAccelerationHeightFt)
                    .Starts(1000)
                    .ButPresets(kDefaultAccelerationHeightFt, kDefaultAccelerationHeightFt),
                DefaultFlagItem(g_AccelerationHeightIsDefault, g_AccelerationHeight, kDefaultAccelerationHeightFt),
                NumberItem(g_QuietClimbRestoreAltitude).Within(0, 50000, 3000).Starts(3000),
                Choice(g_QuietClimbSelected, false),
            }};
}

StateSection ClimbSection() {
    // Only the speed mode is checked on loading. The speeds, Mach numbers and restriction have no
    // range, so their start values serve the presets and automatic saves and do not replace an odd
    // number in a file.
    return {"[CLB]",
            {
                Choice(g_ClimbSpeedMode.active, ClimbSpeedMode::Econ),
                NumberItem(g_ClimbSelectedCas.active).Starts(0),
                NumberItem(g_ClimbSelectedMach.active, Mach).Starts(0),
                NumberItem(g_ClimbEngOutCas.active).Starts(0),
                NumberItem(g_ClimbEngOutMach.active, Mach).Starts(0),
                NumberItem(g_ClimbRestrictionAltitude.active).Starts(10000),
                NumberItem(g_ClimbRestrictionSpeed.active).Starts(250),
            }};
}

StateSection CruiseSection() {
    using Descent = DescentSpeedMode;
    // For the descent mode, the later Within replaces the range that Choice has set, so a mode
    // numbered above Rta loads as Econ.
    return {
        "[CRZ]",
        {
            Choice(g_CruiseSpeedMode.active, CruiseSpeedMode::Econ),
            Choice(g_CruisePageMode.active, CruisePageMode::Level),
            Choice(g_CruiseClimbSpeedMode.active, ClimbSpeedMode::Econ),
            Choice(g_CruiseDescentSpeedMode.active, Descent::Econ).Within(Descent::None, Descent::Rta, Descent::Econ),
            NumberItem(g_CruiseSelectedCas.active).Starts(260),
            NumberItem(g_CruiseSelectedMach.active, Mach).Starts(0.7),
            NumberItem(g_CruiseEngOutCas.active).Starts(262),
            NumberItem(g_CruiseEngOutMach.active, Mach).Starts(0.72),
        }};
}

StateSection DescentSection() {
    // The speed restriction starts at 240 here, against 250 for the climb; the altitude is 10000
    // in both.
    return {"[DES]",
            {
                Choice(g_DescentSpeedMode.active, DescentSpeedMode::Econ),
                NumberItem(g_DescentSelectedCas.active).Starts(260),
                NumberItem(g_DescentSelectedMach.active, Mach).Starts(0.7),
                NumberItem(g_DescentRestrictionAltitude.active).Starts(10000),
                NumberItem(g_DescentRestrictionSpeed.active).Starts(240),
            }};
}

} // namespace

// The ident is cut to four characters and the flight number to ten when they are loaded, not when
// they are written.
StateSections FmcSections() {
    return {
        {"[POS_INIT]", {TextItem(g_RefAirportIdent, kAirportIdentLength, FindReferenceAirport)}},
        {"[RTE-1]", {Choice(g_RouteActivated, false), TextItem(g_FlightNumber, kFlightNumberLength)}},
        {"[RTE-2]", {LateralOffsetItem()}},
        PerfInitSection(),
        PerfLimitsSection(),
        N1LimitSection(),
        TakeoffRef1Section(),
        TakeoffRef2Section(),
        ClimbSection(),
        CruiseSection(),
        DescentSection(),
    };
}
