/*
 * Declares the air systems update, driven by a SystemUpdate, and equipment cooling.
 */
#pragma once

#include "systems/system_update.h"

void UpdateAirSystems(SystemUpdate update);
void UpdateEquipmentCooling();
