#pragma once

#include <array>

#include "common/side.h"

// Everything that is drawn off screen. A display unit is named for what it normally shows: the PFDs are the outboard
// units and the NDs the inboard ones.
enum class DisplayIndex {
    PfdCaptain,
    PfdFirstOfficer,
    NdCaptain,
    NdFirstOfficer,
    UpperDu,
    LowerDu,
    Cdu1,
    Cdu2,
    Standby
};

inline constexpr std::array kDisplayUnits{DisplayIndex::PfdCaptain, DisplayIndex::PfdFirstOfficer,
                                          DisplayIndex::NdCaptain,  DisplayIndex::NdFirstOfficer,
                                          DisplayIndex::UpperDu,    DisplayIndex::LowerDu};

inline constexpr PerSide<DisplayIndex> kOutboardDu{DisplayIndex::PfdCaptain, DisplayIndex::PfdFirstOfficer};
inline constexpr PerSide<DisplayIndex> kInboardDu{DisplayIndex::NdCaptain, DisplayIndex::NdFirstOfficer};
inline constexpr PerSide<DisplayIndex> kCduDisplay{DisplayIndex::Cdu1, DisplayIndex::Cdu2};

// The pilot whose sources feed a display. The upper unit is the captain's and the lower the first officer's.
constexpr Side SideOf(DisplayIndex display) { return Index(display) % 2 == 0 ? Side::Left : Side::Right; }
