/*
 * Makes an instance for each placed gauge that the module has, and takes them through start-up,
 * ticks and shutdown. Connect comes first, as gauges are looked up in the module it is given.
 * Update walks a list of the shown instances, which is rebuilt when the server's count of window
 * changes moves or when instances are added. Instances live in a list, so references to them hold
 * until Disconnect.
 */
#include "host/panel/panel.h"

#include <algorithm>
#include <stdexcept>

#include "host/module_timing.h"

namespace host {
namespace {

constexpr void (GaugeInstance::*kStartUpSteps[])() = {&GaugeInstance::Query, &GaugeInstance::Install,
                                                      &GaugeInstance::Initialize, &GaugeInstance::ConnectToWindow};

} // namespace

void Panel::Connect(const ModuleLinkage& module, const std::vector<WindowConfig>& windows) {
    m_module = &module;
    for (const WindowConfig& window : windows) {
        // Gauges of the virtual cockpit get no ident and so are always shown.
        const std::optional<uint32_t> ident = window.virtualCockpit ? std::nullopt : std::optional(window.ident);
        if (ident && window.visible) m_server.SetWindowOpen(*ident, true);
        for (const GaugePlacement& placement : window.gauges) {
            if (const GaugeHeader* gauge = FindGauge(placement.name))
                m_instances.emplace_back(*gauge, placement, ident, m_bitmaps);
        }
    }
    // New instances do not change the server's count, so the list is marked as out of date by
    // hand.
    m_shownAtChange.reset();
    // All instances finish one step before the first begins the next. Each step is timed as one
    // run.
    for (const auto step : kStartUpSteps) {
        g_ModuleTiming.Count([&] {
            for (GaugeInstance& instance : m_instances) (instance.*step)();
        });
    }
}

void Panel::Disconnect() {
    // Every gauge is killed before the first is disconnected.
    for (GaugeInstance& instance : m_instances) instance.Kill();
    for (GaugeInstance& instance : m_instances) instance.Disconnect();
    m_instances.clear();
    // These entries point into m_instances and must go with it.
    m_shown.clear();
    m_shownAtChange.reset();
    m_module = nullptr;
}

// A window that a gauge opens or closes counts from the next instance on, as when each is looked at in its turn.
void Panel::Update() {
    RefreshShown();
    g_ModuleTiming.Count([this] {
        for (size_t i = 0; i < m_shown.size(); ++i) {
            GaugeInstance& instance = *m_shown[i].instance;
            // Kept apart because a refresh rebuilds m_shown, after which index i may mean another
            // instance.
            const size_t place = m_shown[i].place;
            instance.Update();
            if (drawsEveryTick) {
                instance.Generate();
                instance.Draw();
            }
            if (!RefreshShown()) continue;
            // Goes on at the first shown place after this one. With places 0, 2 and 5 shown, if
            // the gauge at 2 closes 5 and opens 3, the list becomes 0, 2, 3 and 3 comes next. A
            // window opened at place 1 waits for the next tick.
            const auto next = std::ranges::upper_bound(m_shown, place, {}, &Shown::place);
            // When the next one is at index 0, this wraps round and the loop's increment brings it
            // back to 0.
            i = static_cast<size_t>(next - m_shown.begin()) - 1;
        }
    });
}

GaugeInstance& Panel::Add(const GaugePlacement& placement) {
    const GaugeHeader* gauge = FindGauge(placement.name);
    if (!gauge) throw std::runtime_error("the module has no gauge named " + placement.name);
    GaugeInstance& instance = m_instances.emplace_back(*gauge, placement, std::nullopt, m_bitmaps);
    m_shownAtChange.reset();
    // A late instance takes all its steps at once, while the others are already running.
    for (const auto step : kStartUpSteps) (instance.*step)();
    return instance;
}

GaugeInstance& Panel::Instance(std::string_view name, std::string_view parameter) {
    for (GaugeInstance& instance : m_instances) {
        if (instance.placement.name == name && instance.placement.parameter == parameter) return instance;
    }
    return Add({.name = std::string(name), .parameter = std::string(parameter)});
}

std::vector<const GaugeInstance*> Panel::InstancesOf(std::string_view name) const {
    std::vector<const GaugeInstance*> found;
    for (const GaugeInstance& instance : m_instances) {
        if (instance.placement.name == name) found.push_back(&instance);
    }
    return found;
}

const GaugeHeader* Panel::FindGauge(std::string_view name) const {
    // The module's table ends with a null pointer. Before Connect there is no module, so nothing
    // is found and Add throws.
    for (int i = 0; m_module && m_module->gauges[i]; ++i) {
        if (m_module->gauges[i]->name == name) return m_module->gauges[i];
    }
    return nullptr;
}

bool Panel::IsShown(const GaugeInstance& instance) const {
    return !instance.window || m_server.IsWindowOpen(*instance.window);
}

bool Panel::RefreshShown() {
    const uint64_t changes = m_server.WindowChanges();
    // An empty optional equals no count, so a reset forces a rebuild.
    if (m_shownAtChange == changes) return false;
    m_shownAtChange = changes;
    m_shown.clear();
    size_t place = 0;
    for (GaugeInstance& instance : m_instances) {
        if (IsShown(instance)) m_shown.push_back({&instance, place});
        // Hidden instances are numbered too, so a place means the same instance before and after a
        // refresh.
        ++place;
    }
    return true;
}

} // namespace host
