/*
 * Registers the commands for the metering panel, the bus and generator switches, and the ground
 * power and ground air supplies. The variant is asked while the table is being built, so its
 * answer settles which rows exist. Switches and supply flags are bound by reference and read when
 * a command arrives. For some guarded positions the road of the command decides whether a closed
 * guard stops it. A change of ground supply is also published to the outside.
 */
#include "panels/electrical.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "outputs/companion.h"
#include "state/panels/electrical.h"
#include "state/systems/ground_support.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

// The ids of one side's generator controls. They are named in full, so the two sides need not be
// numbered alike.
struct SideRows {
    CommandId drive, genOff, genOn, apuGenOff, apuGenOn;
};

constexpr PerSide<SideRows> kSideRows{{
    {Drive1Click, Gen1Off, Gen1On, ApuGen1Off, ApuGen1On},
    {Drive2Click, Gen2Off, Gen2On, ApuGen2Off, ApuGen2On},
}};

void AddGenerators(CommandTable& table, Side side) {
    const SideRows& rows = kSideRows[side];
    AddGuardedSwitch(
        table, rows.drive, [=] { ElectricalDriveDisconnectSwitchClick(side); }, g_ElecDriveDisconnectSwitch[side],
        DrivePosition::Disconnect);
    table.Add(rows.genOff, [=] { ElectricalEngineGeneratorSwitchOff(side); });
    table.Add(rows.genOn, [=] { ElectricalEngineGeneratorSwitchOn(side); });
    table.Add(rows.apuGenOff, [=] { ElectricalApuGeneratorSwitchOff(side); });
    table.Add(rows.apuGenOn, [=] { ElectricalApuGeneratorSwitchOn(side); });
}

// Adds a position that a closed guard blocks for a key press, while commands by other roads act as
// if the guard were lifted. The template parameter is taken from the lever's type, and decltype
// then makes `to` a position of the same switch. The lambda keeps a reference to the lever, which
// therefore has to outlive the table.
template <auto Guarded>
void AddPositionGuardedFromKeys(CommandTable& table, CommandId id, GuardedSwitch<Guarded>& lever,
                                decltype(Guarded) to) {
    table.Add(id, [&lever, to](const CommandCall& call) {
        SetGuardedSwitch(lever, to, call.road == CommandRoad::Keyboard ? Guard::Stops : Guard::Lifted);
    });
}

void AddBusSwitches(CommandTable& table) {
    AddSteps(table, StandbyPowerLeft, StandbyPowerRight, ElectricalStandbyPowerSwitchStep);
    AddPositionGuardedFromKeys(table, StandbyPowerBattery, g_ElecStandbyPowerSwitch, StandbyPowerPosition::Battery);
    AddGuardedPosition(table, StandbyPowerOff, g_ElecStandbyPowerSwitch, StandbyPowerPosition::Off);
    AddGuardedPosition(table, StandbyPowerAuto, g_ElecStandbyPowerSwitch, StandbyPowerPosition::Auto);
    table.Add(BusTransferClick, ElectricalBusTransferSwitchClick);
    AddPositionGuardedFromKeys(table, BusTransferOff, g_ElecBusTransferSwitch, BusTransferPosition::Off);
    AddGuardedPosition(table, BusTransferAuto, g_ElecBusTransferSwitch, BusTransferPosition::Auto);
    table.Add(GroundPowerSwitchOff, ElectricalGroundPowerSwitchOff);
    table.Add(GroundPowerSwitchOn, ElectricalGroundPowerSwitchOn);
}

void AddMeteringPanel(CommandTable& table) {
    // A count is the last index plus one: if the last source had index 7, the selector would have
    // 8 positions. The AC selector below goes without this argument.
    AddSelector(table, DcMetersLeft, ElectricalDcMetersSelectorStep, g_ElecDcMetersSelector, Sound::Selector,
                Index(LastDcMeterSource()) + 1);
    AddSelector(table, AcMetersLeft, ElectricalAcMetersSelectorStep, g_ElecAcMetersSelector, Sound::Selector);
    table.Add(ElectricalMaint, ElectricalMaintButtonPress);
    AddGuardedSwitch(table, BatteryClick, ElectricalBatterySwitchClick, g_ElecBatterySwitch, BatteryPosition::Off);
    AddToggleOffOn(table, CabUtilToggle, g_ElecCabUtilSwitch, ElectricalCabUtilSwitchToggle);
    // A variant has either the IFE switch or the galley switch. The galley commands work
    // g_ElecCabUtilSwitch, the same state as the CAB/UTIL commands above, so on such a variant
    // both sets move one switch.
    if (Variant().HasIfeSwitch()) {
        AddToggleOffOn(table, IfePassSeatToggle, g_ElecIfePassSeatSwitch, ElectricalIfePassSeatSwitchToggle);
    } else {
        AddToggleOffOn(table, GalleyToggle, g_ElecCabUtilSwitch, ElectricalCabUtilSwitchToggle);
    }
}

// Serves both supplies. One toggle stands behind connect and disconnect, and the flag tells
// AddOnOff the present state. The flag is captured by reference, so it must live as long as the
// table.
void AddGroundSupply(CommandTable& table, CommandId connect, CommandId disconnect, bool& connected) {
    AddOnOff(
        table, connect, disconnect, [&connected](CommandRoad) { return connected; },
        [&connected] {
            // Connecting needs the aircraft parked on the stand, but disconnecting is allowed
            // anywhere. Without the test of connected, a supply still attached after leaving the
            // stand could not be taken off by command.
            if (!connected && !ParkedOnStand()) return;
            connected = !connected;
            // Comes after the flag has changed, so that the new state is what goes out.
            PublishGroundSupport();
        });
}

} // namespace

void AddElectricalCommands(CommandTable& table) {
    AddMeteringPanel(table);
    AddBusSwitches(table);
    for (Side side : kSides) AddGenerators(table, side);
    AddGroundSupply(table, GroundPowerConnect, GroundPowerDisconnect, g_GroundPowerAvailable);
    AddGroundSupply(table, GroundAirConnect, GroundAirDisconnect, g_GroundAirAvailable);
}
