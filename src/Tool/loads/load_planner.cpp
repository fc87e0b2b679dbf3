/*
 * Keeps the percentage texts and the shown variant's entry in g_LoadPlan in step. Typed, stepped
 * and displayed percentages all pass through EnterPercentage, which for a hold writes the load
 * straight away. Clicks and payload buttons change the load first and then refresh the hold texts
 * from it. Fuel waits for LeavePercentage.
 */
#include "Tool/loads/load_planner.h"

#include "Tool/loads/seat_map.h"
#include "common/text.h"

namespace rigwright {
namespace {

constexpr int kFullPercent = 100;

// "007" becomes "7"; a text with nothing but zeros, or no characters, becomes "0".
std::string WithoutLeadingZeros(const std::string& text) {
    const std::string_view digits = Slice(text, text.find_first_not_of('0'));
    return digits.empty() ? "0" : std::string(digits);
}

} // namespace

// The variant must be set first, because ShowLoad reads it. Without a variant the holds show 0 and
// the tank texts stay as they were.
void LoadPlanner::ShowVariantLoads(std::optional<Variant> variant) {
    m_variant = variant;
    for (Store store : kValuesOf<Store>) {
        if (m_variant || IsHold(store)) ShowLoad(store);
    }
}

LoadTexts LoadPlanner::Texts() const {
    return m_variant ? DescribeLoad(*m_variant, g_LoadPlan[*m_variant]) : LoadTexts{};
}

bool LoadPlanner::IsFitted(Store store) const { return !m_variant || CapacityKg(*m_variant, store) > 0; }

// A refused text still leads to TakePercentage for a hold, which then works from the text that was
// kept.
void LoadPlanner::EnterPercentage(Store store, const std::string& text) {
    if (LeadingInt(text) <= kFullPercent) m_percentages[store] = text;
    if (IsHold(store)) TakePercentage(store);
}

// Past either end, it goes on from the other.
void LoadPlanner::StepPercentage(Store store, int steps) {
    constexpr int kPositions = kFullPercent + 1;
    // There are 101 positions, 0 to 100, so 100 plus 1 gives 0. The remainder keeps its sign in
    // C++: 0 minus 1 gives -1, which the next line turns into 100.
    const int stepped = (LeadingInt(m_percentages[store]) % kPositions + steps) % kPositions;
    EnterPercentage(store, std::to_string(stepped < 0 ? stepped + kPositions : stepped));
}

void LoadPlanner::LeavePercentage(Store store) {
    const std::string tidy = WithoutLeadingZeros(m_percentages[store]);
    if (tidy != m_percentages[store]) EnterPercentage(store, tidy);
    // Leaving one tank's edit applies the texts of all five, so the others also move to their
    // displayed percentage. A side tank with 1000 kg shows 26 and becomes 1017.9 kg.
    if (!IsHold(store)) ApplyFuelPercentages();
}

void LoadPlanner::Click(double x, double y) {
    for (Store hold : kHolds) {
        if (!HoldClickX(hold).Contains(x) || !kHoldClickY.Contains(y)) continue;
        // This exact weight does not last: ShowLoad rounds it to a whole percentage and writes
        // that back. A level of 0.376 in the forward hold ends as 38 percent, or 1344.47 kg.
        if (m_variant) ChangeLoad().kg[hold] = kHoldClickY.LevelAt(y) * CapacityKg(*m_variant, hold);
        ShowLoad(hold);
        return;
    }
    if (!m_variant) return;
    if (IsFreighter(*m_variant)) {
        ClickMainDeck(x, y);
    } else {
        ClickSeat(x, y);
    }
}

void LoadPlanner::LoadPayload(Payload payload) {
    if (m_variant) {
        switch (payload) {
            case Payload::Empty: LoadEmpty(*m_variant, ChangeLoad()); break;
            case Payload::Random: LoadRandom(*m_variant, ChangeLoad(), m_draws); break;
            case Payload::Full: LoadFull(*m_variant, ChangeLoad()); break;
        }
    }
    for (Store hold : kHolds) ShowLoad(hold);
}

void LoadPlanner::ShowLoad(Store store) {
    const double capacityKg = m_variant ? CapacityKg(*m_variant, store) : 0;
    // A capacity above 0 implies a variant, so this test guards both the division and the access
    // to the optional.
    const double level = capacityKg > 0 ? g_LoadPlan[*m_variant].kg[store] / capacityKg : 0;
    EnterPercentage(store, Format("%.0f", level * kFullPercent));
}

void LoadPlanner::TakePercentage(Store store) {
    if (!m_variant) return;
    ChangeLoad().kg[store] = LeadingDouble(m_percentages[store]) / kFullPercent * CapacityKg(*m_variant, store);
}

void LoadPlanner::ApplyFuelPercentages() {
    for (Store tank : kTanks) TakePercentage(tank);
}

// The edge between two positions belongs to both.
void LoadPlanner::ClickMainDeck(double x, double y) {
    for (int position = 0; position < kMainDeckPositions; ++position) {
        if (!MainDeckClickX(position).Contains(x) || !kMainDeckClickY.Contains(y)) continue;
        ChangeLoad().mainDeckCargo[position] = kMainDeckClickY.LevelAt(y) * kMainDeckCapacityKg;
    }
}

void LoadPlanner::ClickSeat(double x, double y) {
    for (const MapSeat& seat : SeatMapOf(*m_variant)) {
        if (!seat.clickX.Contains(x) || !seat.clickY.Contains(y)) continue;
        ChangeLoad().seats.flip(seat.position);
        // Stops at the first match, so one click flips at most one seat even where click areas
        // meet.
        return;
    }
}

// Needs a variant; callers check for one first. Going through here for changes is what keeps the
// `changed` flag right.
VariantLoad& LoadPlanner::ChangeLoad() {
    VariantLoad& load = g_LoadPlan[*m_variant];
    load.changed = true;
    return load;
}

} // namespace rigwright
