#pragma once

#include <string_view>

#include "state/autoflight/fma.h"

// The wording of the flight mode annunciation; empty for a blank.
std::string_view ModeText(AtFma mode);
std::string_view ModeText(RollFma mode);
std::string_view ModeText(PitchFma mode);
std::string_view ModeText(ArmedRollFma mode);
std::string_view ModeText(ArmedPitchFma mode);
