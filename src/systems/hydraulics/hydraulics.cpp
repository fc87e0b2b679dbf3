/*
 * Simulates reservoir levels, pumps, system pressures and their lights, one step per call. Levels
 * decide which pumps can run, running pumps decide where the pressure moves, and the lights follow
 * the pumps rather than the pressure. Each system is fed by its own engine's pump and by the
 * electric pump of the other side, so an index by side and one by system must not be mixed up.
 */
#include "systems/hydraulics.h"

#include <algorithm>

#include "common/numeric.h"
#include "state/panels/fire.h"
#include "state/panels/hydraulics.h"
#include "state/sim/engines.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/hydraulics.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/failures.h"
#include "state/systems/hydraulics.h"
#include "state/vc/exterior.h"
#include "systems/panel_lamp.h"

namespace {

// Fractions of a reservoir.
constexpr double kFullReservoir = 0.99;
constexpr double kStandbyBalanceLine = 0.72; // a standby leak drains system B this far
// At or below this level the pumps lose their supply. The standby balance line lies above it, so a
// standby leak alone does not stop system B's pumps.
constexpr double kPumpStandpipe = 0.3;
constexpr double kFlowPerTick = 0.002;
// Wider than one tick's flow. Refilling towards 0.99 therefore stops once the level is less than
// 0.01 short, and small changes of the target move nothing.
constexpr double kLevelDeadBand = 0.01;
constexpr EnumArray<GearLeg, double> kRetractedLegTakes{1.0 / 11, 1.0 / 12, 1.0 / 11};

constexpr double kPumpingN2 = 15;

struct PressureLimits {
    double enginePumpPsi;
    double electricLowPsi;
    double electricHighPsi;
};

constexpr EnumArray<HydSystem, PressureLimits> kPressureLimits{{{3050, 2940, 3030}, {3100, 2920, 2990}}};
constexpr double kResidualPsi = 60;
constexpr double kEnginePumpPsiPerTick = 30;
constexpr double kElectricPumpPsiPerTick = 20;
constexpr double kLeakPsiPerTick = 10;

bool FireHandlePulled(Side engine) { return g_FireHandle[EngineFireZone(engine)].Pulled(); }

// A leaking reservoir is never refilled, and one already below the floor of its leak stays where
// it is.
void UpdateReservoir(double& level, bool leaking, double leaksDownTo) {
    if (leaking) {
        if (level > leaksDownTo) level = std::max(level - kFlowPerTick, leaksDownTo);
        return;
    }
    double target = kFullReservoir;
    for (GearLeg leg : kValuesOf<GearLeg>) {
        // A leg at 100 takes nothing and one at 0 takes its full share; positions above 100 count
        // as 100. With all three at 0 the target is about 0.99 - 0.265 = 0.725.
        target -= kRetractedLegTakes[leg] * std::max(100 - g_GearPosition[leg], 0.0) / 100;
    }
    if (std::abs(target - level) >= kLevelDeadBand) level = MoveTowards(level, target, kFlowPerTick);
}

void UpdateReservoirs() {
    const bool leakB = IsFailed(Failure::Hyd2Leak);
    const bool standbyLeak = IsFailed(Failure::BackupHydLeak);
    UpdateReservoir(g_HydReservoir[HydSystem::A], IsFailed(Failure::Hyd1Leak), 0);
    // System B's own leak outweighs the standby leak and empties it to 0 instead of stopping at
    // the balance line.
    UpdateReservoir(g_HydReservoir[HydSystem::B], leakB || standbyLeak, leakB ? 0 : kStandbyBalanceLine);
    UpdateReservoir(g_StandbyHydReservoir, standbyLeak, 0);
}

// An electric pump serves the other engine's system, so that one dead side leaves both with pressure.
void UpdatePumps(Side side) {
    // The fire handle cuts off only the engine's pump; the electric pump of the same side keeps
    // running.
    const bool shutOff = FireHandlePulled(side) && !g_EngineHydShutoffIgnored[side];
    g_EngHydPumpRunning[side] = g_HydEnginePump[side] && g_HydReservoir[HydSystemOf(side)] > kPumpStandpipe &&
                                N2Percent(side) > kPumpingN2 && !shutOff && !g_EngineHydPumpFailedEcho[side];
    g_ElecHydPumpRunning[side] = g_HydElecPump[side] && g_HydReservoir[HydSystemOf(Other(side))] > kPumpStandpipe &&
                                 g_AcBusPowered[side] && !g_ElecHydPumpFailedEcho[side] &&
                                 !IsFailed(kElecHydOverheatFailure[side]);
}

// Pressure moves in fixed steps and may pass a limit by less than one step. With a limit of 3050,
// an engine pump starting from 0 stops at 3060. If the electric pump then takes over with an upper
// limit of 3030, the pressure sinks by 10 a tick to 3030, and between the electric limits it holds
// still. With no pump it sinks towards the residual 60.
void UpdatePressure(Side engine) {
    const HydSystem system = HydSystemOf(engine);
    const PressureLimits& limits = kPressureLimits[system];
    double& psi = g_HydPressure[system];
    g_HydPressurised[system] = g_EngHydPumpRunning[engine] || g_ElecHydPumpRunning[Other(engine)];

    if (g_EngHydPumpRunning[engine]) {
        if (psi < limits.enginePumpPsi) psi += kEnginePumpPsiPerTick;
    } else if (g_HydPressurised[system] && psi < limits.electricLowPsi) {
        psi += kElectricPumpPsiPerTick;
    } else if (psi > (g_HydPressurised[system] ? limits.electricHighPsi : kResidualPsi)) {
        psi -= kLeakPsiPerTick;
    }
}

void UpdateLights(Side side) {
    const EnumArray<HydSystem, bool> supplyLost{g_FuelPanelLampsLost, g_GreenGearLampsUnpowered};
    // The electric pump's lamps take their supply from the system that the pump serves, which is
    // the other side's.
    const bool electricLampsLost = supplyLost[HydSystemOf(Other(side))];
    // A pulled fire handle puts out both low pressure conditions of its side, but not the overheat
    // one.
    const bool armed = !FireHandlePulled(side);
    g_EngHydLowPressureLight[side] = PanelLamp(supplyLost[HydSystemOf(side)], armed && !g_EngHydPumpRunning[side]);
    g_ElecHydLowPressureLight[side] = PanelLamp(electricLampsLost, armed && !g_ElecHydPumpRunning[side]);
    g_ElecHydOverheatLight[side] = PanelLamp(electricLampsLost, IsFailed(kElecHydOverheatFailure[side]));
}

} // namespace

// Each loop must finish for both sides before the next begins: a system's pressure depends on the
// other side's electric pump, which would otherwise be a tick old for one of them.
void UpdateHydraulics() {
    UpdateReservoirs();
    for (Side side : kSides) UpdatePumps(side);
    g_StandbyHydPressurised = g_StandbyHydReservoir > kPumpStandpipe && !g_StandbyPumpOff;
    for (Side side : kSides) UpdatePressure(side);
    for (Side side : kSides) UpdateLights(side);
}
