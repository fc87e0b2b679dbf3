/*
 * Turns speeds, altitudes and limits into the title leads, field text and prompts that several
 * flight pages share. KnotsText and MachText format the bare figures; KnotsName and MachName add
 * the unit and a trailing space, so that a page title can follow directly. Values held as an
 * active and a modified figure are read through a Copy, and reverse video marks a shown figure
 * that differs from the active one. The Show functions write to the page themselves, while the
 * others return text for the caller to place.
 */
#include "cdu/pages/flight/speed_lines.h"

#include "cdu/fields.h"
#include "fmc/perf/page_modifications.h"
#include "state/autoflight/mcp.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/thrust.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

std::string KnotsName(double speedKt) { return KnotsText(speedKt) + "KT "; }
std::string MachName(double mach) { return "M" + MachText(mach) + " "; }

} // namespace

// Starts from the page-view query and falls back to the simulator's total weight when the query
// has none above zero. The height is the radio height, converted from metres.
TargetSpeed ShownTargetSpeed() {
    TargetSpeedQuery query = PresentSpeedQuery(SpeedPurpose::PageView, g_FlightPhase);
    if (query.weightKg <= 0) query.weightKg = g_SimTotalWeight;
    query.heightFt = RadioHeightM() * kFeetPerMetre;
    return ComputeTargetSpeed(query);
}

std::string AltitudeText(int altitudeFt, Transition transition, LevelDigits digits) {
    return RouteAltitudeText(altitudeFt, transition == Transition::Level, digits);
}

std::string KnotsText(double speedKt) { return Format("%.0f", speedKt); }
// Thousandths without padding: 0.78 gives ".780". The text has three digits only from Mach 0.1 to
// just below 1.
std::string MachText(double mach) { return Format(".%.0f", mach * 1000); }

SpeedMode SelectedSpeed(const ActModPair<int>& casKt, Copy copy, bool isTarget) {
    return {KnotsName(casKt[copy]), MagentaIf(isTarget, KnotsText(casKt[copy])), IsChanged(copy, casKt)};
}

SpeedMode SelectedSpeed(const ActModPair<double>& mach, Copy copy, bool isTarget) {
    return {MachName(mach[copy]), MagentaIf(isTarget, MachText(mach[copy])), IsChanged(copy, mach)};
}

SpeedMode AsEngineOut(SpeedMode mode) {
    mode.name = "ENG OUT ";
    return mode;
}

std::string SpeedPairName(int casKt, double mach) {
    return mach > CasToMach(casKt, {BaroAltitudeFt()}) ? KnotsName(casKt) : MachName(mach);
}

// The reason decides whether target.speed is read as knots or Mach, so a new reason must join the
// group of its unit. For the MCP reasons the unit follows the MCP's own IAS/Mach state. Any reason
// not listed gives nullopt, meaning no limit leads the title.
std::optional<std::string> SpeedLimitName(TargetSpeed target) {
    using enum SpeedReason;
    switch (target.reason) {
        case ClimbTakeoffSpeed:
        case ClimbConstraintCas:
        case ClimbRestrictionFromCas:
        case ClimbRestrictionFromMach:
        case CruiseConstraintCas:
        case CruiseRestrictionFromCas:
        case CruiseRestrictionFromMach:
        case DescentConstraintCas:
        case DescentRestrictionFromCas:
        case DescentRestrictionFromMach: return KnotsName(target.speed);
        case ClimbConstraintMach:
        case CruiseConstraintMach:
        case DescentConstraintMach: return MachName(target.speed);
        case ClimbMcp:
        case CruiseMcp:
        case DescentMcp: return g_McpSpeedIsIas ? KnotsName(target.speed) : MachName(target.speed);
        case ClimbPlacard:
        case CruiseFlapsOrGear:
        case DescentFlapsOrGear: return KnotsText(target.speed) + " LIM ";
        default: return std::nullopt;
    }
}

CduText InterventionText(TargetSpeed target) { return Magenta(SpeedText(target.speed)) + "/MCP"; }

bool SpeedRestriction::Applies(Copy copy) const {
    // An altitude of zero or less means that no restriction is set. With 10000 ft, the climb one
    // applies at 9999 ft and no longer at 10000, while the descent one applies at every altitude.
    return altitudeFt[copy] > 0 && (transition == Transition::Level || BaroAltitudeFt() < altitudeFt[copy]);
}

CduText SpeedRestriction::Text(Copy copy, bool isTarget, LevelDigits digits) const {
    // The dashes are reversed too, so that a restriction deleted in the modified copy still shows
    // as a change.
    if (!Applies(copy)) return ReverseIf(IsChanged(copy), "---/-----");
    const std::string speed = speedKt[copy] == kNoValue ? "---" : KnotsText(speedKt[copy]);
    const std::string altitude = AltitudeText(altitudeFt[copy], transition, digits);
    return ReverseIf(IsChanged(copy), MagentaIf(isTarget, speed + "/" + altitude));
}

std::string FlapLimitText(TargetSpeed target) { return KnotsText(target.speed) + "/FLAPS"; }

CduText CruiseAltitudeText(int altitudeFt) {
    return altitudeFt > 0 ? Padded(5, AltitudeText(altitudeFt, Transition::Altitude)) : Boxes("#####");
}

CduText ShownCruiseAltitudeText() { return CruiseAltitudeText(g_CruiseAltitude[ShownCruiseAltitudeCopy()]); }

void ShowEngineOutLimits(const PageWriter& page) {
    page.Label(R1, "MAX ALT");
    if (g_MaxAltitude >= 0) page.Data(R1, AltitudeText(g_MaxAltitude, Transition::Altitude));
    page.Label(R2, "CON N1");
    if (g_ConN1Limit >= 0) page.Data(R2, Format("%.1f", g_ConN1Limit));
}

void ShowEnginePrompts(const PageWriter& page, bool engineOut, bool modPending) {
    if (engineOut) {
        page.Separator(LabelRowOf(L4));
        page.Data(L4, ReverseIf(g_EngineOutSide == EngineOutSide::Left, "<LT ENG OUT"));
        page.Data(R4, ReverseIf(g_EngineOutSide == EngineOutSide::Right, "RT ENG OUT>"));
    }
    page.Data(R5, engineOut ? "ALL ENG>" : "ENG OUT>");
    if (modPending || !engineOut) page.Data(R6, modPending ? "ERASE>" : "RTA>");
}

void ShowClimbPrompts(const PageWriter& page, ClimbSpeedMode mode, bool modPending) {
    ShowEnginePrompts(page, IsEngineOut(mode), modPending);
    if (IsEngineOut(mode)) return;

    page.Left(LabelRowOf(L4), Dashes(kCduColumns / 2));
    page.Right(LabelRowOf(R5), Dashes(kCduColumns / 2));
    if (mode != ClimbSpeedMode::Econ) page.Data(L4, "<ECON");
    if (mode != ClimbSpeedMode::MaxRate) page.Data(L5, "<MAX RATE");
    if (mode != ClimbSpeedMode::MaxAngle) page.Data(L6, "<MAX ANGLE");
}
