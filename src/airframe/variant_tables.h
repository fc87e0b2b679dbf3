#pragma once

#include <map>

#include "variants/airframes.h"
#include "variants/profiles.h"

// The tables that `Fill` makes for a variant. Those of all variants are filled on first use and never change, so any
// thread may read them.
template <auto Fill>
const auto& TablesOf(const VariantProfile& variant) {
    static const auto tables = [] {
        std::map<const Airframe*, decltype(Fill(*variant.airframe))> filled;
        for (const VariantProfile* each : kVariants) filled.emplace(each->airframe, Fill(*each->airframe));
        return filled;
    }();
    // A prediction asks at every step, for one variant: the last one found is kept.
    thread_local const Airframe* lastAirframe = nullptr;
    thread_local const typename decltype(tables)::mapped_type* last = nullptr;
    if (!last || variant.airframe != lastAirframe) {
        last = &tables.at(variant.airframe);
        lastAirframe = variant.airframe;
    }
    return *last;
}
