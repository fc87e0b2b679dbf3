/*
 * Registers the fuel panel commands: crossfeed and pumps for all variants, then the auxiliary tank
 * switches for variants that have such tanks. Each toggle row is given the switch state it reads
 * and the panel function that changes it. The helpers bind side, tank and channel by value, so a
 * row keeps working on the switch it was made for.
 */
#include "panels/fuel.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/aux_fuel.h"
#include "state/panels/fuel.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

// The three ids share one type, so a wrong order compiles and works the wrong pump. The order is
// center, aft, forward.
void AddPumps(CommandTable& table, Side side, CommandId center, CommandId aft, CommandId forward) {
    AddToggleOffOn(table, center, g_FuelCenterPump[side], [=] { FuelCenterPumpSwitchToggle(side); });
    AddToggleOffOn(table, aft, g_FuelAftPump[side], [=] { FuelAftPumpSwitchToggle(side); });
    AddToggleOffOn(table, forward, g_FuelFwdPump[side], [=] { FuelFwdPumpSwitchToggle(side); });
}

// The place of an id in the array is its channel number: the A command comes first as channel 0,
// and B follows as channel 1.
void AddAuxTank(CommandTable& table, AuxTank tank, std::array<CommandId, 2> transfer, CommandId bleedAir) {
    for (int channel = 0; channel < std::ssize(transfer); ++channel)
        AddToggleOffOn(table, transfer[channel], g_AuxFuelTransferSwitch[tank][channel],
                       [=] { AuxFuelTransferToggle(tank, channel); });
    AddToggleOffOn(table, bleedAir, g_AuxFuelBleedAirSwitch[tank], [=] { AuxFuelBleedAirToggle(tank); });
}

} // namespace

void AddFuelCommands(CommandTable& table) {
    AddToggleOffOn(table, CrossfeedToggle, g_FuelCrossfeedSelector, FuelCrossfeedSelectorToggle);
    AddPumps(table, Side::Left, CenterLeftFuelPumpToggle, LeftAftFuelPumpToggle, LeftForwardFuelPumpToggle);
    AddPumps(table, Side::Right, CenterRightFuelPumpToggle, RightAftFuelPumpToggle, RightForwardFuelPumpToggle);
    // Ends the function for variants without auxiliary tanks, so rows meant for every variant must
    // be added above it.
    if (!Variant().HasAuxTanks()) return;

    AddAuxTank(table, AuxTank::Forward, {AuxTransferFwdAToggle, AuxTransferFwdBToggle}, AuxBleedAirFwdToggle);
    AddAuxTank(table, AuxTank::Aft, {AuxTransferAftAToggle, AuxTransferAftBToggle}, AuxBleedAirAftToggle);
    AddGuardedSwitch(table, AuxGroundTransferClick, AuxFuelGroundTransferSwitchClick, g_AuxFuelGroundTransfer,
                     GroundTransferPosition::On, Sound::Switch);
}
