/*
 * Builds the N1 LIMIT page in one of two forms, chosen by N1LimitIsForTakeoff. The takeoff form
 * lists the thrust ratings and climb choices, the in-flight form the limit modes with their N1
 * values. In both, Mark puts a tag beside the selected line, and the climb selection is the same
 * variable.
 */
#include "cdu/pages/takeoff_thrust.h"
#include "cdu/tables/preflight_pages.h"
#include "state/persistence/options.h"

using enum CduKey;

namespace {

constexpr int kActiveMarkColumn = 6;
constexpr int kSelectedMarkColumn = 12;

// The choices stand on the lines from `first` down, in the order of their enum.
template <typename Choice>
void Mark(const PageWriter& page, CduKey first, Choice chosen, const char* mark, int column) {
    for (Choice choice : kValuesOf<Choice>) {
        if (choice == chosen) page.Left(DataRowOf(LeftKey(LineOf(first) + Index(choice))), mark, column);
    }
}

void WriteTakeoffRatings(const PageWriter& page) {
    const std::string assumed = AssumedTemperatureFigure();
    page.Line(L1, " SEL/OAT",
              Padded(4, assumed.empty() ? "----" : assumed) + TakeoffOatText(g_TakeoffOatFollowsSensor));
    page.Line(R1, TakeoffN1Label(), HasTakeoffN1() ? N1PairText(g_N1LimitEngine) : "");

    page.Line(L2, " " + ThrustName(TakeoffThrust::Full), "<TO");
    page.Line(L3, " " + ThrustName(TakeoffThrust::Derate1) + " DERATE", "<TO-1");
    page.Line(L4, " " + ThrustName(TakeoffThrust::Derate2) + " DERATE", "<TO-2");
    if (g_Options.engineBump) page.Line(L5, " " + ThrustName(TakeoffThrust::Bump), "<TO-B");
    Mark(page, L2, g_TakeoffThrustSelection, "<ACT>", kActiveMarkColumn);

    page.Data(R2, "CLB>");
    page.Data(R3, "CLB-1>");
    page.Data(R4, "CLB-2>");
    Mark(page, R2, g_ClimbThrustSelection, "<SEL>", kSelectedMarkColumn);

    page.Separator();
    page.Data(L6, "<PERF INIT");
    page.Data(R6, "TAKEOFF>");
}

void WriteInFlightLimits(const PageWriter& page) {
    page.Data(L1, "<AUTO");
    page.Data(L2, "<GA");
    page.Data(L3, "<CON");
    page.Data(L4, "<CLB");
    page.Data(L5, "<CRZ");
    Mark(page, L1, g_N1LimitModeSelected, "<ACT>", kActiveMarkColumn);

    page.Data(R2, N1PairText(g_GoAroundN1Limit));
    // The text is made from a pair of engine values, so a limit common to both is given twice.
    page.Data(R3, N1PairText({g_ConN1Limit, g_ConN1Limit}));
    page.Data(R4, N1PairText({g_ClimbN1Reduced, g_ClimbN1Reduced}));
    // The cruise limit stays blank until a positive one is known.
    if (g_CruiseN1 > 0) page.Data(R5, N1PairText({g_CruiseN1, g_CruiseN1}));

    page.Left(LabelRowOf(L6), Dashes(6) + Small("REDUCED CLB") + Dashes(7));
    // Full climb thrust marks neither of these two.
    page.Data(L6, g_ClimbThrustSelection == ClimbThrust::Derate1 ? "<CLB-1 <SEL>" : "<CLB-1");
    page.Data(R6, g_ClimbThrustSelection == ClimbThrust::Derate2 ? "<SEL> CLB-2>" : "CLB-2>");
}

} // namespace

void BuildN1Limit(const PageWriter& page) {
    page.Title("N1 LIMIT", TitleStatus::Inactive);
    page.PageNumber(1, 1, kInsetPageNumberColumn);
    if (N1LimitIsForTakeoff()) {
        WriteTakeoffRatings(page);
    } else {
        WriteInFlightLimits(page);
    }
}
