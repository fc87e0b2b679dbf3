/*
 * Draws the two TAKEOFF REF pages. The first has flaps, N1, CG, trim and V speeds, and below them
 * the preflight status with prompts for what is still missing. The second has the runway, the
 * temperatures, the heights and, as an option, the quiet climb. Both read the takeoff state and
 * take the N1 figures from the same helper, but they label the thrust differently: by its rating
 * on the first page, by the computed thrust on the second.
 */
#include <algorithm>
#include <cmath>

#include "airframe/engine_model.h"
#include "cdu/fields.h"
#include "cdu/pages/takeoff_thrust.h"
#include "cdu/tables/preflight_pages.h"
#include "common/text.h"
#include "fmc/perf/takeoff_upkeep.h"
#include "fmc/route/names.h"
#include "nav/air_data.h"
#include "state/perf/perf_init.h"
#include "state/route/airports.h"
#include "state/route/route.h"
#include "state/systems/irs.h"

using enum CduKey;

namespace {

void WriteTitle(const PageWriter& page, int number) {
    page.Title("TAKEOFF REF", TitleStatus::Inactive);
    page.PageNumber(number, 2, kInsetPageNumberColumn);
}

std::string TakeoffN1Text() { return HasTakeoffN1() ? N1PairText(g_N1LimitEngine) + "%" : ""; }

bool HasWeightAndFlaps() { return g_GrossWeight.active != kNoValue && g_TakeoffFlaps != kNoValue; }

void WriteCgAndTrim(const PageWriter& page) {
    const bool hasCg = g_TakeoffCg != kNoValue;
    page.Line(L3, " CG    TRIM", hasCg ? Format("%4.1f%%", g_TakeoffCg) : "--.-%");
    // The trim is shown only when CG, gross weight, flaps and OAT are all there. If one goes
    // missing the figure disappears, although g_TakeoffTrim may still hold a value.
    if (hasCg && HasWeightAndFlaps() && g_TakeoffOat > kNoTemperature) {
        page.Right(DataRowOf(L3), Small(Format("%.2f", g_TakeoffTrim)), 10);
    }
}

CduText TakeoffSpeedText(VSpeed speed) {
    const bool accepted = g_TakeoffSpeedEntered[speed];
    // An entered speed stays on show without weight or flaps, while a computed one is replaced by
    // dashes. The type size tells them apart: a computed 141.6 reads as a small "142".
    if (g_TakeoffSpeed[speed] == kNoValue || (!accepted && !HasWeightAndFlaps())) return "---";
    return SmallIf(!accepted, Format("%.0f", g_TakeoffSpeed[speed]));
}

// A unit that is off counts as lacking a position, whatever is still stored for it.
bool LacksPosition(Side irs) { return g_IrsState[irs] == IrsState::Off || !IsValidPosition(g_IrsPosition[irs]); }

// A departure is missing when an origin has no runway or the active route has an unsettled leg. An
// origin that is itself missing does not count here; the ROUTE prompt depends on activation
// instead.
bool LacksDeparture() {
    const bool lacksRunway = !g_RouteOrigin.active.empty() && g_RouteOriginRunway.active.empty();
    return lacksRunway || g_ActiveRoute.Find(LegKind::Unsettled);
}

// A prompt leads to each page on which something is still missing.
void WritePreflightStatus(const PageWriter& page) {
    // Each missing item clears this flag as its prompt is written. The heading at the end reads
    // it, so it has to stay after all the calls of promptIf.
    bool complete = true;
    const auto promptIf = [&](bool missing, CduKey key, const char* prompt) {
        if (!missing) return;
        page.Data(key, prompt);
        complete = false;
    };
    promptIf(std::ranges::any_of(kSides, LacksPosition), L4, "<POS INIT");
    promptIf(!HasPredictionData() || g_ZeroFuelWeight.active <= 0, L5, "<PERF INIT");
    promptIf(!g_RouteActivated, R4, "ROUTE>");
    promptIf(LacksDeparture(), R5, "DEPARTURE>");
    page.Separator(LabelRowOf(L4));
    page.Left(LabelRowOf(L4), Small(complete ? "PRE-FLT COMPLETE" : "PRE-FLT STATUS"), 5);
}

CduText SlopeAndHeadingText() {
    // A slope of zero appears as dashes. Otherwise the letter gives the sign: 1.2 becomes "U1.2"
    // and -0.5 becomes "D0.5".
    const std::string slope =
        g_RunwaySlope == 0 ? "--.-" : Format("%c%.1f", g_RunwaySlope > 0 ? 'U' : 'D', std::abs(g_RunwaySlope));
    const std::optional<int> heading = TakeoffRunwayHeading();
    // Small type marks a heading that comes from the route.
    return slope + "%/" + SmallIf(g_RunwayHeadingFromRoute, heading ? CourseText(*heading) : "---" + DegreeSign());
}

CduText TemperaturesText() {
    const std::string assumed = AssumedTemperatureFigure();
    return (assumed.empty() ? "---" : assumed) + DegreeSign() + TakeoffOatText(TakeoffOatIsAutomatic());
}

// Unlike the first page, this one names the thrust that an engine really gives today.
std::string ActualThrustLabel() {
    if (!HasTakeoffN1()) return "";
    // The bump is named by its rating and not computed. Where ThrustName has no name for it the
    // label stays empty.
    if (g_TakeoffThrustSelection == TakeoffThrust::Bump) {
        const std::string name = ThrustName(TakeoffThrust::Bump);
        return name.empty() ? "" : " " + name + " N1";
    }
    // A derate and an assumed temperature both count as reduced.
    const bool reduced = g_TakeoffThrustSelection != TakeoffThrust::Full || HasAssumedTemperature();
    // The two engines can have different limits, so the thrust is computed from their mean N1, at
    // the present airspeed and ambient air. A result of 24100 gives " RED 24K N1", or " 24K N1" at
    // full thrust.
    const double meanN1 = (g_N1LimitEngine[Side::Left] + g_N1LimitEngine[Side::Right]) / 2;
    return Format("%s %.0fK N1", reduced ? " RED" : "", ComputeNetThrust(meanN1, AirspeedKt(), AmbientAir()) / 1000);
}

// A default height is small and an entered one large; the unit is small in both cases.
CduText HeightText(int heightFt, bool isDefault) {
    return Padded(4, SmallIf(isDefault, FormatAltitudeOrFlightLevel(heightFt, Transition::Altitude))) + Small("AGL");
}

const char* ClimbThrustText() {
    switch (g_ClimbThrustSelection) {
        case ClimbThrust::Full: return " CLB";
        case ClimbThrust::Derate1: return "CLB-1";
        case ClimbThrust::Derate2: return "CLB-2";
        default: return "";
    }
}

// R3, R5 and R6 are not used by the rest of the second page. With the selection off only the
// switch itself is written.
void WriteQuietClimb(const PageWriter& page) {
    page.Line(R6, "CUTBACK", OnOffText(g_QuietClimbSelected));
    if (!g_QuietClimbSelected) return;
    // One N1 serves both engines, so it is passed twice. It must be above zero to count, whereas a
    // restore height of zero is accepted below.
    page.Line(R3, "CUTBACK N1", g_QuietClimbN1 > 0 ? N1PairText({g_QuietClimbN1, g_QuietClimbN1}) : "");
    page.Line(R5, "RESTORE", g_QuietClimbRestoreAltitude >= 0 ? HeightText(g_QuietClimbRestoreAltitude, false) : "");
}

} // namespace

