/*
 * Runs one electrical update: it settles which sources are connected, lets DistributePower work
 * out the buses from them, then sets the lights and meters and passes the result to the simulator.
 * g_GenSource and its like say what is connected, while g_GenPowersBus and its like say what
 * delivers power. The order matters, because the network, the panel and SyncSimulator read flags
 * that the source step has just written.
 */
#include "systems/electrical.h"

#include "outputs/companion.h"
#include "outputs/key_events.h"
#include "state/autoflight/channels.h"
#include "state/panels/electrical.h"
#include "state/sim/engines.h"
#include "state/sim/frame_data.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/failures.h"
#include "state/systems/ground_support.h"
#include "systems/electrical/indications.h"
#include "systems/electrical/network.h"
#include "systems/sim_switches.h"

namespace {

PerSide<bool> g_AutoGenConnectDone{}; // once a flight

bool Connected(PowerSource source) { return source == PowerSource::Connected; }
bool GeneratorFit(Side side) { return GeneratorDriven(side) && !g_GenFailedEcho[side]; }

void DisconnectDrive(Side side) {
    const bool selected = g_ElecDriveDisconnectSwitch[side].position == DrivePosition::Disconnect;
    // Once the drive is disconnected this returns early, so the change is published once and not
    // on each tick that the switch is held.
    if (!selected || !g_IdgConnected[side] || g_IdgDisconnectInhibit[side]) return;
    g_IdgConnected[side] = false;
    PublishGroundSupport();
}

// The break in its power drops the autopilot of that side.
void TripGenerator(Side side) {
    if (!Connected(g_GenSource[side]) || GeneratorFit(side)) return;
    g_GenSource[side] = PowerSource::Disconnected;
    if (!Connected(g_ApuGenSource[side])) DropChannel(side);
}

// For a take-off on the APU generator, which is then lost or shut down.
void ConnectGeneratorsInFlight() {
    const bool apuSupplies = g_ApuState == ApuState::Running && !IsFailed(Failure::ApuGenerator2) &&
                             (Connected(g_ApuGenSource[Side::Left]) || Connected(g_ApuGenSource[Side::Right]));
    // One connected generator is enough to stop this, so both sides are handled in the same pass.
    // The flag is then spent: a generator that trips later is not reconnected here until the flags
    // are cleared on the ground.
    if (OnGround() || apuSupplies || Connected(g_GenSource[Side::Left]) || Connected(g_GenSource[Side::Right])) return;
    for (Side side : kSides) {
        if (g_AutoGenConnectDone[side]) continue;
        g_AutoGenConnectDone[side] = true;
        g_GenSource[side] = PowerSource::Connected;
    }
}

void UpdateGroundPower() {
    const bool usable = g_GroundPowerAvailable && !g_GroundPowerInhibited && ParkedOnStand();
    // A single engine generator leaves ground power connected for the other bus. It goes when both
    // deliver, so g_GenPowersBus must be current before this runs.
    if (!usable || All(g_GenPowersBus)) g_GroundPowerSource = PowerSource::Disconnected;
    g_GroundPowerPowers = Connected(g_GroundPowerSource);
}

void UpdateApuGenerator(Side side) {
    const bool usable = g_ApuState == ApuState::Running && !IsFailed(kApuGeneratorFailure[side]) && !g_ApuGensFailed &&
                        !g_BusTransferFailedEcho;
    if (!usable) g_ApuGenSource[side] = PowerSource::Disconnected;
    g_ApuPowersBus[side] = Connected(g_ApuGenSource[side]);
}

void UpdateSources() {
    for (Side side : kSides) DisconnectDrive(side);
    // Drives go first, so a generator whose drive was just disconnected trips in the same tick.
    for (Side side : kSides) TripGenerator(side);
    ConnectGeneratorsInFlight();
    for (Side side : kSides) g_GenPowersBus[side] = Connected(g_GenSource[side]) && GeneratorFit(side);
    UpdateGroundPower();
    for (Side side : kSides) UpdateApuGenerator(side);
}

// Takes the sources as they stand, without tripping or connecting any. Ground power counts as
// absent until the next tick, when UpdateGroundPower looks at its connection again.
void AdoptLoadedSources() {
    for (Side side : kSides) {
        g_GenPowersBus[side] = Connected(g_GenSource[side]) && EngineRunning(side);
        g_ApuPowersBus[side] = Connected(g_ApuGenSource[side]);
    }
    g_GroundPowerPowers = false;
}

// Sources are never paralleled: the engine's generator keeps its bus.
void ShedSecondSource(Side side) {
    if (!g_GenPowersBus[side] || !g_ApuPowersBus[side]) return;
    g_ApuGenSource[side] = PowerSource::Disconnected;
    DropChannel(side);
    // With the other bus supplied as well, ground power has no bus left to feed.
    if (g_GenPowersBus[Other(side)] || g_ApuPowersBus[Other(side)]) g_GroundPowerSource = PowerSource::Disconnected;
}

void TickSwitches() {
    g_ElecMaintButton.Tick();
    g_ElectricalMaintTestTimer.Tick();
    g_ElecBatterySwitch.Tick();
    g_ElecStandbyPowerSwitch.Tick();
    g_ElecBusTransferSwitch.Tick();
    g_ElecGroundPowerSwitch.Tick();
    for (Side side : kSides) {
        g_ElecDriveDisconnectSwitch[side].Tick();
        g_ElecGenSwitch[side].Tick();
        g_ElecApuGenSwitch[side].Tick();
    }
}

void SyncSimulator() {
    const bool apuOnBus = Any(g_ApuPowersBus);
    for (Side side : kSides) SetSimSwitch(kGeneratorSwitchToken[side], kGeneratorSetEvent[side], g_GenPowersBus[side]);
    // g_BatteryBusPowered is also true with the battery switch off while a transfer bus is live,
    // so the simulator's battery stays on then.
    SetSimSwitch(Token::MasterBattery, KeyEvent::MasterBatterySet,
                 g_BatteryBusPowered || apuOnBus || g_GroundPowerPowers);
    SetSimSwitch(Token::ApuGeneratorSwitch, KeyEvent::ApuGeneratorSet,
                 g_ApuState == ApuState::Running && apuOnBus && !g_ApuGensFailed);
    if (g_GpuSwitch != g_GroundPowerPowers) SendKeyEvent(KeyEvent::GroundPowerSet, g_GroundPowerPowers);
}

} // namespace

void UpdateElectrical(SystemUpdate update) {
    SetSimSwitch(Token::AvionicsMaster, KeyEvent::AvionicsMasterSet, true);
    if (OnGround()) g_AutoGenConnectDone.Fill(false);

    if (update == SystemUpdate::Tick) {
        UpdateSources();
    } else {
        AdoptLoadedSources();
    }
    for (Side side : kSides) ShedSecondSource(side);

    // DistributePower overwrites the inverter node, so the value for the meters has to be saved
    // first.
    const bool inverterWasRunning = g_ElectricalNodes.inverter;
    DistributePower();
    UpdateElectricalLights();
    UpdateElectricalMeters(inverterWasRunning);
    TickSwitches();
    SyncSimulator();
}
