#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Tool/app/variants.h"
#include "common/ini.h"
#include "common/style_options.h"

namespace rigwright {

// What the wizard's first page asks for.
struct EntryIdentity {
    std::string title;
    Variant variant = Variant::B600;
    std::string textureFolder;
    std::string panel;
    std::string atcFlightNumber;
    std::string atcId;
    std::string atcAirline;
    std::string uiVariation;
    std::string description; // escaped, as in the file

    bool operator==(const EntryIdentity&) const = default;
};

// One [fltsim.N] section of a variant's aircraft.cfg, with the options of its option file.
struct FleetEntry {
    EntryIdentity identity;
    int sectionNumber = 0;
    int staticThrust = 0; // lbf
    ModelFlags model;
    StyleOptions options;

    bool operator==(const FleetEntry&) const = default;
};

// The name of the section's option file; empty when it has none, or one that is not safe in a path.
std::string OptionFileNameOf(const IniFile& config, int number);
std::string EntrySection(int number);
// The entries of a file end at the first section without one.
std::string TitleOf(const IniFile& config, int number);

FleetEntry ReadEntry(const IniFile& config, Variant variant, int number);
void WriteEntry(IniFile& config, const FleetEntry& entry, const std::string& optionFileName);

std::optional<std::string> SimValueForThrust(Variant variant, int staticThrust);
int ThrustForSimValue(Variant variant, std::string_view value);
std::string EngineNameForThrust(int staticThrust);
std::string ModelValueForFlags(Variant variant, ModelFlags flags);
ModelFlags FlagsForModelValue(Variant variant, std::string_view value);

inline constexpr std::string_view kTextureFolder = "Texture";
bool IsTextureFolder(std::string_view name);
bool HasNormalPanel(const EntryIdentity& identity);

// A description has to fit on one line, and two slashes would begin a comment.
std::string EscapeDescription(std::string text);
std::string UnescapeDescription(std::string text);

} // namespace rigwright
