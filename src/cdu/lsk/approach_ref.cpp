/*
 * Handles the line keys of the approach reference page. Entries are parsed and passed through
 * Take, and the state changes only when Take returns a value, so a rejected entry leaves the old
 * figures in place. Accepted values at 4R and 5R also ask for new predictions.
 */
#include "cdu/double_entry.h"
#include "cdu/entries.h"
#include "cdu/tables/preflight_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/perf/reference_speeds.h"
#include "state/perf/approach.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/route/procedures.h"
#include "state/route/route_status.h"

using enum CduKey;

namespace {

constexpr double kWeightAboveKg = 30000;
constexpr double kWeightBelowKg = 280000;
constexpr Limits kWindCorrectionKt{0, 20};

void EnterWeight(const LineSelect& select) {
    const Limits limitsKg = Between(kWeightAboveKg, kWeightBelowKg);
    // DELETE brings back the gross weight and sets the follow flag, while a typed weight clears
    // it.
    if (select.TakeDelete()) {
        g_ApproachRefWeight = g_GrossWeight.active;
        g_ApproachRefWeightFollows = true;
    } else if (const auto weightKg = select.Take(ParseWeightKg(select.Entry(), kAircraftWeightForms, limitsKg))) {
        g_ApproachRefWeight = *weightKg;
        g_ApproachRefWeightFollows = false;
    }
}

void ToggleGlideSlope(const LineSelect& select) {
    // The switch belongs to the route copy on show, and it turns only if the row really offers the
    // prompt.
    bool& on = g_ApproachGlideSlopeOn[ShownRouteCopy()];
    if (select.Offers("<ON/OFF")) on = !on;
}

// The pattern admits any one or two digits, and the list then narrows them to real detents: 15
// passes, but 20 gives no value.
std::optional<int> ParseFlapDetent(std::string_view text) {
    const auto flaps = ParseInteger(text, "d|dd");
    return flaps && IsOneOf(*flaps, 0, 1, 2, 5, 10, 15, 25, 30, 40) ? flaps : std::nullopt;
}

// A part that was not typed keeps its present value. False means that the scratchpad was empty or
// the entry was rejected, and nothing has been stored.
bool TakeFlapAndSpeed(const LineSelect& select) {
    const SlashParts typed = SplitAtSlash(select.Entry(), Side::Right);
    const auto entry = select.Take(EitherOrBoth(typed, ParseFlapDetent(typed.left), ParseSpeedKt(typed.right)));
    if (!entry) return false;
    g_VrefFlaps = entry->left.value_or(g_VrefFlaps);
    g_SelectedVref = entry->right.value_or(g_SelectedVref);
    return true;
}

// The first push copies the line into the scratchpad, and the second enters it.
void SelectVref(const LineSelect& select) {
    // A row that does not end in KT has no speed to select.
    if (!select.Offers("KT")) return;
    const int flaps = kVrefRowFlaps[select.Line()];
    const std::string text = Format("%d/%d", flaps, ToInt(VrefAtCurrentWeight(flaps)));
    // The speed is worked out anew on each push. If the weight has changed it by a knot since the
    // first push, the texts differ and the new line is copied instead of entered.
    if (select.Entry() != text) return select.CopyToScratchpad(text);
    if (!TakeFlapAndSpeed(select)) return;
    // All marks are cleared before one is set, so at most one row is selected.
    g_VrefRowSelected = {};
    g_VrefRowSelected[select.Line()] = true;
}

void EnterFlapAndSpeed(const LineSelect& select) {
    if (select.TakeDelete()) {
        g_VrefRowSelected = {};
        g_VrefFlaps = g_SelectedVref = kNoValue;
    } else if (TakeFlapAndSpeed(select)) {
        RequestNewPredictions();
    }
}

void EnterWindCorrection(const LineSelect& select) {
    if (select.IsEmpty()) {
        // This copy does not come before a message that is showing.
        if (g_VrefAdditive >= 0) g_Scratchpad[select.cdu] = std::to_string(g_VrefAdditive);
        return;
    }
    // Read before Take, which empties the scratchpad on success and would leave no DELETE to find.
    // The default then stands in for a parsed number. Typed values such as 5 or +5 pass, and 21 is
    // over the limit and rejected.
    const bool isDefault = select.IsDelete();
    const auto speedKt = select.Take(isDefault ? kDefaultVrefAdditiveKt
                                               : ParseInteger(select.Entry(), "d|dd|+d|+dd", kWindCorrectionKt));
    if (!speedKt) return;
    g_VrefAdditive = *speedKt;
    g_VrefAdditiveIsDefault = isDefault;
    RequestNewPredictions();
}

} // namespace

void OnApproachRefKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterWeight(select);
        case L5: return ToggleGlideSlope(select);
        case L6: return select.Show(InitRefPage::Index);
        case R1:
        case R2:
        case R3: return SelectVref(select);
        case R4: return EnterFlapAndSpeed(select);
        case R5: return EnterWindCorrection(select);
        case R6: return OpenAlternateDests(select);
        default: return;
    }
}
