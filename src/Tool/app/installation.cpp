/*
 * Works out where each variant's files belong below the simulator's root, and records in two
 * globals what is installed there. OpenInstallation runs three passes whose order counts: paths
 * for every variant, then detection, which looks at those paths, then engine and model for the
 * variants that detection marked.
 */
#include "Tool/app/installation.h"

#include "common/files.h"
#include "common/ini.h"

namespace rigwright {
namespace {

void BuildVariantPaths(const std::string& root) {
    const std::string product = root + R"(\Vyrn\737VE\)";
    // The root must come without a trailing backslash, which is how FindSimulatorRoot returns it.
    g_ToolPaths = {.root = root,
                   .loadFile = product + "Config.ini",
                   .styles = product + "Styles.ini",
                   .myConfigFolder = product + R"(MyConfig\)",
                   .templateFolder = product + R"(MyConfig\Template\)"};
    for (Variant variant : kValuesOf<Variant>) {
        const std::string folder = root + R"(\SimObjects\Airplanes\Vyrn )" + ModelName(variant);
        // Assigning a whole new state also resets `installed`, the rating and the model to their
        // defaults.
        g_VariantStates[variant] = {
            .folder = folder,
            .aircraftConfig = folder + R"(\aircraft.cfg)",
            .modelConfig = folder + R"(\model\model.cfg)",
            .panelConfigs = {folder + R"(\panel.normal\panel.cfg)", folder + R"(\panel.wide\panel.cfg)"}};
    }
}

void DetectInstalled(Variant variant) {
    VariantState& state = g_VariantStates[variant];
    state.installed = FileExists(state.aircraftConfig) || FolderExists(state.aircraftConfig);
    if (!state.installed) state.panelConfigs.clear();
}

void ReadEngineAndModel(Variant variant) {
    VariantState& state = g_VariantStates[variant];
    const std::string defaultModel = ModelFileName(variant, {.eyebrowWindows = true});
    state.engineRating =
        DecodeEngineRating(variant, IniFile::Load(state.aircraftConfig).Get("Engine", "static_thrust"));
    state.model = DecodeModel(variant, IniFile::Load(state.modelConfig).Get("models", "normal", defaultModel));
}

} // namespace

std::string FindSimulatorRoot(std::string_view programPath) {
    constexpr int kComponentsBelowRoot = 4;
    // Four cuts take off the program's name and three folders: `C:\Sim\a\b\c\tool.exe` becomes
    // `C:\Sim`. Once no separator is left, find_last_of gives npos and the text stays as it is.
    for (int cut = 0; cut < kComponentsBelowRoot; ++cut) {
        programPath = programPath.substr(0, programPath.find_last_of("\\/"));
    }
    return std::string(programPath);
}

void OpenInstallation(const std::string& root) {
    BuildVariantPaths(root);
    for (Variant variant : kValuesOf<Variant>) DetectInstalled(variant);
    for (Variant variant : InstalledVariants()) ReadEngineAndModel(variant);
}

std::vector<Variant> InstalledVariants() {
    std::vector<Variant> variants;
    for (Variant variant : kValuesOf<Variant>) {
        if (g_VariantStates[variant].installed) variants.push_back(variant);
    }
    return variants;
}

} // namespace rigwright
