#pragma once

#include "state/sim/fuel.h"
#include "variants/variant_profile.h"

// What the tanks' quantity system reports to the FMC.
inline double SensedFuelKg() {
    const double mainsKg = TankKg(Tank::Left) + TankKg(Tank::Right) + TankKg(Tank::Centre);
    return Variant().HasAuxTanks() ? mainsKg + TankKg(Tank::ForwardAux) + TankKg(Tank::AftAux) : mainsKg;
}
