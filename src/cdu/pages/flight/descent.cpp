/*
 * Draws the descent page, which has no shortened form. BuildDescent settles the copy, the target
 * speed and the mode, and the helpers read the rest from shared state. A mode's speed turns
 * magenta only if the target's reason names it and IsCommanded finds it close to what VNAV flies.
 * Before the descent phase the page looks ahead to the top of descent and leaves out the deviation
 * and the path angles; during the descent it turns to the next constraint, or else to the end of
 * descent.
 */
#include <algorithm>
#include <cmath>

#include "cdu/fields.h"
#include "cdu/next_constraint.h"
#include "cdu/pages/flight/path_lines.h"
#include "cdu/pages/flight/speed_lines.h"
#include "cdu/pages/route_fields.h"
#include "cdu/tables/flight_pages.h"
#include "common/numeric.h"
#include "fmc/route/route_lists.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/vnav.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"

using enum CduKey;

namespace {

using enum SpeedReason;
using Mode = DescentSpeedMode;

constexpr LevelDigits kLevelDigits = LevelDigits::OfAltitude;

// On this page a speed is magenta only when VNAV really flies it.
bool IsCommanded(double speed) { return std::abs(speed - g_VnavTargetSpeed) < (speed > 1 ? 1 : 0.01); }

// Mach comes first here, and the slash takes the colour of the knots.
CduText PairText(double mach, bool machIsTarget, double casKt, bool casIsTarget) {
    return MagentaIf(machIsTarget, MachText(mach)) + MagentaIf(casIsTarget, "/" + KnotsText(casKt));
}

CduText EconText(Copy copy, SpeedReason reason) {
    const double mach = g_EconDescentMach[copy];
    const double casKt = g_EconDescentCas[copy];
    // While a changed mode is waiting, neither half is magenta.
    const bool unchanged = !IsChanged(copy, g_DescentSpeedMode);
    const bool byMach = unchanged && IsOneOf(reason, DescentEconMach, ApproachFromMach) && IsCommanded(mach);
    const bool byCas = unchanged && IsOneOf(reason, DescentEconCas, ApproachFromCas) && IsCommanded(casKt);
    // A commanded half shows what VNAV flies in place of the stored speed: a stored 280 kt with
    // VNAV at 279.4 is within the 1 kt tolerance, so 279.4 is the figure passed on.
    return PairText(byMach ? g_VnavTargetSpeed : mach, byMach, byCas ? g_VnavTargetSpeed : casKt, byCas);
}

std::optional<SpeedMode> ShownMode(Copy copy, TargetSpeed target) {
    // The unit follows from the size: above 1 the speed must be less than 1 kt from VNAV's target,
    // otherwise less than 0.01 Mach. A selected 280 kt fails against 281, and Mach 0.78 does not
    // match a target of 280 kt.
    const auto by = [&](SpeedReason reason, double speed) { return target.reason == reason && IsCommanded(speed); };
    const int casKt = g_DescentSelectedCas[copy];
    const double mach = g_DescentSelectedMach[copy];

    switch (g_DescentSpeedMode[copy]) {
        case Mode::None: return SpeedMode{"", EconText(copy, target.reason)};
        case Mode::Econ: return SpeedMode{"ECON ", EconText(copy, target.reason)};
        case Mode::SelectedCas: return SelectedSpeed(g_DescentSelectedCas, copy, by(DescentSelectedCas, casKt));
        case Mode::SelectedMach: return SelectedSpeed(g_DescentSelectedMach, copy, by(DescentSelectedMach, mach));
        case Mode::Rta: return SpeedMode{"RTA ", MagentaIf(by(DescentRta, target.speed), SpeedText(target.speed))};
        case Mode::SelectedPair:
            return SpeedMode{SpeedPairName(casKt, mach),
                             PairText(mach, by(DescentPairMach, mach), casKt, by(DescentPairCas, casKt)),
                             IsChanged(copy, g_DescentSelectedCas, g_DescentSelectedMach)};
        default: return std::nullopt;
    }
}

void ShowTitle(const PageWriter& page, const std::optional<SpeedMode>& mode, Copy copy, TargetSpeed target) {
    const char* const name = g_SpeedDescent[copy] ? "SPD DES" : "PATH DES";
    // Before the descent phase a limit is passed over and the mode still names the title.
    if (const auto limit = SpeedLimitName(target); limit && InDescentPhase()) {
        page.Title(*limit + name, TitleStatus::Active);
    } else if (mode) {
        page.Title(mode->name + name, StatusOf(g_DesModPending, InDescentPhase()));
    }
}

// The last leg of the descent that has a constraint, or else the runway.
const RouteLeg* EndOfDescentLeg() {
    // A pending route change is followed only if the route has been activated.
    const RouteLeg* const runway = Route(CopyInUse(g_RouteActivated && g_RouteModPending)).Find(LegKind::ApproachEnd);
    // Walks back from the runway past descent legs without a constraint, and stops at the first
    // leg that has one or that belongs to another phase. A route without a runway leg gives null
    // at once.
    const RouteLeg* leg = runway;
    while (leg && leg->phase == LegPhase::Descent && leg->altType == AltType::None) leg = leg->prev;
    if (!leg || leg->phase == LegPhase::Descent) return leg;
    // The walk met a leg of another phase before any constraint. The runway then stands in if it
    // is itself a descent leg; otherwise there is no end of descent to show.
    return runway->phase == LegPhase::Descent ? runway : nullptr;
}

// Here each bound starts at the left of its six cells.
void ShowEndOfDescentAltitude(const PageWriter& page) {
    // A field of twelve cells is drawn as two bounds, placed at 0 and 6.
    constexpr int kBoundCells = 6;

    page.Label(L1, " E/D ALT");
    const RouteLeg* const leg = EndOfDescentLeg();
    if (!leg) return;
    const CduText field = LegAltitudeField(*leg, false, kLevelDigits);
    for (int start = 0; start < field.Length(); start += kBoundCells) {
        const int first = field.Plain().find_first_not_of(' ', start);
        CduText bound;
        for (int i = first; i < std::min(start + kBoundCells, field.Length()); ++i) bound += CduText(field.cells[i]);
        page.Left(DataRowOf(L1), bound, start);
    }
}

CduText RestrictionText(Copy copy, TargetSpeed target) {
    const bool commanded = IsCommanded(g_DescentRestrictionSpeed[copy]);
    if (target.reason == DescentFlapsOrGear) {
        return ReverseIf(kDescentRestriction.IsChanged(copy), MagentaIf(commanded, FlapLimitText(target)));
    }
    // Both tests are needed: the reason says that the restriction sets the target, and `commanded`
    // says that VNAV is flying it.
    const bool isTarget = IsOneOf(target.reason, DescentRestrictionFromCas, DescentRestrictionFromMach);
    return kDescentRestriction.Text(copy, isTarget && commanded, kLevelDigits);
}

void ShowSpeeds(const PageWriter& page, const std::optional<SpeedMode>& mode, Copy copy, TargetSpeed target) {
    page.Label(L2, " TGT SPD");
    if (!HasPerformanceData()) return;
    if (InDescentPhase() && g_SpeedIntervention) {
        page.Data(L2, InterventionText(target));
    } else if (mode) {
        page.Data(L2, mode->Text(IsChanged(copy, g_DescentSpeedMode)));
    }
    page.Line(L3, " SPD REST", RestrictionText(copy, target));
}

void ShowNextEvent(const PageWriter& page, const RouteLeg* constraint) {
    const auto show = [&page](const std::string& name, int secondsToGo, double distanceNm) {
        page.Label(R2, "TO " + name);
        if (distanceNm > 0) ShowTimeAndDistance(page, secondsToGo, distanceNm, 18, TimeFormat::Tenths);
    };
    // Until the descent begins, a constraint does not count as the next event; after that, the end
    // of descent is used when no constraint is left.
    if (!InDescentPhase()) {
        show("T/D", g_TopOfDescentPoint.time, g_TopOfDescentPoint.distanceFlown);
    } else if (constraint) {
        show(constraint->name, constraint->eta, DistanceToConstraintNm(*constraint));
    } else {
        show("E/D", g_EndOfDescentPoint.time, g_EndOfDescentPoint.distanceFlown);
    }
}

// Downwards is positive, and level flight reads 0.0, without a minus: as on every CDU page, a figure that rounds to
// zero has no sign, since "-0.0" would tell the crew of a climb that the aircraft is not making. V/B and V/S are what
// it takes from here to the next altitude, whether the aircraft is on the path or not.
void ShowPathAngles(const PageWriter& page) {
    constexpr double kKnotsPerFpm = 0.00988120950323974;
    const double pathDownDeg = -g_VerticalBearing;

    page.Right(DataRowOf(R4), FormatFigure("%.1f", -g_FlightPathAngle), 14);
    page.Right(DataRowOf(R4), FormatFigure("%.1f", pathDownDeg), 18);
    // The vertical part of the true airspeed along the bearing: at 300 kt and 3 degrees down, 300
    // x 0.0523 is 15.7 kt, and dividing by knots per ft/min gives about 1589.
    page.Data(R4, FormatFigure("%.0f", TrueAirspeedShownKt() * SinDeg(pathDownDeg) / kKnotsPerFpm));
}

void ShowWayAhead(const PageWriter& page, Copy copy) {
    const RouteLeg* const constraint = NextConstraint(g_ActiveRoute, LegPhase::Descent);

    if (g_DescentSpeedMode[copy] == Mode::Rta) {
        page.Line(R2, "TIME ERROR", RtaTimeError(copy).RightAligned());
    } else {
        ShowNextEvent(page, constraint);
    }
    page.Line(R3, "WPT/ALT",
              constraint ? constraint->name + "/" +
                               LegAltitudeText(*constraint, constraint->ConstraintAltitude(), kLevelDigits)
                         : "-----/-----");
    page.Label(R4, "FPA V/B  V/S");
    // The labels and the constraint at 3R are already written, so before the descent they appear
    // without deviation or angles.
    if (!InDescentPhase()) return;

    if (constraint) ShowNextConstraint(page, *constraint, kLevelDigits);
    page.Line(L4, " VERT DEV", VerticalDeviationText());
    ShowPathAngles(page);
}

void ShowPrompts(const PageWriter& page, Copy copy) {
    page.Separator(LabelRowOf(L5));
    if (g_DescentSpeedMode[copy] != Mode::Econ) page.Data(L5, "<ECON");
    page.Data(L6, "<FORECAST");

    // 5R offers the other kind of descent. PATH needs an activated route with a runway leg;
    // without one, 5R gets no prompt.
    if (!g_SpeedDescent[copy]) {
        page.Data(R5, "SPEED>");
    } else if (g_RouteActivated && RouteHasRunwayLeg()) {
        page.Data(R5, "PATH>");
    }
    if (g_DesModPending) {
        page.Data(R6, "ERASE>");
    } else {
        // DES NOW is offered in cruise as long as no early descent is under way; otherwise RTA
        // takes its place.
        page.Data(R6, g_FlightPhase == FlightPhase::Cruise && !g_VnavEarlyDescent ? "DES NOW>" : "RTA>");
    }
}

} // namespace

void BuildDescent(const PageWriter& page) {
    const Copy copy = CopyInUse(g_DesModPending);
    const TargetSpeed target = ShownTargetSpeed();
    const std::optional<SpeedMode> mode = ShownMode(copy, target);

    ShowTitle(page, mode, copy, target);
    ShowEndOfDescentAltitude(page);
    ShowSpeeds(page, mode, copy, target);
    ShowWayAhead(page, copy);
    ShowPrompts(page, copy);
}
