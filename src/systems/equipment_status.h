#pragma once

// Works out everything under state/systems/equipment/ from the buses and the failures.
void UpdateEquipmentStatus();
