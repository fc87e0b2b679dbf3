#pragma once

#include <string>

#include "variants/variant_profile.h"

namespace host {

// The file from which the module will read the options of the aircraft of that title, as it finds it: the entry of
// that title in the aircraft.cfg of the module's own model names the aircraft's option file; without a name, or when
// that file does not exist, Styles.ini serves. A module that finds no such entry reads no options, and this throws
// saying so.
std::string OptionFileOf(const std::string& root, const VariantProfile& module, const std::string& title);

} // namespace host
