#include "core/panel_lighting.h"

#include <utility>

#include "platform/panel_services.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/lights.h"
#include "state/persistence/options.h"
#include "state/sim/link.h"
#include "state/sim/tokens.h"
#include "state/systems/electrical.h"

namespace {

enum class Shared { PanelLight, Eyebrow, EnableHud };

constexpr EnumArray<Shared, const char*> kSharedName{"Sharing_Variables_PanelLight", "Sharing_Variables_Eyebrow",
                                                     "Sharing_Variables_EnableHUD"};

EnumArray<Shared, int32_t> g_SharedValue{};
bool g_SharedVariablesRegistered = false;

} // namespace

PanelLightState WantedPanelLightState() {
    const bool daylight = g_SimConnectOpen && g_TimeOfDay == TimeOfDay::Day;
    if (daylight || !Sim(Token::PanelLightingPowered).IsSet() || !AircraftPowered()) return PanelLightState::Day;
    return g_DomeLightSwitch == DomeLightPosition::Off ? PanelLightState::Night : PanelLightState::NightWithDomeLight;
}

void RegisterSharedVariables() {
    if (std::exchange(g_SharedVariablesRegistered, true)) return;
    for (Shared variable : kValuesOf<Shared>) {
        Panels().registerSharedVariable(&g_SharedValue[variable], kSharedVariableInt32, kSharedName[variable]);
    }
}

void UnregisterSharedVariables() {
    if (!std::exchange(g_SharedVariablesRegistered, false)) return;
    for (const char* name : kSharedName) Panels().unregisterSharedVariable(name);
}

void PublishSharedVariables() {
    g_SharedValue[Shared::PanelLight] = Index(g_PanelLightState);
    g_SharedValue[Shared::Eyebrow] = g_EyebrowWindows;
    g_SharedValue[Shared::EnableHud] = g_Options.enableHud;
}
