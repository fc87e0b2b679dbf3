#include "host/panel/panel.h"

#include <stdexcept>

namespace host {
namespace {

constexpr void (GaugeInstance::*kStartUpSteps[])() = {&GaugeInstance::Query, &GaugeInstance::Install,
                                                      &GaugeInstance::Initialize, &GaugeInstance::ConnectToWindow};

} // namespace

void Panel::Connect(const ModuleLinkage& module, const std::vector<WindowConfig>& windows) {
    m_module = &module;
    for (const WindowConfig& window : windows) {
        const std::optional<uint32_t> ident = window.virtualCockpit ? std::nullopt : std::optional(window.ident);
        if (ident && window.visible) m_server.SetWindowOpen(*ident, true);
        for (const GaugePlacement& placement : window.gauges) {
            if (const GaugeHeader* gauge = FindGauge(placement.name))
                m_instances.emplace_back(*gauge, placement, ident, m_bitmaps);
        }
    }
    for (const auto step : kStartUpSteps) {
        for (GaugeInstance& instance : m_instances) (instance.*step)();
    }
}

void Panel::Disconnect() {
    for (GaugeInstance& instance : m_instances) instance.Kill();
    for (GaugeInstance& instance : m_instances) instance.Disconnect();
    m_instances.clear();
    m_module = nullptr;
}

void Panel::Update() {
    for (GaugeInstance& instance : m_instances) {
        if (!IsShown(instance)) continue;
        instance.Update();
        if (!drawsEveryTick) continue;
        instance.Generate();
        instance.Draw();
    }
}

GaugeInstance& Panel::Add(const GaugePlacement& placement) {
    const GaugeHeader* gauge = FindGauge(placement.name);
    if (!gauge) throw std::runtime_error("the module has no gauge named " + placement.name);
    GaugeInstance& instance = m_instances.emplace_back(*gauge, placement, std::nullopt, m_bitmaps);
    for (const auto step : kStartUpSteps) (instance.*step)();
    return instance;
}

GaugeInstance& Panel::Instance(std::string_view name, std::string_view parameter) {
    for (GaugeInstance& instance : m_instances) {
        if (instance.placement.name == name && instance.placement.parameter == parameter) return instance;
    }
    return Add({.name = std::string(name), .parameter = std::string(parameter)});
}

const GaugeHeader* Panel::FindGauge(std::string_view name) const {
    for (int i = 0; m_module && m_module->gauges[i]; ++i) {
        if (m_module->gauges[i]->name == name) return m_module->gauges[i];
    }
    return nullptr;
}

bool Panel::IsShown(const GaugeInstance& instance) const {
    return !instance.window || m_server.IsWindowOpen(*instance.window);
}

} // namespace host