void BuildTakeoffRef1(const PageWriter& page) {
    WriteTitle(page, 1);
    page.Line(L1, " FLAPS", (g_TakeoffFlaps == kNoValue ? Boxes("##") : Format("%2d", g_TakeoffFlaps)) + DegreeSign());
    page.Line(L2, TakeoffN1Label(), TakeoffN1Text());
    WriteCgAndTrim(page);
    page.Line(R1, "V1", TakeoffSpeedText(VSpeed::V1));
    page.Line(R2, "VR", TakeoffSpeedText(VSpeed::Vr));
    page.Line(R3, "V2", TakeoffSpeedText(VSpeed::V2));
    WritePreflightStatus(page);
    page.Separator();
    page.Data(L6, "<INDEX");
}

void BuildTakeoffRef2(const PageWriter& page) {
    WriteTitle(page, 2);
    page.Line(L1, " RW WIND",
              WindText(g_RunwayWindDirection, g_RunwayWindDirection < 0 ? kNoValue : g_RunwayWindSpeed));
    page.Line(L2, " RW SLOPE/HDG", SlopeAndHeadingText());
    page.Line(L4, " ACCEL HT", HeightText(g_AccelerationHeight, g_AccelerationHeightIsDefault));
    page.Line(L5, "REDUCTION  THR",
              HeightText(g_ThrustReductionAltitude, g_ThrustReductionAltitudeIsDefault) + "   " + ClimbThrustText());
    // The choice is picked by index, so the texts have to stay in the order of the runway
    // condition's values.
    page.Line(R1, "RW COND ", ChoiceText({"DRY", "WET", "SK-R"}, Index(g_RunwayCondition)) + ">");
    page.Line(R2, " SEL/OAT", TemperaturesText());
    page.Line(R4, ActualThrustLabel(), TakeoffN1Text());
    page.Separator();
    page.Data(L6, "<INDEX");
    if (g_Options.quietClimb) WriteQuietClimb(page);
}
