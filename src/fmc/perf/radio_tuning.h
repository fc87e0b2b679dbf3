#pragma once

#include <optional>
#include <string_view>

// As a NAV receiver takes it; nothing outside the VOR and localizer band.
std::optional<int> NavBcd(std::string_view frequency);

// The FMC's tuning of the NAV and ADF receivers, on every tick.
void AutoTuneRadios();
