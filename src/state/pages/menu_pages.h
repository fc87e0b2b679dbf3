#pragma once

#include <string>

#include "common/side.h"
#include "state/sim/fuel.h"
#include "state/systems/failures.h"

// What each CDU has chosen on the simulator's MENU pages. Page numbers count from 1.

// FAILURES
inline PerSide<int> g_FailureMenuPage{1, 1};
inline PerSide<FailureSystem> g_FailureSystem{};
inline PerSide<int> g_FailureListPage{1, 1}; // choosing a system opens its first page
inline PerSide<Failure> g_SelectedFailure{};

// SAVE AS and LOAD: names of 1 to 12 characters.
inline PerSide<std::string> g_SaveFileName{};
inline PerSide<std::string> g_LoadFileName{};

// MISCELLANEOUS
inline PerSide<Side> g_SeatChoice{};

// PANEL STYLE
enum class StyleCategory { General, Autopilot, Pfd, NavigationDisplay, DisplayUnit, Irs, Gpws, Cdu, Fuel };
inline PerSide<int> g_PanelStyleIndexPage{1, 1};
inline PerSide<StyleCategory> g_StyleCategory{};
inline PerSide<int> g_StyleCategoryPage{1, 1}; // choosing a category opens its first page
inline PerSide<int> g_StyleOptionIndex{};      // the option page shown: its place in the category's list

// GRD SUPPORT
enum class GroundSupportItem {
    GroundPower,
    Engine1Idg,
    Engine2Idg,
    GroundAir,
    Oxygen,
    LeftExtinguisher,
    RightExtinguisher,
    ApuExtinguisher,
    CargoExtinguisher,
};
inline PerSide<int> g_GroundSupportIndexPage{1, 1};
inline PerSide<GroundSupportItem> g_GroundSupportItem{};

// REFUEL
inline PerSide<Tank> g_RefuelTank{Tank::Right, Tank::Right};
