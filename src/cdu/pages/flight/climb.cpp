/*
 * Draws the climb page. BuildClimb first settles which copy of the data to show, the target speed
 * and the speed mode, then hands these to the helpers that fill the title, the speed lines and the
 * way ahead. The mode supplies the words and figures, while the reason behind the target speed
 * decides which figure turns magenta. Once the flight phase reaches cruise, only a title and the
 * cruise altitude are drawn.
 */
#include <algorithm>
#include <cstdlib>

#include "cdu/fields.h"
#include "cdu/next_constraint.h"
#include "cdu/pages/flight/path_lines.h"
#include "cdu/pages/flight/speed_lines.h"
#include "cdu/pages/takeoff_thrust.h"
#include "cdu/tables/flight_pages.h"
#include "state/autoflight/mcp.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

using enum SpeedReason;
using Mode = ClimbSpeedMode;

constexpr int kSlashColumn = 18;

// Each half takes its own colour and the slash takes none: with 280 kt and Mach 0.78, and only
// `casIsTarget` set, the knots are magenta and the Mach is not.
CduText PairText(int casKt, bool casIsTarget, double mach, bool machIsTarget) {
    return MagentaIf(casIsTarget, KnotsText(casKt)) + "/" + MagentaIf(machIsTarget, MachText(mach));
}

std::optional<SpeedMode> ShownMode(Copy copy, TargetSpeed target) {
    const auto by = [&](auto... reasons) { return IsOneOf(target.reason, reasons...); };
    // Made before the switch because None and Econ share it. The econ reasons and the no-mode
    // reasons light the same halves.
    const CduText econ = PairText(g_EconCas[copy], by(ClimbEconCas, ClimbNoModeCas), g_EconMach[copy],
                                  by(ClimbEconMach, ClimbNoModeMach));
    const int casKt = g_ClimbSelectedCas[copy];
    const double mach = g_ClimbSelectedMach[copy];

    switch (g_ClimbSpeedMode[copy]) {
        case Mode::None: return SpeedMode{"", econ};
        case Mode::Econ: return SpeedMode{"ECON ", econ};
        case Mode::SelectedCas: return SelectedSpeed(g_ClimbSelectedCas, copy, by(ClimbSelectedCas));
        case Mode::SelectedMach: return SelectedSpeed(g_ClimbSelectedMach, copy, by(ClimbSelectedMach));
        case Mode::MaxRate: return SpeedMode{"MAX RATE ", MagentaIf(by(ClimbMaxRate), KnotsText(g_MaxRateClimbCas))};
        case Mode::MaxAngle:
            return SpeedMode{"MAX ANGLE ", MagentaIf(by(ClimbMaxAngle), KnotsText(g_MaxAngleClimbCas))};
        case Mode::EngOut: return AsEngineOut({"", MagentaIf(by(ClimbEngOut), KnotsText(g_ClimbEngineOutSpeed))});
        case Mode::EngOutCas: return AsEngineOut(SelectedSpeed(g_ClimbEngOutCas, copy, by(ClimbEngOutCas)));
        case Mode::EngOutMach: return AsEngineOut(SelectedSpeed(g_ClimbEngOutMach, copy, by(ClimbEngOutMach)));
        case Mode::SelectedPair:
            return SpeedMode{SpeedPairName(casKt, mach), PairText(casKt, by(ClimbPairCas), mach, by(ClimbPairMach)),
                             IsChanged(copy, g_ClimbSelectedCas, g_ClimbSelectedMach)};
        case Mode::Rta: return SpeedMode{"RTA ", MagentaIf(by(ClimbRta), SpeedText(target.speed))};
        default: return std::nullopt;
    }
}

