/*
 * Puts the oxygen supply and the fire bottles back to full by writing the shared system state
 * directly. The functions touch separate state and may run in any order.
 */
#include "systems/ground_service.h"

#include "state/systems/fire_protection.h"
#include "state/systems/ground_support.h"
#include "state/systems/oxygen.h"

void RefillOxygen() {
    g_OxygenPressure = kOxygenFullPsi;
    g_PassengerOxygenDeployed = false;
    g_OxygenNeedsRefill = false;
}

// The squib flags are kept per bottle, so the other side's stay as they were.
void RefillEngineBottle(Side bottle) {
    g_EngineFireBottle[bottle] = {};
    for (PerSide<bool>& squibs : g_FireSquibIntact) squibs[bottle] = true;
}

void RefillApuBottle() {
    g_ApuFireBottle = {};
    g_ApuSquibIntact = true;
}

void RefillCargoBottles() {
    g_CargoFireBottle.Fill({});
    for (PerSide<bool>& squibs : g_CargoSquibIntact) squibs.Fill(true);
    g_CargoDischarging = false;
    g_CargoDischargeSwitch = {};
}
