/*
 * Works the auxiliary fuel tanks' transfer, bleed air and ground transfer switches, naming the
 * sound for each of them.
 */
#include "panels/aux_fuel.h"

#include "panels/switch_kinds.h"

void AuxFuelTransferToggle(AuxTank tank, int channel) {
    FlipSwitch(g_AuxFuelTransferSwitch[tank][channel], Sound::Switch);
}

void AuxFuelBleedAirToggle(AuxTank tank) { FlipSwitch(g_AuxFuelBleedAirSwitch[tank], Sound::Switch); }

void AuxFuelGroundTransferSwitchClick() { ClickGuardedSwitch(g_AuxFuelGroundTransfer, Sound::Switch); }
