#include "fmc/perf/n1_limits.h"

#include <algorithm>

#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "airframe/n1_tables.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "fmc/perf/drag.h"
#include "fmc/perf/prediction/point_mass.h"
#include "state/autoflight/flight_phase.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/air_systems.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/prediction_run.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"

namespace {

constexpr double kBleedOffN1 = 0.7;
constexpr double kDerateFullUpToFt = 10000;

struct Limit {
    double n1;
    N1LimitModeCode code;
};

// Wing anti-ice counts only together with that of an engine.
AntiIce AntiIceInUse() {
    if (!Any(g_EngAntiIceOpen)) return AntiIce::Off;
    return g_WingAntiIceOpen ? AntiIce::EngineAndWing : AntiIce::Engine;
}

PackLoad PackLoadOn(Side engine) {
    if (!g_PackOperating[engine]) return PackLoad::Off;
    return g_PackFlow[engine] == PackFlow::High ? PackLoad::High : PackLoad::Normal;
}

constexpr double kLeverAtStop = 0.999;

double TatC(double casKt, const Air& air) { return TotalTemperatureC(TemperatureC(air), CasToMach(casKt, air)); }

double WithinLeverTravel(double n1, double casKt, const Air& air) {
    return std::min(n1, ComputeN1(kLeverAtStop, casKt, air));
}

// What the tables of the climb, continuous and go-around limits are read at, and the N1 that the lever's travel holds
// them within. A climb limit, which takes the lesser of two of them, works these out once.
struct Reading {
    double tatC;
    double leverStopN1;
};

Reading ReadingAt(double casKt, const Air& air) { return {TatC(casKt, air), ComputeN1(kLeverAtStop, casKt, air)}; }

double ClimbN1Within(const Reading& reading, const Air& air) {
    return std::min(TabulatedClimbN1(g_EngineRating, reading.tatC, air.altitudeFt, AntiIceInUse()),
                    reading.leverStopN1);
}

double ContinuousN1Within(const Reading& reading, double casKt, const Air& air) {
    return std::min(TabulatedContinuousN1(g_EngineRating, reading.tatC, air.altitudeFt, casKt, AntiIceInUse()),
                    reading.leverStopN1);
}

bool LiveTakeoffThrustApplies() {
    if (g_FlightPhase > FlightPhase::Climb || g_N1LimitModeCode == N1LimitModeCode::GoAround) return false;
    return g_ThrustReductionAltitude >= RadioHeightFt() || (!g_Options.autoThrustReduction && !g_ClimbThrustRequested);
}

bool QuietClimbApplies(double altitudeFt) {
    const double heightFt = altitudeFt - GroundElevationM() * kFeetPerMetre;
    return g_Options.quietClimb && g_QuietClimbSelected && g_QuietClimbN1 > 0 && g_FlightPhase == FlightPhase::Climb &&
           heightFt < g_QuietClimbRestoreAltitude;
}

Limit TakeoffLimit(Side engine, double casKt, const Air& air) {
    using enum N1LimitModeCode;
    const double n1 = TakeoffN1Limit(engine, casKt, air);
    const bool reduced = HasAssumedTemperature();
    switch (g_TakeoffThrustSelection) {
        case TakeoffThrust::Derate1: return {n1 - 3, reduced ? ReducedTakeoff1 : Takeoff1};
        case TakeoffThrust::Derate2: return {n1 - 6, reduced ? ReducedTakeoff2 : Takeoff2};
        case TakeoffThrust::Bump: return {n1 + 2.9, TakeoffBump};
        default: return {n1, reduced ? ReducedTakeoff : Takeoff};
    }
}

Limit ClimbLimit(double casKt, const Air& air) {
    const Reading reading = ReadingAt(casKt, air);
    const double n1 =
        std::min(ClimbN1Within(reading, air), ContinuousN1Within(reading, casKt, air)) - ClimbDerateN1(air.altitudeFt);
    if (air.altitudeFt > kDerateEndsFt) return {n1, N1LimitModeCode::Climb};
    switch (g_ClimbThrustSelection) {
        case ClimbThrust::Derate1: return {n1, N1LimitModeCode::Climb1};
        case ClimbThrust::Derate2: return {n1, N1LimitModeCode::Climb2};
        default: return {n1, N1LimitModeCode::Climb};
    }
}

// Below the climb limit as CLB has it, which the continuous limit caps: read from the climb table alone, the cruise
// limit could stand above both on the N1 LIMIT page, and the autothrottle would allow more than maximum continuous.
Limit CruiseLimit(double casKt, const Air& air) {
    constexpr double kCruiseLever = 0.9;
    const double climbN1 = ClimbLimit(casKt, air).n1;
    return {std::min(climbN1 - kCruiseBelowClimbN1, ComputeN1(kCruiseLever, casKt, air)), N1LimitModeCode::Cruise};
}

// Once takeoff thrust has ended.
Limit InFlightLimit(Side engine, double casKt, const Air& air, bool quietClimb) {
    if (g_N1LimitMode == N1LimitMode::GoAround) return {GoAroundN1Limit(engine, casKt, air), N1LimitModeCode::GoAround};
    if (g_N1LimitMode == N1LimitMode::Continuous)
        return {MaxContinuousN1Limit(casKt, air), N1LimitModeCode::Continuous};
    if (quietClimb) return {g_QuietClimbN1, N1LimitModeCode::QuietClimb};
    if (g_N1LimitMode == N1LimitMode::Climb) return ClimbLimit(casKt, air);
    if (g_N1LimitMode == N1LimitMode::Cruise) return CruiseLimit(casKt, air);
    return {0, N1LimitModeCode::None};
}

double LiveLimit(Side engine, double casKt, const Air& air) {
    const Limit limit = LiveTakeoffThrustApplies()
                            ? TakeoffLimit(engine, casKt, air)
                            : InFlightLimit(engine, casKt, air, QuietClimbApplies(air.altitudeFt));
    // G/A stays until another mode follows it, so that takeoff thrust does not come back near the ground.
    if (limit.code != N1LimitModeCode::None || g_N1LimitModeCode != N1LimitModeCode::GoAround)
        g_N1LimitModeCode = limit.code;
    return limit.n1;
}

double PredictedLevelFlightN1(double casKt, const Air& air) {
    const double dragLbf = DragTable(air.altitudeFt, casKt, g_PredWeight / kKgPerLb);
    const bool machLimited = CasToMach(g_EconCas.active, air) >= g_EconMach.active;
    return N1ForThrust(dragLbf / 2, machLimited ? MachToCas(g_EconMach.active, air) : g_EconCas.active, air);
}

double PredictedLimit(Side engine, double casKt, const Air& air) {
    if (g_PredPhase == LegPhase::Climb && air.altitudeFt <= g_ThrustReductionAltitude)
        return TakeoffLimit(engine, casKt, air).n1;
    if (std::abs(air.altitudeFt - g_PredCruiseAltitude) < 1) return PredictedLevelFlightN1(casKt, air);
    return InFlightLimit(engine, casKt, air, /*quietClimb=*/false).n1;
}

// With an assumed temperature, the engine gives the thrust of that hotter day, which takes less N1 in the real air.
double TakeoffN1AsOnDayOf(double dayC, Side engine, double casKt, const Air& air) {
    double n1 = TabulatedTakeoffN1(g_EngineRating, dayC, air.altitudeFt, PackLoadOn(engine), AntiIceInUse());
    if (!g_AirEngineBleedSwitch[engine]) n1 += kBleedOffN1;
    return WithinLeverTravel(n1 * FanSpeedRatio(TemperatureC(air), dayC), casKt, air);
}

} // namespace

