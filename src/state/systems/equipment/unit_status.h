#pragma once

// The headers of this folder say which equipment is powered and working. UpdateEquipmentStatus() works all of it out
// from the buses and the failures as the last step of the tick, so everyone else reads the state of the tick before.

enum class UnitStatus { Unpowered = 0, Failed = 1, Operating = 3 };
