#pragma once

#include <cstddef>

#include "cdu/line_select.h"

inline constexpr std::size_t kAirportIdentLength = 4;

// The ACTIVATE prompt of RTE and LEGS. EXEC completes it.
void RequestRouteActivation(Side cdu);

// Whether the entry names an airport of the database. If not, the crew has been told why.
bool CheckAirportEntry(const LineSelect& select);
