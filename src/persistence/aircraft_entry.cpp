/*
 * Takes the airframe's settings from the aircraft configuration file. LoadAirframeConfiguration
 * sets what holds for the whole aircraft, then looks up the entry for g_AircraftTitle, which must
 * be set by then, and refines the settings from that entry's model and sim names. FindOptionFile
 * uses an entry number to find the option file that the entry names.
 */
#include "persistence/aircraft_entry.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "state/core/aircraft_entry.h"
#include "state/sim/link.h"
#include "variants/names.h"

namespace {

constexpr int kMaxEntries = 1000;

struct VisualModel {
    std::string_view name;
    bool alternativeMcp;
    bool eyebrowWindows;
    bool winglets;
};

constexpr VisualModel kVisualModels[] = {
    {"Winglet", false, false, true},      {"SW", false, true, false},         {"SW_Winglet", false, true, true},
    {"MCP", true, false, false},          {"MCP_Winglet", true, false, true}, {"MCP_SW", true, true, false},
    {"MCP_SW_Winglet", true, true, true},
};

// Names are compared whole, so "MCP_SW" does not match "MCP_SW_Winglet". A name that is not in the
// table, or an empty one, leaves all three settings as they were.
void TakeVisualModel(std::string_view name) {
    for (const VisualModel& model : kVisualModels) {
        if (model.name != name) continue;
        // Never sets the style back, so a model without the alternative panel keeps a business
        // jet's style from LoadAirframeConfiguration.
        if (model.alternativeMcp) g_McpStyle = McpStyle::Alternative;
        g_EyebrowWindows = model.eyebrowWindows;
        // The business jets have one mode control panel only, and no winglet model that is named for it.
        g_WingletModel = model.winglets && !(Variant().businessJet && model.alternativeMcp);
    }
}

// The name has to equal the prefix, short name and code as a whole; an empty or unknown one gets
// otherThrustLb.
int EngineRatingOf(std::string_view flightModel) {
    const std::string prefix = "Vyrn737_" + std::string(Variant().shortName) + "_";
    for (const auto& [code, thrustLb] : Variant().engineRatings) {
        if (flightModel == prefix + std::string(code)) return thrustLb;
    }
    return Variant().otherThrustLb;
}

} // namespace

std::string AircraftEntrySection(int entry) { return Format("fltsim.%d", entry); }

std::optional<int> FindAircraftEntry(const IniFile& config, std::string_view title) {
    // A ui_type matches only with its quotes on, while the title is compared without them.
    const std::string quotedTitle = '"' + std::string(title) + '"';
    for (int entry = 0; entry < kMaxEntries; ++entry) {
        const std::string section = AircraftEntrySection(entry);
        const std::string entryTitle = config.Get(section, "title");
        // The sections must be numbered without a gap: with titles in 0, 1 and 3, the search ends
        // at 2 and never reaches 3.
        if (entryTitle.empty()) break;
        if (entryTitle == title || config.Get(section, "ui_type") == quotedTitle) return entry;
    }
    return std::nullopt;
}

std::string OptionFilePath(std::string_view name) { return R"(.\Vyrn\737VE\MyConfig\)" + std::string(name) + ".ini"; }

std::optional<std::string> FindOptionFile(const IniFile& config, int entry) {
    const std::string name = config.Get(AircraftEntrySection(entry), "MyConfig");
    // The name becomes part of a path, so it must pass as a plain file name before the disk is
    // asked.
    if (!IsPlainFileName(name) || !FileExists(OptionFilePath(name))) return std::nullopt;
    return OptionFilePath(name);
}

void LoadAirframeConfiguration() {
    const IniFile config = IniFile::Load(AircraftConfigPath());
    // Pounds in the file, kilograms in the state: 174200 becomes about 79016.
    g_MaxGrossWeight = LeadingDouble(config.Get("WEIGHT_AND_BALANCE", "max_gross_weight")) * kKgPerLb;
    g_WingletsFitted = config.GetInt("airplane_geometry", "wing_winglets_flag", 0) != 0;
    // This rating lasts only when no entry matches; a matching entry replaces it, if need be with
    // otherThrustLb. The style below is likewise set before the early return, so a business jet
    // without an entry has it too.
    g_EngineRating = Variant().defaultThrustLb;
    if (Variant().businessJet) g_McpStyle = McpStyle::Alternative;

    const std::optional<int> entry = FindAircraftEntry(config, g_AircraftTitle);
    if (!entry) return;
    TakeVisualModel(config.Get(AircraftEntrySection(*entry), "model"));
    g_EngineRating = EngineRatingOf(config.Get(AircraftEntrySection(*entry), "sim"));
}
