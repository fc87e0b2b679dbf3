#pragma once

#include "state/panels/lights.h"
#include "state/systems/indicators.h"

// A lamp is lit by its condition or by the lights test, and by neither without its supply.
inline bool PanelLamp(bool supplyLost, bool condition) { return !supplyLost && (condition || LightsTestSelected()); }

// A valve light is bright while the valve travels or disagrees, and dim while it is in the annunciated position.
inline ValveLight ValveLamp(bool supplyLost, bool bright, bool dim) {
    if (supplyLost) return ValveLight::Off;
    if (bright || LightsTestSelected()) return ValveLight::Bright;
    return dim ? ValveLight::Dim : ValveLight::Off;
}
