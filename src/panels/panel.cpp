/*
 * Builds panel gauges and picks the lighting bank they show from g_PanelLightState.
 */
#include "panels/panel.h"

#include "state/core/lighting.h"
#include "state/sim/link.h"

Lighting PanelLighting() {
    switch (g_PanelLightState) {
        case PanelLightState::Night: return Lighting::Backlit;
        case PanelLightState::NightWithDomeLight: return Lighting::Floodlit;
        case PanelLightState::Day: break;
    }
    return Lighting::Day;
}

Gauge Panel(std::string name, Size size, std::vector<Widget> widgets) {
    // PanelLighting is handed over as a function, not called here, so the gauge is not tied to the
    // bank of the moment it was built.
    return {.name = std::move(name),
            .size = size,
            .background = PaintPanelFace,
            .widgets = std::move(widgets),
            .lighting = PanelLighting};
}

std::string PilotsGaugeName(std::string stem, Side side) { return stem + (side == Side::Left ? "_CAPT" : "_FO"); }

// True only for a "VC" instance with the panel lights at Day while the time of day is not.
bool IsUnlitInVirtualCockpit(const GaugeHeader& instance) {
    return g_PanelLightState == PanelLightState::Day && g_TimeOfDay != TimeOfDay::Day && HasParameter(instance, "VC");
}
