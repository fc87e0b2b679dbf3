#include "panels/warnings.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/recorders.h"
#include "state/panels/warnings.h"

namespace {

using enum CommandId;

void AddGpws(CommandTable& table) {
    constexpr EnumArray<GpwsInhibit, CommandId> kClick{GpwsFlapInhibitClick, GpwsGearInhibitClick,
                                                       GpwsTerrainInhibitClick};
    for (GpwsInhibit alert : kValuesOf<GpwsInhibit>)
        AddGuardedSwitch(
            table, kClick[alert], [=] { GpwsInhibitSwitchClick(alert); }, g_GpwsInhibitSwitch[alert],
            InhibitPosition::Inhibit);
    table.Add(GpwsSystemTest, GpwsSystemTestClick);
    AddToggleOnOff(table, GlideslopeInhibitToggle, g_GlideSlopeInhibit.inhibited, GpwsGlideSlopeInhibitClick);
}

void AddTestsAndRecorders(CommandTable& table) {
    table.Add(OverspeedTestBoth, OverspeedTestBothPress);
    table.Add(StallTestBoth, StallTestBothPress);
    AddPositions<Side>(table, OverspeedTest1, [](Side channel) { OverspeedTestPress(channel, kMousePress); });
    AddPositions<Side>(table, StallTest1, StallTestPress);
    table.Add(FlightRecorderTestClick, FlightRecorderTestSwitchClick);
    table.Add(VoiceRecorderTest, VoiceRecorderTestPress);
    table.Add(VoiceRecorderErase, VoiceRecorderEraseClick);
}

} // namespace

void AddWarningCommands(CommandTable& table) {
    table.Add(CommandId::MasterCautionReset, ::MasterCautionReset);
    table.Add(CommandId::AnnunciatorRecall, ::AnnunciatorRecall);
    table.Add(FmcLightPush, ApAtIndicatorFmcLightClick);
    AddGpws(table);
    AddTestsAndRecorders(table);
}
