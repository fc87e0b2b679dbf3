/*
 * Drains a bottle down to zero; above a quarter it counts as full.
 */
#pragma once

#include "state/systems/fire_protection.h"

inline void GaugeBottle(FireBottle& bottle) { bottle.full = bottle.charge > kFullBottleCharge / 4; }

inline void DrainBottle(FireBottle& bottle) {
    if (bottle.charge > 0) --bottle.charge;
}
