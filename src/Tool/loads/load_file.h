#pragma once

#include "Tool/loads/load_plan.h"
#include "common/ini.h"

// A variant's section of Config.ini. Weights are whole kilograms there.
namespace rigwright {

VariantLoad ReadLoadSection(const IniFile& file, Variant variant);
// Also asks the variant's gauge module to take the fuel when it next starts.
void WriteLoadSection(IniFile& file, Variant variant, const VariantLoad& load);

} // namespace rigwright