// The first match wins: an MCP speed on the ground, then a speed limit, then the mode. If none
// applies, no title is written.
void ShowTitle(const PageWriter& page, const std::optional<SpeedMode>& mode, TargetSpeed target) {
    const bool active = InClimbPhase() && g_RouteActivated && !OnGround();
    if (target.reason == ClimbMcp && g_McpSpeedIsIas && OnGround()) {
        page.Title(KnotsText(target.speed) + " CLB", 8);
    } else if (const auto limit = SpeedLimitName(target)) {
        page.Title(*limit + "CLB", StatusOf(false, active));
    } else if (mode) {
        page.Title(mode->name + "CLB", StatusOf(g_ClbModPending, active));
    }
}

void ShowRestriction(const PageWriter& page, Copy copy, TargetSpeed target) {
    const bool isTarget = IsOneOf(target.reason, ClimbRestrictionFromCas, ClimbRestrictionFromMach);
    page.Line(L3, " SPD REST",
              target.reason == ClimbPlacard ? Magenta(FlapLimitText(target)) : kClimbRestriction.Text(copy, isTarget));
}

void ShowTimeToConstraint(const PageWriter& page, const RouteLeg& leg) {
    const double distanceNm = DistanceToConstraintNm(leg);
    // A time or a distance of zero or less counts as unknown, each on its own. Three dashes and NM
    // fill the five cells that a distance is padded to, so the slash does not move.
    const CduText time = leg.eta > 0 ? EtaText(leg.eta, TimeFormat::TenthsTo2400) : Dashes(6) + Small("Z");
    const CduText distance = distanceNm > 0 ? DistanceText(distanceNm) : Dashes(3) + Small("NM");
    page.Line(R2, "TO " + leg.name, time + "/" + Padded(5, distance));
}

void ShowTimeToTopOfClimb(const PageWriter& page) {
    page.Label(R2, "TO T/C");
    // A negative time means no prediction; zero is still shown, unlike the arrival time of a
    // constraint. The label stays either way.
    if (g_TopOfClimbPoint.time < 0) return;
    ShowTimeAndDistance(page, g_TopOfClimbPoint.time, DistanceToPointNm(g_TopOfClimbPoint), kSlashColumn,
                        TimeFormat::TenthsTo2400);
}

// By how much the predicted altitude misses the constraint; positive when high.
int PathErrorFt(const RouteLeg& leg) {
    // Zero when either altitude is unknown, so a missing bound does not count as a miss.
    const auto from = [&leg](int boundFt) {
        return leg.predAltitude > kNoAltitude && boundFt > kNoAltitude ? leg.predAltitude - boundFt : 0;
    };
    // Clamping keeps one kind of miss in each value. With a window of 9000 to 10000 ft, a
    // prediction of 9500 gives 0 and 0, 10300 gives 300 high, and 8700 gives -300 low.
    const int highFt = std::max(from(leg.altUpper), 0);
    const int lowFt = std::min(from(leg.altLower), 0);
    switch (leg.altType) {
        case AltType::AtOrBelow: return highFt;
        case AltType::AtOrAbove: return lowFt;
        case AltType::Window: return lowFt != 0 ? lowFt : highFt;
        // An exact altitude can be missed in both directions, so this takes the unclamped
        // difference.
        case AltType::At: return from(leg.altUpper);
        default: return 0;
    }
}

void ShowPathError(const PageWriter& page, const RouteLeg& leg) {
    constexpr int kToleratedFt = 50;
    const int errorFt = PathErrorFt(leg);
    // An error of 50 ft shows nothing; 300 ft below reads 300LO, the sign having become LO or HI.
    if (std::abs(errorFt) <= kToleratedFt) return;
    page.Line(R3, "ERR " + leg.name, Format("%d", std::abs(errorFt)) + Small(errorFt < 0 ? "LO" : "HI"));
}

