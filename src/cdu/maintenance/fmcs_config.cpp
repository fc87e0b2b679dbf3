/*
 * Builds the FMC configuration pages: model and engine data, software options, performance factors
 * and the IRS monitor. Each page is redrawn from global aircraft and option state. Only the
 * performance factors can be edited: ARM has to be entered at R6 first, after which the keys
 * beside the values parse an entry and store it in the global that the page shows. An entry that
 * does not parse leaves the stored value as it was.
 */
#include <algorithm>

#include "cdu/entries.h"
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/headings.h"
#include "cdu/pages/ident.h"
#include "cdu/pages/takeoff_thrust.h"
#include "nav/geodesy.h"
#include "state/core/aircraft_entry.h"
#include "state/core/aircraft_position.h"
#include "state/nav/database.h"
#include "state/pages/bite_pages.h"
#include "state/pages/perf_factors.h"
#include "state/systems/irs.h"

using enum CduKey;

namespace {

// MODEL/ENG CFG

std::string RatingText(double fraction) { return Format("%.0fK", g_EngineRating * fraction / 1000); }

// NONE means that the option is not fitted. With the option but no listed bump thrust the text is
// empty, so the row shows its name alone.
std::string BumpText() {
    if (!g_Options.engineBump) return "NONE";
    return ListedThrustK(TakeoffThrust::Bump) ? Format("%dK", *ListedThrustK(TakeoffThrust::Bump)) : "";
}

void DrawModelEngine(const PageWriter& page) {
    const auto rating = [&](int row, const char* name, const std::string& thrust) {
        page.Left(row, Small(name), 9);
        page.Right(row, thrust);
    };
    page.Title(FmcTitle(page.cdu, "MODEL/ENG CFG"), 1);
    page.PageNumber(1, 1);
    page.Line(L2, " MODEL", ModelText());
    page.Line(R2, "ENGINE", "CFM56-7B");
    page.Line(L3, " BRAKE OPT", "CAT_C");
    page.Line(R3, "ENGINE OPT", "SAC");
    page.Label(R4, "ENGINE RATINGS");
    rating(8, "FULL", RatingText(1));
    // The fraction is the share of the full rating that remains, not the reduction: 0.92 of 26000
    // is 23920 and reads "24K".
    rating(9, "TO-1", RatingText(g_TakeoffDerateFraction1));
    rating(10, "TO-2", RatingText(g_TakeoffDerateFraction2));
    rating(11, "BUMP", BumpText());
}

// SW OPTIONS

// What the records would take in the FMC's own memory.
double DatabaseMegabytes() {
    constexpr double kAirwayBytes = 32, kAirportBytes = 32, kRunwayBytes = 72, kNavaidBytes = 48, kFixBytes = 24;
    constexpr double kBytesPerMegabyte = 1 << 20;
    // The byte sizes are floating point, so the products and the division keep their fractions:
    // 8192 fixes of 24 bytes make 196608 bytes, or 0.1875, which prints as "0.2M".
    return (g_AirwayDatabase.size() * kAirwayBytes + g_AirportDatabase.size() * kAirportBytes +
            g_RunwayDatabase.size() * kRunwayBytes + g_NavaidDatabase.size() * kNavaidBytes +
            g_FixDatabase.size() * kFixBytes) /
           kBytesPerMegabyte;
}

void DrawDatabaseAndRnp(const PageWriter& page) {
    const auto rnp = [&](int row, const char* phase, const char* value) {
        page.Right(row, Small(phase), 18);
        page.Right(row, value);
    };
    page.Label(L1, " NDB SIZE");
    page.Right(2, Format("%.1fM", DatabaseMegabytes()), 3);
    page.Left(2, Small("WORDS"), 5);
    page.Line(R1, "OPTION CODE", "0000041943E2");
    page.Label(R2, "DEFAULT RNP");
    rnp(4, "OCEANIC", "12.0");
    rnp(5, "ENROUTE", "2.0");
    rnp(6, "TERMINAL", "1.0");
    rnp(7, "APPROACH", "0.5");
}

void DrawEnabledOptions(const PageWriter& page) {
    // An option that is off leaves its row blank, and the others do not move up. Options without a
    // flag are listed in all cases.
    const auto option = [&](int row, const char* name, bool enabled = true) {
        if (enabled) page.Left(row, Small(name));
    };
    page.Left(1, Small("ENABLED OPTIONS"), 4);
    option(2, UsesPounds() ? "RWY OFFSET IN FEET" : "RWY OFFSET IN METER");
    option(3, "MISSED APPROACH IN CYAN", g_Options.goAroundRouteDashed);
    option(4, "VNAV ALT", g_Options.vnavAlt);
    option(5, "GPS WITH INTEGRITY");
    option(6, "DIRECT GPS INPUT");
    option(7, "MANUAL RNP ENTRY");
    option(9, "ALT/SPD INTERVENTION");
    option(10, "PLAN FUEL ENTRY", g_Options.planFuel);
    // Follows the FMC side chosen for BITE, not the CDU on which the page is read.
    option(11, "CDU COLOR", HasColourScreen(g_BiteFmcSide[page.cdu]));
}

void DrawSwOptions(const PageWriter& page) {
    const int sheet = g_FmcSwOptionsPage[page.cdu];
    page.Title(FmcTitle(page.cdu, "SW OPTIONS"), 1);
    page.PageNumber(sheet, 2, kInsetPageNumberColumn);
    // Any sheet other than 1 draws the options list.
    sheet == 1 ? DrawDatabaseAndRnp(page) : DrawEnabledOptions(page);
}

// PERF FACTORS

constexpr char kArmingWord[] = "ARM";

// A factor that rounds to zero reads "+0.0", as a zero factor does.
std::string PercentText(double fraction) { return FormatFigure("%+.1f", fraction * 100); }

// Writes the values beside the keys that change them. The moves for those keys have empty labels,
// so what is seen at these places comes from here, and the two have to stay on the same keys.
void DrawPerfFactors(const PageWriter& page) {
    if (g_Options.geometricDes) page.Line(L1, " GEO DES", "FULL/" + Small("APP"));
    page.Line(L2, " DRAG FACTOR", PercentText(g_DragFactor));
    page.Line(L3, " F-F FACTOR", PercentText(g_FuelFlowFactor));
    page.Line(L4, " MNVR MARGIN", Format("%.2f", g_ManeuverMargin));
    page.Line(L5, " MIN CRZ TIME", Format("%d", g_MinCruiseTime));
    page.Data(R2, Small("MIN R/C "));
    page.Line(R3, "CLB ", Format("%.0f", g_MinClimbRateClimb));
    page.Line(R4, "CRZ ", Format("%.0f", g_MinClimbRateCruise));
    page.Line(R5, "ENG OUT ", Format("%.0f", g_MinClimbRateEngineOut));
    page.Data(R6, g_PerfFactorsArmed[page.cdu] ? kArmingWord : "---");
}

bool IsArmed(Side cdu) { return g_PerfFactorsArmed[cdu]; }

// Only the exact word arms the page, and another entry is neither accepted nor answered. Arming
// holds for this CDU alone, and nothing on the page takes it back.
void Arm(const LineSelect& select) {
    if (select.Entry() != kArmingWord) return;
    g_PerfFactorsArmed[select.cdu] = true;
    select.Accept();
}

template <double& factor>
void EnterFactor(const LineSelect& select) {
    // Typed in percent and stored as a fraction: "+1.5" becomes 0.015, which PercentText shows as
    // "+1.5" again. The patterns allow one digit before the point, so 9.9 percent either way is
    // the most that can be typed.
    if (const auto percent = select.Take(ParseNumber(select.Entry(), "d|d.d|+d|+d.d|-d|-d.d"))) factor = *percent / 100;
}

void EnterManeuverMargin(const LineSelect& select) {
    // With a single decimal and limits of 1.2 and 1.3, no value between the two can be typed.
    if (const auto margin = select.Take(ParseNumber(select.Entry(), "d.d", {1.2, 1.3}))) g_ManeuverMargin = *margin;
}

// No time at all has to be typed as "00".
void EnterMinCruiseTime(const LineSelect& select) {
    // The lower limit depends on the length of the entry: "0" is held to at least 1 and refused,
    // while "00" is held to at least 0 and taken. The upper limit is 20 in both cases.
    const Limits limits{select.Entry().size() == 1 ? 1.0 : 0.0, 20};
    if (const auto minutes = select.Take(ParseInteger(select.Entry(), "d|dd", limits))) g_MinCruiseTime = *minutes;
}

// The rate to change and its upper limit are template arguments, so one body yields a plain action
// function for each of the three keys. The engine-out rate is limited to 500.
template <double& rateFpm, int maxFpm = 999>
void EnterClimbRate(const LineSelect& select) {
    constexpr double kDeletedRateFpm = 100;
    // Deletion is tried first and restores 100 instead of clearing the value. Otherwise the
    // pattern asks for three digits, so 50 is typed as "050".
    if (select.TakeDelete()) {
        rateFpm = kDeletedRateFpm;
    } else if (const auto entered = select.Take(ParseNumber(select.Entry(), "ddd", {0, maxFpm}))) {
        rateFpm = *entered;
    }
}

// IRS MONITOR

double DriftRateNmPerHour(Side irs) {
    constexpr double kHighestShown = 99.9;
    // Minutes(60) is an hour in ticks, and the cast keeps the fraction: half an hour of navigation
    // gives 0.5, so an error of 1 NM reads 2.0.
    const double hours = static_cast<double>(g_IrsNavTicks[irs]) / Minutes(60);
    // Soon after navigation starts the time is so short that a small error gives a huge rate. The
    // cap keeps the figure to four characters.
    return std::min(GreatCircleDistanceNm(g_AircraftPosition, g_IrsPosition[irs]) / hours, kHighestShown);
}

void DrawIrsMonitor(const PageWriter& page) {
    constexpr PerSide<int> kDriftRow{4, 8};
    page.Title(FmcTitle(page.cdu, "IRS MONITOR"), 1);
    // In the air only the title and the fixed texts of the page remain.
    if (!OnGround()) return;
    for (Side irs : kSides) {
        page.Left(kDriftRow[irs], Small("NM/HR"), 4);
        // The unit is written for both sides, but a rate only for an IRS in Nav, since the time it
        // divides by is time spent navigating.
        if (g_IrsState[irs] == IrsState::Nav) page.Right(kDriftRow[irs], Format("%.1f", DriftRateNmPerHour(irs)), 3);
    }
}

} // namespace

