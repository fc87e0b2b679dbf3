#pragma once

// In the round-dial style the map shares an inboard unit with two of the instruments.
enum class NdLayout {
    Full,
    MapRight, // the captain's
    MapLeft,  // the first officer's
};

enum class NdFormat { Plan, Expanded, Centred };
