#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tool/app/variants.h"

namespace rigwright {

struct ToolPaths {
    std::string root;
    std::string loadFile;
    std::string styles;
    std::string myConfigFolder; // the folders end with a backslash
    std::string templateFolder;
};

struct VariantState {
    bool installed = false;
    std::string folder;
    std::string aircraftConfig;
    std::string modelConfig;
    std::vector<std::string> panelConfigs; // normal and wide; none unless installed
    // Read at start and edited by the Engine and Model dialog, but written to no file.
    EngineRatingCode engineRating{};
    ModelFlags model;
};

inline ToolPaths g_ToolPaths;
inline EnumArray<Variant, VariantState> g_VariantStates;

// The program lives three folders below the simulator's root.
std::string FindSimulatorRoot(std::string_view programPath);

// Fills the paths, and the state of every variant.
void OpenInstallation(const std::string& root);

std::vector<Variant> InstalledVariants();

} // namespace rigwright
