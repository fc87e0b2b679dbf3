/*
 * Registers the commands for the caution and recall buttons, the GPWS switches, the warning tests
 * and the recorders. Most entries hand straight over to a panel function, while the guarded GPWS
 * switches are moved through their lever state.
 */
#include "panels/warnings.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/recorders.h"
#include "state/panels/warnings.h"

namespace {

using enum CommandId;

// NORMAL is the guarded position: its command opens the guard on the way, while INHIBIT takes an open guard.
void AddGpws(CommandTable& table) {
    // These three tables are indexed by GpwsInhibit, so their entries must stay in the order of
    // that enum.
    constexpr EnumArray<GpwsInhibit, CommandId> kClick{GpwsFlapInhibitClick, GpwsGearInhibitClick,
                                                       GpwsTerrainInhibitClick};
    constexpr EnumArray<GpwsInhibit, CommandId> kNormal{GpwsFlapNormal, GpwsGearNormal, GpwsTerrainNormal};
    constexpr EnumArray<GpwsInhibit, CommandId> kInhibit{GpwsFlapInhibit, GpwsGearInhibit, GpwsTerrainInhibit};
    for (GpwsInhibit alert : kValuesOf<GpwsInhibit>) {
        table.Add(kClick[alert], [=] { GpwsInhibitSwitchClick(alert); });
        // With the guard closed this plays the sound and moves the lever even if it is at Normal.
        // With the guard open, a lever already there is left alone.
        AddGuardedPosition(table, kNormal[alert], g_GpwsInhibitSwitch[alert], InhibitPosition::Normal, Guard::Lifted);
        AddGuardedPosition(table, kInhibit[alert], g_GpwsInhibitSwitch[alert], InhibitPosition::Inhibit, Guard::Stops);
    }
    table.Add(GpwsSystemTest, GpwsSystemTestClick);
    AddToggleOnOff(table, GlideslopeInhibitToggle, g_GlideSlopeInhibit.inhibited, GpwsGlideSlopeInhibitClick);
}

void AddTestsAndRecorders(CommandTable& table) {
    table.Add(OverspeedTestBoth, OverspeedTestBothPress);
    table.Add(StallTestBoth, StallTestBothPress);
    // The left channel takes OverspeedTest1 and the right one the next id. The press function also
    // wants a mouse event, so a plain press is supplied.
    AddPositions<Side>(table, OverspeedTest1, [](Side channel) { OverspeedTestPress(channel, kMousePress); });
    AddPositions<Side>(table, StallTest1, StallTestPress);
    table.Add(FlightRecorderTestClick, FlightRecorderTestSwitchClick);
    table.Add(VoiceRecorderTest, VoiceRecorderTestPress);
    table.Add(VoiceRecorderErase, VoiceRecorderEraseClick);
}

} // namespace

void AddWarningCommands(CommandTable& table) {
    // Command and function have the same name here, and without the qualifiers the name would be
    // ambiguous.
    table.Add(CommandId::MasterCautionReset, ::MasterCautionReset);
    table.Add(CommandId::AnnunciatorRecall, ::AnnunciatorRecall);
    table.Add(FmcLightPush, ApAtIndicatorFmcLightClick);
    AddGpws(table);
    AddTestsAndRecorders(table);
}
