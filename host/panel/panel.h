#pragma once

#include <list>
#include <optional>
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
    // The instances of the gauge that there are, in the panel's order.
    std::vector<const GaugeInstance*> InstancesOf(std::string_view name) const;

    bool drawsEveryTick = false; // off at first, since pictures cost far more than ticks

private:
    // An instance whose window is open, with its place among all of them.
    struct Shown {
        GaugeInstance* instance;
        size_t place;
    };

    const GaugeHeader* FindGauge(std::string_view name) const;
    bool IsShown(const GaugeInstance& instance) const;
    // Learns anew which instances are shown when a window has opened or closed since the last time. True when it did.
    bool RefreshShown();

    PanelServer& m_server;
    BitmapStore m_bitmaps;
    const ModuleLinkage* m_module = nullptr;
    std::list<GaugeInstance> m_instances;
    std::vector<Shown> m_shown;
    std::optional<uint64_t> m_shownAtChange; // the server's count of window changes that m_shown is of
};

} // namespace host
