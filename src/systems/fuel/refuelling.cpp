#include "systems/fuel/refuelling.h"

#include <algorithm>

#include "outputs/sim_data.h"
#include "state/persistence/options.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/fuel.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kBowserKgPerTick = 0.8333; // shared by the tanks being filled

void Refuel(Tank tank, double kg) {
    const double capacityKg = Variant().tankCapacityKg[tank];
    const double heldKg = g_TankQuantity[tank] * (UsesPounds() ? kKgPerLb : 1);
    if (heldKg >= g_RefuelTarget[tank] || capacityKg <= 0) {
        g_RefuelActive[tank] = false;
        return;
    }
    // A full tank ends its refuelling, so that a target above its capacity neither runs for ever nor keeps a share of
    // the bowser from the other tanks.
    const double level = std::min(g_TankLevel[tank] + kg / capacityKg, 1.0);
    if (level > 0) WriteTankLevel(tank, level);
    if (level == 1) g_RefuelActive[tank] = false;
}

} // namespace

void UpdateRefuelling() {
    if (!OnGround()) g_RefuelActive.Fill(false);
    if (g_SimPaused) return;
    const auto tanksFilling = static_cast<double>(std::ranges::count(g_RefuelActive, true));
    for (Tank tank : kValuesOf<Tank>) {
        if (g_RefuelActive[tank]) Refuel(tank, SimulationRate() * kBowserKgPerTick / tanksFilling);
    }
}
