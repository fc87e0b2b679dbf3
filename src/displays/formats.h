#pragma once

#include "state/displays/display_index.h"

enum class DuFormat {
    Blank,

    // The PFD/ND style.
    Pfd,
    Nd,
    EnginePrimary,
    EngineCompact,
    EngineSecondary,
    Systems,

    // The EFIS/MAP style.
    AllDials,
    OutboardDials, // the rest of them stand beside the map
    MapWithDials,
    EngineFull,
};

// What the selectors put on a display unit, with the automatic switching around a neighbour that has failed.
DuFormat FormatOf(DisplayIndex display);
