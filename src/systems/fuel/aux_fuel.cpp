/*
 * Shows the contents of the auxiliary tanks and, once a second, moves their fuel into the centre
 * tank. A transfer needs room in the centre tank and a simulator that is connected and running.
 * The levels are changed both in memory and in the simulator.
 */
#include "systems/aux_fuel.h"

#include <algorithm>

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/side.h"
#include "outputs/sim_data.h"
#include "state/panels/fuel.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/sim/link.h"
#include "state/systems/aux_fuel.h"
#include "state/systems/bleed_air.h"
#include "state/systems/digits.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/pressurisation.h"
#include "variants/variant_profile.h"

namespace {

constexpr EnumArray<AuxTank, Tank> kTankOf{Tank::ForwardAux, Tank::AftAux};
constexpr EnumArray<AuxTank, Side> kDuctOf{Side::Left, Side::Right};

constexpr double kStartBelowKg = 10886.328;
constexpr double kStopAboveKg = 12932.37;
constexpr double kKgPerSecondPerPath = 2;
constexpr double kMinCabinDifferentialPsi = 4.5;

// Keeps its value between the two limits: filling starts below about 10886 kg and goes on until
// the centre tank holds more than about 12932 kg.
bool g_CentreTankHasRoom = false;

// The tanks have no pumps: cabin pressure or bleed air pushes the fuel out.
double TransferKgPerSecond(AuxTank tank) {
    const bool permitted = !OnGround() || g_AuxFuelGroundTransfer.position == GroundTransferPosition::On;
    const bool bleedAir = g_AuxFuelBleedAirSwitch[tank] && g_DuctAirAvailable[kDuctOf[tank]];
    if (!permitted || !(bleedAir || g_CabinDifferentialPressure > kMinCabinDifferentialPsi)) return 0;
    // Bleed air counts as one more path: one switch on gives 2 * (1 + 1) = 4 kg per second with
    // it, and 2 on cabin pressure alone.
    return kKgPerSecondPerPath * (std::ranges::count(g_AuxFuelTransferSwitch[tank], true) + bleedAir);
}

void TransferForOneSecond(AuxTank aux) {
    const Tank tank = kTankOf[aux];
    const double kg = SimulationRate() * TransferKgPerSecond(aux);
    // Levels are fractions of each tank's own capacity, so the same kilograms change the two
    // levels by different amounts.
    const double auxLevel = g_TankLevel[tank] - kg / Variant().tankCapacityKg[tank];
    const double centreLevel = g_TankLevel[Tank::Centre] + kg / Variant().tankCapacityKg[Tank::Centre];
    // The step is dropped whole when either tank would reach empty or full, so fuel is neither
    // lost nor made.
    if (kg <= 0 || std::min(auxLevel, centreLevel) <= 0 || std::max(auxLevel, centreLevel) >= 1) return;
    // Stored at once, so the second auxiliary tank adds to this level within the same pass.
    g_TankLevel[Tank::Centre] = centreLevel;
    g_TankLevel[tank] = auxLevel;
    WriteTankLevel(Tank::Centre, centreLevel);
    WriteTankLevel(tank, auxLevel);
}

} // namespace

void UpdateAuxFuelDisplay() {
    g_AuxFuelGroundTransfer.TickLate();
    const double centreKg = TankKg(Tank::Centre);
    g_CentreTankHasRoom = g_CentreTankHasRoom ? centreKg <= kStopAboveKg : centreKg < kStartBelowKg;
    const bool transferDue =
        g_CentreTankHasRoom && g_SimConnectOpen && !SimPausedOrSlewing() && SimTickCount() % kTicksPerSecond == 1;
    for (AuxTank tank : kValuesOf<AuxTank>) {
        g_AuxFuelDigits[tank] =
            g_AuxFuelDisplayUnpowered ? BlankDigits<5>() : PaddedDigits<5>(RoundToInt(g_TankQuantity[kTankOf[tank]]));
        if (transferDue) TransferForOneSecond(tank);
    }
}
