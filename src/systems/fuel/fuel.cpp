/*
 * Works out on each tick which pumps deliver, which tank feeds each engine and whether the engine
 * gets fuel at all, then brings the simulator into line by key events. Pumps and crossfeed are
 * settled first, because FeedTank reads them and the selectors follow FeedTank. Alerts,
 * temperature, valve timing and refuelling come next, and the lights after the timers they depend
 * on. MeterEngineFuel has the last word on whether an engine runs.
 */
#include "systems/fuel.h"

#include "common/numeric.h"
#include "state/core/tick.h"
#include "state/panels/engines.h"
#include "state/panels/fire.h"
#include "state/panels/fuel.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/fuel.h"
#include "systems/fuel/feed.h"
#include "systems/fuel/fuel_alerts.h"
#include "systems/fuel/refuelling.h"
#include "systems/panel_lamp.h"
#include "systems/sim_switches.h"

namespace {

constexpr double kPumpInletQuantity = 20; // kg or lb, as shown
constexpr double kColdStopC = -56;
constexpr int kValvePowerUpTicks = Seconds(3);
constexpr double kValveOpensN2 = 20;
constexpr int kSettledAfterTicks = 20;
constexpr int kFullMixture = 16384;

constexpr int kSelectorSyncTicks = Seconds(2);

Countdown g_SelectorSyncTimer;
Countdown g_ValvePowerUpTimer; // the valve lights do not show a transit meanwhile

// The inlet limit is compared with the quantity as displayed, so it is 20 kg or 20 lb.
bool PumpDelivers(bool switchedOn, bool unavailable, Tank tank) {
    return Any(g_AcBusPowered) && switchedOn && !unavailable && g_TankQuantity[tank] > kPumpInletQuantity;
}

void UpdatePumps(Side side) {
    g_CenterPumpOn[side] = PumpDelivers(g_FuelCenterPump[side], g_CenterPumpUnavailable[side], Tank::Centre);
    g_FwdPumpOn[side] = PumpDelivers(g_FuelFwdPump[side], g_FwdPumpUnavailable[side], kMainTankOf[side]);
    g_AftPumpOn[side] = PumpDelivers(g_FuelAftPump[side], g_AftPumpUnavailable[side], kMainTankOf[side]);
}

bool MainTankPumping(Side side) { return g_FwdPumpOn[side] || g_AftPumpOn[side]; }

int WantedSelector(Side engine) {
    const Tank tank = FeedTank(engine);
    if (tank == Tank::Centre) return kSelectCentreTank;
    return tank == Tank::Left ? kSelectLeftTank : kSelectRightTank;
}

int SimSelector(Side engine) { return ToInt(Sim(kEngineFuelSelectorToken[engine]).value); }

// A selector on the wrong tank is put right at once; one at another position, such as ALL, only from time to time.
void SyncFuelSelectors() {
    if (g_SelectorSyncTimer.Running()) {
        g_SelectorSyncTimer.Tick();
    } else {
        // Divided by the rate so that the interval stays two simulated seconds: at double rate it
        // is half as many ticks.
        g_SelectorSyncTimer.Start(ToInt(kSelectorSyncTicks / SimulationRate()));
    }
    for (Side engine : kSides) {
        const int selector = SimSelector(engine);
        if (selector != WantedSelector(engine) &&
            IsOneOf(selector, kSelectLeftTank, kSelectRightTank, kSelectCentreTank)) {
            // Ends the wait, so that the check below goes through in this same call.
            g_SelectorSyncTimer.Start(0);
        }
    }
    if (!g_SelectorSyncTimer.Expired()) return;
    for (Side engine : kSides) {
        if (SimSelector(engine) != WantedSelector(engine))
            SendKeyEvent(kFuelSelectorSetEvent[engine], WantedSelector(engine));
    }
}

// The more fuel there is, the slower it follows the air.
void UpdateFuelTemperature() {
    // With AC power, -40 outside gives a target of -40 * 0.7 + 5 = -23; without it the fuel drifts
    // towards -56.
    const double targetC = Any(g_AcBusPowered) ? OutsideAirTemperatureC() * 0.7 + 5 : kColdStopC;
    const double centreLevel = Sim(Token::CentreTankLevel).value * 0x1p-23;
    // At normal rate an empty centre tank allows 0.0004 degrees per tick and a full one 0.0001.
    const double degreesPerTick = (0.0004 - centreLevel * 0.0003) * SimulationRate();
    g_FuelTemperature = MoveTowards(g_FuelTemperature, targetC, degreesPerTick);
    // A failed sensor changes only what is shown; the temperature itself goes on being worked out.
    g_FuelTemperatureShown = g_FuelTempSensorFailed ? kColdStopC : g_FuelTemperature;
}

void TimeValves() {
    g_CrossfeedTransitTimer.Tick();
    for (Side engine : kSides) {
        Countdown& transit = g_EngineValveTransitTimer[engine];
        if (!AircraftPowered()) {
            // Refilled on each unpowered tick, so three seconds are still to run when power comes
            // back.
            transit.Start(kValvePowerUpTicks);
        } else if (Sim(kEngineFuelValveToken[engine]).Changed()) {
            transit.Start(kFuelValveTransitTicks);
        }
        transit.Tick();
    }
    if (AircraftPowered()) {
        g_ValvePowerUpTimer.Tick();
    } else {
        // Copied after the loop has ticked it, so both timers run down together after power-up and
        // UpdateValveLights does not take that countdown for a moving valve.
        g_ValvePowerUpTimer = g_EngineValveTransitTimer[Side::Left];
    }
}

void UpdateValveLights(Side engine) {
    const bool atIdle = g_StartLever[engine];
    const bool inTransit = g_EngineValveTransitTimer[engine].Running() && g_ValvePowerUpTimer.Idle();
    // With the lever at idle the engine valve counts as moving until N2 reaches 20 percent. The
    // spar valve below has no such condition.
    const bool awaitingPressure = atIdle && N2Percent(engine) < kValveOpensN2;
    g_EngineValveClosedLight[engine] =
        ValveLamp(g_EngineValveLightLost[engine],
                  inTransit || g_EngineFuelValveOpen[engine] != atIdle || awaitingPressure, !atIdle);
    g_SparValveClosedLight[engine] =
        ValveLamp(g_SparValveLightsLost, inTransit || g_SparValveOpen[engine] != atIdle, !atIdle);
}

// A tank's two pump lights are on different supplies.
void UpdatePumpLights(Side side) {
    // The forward pump light hangs on its own side's supply and the aft one on the other's, so one
    // lost supply leaves each main tank a working light.
    const PerSide<bool> supplyLost{g_FuelPanelLampsLost, g_AirPanelLampsLost};
    // The centre light needs its switch on, while the main tank lights also come on for a pump
    // that is switched off.
    g_CenterPumpLowPressureLight[side] = PanelLamp(supplyLost[side], g_FuelCenterPump[side] && !g_CenterPumpOn[side]);
    g_FwdPumpLowPressureLight[side] = PanelLamp(supplyLost[side], !g_FwdPumpOn[side]);
    g_AftPumpLowPressureLight[side] = PanelLamp(supplyLost[Other(side)], !g_AftPumpOn[side]);
    g_FilterBypassLight[side] = PanelLamp(supplyLost[Other(side)], false);
}

void UpdateLights() {
    for (Side side : kSides) {
        UpdateValveLights(side);
        UpdatePumpLights(side);
    }
    // A valve that disagrees with its selector counts as moving for as long as that lasts, as when
    // it is inoperative.
    const bool crossfeedMoving = !g_CrossfeedTransitTimer.Idle() || g_CrossfeedOpen != g_FuelCrossfeedSelector;
    g_CrossfeedValveOpenLight = ValveLamp(g_CrossfeedLightLost, crossfeedMoving, g_CrossfeedOpen);
}

bool IgnitionWorks(Side engine) {
    const PerSide<bool>& unavailable = g_IgniterUnavailable[engine];
    // Any selector position other than left or right uses both igniters, and one working igniter
    // is enough.
    const bool left = g_IgnitionSelector != IgnitionPosition::Right && !unavailable[Side::Left];
    const bool right = g_IgnitionSelector != IgnitionPosition::Left && !unavailable[Side::Right];
    return (left || right) && !g_IgnitionPowerLost[engine];
}

// The simulator has no igniters: an engine that must not light gets no fuel.
void MeterEngineFuel(Side engine) {
    // Ignition matters only for lighting up: an engine that already runs keeps its fuel without
    // it.
    const bool fuelled = !g_EngineFailing[engine] && g_EngineFuelValveOpen[engine] && g_SparValveOpen[engine] &&
                         !g_FireHandle[EngineFireZone(engine)].Pulled() &&
                         (EngineRunning(engine) || IgnitionWorks(engine));
    const int mixture = fuelled ? kFullMixture : 0;
    if (Sim(kEngineMixtureToken[engine]).value != mixture) SendKeyEvent(kMixtureSetEvent[engine], mixture);
    // The event is a toggle, so it may go out only on a mismatch; sent again it would undo the
    // valve's position.
    if (Sim(kEngineFuelValveToken[engine]).IsSet() != fuelled) SendKeyEvent(kFuelValveToggleEvent[engine]);
}

} // namespace

Tank FeedTank(Side side) {
    if (g_CenterPumpOn[side] || (g_CrossfeedOpen && g_CenterPumpOn[Other(side)])) return Tank::Centre;
    // The other main tank feeds this side only when this side has no main pump delivering and the
    // other has. With no pump at all, each side keeps its own tank.
    const bool crossfed = g_CrossfeedOpen && !MainTankPumping(side) && MainTankPumping(Other(side));
    return kMainTankOf[crossfed ? Other(side) : side];
}

void UpdateFuelSystem() {
    for (Side side : kSides) UpdatePumps(side);
    // An inoperative valve stays where it was, whatever the selector says.
    if (!g_CrossfeedValveInoperative) g_CrossfeedOpen = g_FuelCrossfeedSelector;
    SyncFuelSelectors();
    UpdateFuelAlerts();
    UpdateFuelTemperature();
    TimeValves();
    UpdateRefuelling();
    UpdateLights();
    // The first 20 ticks send no mixture or valve events.
    if (g_TickCount <= kSettledAfterTicks) return;
    for (Side engine : kSides) MeterEngineFuel(engine);
}
