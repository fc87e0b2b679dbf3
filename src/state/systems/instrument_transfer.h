#pragma once

#include <optional>

#include "common/side.h"

// The NAV receiver that feeds each pilot's side; none while that receiver is unavailable.
inline PerSide<std::optional<Side>> g_NavSource{};
