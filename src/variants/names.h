#pragma once

#include <string>

#include "variants/variant_profile.h"

// "737-800"
inline std::string ModelName(const VariantProfile& variant = Variant()) {
    return "737-" + std::string(variant.shortName);
}

// The state file that is loaded on the first tick and saved at shutdown.
inline std::string AutosaveName() { return "autosave_" + std::string(Variant().shortName); }

inline std::string AircraftConfigPath() { return ".\\SimObjects\\Airplanes\\Vyrn " + ModelName() + "\\aircraft.cfg"; }
