#pragma once

// An aircraft entry is a [fltsim.N] section of the variant's aircraft configuration.

#include <optional>
#include <string>
#include <string_view>

#include "common/ini.h"

std::string AircraftEntrySection(int entry);

// The first entry of that title. The search ends at an entry that has none.
std::optional<int> FindAircraftEntry(const IniFile& config, std::string_view title);

std::string OptionFilePath(std::string_view name);

// The path of the entry's own option file, if that exists. A name that could lead out of the folder counts as none.
std::optional<std::string> FindOptionFile(const IniFile& config, int entry);

// Takes the weight limit, the engine rating and the fittings of the aircraft whose title the simulator reports.
void LoadAirframeConfiguration();
