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
    return tables.at(variant.airframe);
}
