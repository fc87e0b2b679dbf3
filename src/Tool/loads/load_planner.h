#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Tool/loads/load_texts.h"
#include "Tool/loads/payloads.h"

namespace rigwright {

// What the load controls of the main window do to the plan of the variant that it shows. It keeps the texts of the
// seven percentage edits. A hold follows its text at once, whoever wrote it, so holds are always whole percentages and
// merely showing a variant marks it changed. The tanks follow when one of their edits is left.
class LoadPlanner {
public:
    explicit LoadPlanner(std::uint32_t seed) : m_draws(seed) {}

    void ShowVariantLoads(std::optional<Variant> variant);
    LoadTexts Texts() const;

    const std::string& Percentage(Store store) const { return m_percentages[store]; }
    bool IsFitted(Store store) const;
    // More than 100 is refused, and the text stays as it was.
    void EnterPercentage(Store store, const std::string& text);
    void StepPercentage(Store store, int steps);
    void LeavePercentage(Store store);

    // In the click units of seat_map.h.
    void Click(double x, double y);

    enum class Payload { Empty, Random, Full };
    void LoadPayload(Payload payload);

private:
    void ShowLoad(Store store);
    void TakePercentage(Store store);
    void ApplyFuelPercentages();
    void ClickMainDeck(double x, double y);
    void ClickSeat(double x, double y);
    VariantLoad& ChangeLoad();

    std::optional<Variant> m_variant;
    EnumArray<Store, std::string> m_percentages;
    RandomDraws m_draws;
};

} // namespace rigwright
