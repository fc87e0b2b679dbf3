/*
 * Draws the cruise page. BuildCruise chooses its form: a bare page once the descent has begun with
 * no change pending, the level cruise, or the page of a cruise climb or descent. Level cruise
 * settles the copy, the target speed and the mode, lets a speed limit claim the title before the
 * mode does, and then fills either the engine-out lines or the full set. Several lines keep their
 * label when their figures are not known yet.
 */
#include "state/perf/cruise.h"

#include <cmath>

#include "airframe/flight_mechanics.h"
#include "cdu/fields.h"
#include "cdu/pages/flight/cruise_lines.h"
#include "cdu/pages/flight/path_lines.h"
#include "cdu/pages/takeoff_thrust.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/drag.h"
#include "state/autoflight/mcp.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/thrust.h"
#include "state/route/airports.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"

using enum CduKey;

namespace {

using enum SpeedReason;
using Mode = CruiseSpeedMode;

constexpr double kStepGateNm = 100;

CduText EconText(Copy copy, TargetSpeed target) {
    if (target.reason != CruiseEcon) return CruiseSpeedText(g_EconMach[copy], copy);
    // A target above 1 is in knots. For a Mach target the stored econ Mach decides the unit: 0.59
    // flown against a stored 0.61 is not turned into knots for being slow.
    return Magenta(target.speed > 1 ? KnotsText(target.speed) : CruiseSpeedText(target.speed, g_EconMach[copy], copy));
}

std::optional<SpeedMode> ShownMode(Copy copy, TargetSpeed target) {
    const auto by = [&](SpeedReason reason) { return target.reason == reason; };
    switch (g_CruiseSpeedMode[copy]) {
        case Mode::None: return SpeedMode{"", EconText(copy, target)};
        case Mode::Econ: return SpeedMode{"ECON ", EconText(copy, target)};
        case Mode::SelectedCas: return SelectedSpeed(g_CruiseSelectedCas, copy, by(CruiseSelectedCas));
        case Mode::SelectedMach: return SelectedSpeed(g_CruiseSelectedMach, copy, by(CruiseSelectedMach));
        case Mode::Lrc: return SpeedMode{"LRC ", MagentaIf(by(CruiseLrc), CruiseSpeedText(g_LrcMach, copy))};
        case Mode::Rta: return SpeedMode{"RTA ", MagentaIf(by(CruiseRta), SpeedText(target.speed))};
        case Mode::EngOut: return AsEngineOut({"", MagentaIf(by(CruiseEngOut), KnotsText(g_CruiseEngineOutSpeed))});
        case Mode::EngOutCas: return AsEngineOut(SelectedSpeed(g_CruiseEngOutCas, copy, by(CruiseEngOutCas)));
        case Mode::EngOutMach: return AsEngineOut(SelectedSpeed(g_CruiseEngOutMach, copy, by(CruiseEngOutMach)));
        default: return std::nullopt;
    }
}

// The order sets which speed wins at 2L: intervention during cruise, then the MCP, then a
// restriction, and last the speed of the mode.
CduText TargetSpeedText(const std::optional<SpeedMode>& mode, Copy copy, TargetSpeed target) {
    if (g_FlightPhase == FlightPhase::Cruise && g_SpeedIntervention) return InterventionText(target);
    if (target.reason == CruiseMcp) return Magenta(g_McpSpeedIsIas ? KnotsText(target.speed) : MachText(target.speed));
    if (IsCruiseRestriction(target)) return Magenta(KnotsText(target.speed));
    return mode ? mode->Text(IsChanged(copy, g_CruiseSpeedMode)) : CduText();
}

// The slash covers the maximum's "FL", so two flight levels read "FL350/390".
void ShowOptimumAndMaximum(const PageWriter& page) {
    page.Left(LabelRowOf(L1), Small("OPT/MAX"), 9);
    if (!HasPerformanceData()) return;
    page.Right(DataRowOf(L1), AltitudeText(g_MaxAltitude, Transition::Altitude), 15);
    // Must follow the maximum. FL390 ending at column 15 fills columns 11 to 15, and FL350/ ending
    // at column 12 then overwrites its F and L.
    page.Right(DataRowOf(L1), AltitudeText(g_OptAltitude, Transition::Altitude) + "/", 12);
}

// What holds the target speed in level flight. The air at the cruise altitude is known only once the aircraft is near.
double TurbulenceN1(double speed) {
    constexpr double kNearCruiseFt = 1000;

    Air air{double(g_CruiseAltitude.active)};
    // With a cruise altitude of 35000 ft, the measured temperature and pressure are used at 34200
    // ft, 800 ft away, but not at 34000 ft. Farther off, the altitude is all there is to go by.
    if (std::abs(BaroAltitudeFt() - air.altitudeFt) < kNearCruiseFt) {
        air = {air.altitudeFt, OutsideAirTemperatureC(), AmbientPressure16thHpa()};
    }
    const double casKt = speed >= 1 ? speed : MachToCas(speed, air);
    // Dividing kilograms by kilograms per pound gives pounds: 60000 kg is about 132277 lb.
    const double dragLbf = DragTable(air.altitudeFt, casKt, g_GrossWeight.active / kKgPerLb);
    // In level flight thrust equals drag, and two engines share it: 10000 lbf of drag asks 5000
    // lbf of each.
    return N1ForThrust(dragLbf / 2, casKt, {air.altitudeFt, air.temperatureC});
}

void ShowTurbulenceN1(const PageWriter& page, TargetSpeed target) {
    page.Label(L3, " TURB N1");
    if (!HasPredictionData()) return;
    const double n1 = TurbulenceN1(target.speed);
    page.Data(L3, N1PairText({n1, n1}) + "%");
}

void ShowTimeError(const PageWriter& page, Copy copy) {
    const TimeError error = RtaTimeError(copy);
    page.Line(L3, " TIME ERROR", error.verdict);
    page.Right(DataRowOf(L3), error.amount, 10);
}

void ShowFuelAtDestination(const PageWriter& page, Copy copy) {
    page.Label(L4, " FUEL AT " + g_RouteDestination.active);
    // Fuel of zero or less is taken as no prediction, which also drops the W/STEP note.
    if (g_DestinationArrivalPoint.fuel <= 0) return;
    page.Right(DataRowOf(L4), WeightText(g_DestinationArrivalPoint.fuel), 12);
    if (g_StepToAltitude[copy] != kNoAltitude && g_TopOfClimbPoint.distanceFlown > kStepGateNm) {
        page.Data(L4, Small(" W/STEP"));
    }
}

void ShowStepAltitude(const PageWriter& page, Copy copy) {
    // Compares enum positions, so the order of CruiseSpeedMode decides which modes, from Rta on,
    // show no step.
    if (g_CruiseSpeedMode[copy] >= Mode::Rta || g_DisplayedTopOfDescentNm <= kStepGateNm) return;
    const int stepFt = g_StepToAltitude[copy];
    page.Line(R1, "STEP", stepFt == kNoAltitude ? "-----" : AltitudeText(stepFt, Transition::Altitude));
}

void ShowNextEvent(const PageWriter& page) {
    using Kind = PathEvent::Kind;
    // Indexed by kind, so the order must match PathEvent::Kind; both kinds of step share a label.
    constexpr EnumArray<Kind, const char*> kLabels{"TO T/C", "STEP POINT", "STEP POINT", "TO T/D", "E/D"};

    const std::optional<PathEvent> event = NextPathEvent(kStepGateNm);
    if (!event) return;
    page.Label(R2, kLabels[event->kind]);
    if (event->kind == Kind::StepNow) {
        page.Data(R2, "NOW");
    } else if (event->IsPredicted()) {
        // The time of a step is cut off, where the others are rounded.
        const int unrounding = event->kind == Kind::Step ? kSecondsPerTenthOfMinute / 2 : 0;
        // Taking off half a tenth of a minute, 3 seconds, turns rounding into cutting: 5 s past a
        // minute becomes 2 s and rounds to 0.0, where 5 s itself would round to 0.1.
        ShowTimeAndDistance(page, event->point.time - unrounding, DistanceToPointNm(event->point), kCruiseSlashColumn,
                            TimeFormat::TenthsTo2400);
    }
}

void ShowAllEngineLines(const PageWriter& page, Copy copy, TargetSpeed target) {
    const Mode mode = g_CruiseSpeedMode[copy];
    ShowOptimumAndMaximum(page);
    // 3L is shared: in RTA the time error takes the place of the turbulence N1.
    mode == Mode::Rta ? ShowTimeError(page, copy) : ShowTurbulenceN1(page, target);
    ShowFuelAtDestination(page, copy);
    ShowStepAltitude(page, copy);
    ShowNextEvent(page);
    ShowActualWind(page);
    page.Separator(LabelRowOf(L5));
    if (mode != Mode::Econ) page.Data(L5, "<ECON");
    if (mode != Mode::Lrc) page.Data(L6, "<LRC");
}

void ShowEngineOutLines(const PageWriter& page) {
    page.Line(L3, " CON N1", Format("%5.1f%%", g_ConN1Limit));
    if (!HasPerformanceData()) return;
    page.Line(R1, "MAX ALT", AltitudeText(g_MaxAltitude, Transition::Altitude));
}

void BuildLevelCruise(const PageWriter& page) {
    const Copy copy = CopyInUse(g_CrzModPending);
    const TargetSpeed target = ShownTargetSpeed();
    const std::optional<SpeedMode> mode = ShownMode(copy, target);
    const bool engineOut = IsEngineOut(g_CruiseSpeedMode[copy]);

    // The limit must be tried first: the call writes the title itself and returns true, and the
    // mode's title is written only after false.
    if (!ShowCruiseLimitTitle(page, target, "CRZ", "CRZ") && mode) page.Title(mode->name + "CRZ", CruiseTitleStatus());
    page.Line(L1, engineOut ? " CRZ ALT" : "CRZ ALT", ShownCruiseAltitudeText());
    page.Label(L2, TargetSpeedLabel(engineOut));
    if (HasPerformanceData()) page.Data(L2, TargetSpeedText(mode, copy, target));
    engineOut ? ShowEngineOutLines(page) : ShowAllEngineLines(page, copy, target);
    ShowEnginePrompts(page, engineOut, g_CrzModPending);
}

// The cruise is over, and the page only takes the altitude of a new one.
void BuildFinishedCruise(const PageWriter& page) {
    page.Title("CRZ", TitleStatus::Inactive);
    page.Line(L1, " CRZ ALT", CruiseAltitudeText(kNoAltitude));
}

} // namespace

void BuildCruise(const PageWriter& page) {
    // A pending change brings back the normal page during the descent.
    if (InDescentPhase() && !g_CrzModPending) return BuildFinishedCruise(page);
    // Read from the copy in use, so a pending climb or descent already shows its own page.
    switch (g_CruisePageMode[CopyInUse(g_CrzModPending)]) {
        case CruisePageMode::Level: return BuildLevelCruise(page);
        case CruisePageMode::Climb: return BuildCruiseClimb(page);
        case CruisePageMode::Descent: return BuildCruiseDescent(page);
        default: return;
    }
}
