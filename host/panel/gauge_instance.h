#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/panel/panel_config.h"
#include "platform/gauge_interface.h"

namespace host {

// One placement of a gauge, with its own copy of the header and the element chain.
class GaugeInstance {
public:
    GaugeInstance(const GaugeHeader& original, GaugePlacement placement, std::optional<uint32_t> window);
    GaugeInstance(const GaugeInstance&) = delete;
    GaugeInstance& operator=(const GaugeInstance&) = delete;

    // Each is the gauge's "pre" service, its element-list routine and its "post" service.
    void Query() { Serve(GaugeService::PreQuery, header.routines.query); }
    void Install() { Serve(GaugeService::PreInstall, header.routines.install); }
    void Initialize() { Serve(GaugeService::PreInitialize, header.routines.initialize); }
    void Update() { Serve(GaugeService::PreUpdate, header.routines.update); }
    void Generate() { Serve(GaugeService::PreGenerate, header.routines.generate); }
    void Draw() { Serve(GaugeService::PreDraw, header.routines.draw); }
    void Kill() { Serve(GaugeService::PreKill, header.routines.kill); }

    void ConnectToWindow() { Call(GaugeService::ConnectToWindow); }
    void Disconnect() { Call(GaugeService::Disconnect); }

    const GaugePlacement placement;
    const std::optional<uint32_t> window; // its ident; without one the instance always runs
    GaugeHeader header;
    std::vector<Element> elements; // the header's chain, in order

private:
    void Call(GaugeService service);
    void Serve(GaugeService pre, ElementListRoutine routine);
};

} // namespace host
