#pragma once

#include <string>
#include <vector>

#include "Tool/app/file_edit.h"
#include "Tool/app/variants.h"
#include "common/style_options.h"

namespace rigwright {

std::string OptionFilePath(const std::string& name);

// A missing file or key gives the default, and no range is imposed.
StyleOptions ReadEntryOptions(const std::string& path);
// From Styles.ini, for an entry that has no file of its own.
StyleOptions ReadDefaultOptions(Variant variant);
void WriteEntryOptions(IniFile& file, const StyleOptions& options);

// A template is a named set of options that any entry can import.
std::vector<std::string> TemplateNames();
StyleOptions LoadTemplate(const std::string& name);
[[nodiscard]] Problem SaveTemplate(const std::string& name, const StyleOptions& options);

} // namespace rigwright
