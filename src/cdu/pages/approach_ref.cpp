/*
 * Draws the one page of approach reference data: weight and VREFs, the landing runway with its
 * ILS, the selected flaps and speed, and the wind correction. BuildApproachRef writes the weight
 * and speeds whatever the route holds, but asks ActiveLanding for a landing and draws it only once
 * the route is activated. WriteLanding then adds localizer data if the chosen approach calls for
 * it. Small type marks values that were worked out or left at their default, large type those
 * entered or selected.
 */
#include <algorithm>

#include "cdu/fields.h"
#include "cdu/pages/chosen_landing.h"
#include "cdu/tables/preflight_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/perf/reference_speeds.h"
#include "nav/ils.h"
#include "state/nav/tuned_ils.h"
#include "state/perf/approach.h"
#include "state/route/route_status.h"

using enum CduKey;

namespace {

// The weight is the page's own, which follows the gross weight until one is entered at 1L: it is the weight that the
// VREFs beside it are worked out for, so an entered landing weight shows large, and PERF INIT keeps its gross weight.
void WriteWeightAndVrefs(const PageWriter& page) {
    page.Label(L1, " GROSS WT");
    page.Label(R1, "FLAPS   VREF");
    // The VREFs depend on the weight, so without one the boxes are all that is drawn below the
    // headings.
    if (g_ApproachRefWeight <= 0) return page.Data(L1, Boxes("###.#"));
    page.Data(L1, SmallIf(g_ApproachRefWeightFollows, WeightText(g_ApproachRefWeight)));
    for (int line = 0; line < std::ssize(kVrefRowFlaps); ++line) {
        const int flaps = kVrefRowFlaps[line];
        const CduText vref = SmallIf(!g_VrefRowSelected[line], Format("%dKT", ToInt(VrefAtCurrentWeight(flaps))));
        page.Data(RightKey(line), std::to_string(flaps) + DegreeSign() + Padded(8, vref));
    }
}

CduText RunwayLengthText(int lengthFt) {
    // The metres are rounded for display only: 10000 ft reads 3048M.
    return Format("%5d", lengthFt) + Small("FT") + Format("%4.0f", lengthFt * kMetresPerFoot) + Small("M");
}

// J is the ARINC 424 route type for a GLS approach, so a name such as J16R counts as well as one
// that spells out GLS.
bool IsGls(const Procedure& approach) { return approach.name.starts_with('J') || approach.name.starts_with("GLS"); }

void WriteLocalizer(const PageWriter& page, const std::string& runway) {
    const bool tuned = !IsOneOf(g_TunedIlsFrequency, "", "000.00");
    page.Label(L4, (tuned ? " ILS " : "  RW ") + runway);
    page.Left(LabelRowOf(L4), Small("/CRS"), 8);
    if (!tuned) return;
    page.Data(L4, g_TunedIlsFrequency);
    // North is written as 360, never as 000.
    page.Left(DataRowOf(L4), "/" + CourseText(g_TunedIlsCourse == 0 ? 360 : g_TunedIlsCourse), 6);
}

void WriteLanding(const PageWriter& page, const ChosenLanding& landing) {
    const RunwayTable& runways = RunwaysOf(landing.end).active;
    const ProcedureRef& approach = ChosenApproach(landing.end);
    // With no approach chosen, the landing is a bare runway, which is held as an index into the
    // airport's runway table.
    if (!approach) {
        const RunwayEntry& runway = RunwayAt(runways, g_ChosenApproachRunway.active[landing.end]);
        return page.Line(L3, " " + landing.airport + runway.runway, RunwayLengthText(runway.length));
    }
    const std::string& designator = approach->runwayOrProcedure;
    const auto runway = std::ranges::find(runways, designator, &RunwayEntry::runway);
    // An approach need not name a runway of the table. Its designator is still shown then, with
    // the length left blank.
    page.Line(L3, " " + landing.airport + designator, runway == runways.end() ? "" : RunwayLengthText(runway->length));
    if (IsLocalizerApproachChosen(landing.end) && !IsGls(*approach)) WriteLocalizer(page, designator);
}

} // namespace

void BuildApproachRef(const PageWriter& page) {
    page.Title("APPROACH REF", TitleStatus::Inactive);
    page.PageNumber(1, 1, kInsetPageNumberColumn);
    WriteWeightAndVrefs(page);

    // Negative means unset, and both values are needed: either one missing dashes the whole pair.
    const bool hasFlapAndSpeed = g_VrefFlaps >= 0 && g_SelectedVref >= 0;
    page.Line(R4, "FLAP/SPD", hasFlapAndSpeed ? Format("%d/%3d", g_VrefFlaps, g_SelectedVref) : "--/---");
    page.Line(R5, "WIND CORR", SmallIf(g_VrefAdditiveIsDefault, Format("%+03dKT", g_VrefAdditive)));

    if (const auto landing = ActiveLanding(); landing && g_RouteActivated) WriteLanding(page, *landing);
    // Looks at both ends of the route and does not wait for activation, unlike the landing above.
    if (g_Options.withIan && std::ranges::any_of(kValuesOf<RouteEnd>, IsLocalizerApproachChosen)) {
        page.Line(L5, " G/S", "<" + OnOffText(g_ApproachGlideSlopeOn[ShownRouteCopy()]));
    }

    page.Separator();
    page.Data(L6, "<INDEX");
    page.Data(R6, "ALTN DEST>");
}
