#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "host/panel/gauge_instance.h"
#include "host/panel/panel_server.h"
#include "platform/module_exports.h"

namespace host {

// The gauge instances of the aircraft's panel, taken through their life as the simulator does it.
class Panel {
public:
    Panel(PanelServer& server, const std::string& root) : m_server(server), m_bitmaps(root) {}

    // Places the gauges of the windows. One that this variant's module does not have is left out.
    void Connect(const ModuleLinkage& module, const std::vector<WindowConfig>& windows);
    void Disconnect();
    bool IsConnected() const { return m_module != nullptr; }

    // One tick of the gauges whose windows are open.
    void Update();

    // One more instance, outside the windows. Throws when the module has no such gauge.
    GaugeInstance& Add(const GaugePlacement& placement);
    // The first instance of the gauge with that parameter, which is added when there is none.
    GaugeInstance& Instance(std::string_view name, std::string_view parameter = {});

    bool drawsEveryTick = false; // off at first, since pictures cost far more than ticks

private:
    const GaugeHeader* FindGauge(std::string_view name) const;
    bool IsShown(const GaugeInstance& instance) const;

    PanelServer& m_server;
    BitmapStore m_bitmaps;
    const ModuleLinkage* m_module = nullptr;
    std::list<GaugeInstance> m_instances;
};

} // namespace host
