#include "persistence/items/sections.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>

#include "variants/variant_profile.h"

namespace {

StateSections BuildSections(StateFileKind kind) {
    StateSections all;
    for (StateSections part : {SupplySections(kind), PlantSections(kind), AvionicsSections(), FmcSections()}) {
        std::ranges::move(part, std::back_inserter(all));
    }
    return all;
}

} // namespace

// Building the rows takes a good part of a millisecond, and the start-up preset alone goes through them twice in its
// tick. Some rows differ by variant in what they accept, so each variant has its own.
const StateSections& PanelAndFmcSections(StateFileKind kind) {
    struct Built {
        const VariantProfile* variant;
        StateFileKind kind;
        StateSections sections;
    };
    static std::deque<Built> built;
    static std::mutex building;
    const std::lock_guard lock(building);
    for (const Built& each : built) {
        if (each.variant == &Variant() && each.kind == kind) return each.sections;
    }
    return built.emplace_back(&Variant(), kind, BuildSections(kind)).sections;
}
