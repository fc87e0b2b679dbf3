/*
 * Decides whether the passenger masks drop, drains the oxygen once they have, and drives the gauge
 * and the light. Deployment latches here: a cabin that descends again does not stop the flow.
 */
#include "systems/oxygen.h"

#include "state/panels/cabin.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/oxygen.h"
#include "state/systems/pressurisation.h"
#include "systems/panel_lamp.h"

namespace {

constexpr double kMasksDropFt = 10000;
constexpr double kMasksDropAtHighAirportFt = 16000;
constexpr double kUsePsiPerTick = 0.04;
constexpr double kEmptyPsi = 1;

bool MasksCalledFor() {
    if (g_OxygenDeployInhibit) return false;
    // A failed manual deployment stops only the switch: the cabin altitude still drops the masks with the switch at ON.
    if (g_PassOxygenSwitch.position == PassOxygenPosition::On && !g_OxygenManualDeployInhibit) return true;
    return !OnGround() && g_CabinAltitude > (g_HighAltitudeLandingActive ? kMasksDropAtHighAirportFt : kMasksDropFt);
}

} // namespace

void UpdateOxygen() {
    g_PassOxygenSwitch.Tick();
    if (MasksCalledFor()) g_PassengerOxygenDeployed = true;
    // The check precedes the subtraction, so the last step can end just under the limit: at rate
    // 1, 1.02 psi becomes 0.98 and then stays.
    if (g_PassengerOxygenDeployed && g_OxygenPressure > kEmptyPsi)
        g_OxygenPressure -= kUsePsiPerTick * SimulationRate();
    // A frozen gauge keeps its last reading while the real pressure goes on falling.
    if (!g_OxygenIndicationFrozen) g_OxygenPressureIndication = g_OxygenPressure;
    g_PassOxyOnLight = PanelLamp(g_OxygenLampSupplyLost, g_PassengerOxygenDeployed);
}
