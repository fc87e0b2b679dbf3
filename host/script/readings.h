#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/simulator.h"

// What a script can read off the aircraft, by name. The module's part comes from its shared blocks, as any outside
// program has it.
namespace host {

// Both are empty for a name of the other kind, or of none.
std::optional<double> ReadNumber(Simulator& simulator, std::string_view name);
std::optional<std::string> ReadText(Simulator& simulator, std::string_view name);
// What a reading of a fixed set of words can read, the blank among them; empty for one that reads any text, or none.
std::vector<std::string_view> WordsOf(std::string_view name);

// "00:21:40  Cruise   25000 ft  295 kt   7020 kg  FMC SPD | LNAV | VNAV PTH | CMD"
std::string ReportLine(Simulator& simulator, const std::string& phase);

} // namespace host
