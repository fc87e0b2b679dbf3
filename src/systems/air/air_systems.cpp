/*
 * Works out which air sources and packs run and hands the result to the temperatures, the duct
 * pressures and the panel. UpdateAirSystems first settles each engine's bleed command and high
 * stage valve, then SupplyPacks goes from the sources through the isolation valve and the ducts to
 * the packs. An update that is not a tick takes AssumeAirEverywhere instead, which reports both
 * ducts supplied. The later steps read the flags set here, so the order matters, and leaks are
 * counted after the supply has been judged.
 */
#include "systems/air_systems.h"

#include <algorithm>

#include "state/sim/engines.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/apu.h"
#include "state/systems/bleed_air.h"
#include "state/systems/equipment/air.h"
#include "state/systems/failures.h"
#include "state/systems/ground_support.h"
#include "state/vc/exterior.h"
#include "systems/air/air_panel.h"
#include "systems/air/cabin_temperature.h"
#include "systems/air/ducts.h"

namespace {

constexpr double kApuBleedCeilingFt = 17000;
constexpr int kLeakEmptiesDuctTicks = Minutes(4);
// Keeps the count from growing without end; it must stay above kLeakEmptiesDuctTicks, or a leak
// would never empty its duct.
constexpr int kLeakTicksLimit = 10000;

// Minus one while the duct has no leak; a leak counts up from 0.
PerSide<int> g_DuctLeakTicks{-1, -1};

void UpdateSources() {
    for (Side side : kSides) {
        g_EngineBleedAir[side] = EngineRunning(side) && g_EngineBleedCommand[side] && g_BleedTripClear[side] &&
                                 !g_BleedValveUnpowered[side] && !g_BleedOverheatEcho[side];
    }
    g_ApuBleedAir = g_ApuState == ApuState::Running && BaroAltitudeFt() < kApuBleedCeilingFt && g_AirApuBleedSwitch &&
                    g_ApuBleedValvePosition && !IsFailed(Failure::ApuBleedValve);
    g_GroundAirConnected = g_GroundAirAvailable && ParkedOnStand();
}

// In AUTO it opens as soon as a pack or an engine bleed is switched off.
void MoveIsolationValve() {
    // Without power the valve stays as it was, whatever the switch says.
    if (g_IsolationValveUnpowered) return;
    const bool allOn = All(g_AirEngineBleedSwitch) && std::ranges::count(g_AirPackSwitch, PackPosition::Off) == 0;
    g_IsolationValveOpen = g_AirIsolationValveSwitch == IsolationValvePosition::Open ||
                           (g_AirIsolationValveSwitch == IsolationValvePosition::Auto && !allOn);
}

bool HasOwnSource(Side duct) {
    return g_EngineBleedAir[duct] || (duct == Side::Left ? g_ApuBleedAir : g_GroundAirConnected);
}

bool DuctSupplied(Side duct) {
    // A leaking duct still delivers until the count passes the limit; after that neither its own
    // source nor the other duct helps it.
    if (IsFailed(kDuctLeakFailure[duct]) && g_DuctLeakTicks[duct] > kLeakEmptiesDuctTicks) return false;
    return HasOwnSource(duct) || (g_IsolationValveOpen && HasOwnSource(Other(duct)));
}

void TripOnOverheat(Side side) {
    if (g_AirTripInhibit[side]) return;
    if (IsFailed(kPackOverheatFailure[side])) g_PackTripClear[side] = false;
    if (g_BleedOverheatEcho[side]) g_BleedTripClear[side] = false;
}

// A single pack goes to high flow once the aircraft is flying with its flaps up.
PackFlow FlowOf(Side pack, bool mayBoost) {
    if (g_AirPackSwitch[pack] == PackPosition::Off) return PackFlow::Off;
    return g_AirPackSwitch[pack] == PackPosition::High || mayBoost ? PackFlow::High : PackFlow::Normal;
}

PerSide<bool> SupplyPacks() {
    UpdateSources();
    MoveIsolationValve();
    PerSide<bool> supplied{};
    for (Side side : kSides) {
        supplied[side] = DuctSupplied(side);
        // Stands before the pack is judged, so a pack trip stops the pack on this tick. A bleed
        // trip reaches UpdateSources on the next one and holds the bleed off after the overheat
        // itself has gone.
        TripOnOverheat(side);
        g_PackOperating[side] = supplied[side] && g_PackTripClear[side] && !g_PackInhibit[side] &&
                                g_AirPackSwitch[side] != PackPosition::Off;
    }
    const bool boost = !All(g_PackOperating) && !g_SensedOnGround && g_TeFlapPosition == 0;
    for (Side side : kSides) g_PackFlow[side] = FlowOf(side, boost);
    return supplied;
}

// Until the next tick has looked at the sources, so that nothing that needs air drops out after a load.
PerSide<bool> AssumeAirEverywhere() {
    g_EngineBleedAir.Fill(true);
    g_ApuBleedAir = true;
    g_GroundAirConnected = false;
    g_PackOperating.Fill(true);
    for (Side side : kSides) g_PackFlow[side] = FlowOf(side, false);
    return {true, true};
}

void CountLeak(Side duct) {
    int& ticks = g_DuctLeakTicks[duct];
    ticks = IsFailed(kDuctLeakFailure[duct]) ? std::min(ticks + 1, kLeakTicksLimit) : -1;
}

} // namespace

void UpdateAirSystems(SystemUpdate update) {
    for (Side side : kSides) {
        if (!g_BleedValveUnpowered[side]) g_EngineBleedCommand[side] = g_AirEngineBleedSwitch[side];
        UpdateHighStageValve(side);
    }

    const bool tick = update == SystemUpdate::Tick;
    const PerSide<bool> supplied = tick ? SupplyPacks() : AssumeAirEverywhere();
    UpdateCabinTemperatures();
    // On a load the assumed APU bleed is not counted as a source of pressure.
    UpdateDuctPressures(supplied, tick && g_ApuBleedAir);
    for (Side side : kSides) CountLeak(side);
    UpdateAirPanel();
}
