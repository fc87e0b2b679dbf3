#include "host/simulator.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "common/countdown.h"
#include "common/text.h"
#include "host/installation.h"
#include "host/module_timing.h"

namespace {

const Services* g_HostServices = nullptr;

// In the order of a script's fuel line, and then the auxiliary tanks.
constexpr std::pair<Tank, const char*> kTankNames[] = {{Tank::Left, "left"},
                                                       {Tank::Centre, "centre"},
                                                       {Tank::Right, "right"},
                                                       {Tank::ForwardAux, "forward auxiliary"},
                                                       {Tank::AftAux, "aft auxiliary"}};

} // namespace

// The module looks for this function in the running program.
extern "C" [[gnu::visibility("default")]] const Services* VyrnHostServices() { return g_HostServices; }

namespace host {

std::string Shown(const Setup& setup, std::string text) {
    if (setup.shownRoot.empty() || setup.root.empty()) return text;
    for (std::size_t at = 0; (at = text.find(setup.root, at)) != std::string::npos; at += setup.shownRoot.size()) {
        text.replace(at, setup.root.size(), setup.shownRoot);
    }
    return text;
}

Simulator::Simulator(Setup chosen)
    : setup(std::move(chosen)),
      m_services{.simConnect = &simConnect,
                 .fsuipc = &fsuipc,
                 .sound = &sound,
                 .desktop = &desktop,
                 .process = &process,
                 .threads = setup.realTime ? nullptr : &m_threads,
                 .random = &random} {
    g_HostServices = &m_services;
    g_ModuleTiming = {};
}

Simulator::~Simulator() {
    Unload();
    g_HostServices = nullptr;
}

void Simulator::Load(const ModuleLinkage& linkage, ModuleImports& imports) {
    m_module = &linkage;
    m_titleSent = false;
    m_aircraftKnown = false;
    imports.panels = &PanelServer::Table();
    aircraft.Publish();
    g_ModuleTiming.Count([&] {
        linkage.init();
        SendFrame();
    });
    ConnectPanel();
    g_ModuleTiming.EndLoad();
    m_fuelRequest.Arm();
}

void Simulator::Unload() {
    if (!IsLoaded()) return;
    DisconnectPanel();
    m_threads.FinishWorkers();
    std::exchange(m_module, nullptr)->deinit();
}

void Simulator::ConnectPanel() {
    if (panel.IsConnected()) return;
    panel.Connect(*m_module, ReadPanelConfig(aircraft.panelFolder + "/panel.cfg", ModuleName(*setup.variant)));
}

void Simulator::DisconnectPanel() { panel.Disconnect(); }

void Simulator::Tick(int count) {
    using Clock = std::chrono::steady_clock;
    const std::chrono::microseconds period(1'000'000 / kTicksPerSecond / setup.speedUp);
    for (int i = 0; i < count; ++i) {
        const Clock::time_point began = Clock::now();
        aircraft.Step();
        // The frame's records are counted with the module, which takes them in through its own call in the simulator.
        g_ModuleTiming.Count([this] { SendFrame(); });
        panel.Update();
        m_aircraftKnown = m_titleSent;
        m_threads.FinishWorkers();
        schedule.AdvanceTo(++m_ticks * 1000 / kTicksPerSecond);
        m_threads.FinishWorkers();
        g_ModuleTiming.EndTick();
        WatchFuelRequest();
        if (setup.realTime) std::this_thread::sleep_until(began + period);
    }
}

Image Simulator::Shot(GaugeInstance& gauge) { return Shots({&gauge}).front(); }

std::vector<Image> Simulator::Shots(const std::vector<GaugeInstance*>& gauges) {
    // Enough for the module to learn a screen's size, to draw at that size, and to hand two pictures over.
    constexpr int kTicksToFillAScreen = 9;
    for (GaugeInstance* gauge : gauges) gauge->Update();
    const int ticks = std::ranges::any_of(gauges, &GaugeInstance::HasScreen) ? kTicksToFillAScreen : 0;
    for (int i = 0; i < ticks; ++i) {
        for (GaugeInstance* gauge : gauges) gauge->Draw();
        Tick();
    }
    std::vector<Image> pictures;
    for (GaugeInstance* gauge : gauges) pictures.push_back(gauge->Picture());
    return pictures;
}

std::string Simulator::FuelOnBoard() const {
    std::string tanks;
    double totalKg = 0;
    for (const auto& [tank, name] : kTankNames) {
        if (setup.variant->tankCapacityKg[tank] <= 0) continue;
        tanks += Format("%s%s %.0f", tanks.empty() ? "" : ", ", name, aircraft.FuelKg(tank));
        totalKg += aircraft.FuelKg(tank);
    }
    return Format("%.0f kg (", totalKg) + tanks + ")";
}

// Fuel that a script or a test gave is gone, and nothing else would say so.
void Simulator::WatchFuelRequest() {
    if (!m_fuelRequest.TakenNow() || !aircraft.fuelGiven) return;
    m_notices.push_back(m_fuelRequest.path + ": the module took its fuel request (LoadFuel=1 in [" +
                        m_fuelRequest.section + "]) in place of the fuel given: " + FuelOnBoard());
}

// The title makes the module read its option file. Sent any earlier, the companion's options would overwrite the
// file's.
void Simulator::SendFrame() {
    if (!companion.present || companion.Main().attachment == Attachment::OptionsTaken) m_titleSent = true;
    simConnect.SendFrame(m_titleSent ? aircraft.title : "");
}

} // namespace host
