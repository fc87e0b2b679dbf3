#include "external/command_table.h"

#include "common/enum_array.h"
#include "external/commands/commands.h"

namespace {

using enum CommandId;

constexpr CommandRange kNotOnKeyboard[] = {
    {AutobrakeRto, SetLandingAltitude},
    {LeftRunwayTurnoffToggle, DomeSwitchBright},
    {FoNdExpanded, FoNdCentredWithVsd},
    {SetRadarGain},
    {SetRadarMode},
    {SetRadarTilt, TatTest},
};

constexpr CommandRange kNotByMessage[] = {
    {StallTest1, StallTest2},
};

bool RoadCarries(CommandRoad road, CommandId id) {
    if (road == CommandRoad::Keyboard) return !InRanges(kNotOnKeyboard, id);
    return road != CommandRoad::Message || !InRanges(kNotByMessage, id);
}

CommandTable BuildTable() {
    CommandTable table;
    AddAirCommands(table);
    AddAntiIceCommands(table);
    AddAudioCommands(table);
    AddAutoflightCommands(table);
    AddCabinCommands(table);
    AddCduCommands(table);
    AddDisplayCommands(table);
    AddEfisCommands(table);
    AddElectricalCommands(table);
    AddEngineCommands(table);
    AddFireCommands(table);
    AddFlightControlCommands(table);
    AddFuelCommands(table);
    AddGearCommands(table);
    AddHudCommands(table);
    AddInstrumentCommands(table);
    AddIrsCommands(table);
    AddLightCommands(table);
    AddMcpValueCommands(table);
    AddRadarCommands(table);
    AddRadioCommands(table);
    AddWarningCommands(table);
    return table;
}

} // namespace

bool CommandTable::Has(CommandId id, CommandRoad road) const {
    return Index(id) >= 0 && Index(id) < kCommandCount && m_rows[Index(id)] && RoadCarries(road, id);
}

void CommandTable::Perform(CommandId id, const CommandCall& call) const {
    if (Has(id, call.road)) m_rows[Index(id)](call);
}

CommandTable& Commands() {
    static CommandTable table = BuildTable();
    return table;
}