void ShowWayAhead(const PageWriter& page, Copy copy) {
    const RouteLeg* const end = EndOfFreeLegs(g_ActiveRoute, LegPhase::Climb);
    const RouteLeg* const constraint = NextConstraint(g_ActiveRoute, LegPhase::Climb);

    if (constraint) ShowNextConstraint(page, *constraint);
    // 2R holds one thing at a time, and the time error of an RTA comes before the constraint and
    // the top of climb. The altitude error at 3R does not depend on that choice.
    if (g_ClimbSpeedMode[copy] == Mode::Rta) {
        page.Line(R2, "TIME ERROR", RtaTimeError(copy).RightAligned());
    } else if (constraint) {
        ShowTimeToConstraint(page, *constraint);
    } else if (end) {
        ShowTimeToTopOfClimb(page);
    }
    if (end) ShowPathError(page, *end);
}

bool InCutback() {
    // The ground elevation is in metres: at 1000 ft over ground 100 m high, about 328 ft, the
    // height is 672 ft.
    const double heightFt = AltitudeFt() - GroundElevationM() * kFeetPerMetre;
    return g_FlightPhase == FlightPhase::Climb && heightFt < g_QuietClimbRestoreAltitude && g_Options.quietClimb &&
           g_QuietClimbSelected && g_QuietClimbN1 > 0;
}

const char* N1Label() {
    constexpr EnumArray<ClimbThrust, const char*> kClimbLabels{"CLB N1", "CLB-1 N1", "CLB-2 N1"};

    if (InCutback()) return "CUTBACK N1";
    switch (g_N1LimitMode) {
        case N1LimitMode::GoAround: return "GA N1";
        case N1LimitMode::Continuous: return "CON N1";
        case N1LimitMode::Climb: return kClimbLabels[g_ClimbThrustSelection];
        case N1LimitMode::Cruise: return "CRZ N1";
        default: return "";
    }
}

// Unlike N1 LIMIT and TAKEOFF REF, this page puts engine 2's limit before engine 1's.
void ShowN1(const PageWriter& page) {
    const double left = g_N1LimitEngine[Side::Left];
    const double right = g_N1LimitEngine[Side::Right];
    page.Label(R4, N1Label());
    // Both limits must be positive; otherwise the label stands alone.
    if (HasPerformanceData() && left > 0 && right > 0) page.Data(R4, N1PairText({right, left}) + "%");
}

// The climb is over, and the page only takes a new cruise altitude.
void BuildFinishedClimb(const PageWriter& page) {
    page.Title("CLB", TitleStatus::Inactive);
    page.Line(L1, " CRZ ALT", CruiseAltitudeText(g_ClbModPending ? g_CruiseAltitude.mod : kNoAltitude));
}

} // namespace

void BuildClimb(const PageWriter& page) {
    // Relies on FlightPhase listing cruise and the phases that follow it after climb.
    if (g_FlightPhase >= FlightPhase::Cruise) return BuildFinishedClimb(page);

    const Copy copy = CopyInUse(g_ClbModPending);
    const TargetSpeed target = ShownTargetSpeed();
    const std::optional<SpeedMode> mode = ShownMode(copy, target);
    const bool engineOut = IsEngineOut(g_ClimbSpeedMode[copy]);

    ShowTitle(page, mode, target);
    page.Line(L1, " CRZ ALT", ShownCruiseAltitudeText());
    page.Label(L2, TargetSpeedLabel(engineOut));
    if (HasPerformanceData()) {
        if (g_SpeedIntervention) {
            page.Data(L2, InterventionText(target));
        } else if (mode) {
            page.Data(L2, mode->Text(IsChanged(copy, g_ClimbSpeedMode)));
        }
        engineOut ? ShowEngineOutLimits(page) : ShowRestriction(page, copy, target);
    }
    ShowClimbPrompts(page, g_ClimbSpeedMode[copy], g_ClbModPending);
    // The prompts are drawn before this return because both forms of the page carry them; the
    // constraint, 2R, 3R and N1 lines belong to the all-engine climb alone.
    if (engineOut) return;
    ShowWayAhead(page, copy);
    ShowN1(page);
}
