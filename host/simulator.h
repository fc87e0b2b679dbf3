#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/aircraft/aircraft.h"
#include "host/aircraft/fuel_request_watch.h"
#include "host/installation.h"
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
#include "variants/names.h"

// The host has a namespace because the test bed links it into one program with the module.
namespace host {

struct Setup {
    const VariantProfile* variant; // of the module
    std::string root;
    std::string shownRoot; // the root as messages name it, when the run works on a copy of it; otherwise empty
    std::string aircraft;  // the model whose folder is flown, such as "737-700C"; empty for the module's own
    bool realTime = false; // ticks by the clock and real threads, instead of one thread as fast as it can
    int speedUp = 1;       // of the ticks in real time, which come 18 a second
    uint32_t seed = 1;
};

// The text with each path in the root as the user can find it: in the folder that the run's copy was made from.
std::string Shown(const Setup& setup, std::string text);

inline std::string AircraftFolder(const Setup& setup) {
    return AircraftFolder(setup.root, setup.aircraft.empty() ? ModelName(*setup.variant) : setup.aircraft);
}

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
    // Whether a tick has passed since the module had the aircraft's title, at which it reads the aircraft's options.
    bool AircraftKnown() const { return m_aircraftKnown; }

    // As when the user reloads the aircraft while the module stays loaded.
    void DisconnectPanel();
    void ConnectPanel();

    // Each tick moves the aircraft, sends a SimConnect frame, updates the gauges, and then runs the timers, passes and
    // workers that fall due before the next.
    void Tick(int count = 1);

    // The gauge as the pilot sees it now. A screen is drawn by the render thread, so for one of those a few ticks pass.
    Image Shot(GaugeInstance& gauge);
    std::vector<Image> Shots(const std::vector<GaugeInstance*>& gauges); // all at the same moment

    // What the module did that a run did not ask for and would not see, or what the run was given in place of what it
    // asked for, since the last call: a line each.
    std::vector<std::string> TakeNotices() { return std::exchange(m_notices, {}); }
    void Tell(std::string notice) { m_notices.push_back(std::move(notice)); }

    // "9000 kg (left 3000, centre 5000, right 1000)", for each tank that the aircraft has.
    std::string FuelOnBoard() const;

    const Setup setup;
    Schedule schedule;
    Aircraft aircraft{*setup.variant, setup.root, AircraftFolder(setup)};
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
    void WatchFuelRequest();

    SteppedThreads m_threads{schedule};
    const Services m_services;
    const ModuleLinkage* m_module = nullptr;
    int64_t m_ticks = 0;
    bool m_titleSent = false;
    bool m_aircraftKnown = false;
    FuelRequestWatch m_fuelRequest{setup.root, ModelName(*setup.variant)};
    std::vector<std::string> m_notices;
};

} // namespace host
