#include "systems/doors.h"

#include "state/sim/airframe.h"
#include "state/systems/doors.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/vc/exterior.h"
#include "systems/panel_lamp.h"

namespace {

// The simulator has three exits for all the doors.
bool IsOpen(Door door) {
    switch (door) {
        case Door::ForwardEntry: return g_SimExitOpen[0] > 0;
        case Door::ForwardCargo:
        case Door::AftCargo: return g_SimExitOpen[1] > 0;
        case Door::AftEntry:
        case Door::ForwardService: return g_SimExitOpen[2] > 0;
        case Door::Airstair: return g_AirstairPosition > 0;
        default: return false;
    }
}

} // namespace

void UpdateDoors() {
    for (Door door : kValuesOf<Door>) g_DoorLights[door] = PanelLamp(g_LampSupplyLost[Side::Right], IsOpen(door));
    // No flight deck door lock is modelled, so its annunciator lights for the lights test alone.
    constexpr bool kDoorLockAnnunciates = false;
    g_CabDoorLights =
        PanelLamp(g_LampSupplyLost[Side::Right], kDoorLockAnnunciates) ? CabDoorLights::Both : CabDoorLights::Dark;
}