double TakeoffN1Limit(Side engine, double casKt, const Air& air) {
    if (!HasAssumedTemperature()) return FullTakeoffN1Limit(engine, casKt, air);
    const TemperatureBand band = AssumedTemperatureBand(air.altitudeFt, TemperatureC(air));
    return TakeoffN1AsOnDayOf(Clamp(g_AssumedTemperature, band.lowestC, band.highestC), engine, casKt, air);
}

double FullTakeoffN1Limit(Side engine, double casKt, const Air& air) {
    return TakeoffN1AsOnDayOf(TemperatureC(air), engine, casKt, air);
}

double ClimbN1Limit(double casKt, const Air& air) { return ClimbN1Within(ReadingAt(casKt, air), air); }

double GoAroundN1Limit(Side engine, double casKt, const Air& air) {
    const Reading reading = ReadingAt(casKt, air);
    const double n1 =
        TabulatedGoAroundN1(g_EngineRating, reading.tatC, air.altitudeFt, PackLoadOn(engine), g_ConN1Limit);
    return std::min(n1, reading.leverStopN1);
}

double MaxContinuousN1Limit(double casKt, const Air& air) {
    return ContinuousN1Within(ReadingAt(casKt, air), casKt, air);
}

double ClimbDerateN1(double altitudeFt) {
    static constexpr CurvePoint kFade[] = {{kDerateFullUpToFt, 1}, {kDerateEndsFt, 0}};
    switch (g_ClimbThrustSelection) {
        case ClimbThrust::Derate1: return 3 * Interpolate(kFade, altitudeFt);
        case ClimbThrust::Derate2: return 6 * Interpolate(kFade, altitudeFt);
        default: return 0;
    }
}

double ComputeN1Limit(Side engine, double altitudeFt, double casKt, double oatC, N1LimitUse use) {
    if (use == N1LimitUse::Live) return LiveLimit(engine, casKt, {altitudeFt, oatC});
    // A prediction step gives its air the standard pressure, which the conversions would otherwise work out from the
    // altitude to the same bits (sixteen times a number, divided by sixteen, is that number). In the step's own air
    // they find the answers that the step has just asked for.
    return PredictedLimit(engine, casKt, PredictedAir(altitudeFt, oatC));
}

double CruiseN1Limit(double altitudeFt, double casKt, double oatC) { return CruiseLimit(casKt, {altitudeFt, oatC}).n1; }

bool IsAssumedTemperatureAllowed(double assumedC, double altitudeFt, double oatC) {
    const TemperatureBand band = AssumedTemperatureBand(altitudeFt, oatC);
    return assumedC >= band.lowestC && assumedC <= band.highestC;
}
