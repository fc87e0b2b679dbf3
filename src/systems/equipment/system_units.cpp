// The equipment of the aircraft systems whose status takes more than a look at one supply.

#include <utility>

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/side.h"
#include "outputs/key_events.h"
#include "state/panels/air_systems.h"
#include "state/panels/electrical.h"
#include "state/panels/fire.h"
#include "state/panels/flight_controls.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/key_events.h"
#include "state/sim/tokens.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/hydraulics.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/ground_support.h"
#include "state/systems/hydraulics.h"
#include "systems/engine_indication.h"
#include "systems/equipment/supplies.h"
#include "systems/flight_controls.h"

namespace {

void UpdateElectricalUnits() {
    for (Side side : kSides) {
        // g_GenFailedEcho is written by UpdateWiredUnits, which must run earlier in the tick or a
        // new failure would show up here late.
        g_GenUnavailable[side] = !g_IdgConnected[side] || !EngineRunning(side) || g_GenFailedEcho[side];
    }
    g_ApuGensFailed = IsFailed(Failure::ApuGenerator1) && IsFailed(Failure::ApuGenerator2);
    g_ApuGenUnavailable = g_ApuState != ApuState::Running;
    g_AcStandbyNodeLost = !g_ElectricalNodes.acStandby;
    g_DcStandbyLost = !g_ElectricalNodes.dcStandby;
    g_StandbyAuxFeed = g_ElecStandbyPowerSwitch.position == StandbyPowerPosition::Battery;
}

// Runs once, on the tick a failure starts. The fuel valve event is a toggle, so it is sent only
// while the valve token is set; otherwise it would flip the valve the other way. On the ground the
// engine page is left as it is.
void BeginEngineFailure(Side engine) {
    Sim(kEngineFuelFlowToken[engine]).value = 0;
    if (Sim(kEngineFuelValveToken[engine]).IsSet()) SendKeyEvent(kFuelValveToggleEvent[engine]);
    if (!OnGround()) PopUpSecondaryEnginePage();
}

void UpdateEngineUnits(Side engine) {
    const bool failing = IsFailed(kEngineFailure[engine]) || Sim(kEngineFailedToken[engine]).IsSet();
    // The exchange stores the new state and returns the old one, so the right-hand side is reached
    // only on a change from running to failing. It has to stand first in the condition: placed
    // after a false test it would be skipped, the old true would remain, and a second failure
    // would go unnoticed.
    if (!std::exchange(g_EngineFailing[engine], failing) && failing) BeginEngineFailure(engine);

    constexpr PerSide<Supply> kReverserSupply{Supply::DcStandby, Supply::BatteryBus};
    g_EngineFireDetected[engine] = IsFailed(kEngineFireFailure[engine]) || Sim(kEngineFireToken[engine]).IsSet();
    // A running engine has an alternator for its own control.
    g_EngineControlPowered[engine] = Live(kTransferBus[engine]) || EngineRunning(engine);
    // Ignition power is lost only when both igniters of the engine are. They hang on different
    // supplies, a transfer bus and the AC standby bus.
    g_IgnitionPowerLost[engine] = All(g_IgniterUnavailable[engine]);
    g_ReverserUnavailable[engine] = !Live(kReverserSupply[engine]) || g_FireHandle[EngineFireZone(engine)].Pulled();
}

// A motor-driven shutoff valve. It counts as closed from the moment it leaves its open stop until it is back there.
class ShutoffValve {
public:
    void Drive(bool open, Supply supply) {
        // A dead supply freezes the valve where it is. Shut for 4 ticks and then unpowered, it
        // stays at 4 and off its open stop until power returns, then needs 4 ticks to open again.
        if (Live(supply)) m_ticksFromOpen = MoveTowards(m_ticksFromOpen, open ? 0 : kTravelTicks, 1);
    }
    bool OffOpenStop() const { return m_ticksFromOpen > 0; }

private:
    // Full travel takes ten ticks each way, though OffOpenStop already answers true after the
    // first tick of closing.
    static constexpr int kTravelTicks = 10;
    // Zero is the open stop, so a valve starts out fully open. The count stays between 0 and
    // kTravelTicks.
    int m_ticksFromOpen = 0;
};

EnumArray<HydSystem, ShutoffValve> g_SpoilerValves;
EnumArray<HydSystem, ShutoffValve> g_FlightControlValves;

void UpdateControlValves(Side side) {
    // The flight control valves of the two systems run from different DC buses, while both spoiler
    // valves run from DcBus2. Losing DcBus2 thus freezes three of the four valves.
    constexpr EnumArray<HydSystem, Supply> kFlightControlValveSupply{Supply::DcBus2, Supply::DcBus1};
    const HydSystem system = HydSystemOf(side);
    g_SpoilerValves[system].Drive(g_SpoilerSwitch[system].position == SpoilerPosition::On, Supply::DcBus2);
    g_FlightControlValves[system].Drive(g_FltControlSwitch[system].position == FltControlPosition::On,
                                        kFlightControlValveSupply[system]);
    g_SpoilerValveLamp[system] = g_SpoilerValves[system].OffOpenStop();
    g_FlightControlValveLamp[system] = g_FlightControlValves[system].OffOpenStop();
    g_SpoilerLost[system] = g_SpoilerValveLamp[system] || IsFailed(Failure::Spoilers);
    // The lamp value must be set above before it is used here. A closed valve faults the channel
    // just as an unavailable computer does, and that flag comes from UpdateFlightComputers.
    g_FccChannelFault[side] = g_FlightControlValveLamp[system] || g_FccUnavailable[side];
}

void UpdateFlapUnits() {
    const bool sensingLost = (!Live(Supply::DcBus1Sensed) && !Live(Supply::DcBus2Sensed)) || IsFailed(Failure::Flaps);
    // g_LePosUnpowered still holds the last tick's value here, so the handle position is noted
    // once, at the moment sensing is lost. Storing the new value first would make this test never
    // pass, and later handle movements are ignored as long as the loss lasts.
    if (sensingLost && !g_LePosUnpowered) g_FailFlapsPosition = ToInt(FlapHandleTravel());
    g_LePosUnpowered = sensingLost;

    const int travel = ToInt(FlapTravel());
    // Both limits count as inside the range: a travel equal to kFlaps1Travel or kFlaps25Travel
    // raises no flag.
    g_FlapsNotInTakeoffRange = travel < kFlaps1Travel || travel > kFlaps25Travel;

    // The alternate drive stops the leading edge just short of its end.
    g_FullExtThreshold95 = AlternateFlapsArmed();
    g_AltnLeDriveEnabled = Live(Supply::DcStandby) && g_AltnFlapsSwitch == AltnFlapsPosition::Down;
    // g_StallWarningLost comes from the wiring table, so this also relies on UpdateWiredUnits
    // having run.
    for (Side side : kSides) g_AutoSlatLost[side] = g_StallWarningLost[side] || !AirDataValid(side);
}

// A fan needs AC power for its motor and DC power for its relay.
void WatchCoolingFan(Countdown& offLightDelay, Supply motor, Supply relay) {
    if (Live(motor) && Live(relay) && !IsFailed(Failure::EquipCooling)) {
        // The delay is set back to its full 20 seconds on each tick the fan works, and runs down
        // only while it does not. A fan that stops for 5 seconds and comes back starts again from
        // 20.
        offLightDelay.Start(Seconds(20));
    } else {
        offLightDelay.Tick();
    }
}

void UpdateAirUnits() {
    using enum Supply;
    WatchCoolingFan(g_EquipCoolingSupplyTimer, g_CoolingSupplySwitch ? TransferBus1 : TransferBus2,
                    g_CoolingSupplySwitch ? DcBus1 : DcBus2);
    WatchCoolingFan(g_EquipCoolingExhaustTimer, g_CoolingExhaustSwitch ? TransferBus2 : AcBus1,
                    g_CoolingExhaustSwitch ? DcBus1 : DcBus2);

    constexpr int kBothControllersVariant = 2;
    // The left controller is a row of the wiring table and fails with any variant of the failure;
    // the right one goes only with variant 2. The variant is asked for only while the failure is
    // in force.
    g_PressControllerFailed[Side::Right] =
        !Live(DcBus2) ||
        (IsFailed(Failure::CabinPressure) && FailureVariant(Failure::CabinPressure) == kBothControllersVariant);
}

} // namespace

void UpdateSystemUnits() {
    UpdateElectricalUnits();
    for (Side side : kSides) {
        UpdateEngineUnits(side);
        UpdateControlValves(side);
        g_VhfFailed[side] = IsFailed(kVhfFailure[side]) || Sim(Token::ComFailed).IsSet();
    }
    g_ApuFireDetected = IsFailed(Failure::ApuFire) || Sim(Token::ApuFire).IsSet();
    // Demand alone does not run the pump, and one live transfer bus of the two is enough.
    g_StandbyPumpOff = !StandbySystemDemanded() || !Live(Supply::EitherTransferBus);
    UpdateFlapUnits();
    UpdateAirUnits();
}
