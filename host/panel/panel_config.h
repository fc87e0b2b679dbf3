#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gauge_interface.h"

namespace host {

// A line "gauge00=Module!Name, x, y, width, height, parameter".
struct GaugePlacement {
    std::string name;
    PixelBox box{};
    std::string parameter{}; // empty for none
};

struct WindowConfig {
    uint32_t ident = 0;
    bool visible = false;
    bool virtualCockpit = false; // a texture of the 3D cockpit: no ident, and its gauges always run
    std::vector<GaugePlacement> gauges;
};

// The windows of a panel.cfg in the file's order, each with the gauges that it takes from the named module.
std::vector<WindowConfig> ReadPanelConfig(const std::string& path, const std::string& moduleName);

} // namespace host
