/*
 * Draws the top line of the engine display: the total air temperature, the thrust mode and, in the
 * PFD/ND layout, the assumed temperature. DrawThrustModeLine draws the three in turn. Each chooses
 * its text from the shared state, with test and manual settings ahead of the normal values. Both
 * temperatures go through DrawTemperature.
 */
#include <string>

#include "common/text.h"
#include "displays/eicas/primary.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/perf/thrust.h"
#include "state/sim/flight.h"

namespace {

constexpr double kFailedTatToken = -100;
constexpr double kTestTatC = 35;

struct ThrustModeName {
    const char* doubleDerate;
    const char* plain;
};

// Indexed by the mode code, so the rows must keep the order of N1LimitModeCode.
constexpr EnumArray<N1LimitModeCode, ThrustModeName> kThrustModeNames{{
    {"----", "----"},
    {"TO", "TO"},
    {"TO 1", "R-TO"},
    {"TO 2", "R-TO"},
    {"D-TO", "R-TO"},
    {"D-TO 1", "R-TO"},
    {"D-TO 2", "R-TO"},
    {"CLB", "CLB"},
    {"CLB 1", "R-CLB"},
    {"CLB 2", "R-CLB"},
    {"CRZ", "CRZ"},
    {"G/A", "G/A"},
    {"CON", "CON"},
    {"Q-CLB", "Q-CLB"},
    {"TO B", "TO B"},
    {"A/T LIMIT", "A/T LIMIT"},
}};

constexpr EnumArray<SelfTestPhase, const char*> kTestNames{"", "CRZ", "CLB", "---", "CON", "TO", "G/A"};

// The plus sign is written out, so 35 reads +35.
std::string SignedDegrees(double degrees) { return Format("%+.0f", degrees); }

void DrawTemperature(const Page& page, std::string_view digits, const char* unit, double unitX, Color color) {
    page.canvas.Text(unit, {unitX, 5}, {10, color}, Anchor::TopLeft);
    page.Digits(digits, {unitX + 2, 1}, {14, color});
}

std::string TatText(Side airData) {
    if (g_IrsTestPhase[airData] == AdiruTestPhase::ValuesShown) return SignedDegrees(kTestTatC);
    // The raw token is compared, before any conversion, as the failure value is a token value and
    // not a temperature.
    return Sim(Token::TotalAirTemperature).value == kFailedTatToken ? "---" : SignedDegrees(TotalAirTemperatureC());
}

void DrawTat(const Page& page) {
    // The temperature goes only when both sides are in this phase; with one side in it, the line
    // is still drawn.
    if (g_IrsTestPhase == PerSide<AdiruTestPhase>::Filled(AdiruTestPhase::FlagsShown)) return;
    const double x = HasPfdNdLayout() ? 8 : 175;
    page.canvas.Text("TAT", {x, 5}, {10, page.colors.cyan}, Anchor::TopLeft);
    DrawTemperature(page, TatText(SourceFor(SideOf(page.display), g_IrsTransferSelector)), "C", x + 50,
                    page.colors.white);
}

const char* ThrustModeText() {
    if (g_CduSelfTestPhase != SelfTestPhase::Idle) return kTestNames[g_CduSelfTestPhase];
    if (g_N1SetSelector != N1SetPosition::Auto) return "MAN";
    // The table has no row for a code outside this range, so it must be caught before the lookup
    // below.
    if (g_N1LimitModeCode < N1LimitModeCode::None || g_N1LimitModeCode > N1LimitModeCode::AutothrottleLimit) return "";
    const ThrustModeName& name = kThrustModeNames[g_N1LimitModeCode];
    return g_Options.doubleDerate ? name.doubleDerate : name.plain;
}

void DrawAssumedTemperature(const Page& page) {
    if (!HasPfdNdLayout() || !HasAssumedTemperature()) return;
    // An assumed 40 C becomes 40 * 9 / 5 + 32 = 104 F. Multiplying first keeps 9 / 5 from being
    // cut to 1.
    const double degrees = UsesFahrenheit() ? g_AssumedTemperature * 9 / 5 + 32 : g_AssumedTemperature;
    DrawTemperature(page, SignedDegrees(degrees), UsesFahrenheit() ? "F" : "C", 200, page.colors.green);
}

} // namespace

void DrawThrustModeLine(const Page& page) {
    DrawTat(page);
    page.canvas.Text(ThrustModeText(), {113, 10}, {16, page.colors.green});
    DrawAssumedTemperature(page);
}
