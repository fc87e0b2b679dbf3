#pragma once

#include <span>

#include "state/systems/failures.h"

// A failure as the CDU's failure menu lists it.
struct FailureEntry {
    int code; // 100 times the system, plus the place in that system's list counted from 1
    Failure failure;
    const char* title;

    constexpr FailureSystem System() const { return static_cast<FailureSystem>(code / 100); }
};

// In menu order. The gear failure is not listed: only the companion module sets and clears it.
std::span<const FailureEntry> FailureCatalogue();