std::vector<BitePage> FmcsConfigPages() {
    using enum InitRefPage;
    // While(IsArmed, ...) keeps the value keys inactive until ARM is entered. R6 itself carries no
    // condition, as otherwise the page could never be armed.
    return {
        {.id = FmcsModelEngine, .moves = {BackTo(FmcsBite1)}, .live = DrawModelEngine},
        {.id = FmcsSwOptions, .moves = {BackTo(FmcsBite1)}, .live = DrawSwOptions},
        {.id = PerfFactors,
         .texts = {{0, 5, "PERF FACTORS"}, EndingAt(0, 22, Small("1/1"))},
         .moves = {While(IsArmed, {L2, "", kStay, EnterFactor<g_DragFactor>}),
                   While(IsArmed, {L3, "", kStay, EnterFactor<g_FuelFlowFactor>}),
                   While(IsArmed, {L4, "", kStay, EnterManeuverMargin}),
                   While(IsArmed, {L5, "", kStay, EnterMinCruiseTime}),
                   While(IsArmed, {R3, "", kStay, EnterClimbRate<g_MinClimbRateClimb>}),
                   While(IsArmed, {R4, "", kStay, EnterClimbRate<g_MinClimbRateCruise>}),
                   While(IsArmed, {R5, "", kStay, EnterClimbRate<g_MinClimbRateEngineOut, 500>}),
                   {R6, "", kStay, Arm},
                   BackTo(FmcsBite1)},
         .live = DrawPerfFactors},
        {.id = IrsMonitor,
         .texts = {EndingAt(0, 22, Small("1/1")), {3, 0, Small(" IRS L")}, {7, 0, Small(" IRS R")}},
         .moves = {BackTo(FmcsBite1)},
         .live = DrawIrsMonitor},
    };
}
