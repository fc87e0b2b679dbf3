/*
 * Builds the two PERF INIT pages: the entries for weight, fuel, cruise and temperature, and the
 * limits for time error and speed. ShownCopy picks the modified values while a change is pending
 * and the active ones otherwise, and the same flag turns the INDEX prompt into ERASE. Boxes stand
 * for entries still to be made and dashes for values that may be absent. Small type marks defaults
 * and figures the crew did not enter.
 */
#include "state/perf/perf_init.h"
#include "cdu/fields.h"
#include "cdu/tables/preflight_pages.h"
#include "common/text.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/route/names.h"
#include "state/perf/messages.h"
#include "state/perf/perf_limits.h"

using enum CduKey;

namespace {

TitleStatus PerfInitStatus() {
    // Incomplete entries leave the title without an active or modified state; any state other than
    // Incomplete and Active reads as modified.
    if (g_PerfInitTitleState == PerfInitTitleState::Incomplete) return TitleStatus::Inactive;
    return g_PerfInitTitleState == PerfInitTitleState::Active ? TitleStatus::Active : TitleStatus::Modified;
}

Copy ShownCopy() { return CopyInUse(g_PerfInitModPending); }

void WritePrompts(const PageWriter& page, const char* nextPage) {
    page.Separator();
    page.Data(L6, g_PerfInitModPending ? "<ERASE" : "<INDEX");
    page.Data(R6, nextPage);
}

CduText AircraftWeightText(double weightKg) {
    return weightKg == kNoValue ? Boxes("###.#") : Padded(5, WeightText(weightKg));
}

// The CG that the FMC takes from the aircraft is small, and one that the crew entered large, so that the crew can tell
// the two apart, as with every other value the FMC supplies by itself.
CduText GrossWeightAndCgText(Copy copy) {
    // With the option that inhibits the gross weight, a missing one shows dashes and not boxes, so
    // the crew is not asked to enter it.
    const bool dashed = g_GrossWeight[copy] == kNoValue && g_Options.inhibitGw;
    const CduText cg = SmallIf(g_CruiseCgFromSensor[copy], Format("%4.1f%%", g_CruiseCg[copy]));
    return (dashed ? "---.-" : AircraftWeightText(g_GrossWeight[copy])) + "/" + cg;
}

void WriteFuel(const PageWriter& page, Copy copy) {
    const int row = DataRowOf(L2);
    page.Label(L2, g_Options.planFuel ? " PLAN/FUEL" : " FUEL");
    if (g_Options.planFuel) page.Right(row, (g_PlanFuel > 0 ? WeightText(g_PlanFuel) : "---.-") + "/", 5);

    // The plan fuel and its slash end in column 5, so the fuel ends in column 9 beside them and in
    // column 4 without them. MAN follows one column further on.
    const int lastColumn = g_Options.planFuel ? 9 : 4;
    // While the message to verify weight and fuel is posted, the active fuel shows as dashes; a
    // modified figure still shows.
    const bool known = g_FmcFuel[copy] > 0 && (copy == Copy::Mod || !g_VerifyGwAndFuelPosted);
    page.Right(row, known ? WeightText(g_FmcFuel[copy]) : "--.-", lastColumn);
    if (!g_FuelFromSensors[copy]) page.Left(row, Small("MAN"), lastColumn + 1);
}

CduText CruiseAltitudeText() {
    // This altitude follows its own choice of copy and not the one used for the other fields.
    const int altitudeFt = g_CruiseAltitude[ShownCruiseAltitudeCopy()];
    return altitudeFt > 0 ? FormatAltitudeOrFlightLevel(altitudeFt, Transition::Altitude) : Boxes("#####");
}

CduText BothScalesText(double degreesC, TemperatureKind kind) {
    // Both scales are made from the same Celsius value, and a missing one keeps its unit behind
    // the dashes.
    const auto in = [&](TemperatureScale scale) {
        return degreesC == kNoTemperature ? "---" + TemperatureUnit(scale) : TemperatureText(degreesC, kind, scale);
    };
    return in(TemperatureScale::Fahrenheit) + Padded(5, in(TemperatureScale::Celsius));
}

CduText SpeedLimitText(const SpeedLimit& limit) {
    // Each half is small while it is a default. The slash is small only if both are, so entering
    // either speed makes it large.
    return SmallIf(limit.casIsDefault, Format("%3.0f", limit.cas)) +
           SmallIf(limit.casIsDefault && limit.machIsDefault, "/") +
           SmallIf(limit.machIsDefault, SpeedText(limit.mach));
}

} // namespace

void BuildPerfInit(const PageWriter& page) {
    const Copy copy = ShownCopy();
    page.Title("PERF INIT", PerfInitStatus());
    page.PageNumber(1, 2, kInsetPageNumberColumn);

    page.Line(L1, " GW/CRZ CG", GrossWeightAndCgText(copy));
    WriteFuel(page, copy);
    page.Line(L3, " ZFW", AircraftWeightText(g_ZeroFuelWeight[copy]));
    // Zero is a valid reserve and a valid cost index; only a negative value brings up the boxes.
    page.Line(L4, " RESERVES", g_Reserves[copy] >= 0 ? Padded(4, WeightText(g_Reserves[copy])) : Boxes("##.#"));
    page.Line(L5, " COST INDEX", g_CostIndex[copy] >= 0 ? Format("%3d", g_CostIndex[copy]) : Boxes("###"));

    const int windKt = g_CruiseWindSpeed[copy];
    page.Line(R1, "CRZ ALT", CruiseAltitudeText());
    // A negative wind speed means that no wind is set. The direction is then withheld as well, so
    // that it cannot show on its own.
    page.Line(R2, "CRZ WIND", WindText(windKt < 0 ? kNoValue : g_CruiseWindDirection[copy], windKt));
    page.Line(R3, "ISA DEV", BothScalesText(g_IsaDeviation[copy], TemperatureKind::Deviation));
    page.Line(R4, "T/C OAT", BothScalesText(g_CruiseOat[copy], TemperatureKind::Absolute));
    page.Line(R5, "TRANS ALT", std::to_string(g_TransitionAltitude[copy]));
    WritePrompts(page, "N1 LIMIT>");
}

void BuildPerfLimits(const PageWriter& page) {
    // The labels are indexed by LegPhase and must keep its order.
    constexpr EnumArray<LegPhase, const char*> kPhaseLabel{"--CLB--", "--CRZ--", "--DES--"};
    const Copy copy = ShownCopy();
    page.Title("PERF LIMITS", TitleStatus::Inactive);
    page.PageNumber(2, 2, kInsetPageNumberColumn);

    const CduText tolerance = SmallIf(g_TimeErrorToleranceIsDefault[copy], std::to_string(g_TimeErrorTolerance[copy]));
    page.Line(L1, " TIME ERROR TOLERANCE", Padded(4, tolerance) + " " + Small("SEC AT RTA WPT"));
    page.Label(L2, " MIN SPD");
    page.Label(R2, "MAX SPD");
    for (LegPhase phase : kValuesOf<LegPhase>) {
        const int line = LineOf(L2) + Index(phase);
        page.Left(LabelRowOf(LeftKey(line)), Small(kPhaseLabel[phase]), 9);
        page.Data(LeftKey(line), SpeedLimitText(g_SpeedLimits[copy][phase].min));
        page.Data(RightKey(line), SpeedLimitText(g_SpeedLimits[copy][phase].max));
    }
    WritePrompts(page, "RTA>");
}
