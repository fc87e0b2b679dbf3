#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/aircraft/aircraft.h"
#include "host/panel/panel.h"
#include "host/services/companion.h"
#include "host/services/fsuipc_server.h"
#include "host/services/host_process.h"
#include "host/services/schedule.h"
#include "host/services/seeded_random.h"
#include "host/services/silent_sound.h"
#include "host/services/sim_connect_server.h"
#include "host/services/stepped_threads.h"
#include "host/services/virtual_desktop.h"
#include "host/services/weather_engine.h"
#include "platform/module_exports.h"
#include "platform/services.h"

// The host has a namespace because the test bed links it into one program with the module.
namespace host {

struct Setup {
    const VariantProfile* variant;
    std::string root;
    bool realTime = false; // ticks by the clock and real threads, instead of one thread as fast as it can
    int speedUp = 1;       // of the ticks in real time, which come 18 a second
    uint32_t seed = 1;
};

// The stand-in for the simulator and its add-ons, one at a time in a process. Each add-on has a flag `present`, to be
// cleared before the module is loaded.
class Simulator {
public:
    explicit Simulator(Setup setup);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Starts the module and connects the panel. The module must stay in memory until Unload().
    void Load(const ModuleLinkage& linkage, ModuleImports& imports);
    void Unload();
    bool IsLoaded() const { return m_module != nullptr; }

    // As when the user reloads the aircraft while the module stays loaded.
    void DisconnectPanel();
    void ConnectPanel();

    // Each tick moves the aircraft, sends a SimConnect frame, updates the gauges, and then runs the timers, passes and
    // workers that fall due before the next.
    void Tick(int count = 1);

    // The gauge as the pilot sees it now. A screen is drawn by the render thread, so for one of those a few ticks pass.
    Image Shot(GaugeInstance& gauge);
    std::vector<Image> Shots(const std::vector<GaugeInstance*>& gauges); // all at the same moment

    const Setup setup;
    Schedule schedule;
    Aircraft aircraft{*setup.variant, setup.root};
    PanelServer panelServer{aircraft.variables};
    Panel panel{panelServer, setup.root};
    SimConnectServer simConnect{aircraft.variables};
    FsuipcServer fsuipc{aircraft.variables};
    SilentSound sound{schedule};
    VirtualDesktop desktop{schedule};
    WeatherEngine weather;
    Companion companion;
    HostProcess process{setup.root, companion, weather};
    SeededRandom random{setup.seed};

private:
    void SendFrame();

    SteppedThreads m_threads{schedule};
    const Services m_services;
    const ModuleLinkage* m_module = nullptr;
    int64_t m_ticks = 0;
    bool m_titleSent = false;
};

} // namespace host
