#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Tool/app/file_edit.h"
#include "Tool/fleet/fleet_entry.h"

namespace rigwright {

// Of the whole fleet, and of the section numbers in one file.
inline constexpr int kMaxEntries = 1000;

// The entries of all installed variants, by variant and then by section number.
inline std::vector<FleetEntry> g_FleetEntries;

void LoadFleet();

// These two change the files and the table together, or neither.
[[nodiscard]] Problem DeleteEntry(std::size_t index);
// `index` is the record that `entry` replaces; a new entry has none.
[[nodiscard]] Problem StoreEntry(FleetEntry entry, std::optional<std::size_t> index);

IniFile LoadAircraftConfig(Variant variant);
// Also the first section number that is free.
int CountEntries(const IniFile& config);

} // namespace rigwright
