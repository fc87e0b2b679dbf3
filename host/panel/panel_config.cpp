/*
 * Reads the windows of a panel configuration and the gauges in them that belong to one module.
 * Sections and keys are chosen by stem and number; the rest are passed over. A window stays in the
 * result even when none of its gauges are the module's.
 */
#include "host/panel/panel_config.h"

#include <optional>
#include <stdexcept>

#include "common/files.h"
#include "common/ini.h"
#include "common/text.h"

namespace host {
namespace {

// Whether a name is the stem and a number, as in "Window07".
bool IsNumbered(std::string_view name, std::string_view stem) {
    return EqualsIgnoringCase(Slice(name, 0, stem.size()), stem) && IsAllDigits(Slice(name, stem.size()));
}

std::optional<GaugePlacement> ParsePlacement(std::string_view line, const std::string& moduleName) {
    std::vector<std::string_view> fields = Split(line, ',');
    // Missing fields become empty and those past the sixth are dropped, so a parameter ends at its
    // first comma.
    fields.resize(6);
    const std::vector<std::string_view> source = Split(Trim(fields[0]), '!');
    // For the module Vyrn737-800, "Vyrn737-800!PFD_CAPT,10,168,427,400,VC" gives the gauge
    // PFD_CAPT at 10, 168, sized 427 by 400, with the parameter VC. Lines of other modules give
    // nothing.
    if (source.size() != 2 || !EqualsIgnoringCase(source[0], moduleName)) return std::nullopt;
    return GaugePlacement{
        .name = std::string(source[1]),
        .box = {LeadingInt(fields[1]), LeadingInt(fields[2]), LeadingInt(fields[3]), LeadingInt(fields[4])},
        .parameter = std::string(Trim(fields[5]))};
}

} // namespace

std::vector<WindowConfig> ReadPanelConfig(const std::string& path, const std::string& moduleName) {
    if (!FileExists(path)) throw std::runtime_error("there is no panel configuration " + path);
    const IniFile file = IniFile::Load(path);

    std::vector<WindowConfig> windows;
    for (const std::string& section : file.Sections()) {
        const bool virtualCockpit = IsNumbered(section, "VCockpit");
        if (!virtualCockpit && !IsNumbered(section, "Window")) continue;
        // The reference holds only until the next window is added, so the window is filled within
        // this pass.
        WindowConfig& window = windows.emplace_back();
        window.ident = file.GetInt(section, "ident", 0);
        // A virtual cockpit counts as visible whatever its section says; a window without the key
        // starts closed.
        window.visible = virtualCockpit || file.GetInt(section, "visible", 0) != 0;
        window.virtualCockpit = virtualCockpit;
        for (const std::string& key : file.Keys(section)) {
            if (!IsNumbered(key, "gauge")) continue;
            if (auto placement = ParsePlacement(file.Get(section, key), moduleName))
                window.gauges.push_back(*placement);
        }
    }
    return windows;
}

} // namespace host
