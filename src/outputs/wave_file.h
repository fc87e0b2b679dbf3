#pragma once

#include <optional>
#include <string_view>

#include "platform/sound_device.h"

// Nothing unless the bytes are a RIFF WAVE file with a whole format and all of its samples.
std::optional<Wave> ParseWave(std::string_view file);
