#include "Tool/fleet/fleet.h"

#include <algorithm>
#include <utility>

#include "Tool/app/installation.h"
#include "Tool/options/option_files.h"
#include "common/paths.h"
#include "common/text.h"

namespace rigwright {
namespace {

// Where an entry stands in the simulator's files, in the order of the fleet table.
using EntryPlace = std::pair<Variant, int>;

EntryPlace PlaceOf(const FleetEntry& entry) { return {entry.identity.variant, entry.sectionNumber}; }

// The name that section `from` gets as number `to`, in the case in which the file has it.
std::string RenumberedName(const IniFile& config, int from, int to) {
    for (const std::string& name : config.Sections()) {
        if (EqualsIgnoringCase(name, EntrySection(from)))
            return name.substr(0, name.find('.') + 1) + std::to_string(to);
    }
    return EntrySection(to);
}

// A section without a title that holds the number gets the one that falls free, and so ends up behind the entries.
// Copying the entry onto that name instead would mix its keys with the stray ones into one garbled entry.
void RenumberSection(IniFile& config, int from, int to) {
    constexpr char kAside[] = "fltsim.aside";
    const std::string displacedName = RenumberedName(config, to, from);
    config.RenameSection(EntrySection(to), kAside);
    config.RenameSection(EntrySection(from), RenumberedName(config, from, to));
    config.RenameSection(kAside, displacedName);
}

// The later entries close up, also across gaps: a gap would hide them from the gauge module.
FileEdit RemovalOf(EntryPlace place) {
    auto [variant, freeNumber] = place;
    FileEdit config(g_VariantStates[variant].aircraftConfig);
    config.ini.RemoveSection(EntrySection(freeNumber));
    for (int number = freeNumber + 1; number < kMaxEntries; ++number) {
        if (!TitleOf(config.ini, number).empty()) RenumberSection(config.ini, number, freeNumber++);
    }
    return config;
}

void CloseUpTable(EntryPlace removed) {
    const auto [variant, number] = removed;
    for (FleetEntry& entry : g_FleetEntries) {
        if (entry.identity.variant == variant && entry.sectionNumber > number) --entry.sectionNumber;
    }
}

// An entry keeps its option file when it is renumbered, so the name that goes with a number may be taken.
std::string FreeOptionFileName(const IniFile& config, const FleetEntry& entry) {
    std::vector<std::string> taken;
    for (const std::string& section : config.Sections()) {
        if (EqualsIgnoringCase(section, EntrySection(entry.sectionNumber))) continue;
        taken.push_back(ToUpper(config.Get(section, "MyConfig")));
    }
    for (int number = entry.sectionNumber;; ++number) {
        const std::string name = InfoOf(entry.identity.variant).optionFilePrefix + std::to_string(number);
        if (std::ranges::find(taken, ToUpper(name)) == taken.end()) return name;
    }
}

// The option file comes first, so that no section ever names a file that was not written.
std::vector<FileEdit> EditsFor(const FleetEntry& entry, FileEdit config, bool keepsItsSection) {
    std::string name = keepsItsSection ? OptionFileNameOf(config.ini, entry.sectionNumber) : "";
    if (name.empty()) name = FreeOptionFileName(config.ini, entry);
    FileEdit optionFile(OptionFilePath(name), /*mayCreateFolder=*/true);
    WriteEntryOptions(optionFile.ini, entry.options);
    WriteEntry(config.ini, entry, name);
    return {optionFile, config};
}

void InsertIntoTable(const FleetEntry& entry) {
    const auto comesLater = [&](const FleetEntry& other) { return PlaceOf(other) > PlaceOf(entry); };
    g_FleetEntries.insert(std::ranges::find_if(g_FleetEntries, comesLater), entry);
}

} // namespace

void LoadFleet() {
    g_FleetEntries.clear();
    for (Variant variant : InstalledVariants()) {
        const IniFile config = LoadAircraftConfig(variant);
        const int count = std::min(CountEntries(config), kMaxEntries - static_cast<int>(g_FleetEntries.size()));
        for (int number = 0; number < count; ++number) g_FleetEntries.push_back(ReadEntry(config, variant, number));
    }
}

Problem DeleteEntry(std::size_t index) {
    const EntryPlace place = PlaceOf(g_FleetEntries.at(index));
    if (Problem problem = RemovalOf(place).Save()) return problem;
    g_FleetEntries.erase(g_FleetEntries.begin() + index);
    CloseUpTable(place);
    return std::nullopt;
}

Problem StoreEntry(FleetEntry entry, std::optional<std::size_t> index) {
    const Variant variant = entry.identity.variant;
    const bool moved = index && g_FleetEntries.at(*index).identity.variant != variant;
    const bool keepsItsSection = index && !moved;
    const std::string& configPath = g_VariantStates[variant].aircraftConfig;
    const FileEdit config(configPath);
    if (!keepsItsSection) {
        entry.sectionNumber = CountEntries(config.ini);
        if (entry.sectionNumber == kMaxEntries)
            return "There is no room for another entry in " + ResolvePath(configPath);
    }

    std::vector<FileEdit> edits = EditsFor(entry, config, keepsItsSection);
    if (moved) edits.push_back(RemovalOf(PlaceOf(g_FleetEntries[*index])));
    if (Problem problem = SaveTogether(edits)) return problem;

    if (moved) CloseUpTable(PlaceOf(g_FleetEntries[*index]));
    if (index) {
        g_FleetEntries[*index] = entry;
    } else {
        InsertIntoTable(entry);
    }
    return std::nullopt;
}

IniFile LoadAircraftConfig(Variant variant) { return IniFile::Load(g_VariantStates[variant].aircraftConfig); }

int CountEntries(const IniFile& config) {
    int count = 0;
    while (count < kMaxEntries && !TitleOf(config, count).empty()) ++count;
    return count;
}

} // namespace rigwright
