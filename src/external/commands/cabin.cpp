#include "panels/cabin.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "outputs/key_events.h"
#include "state/panels/cabin.h"
#include "state/sim/airframe.h"
#include "state/systems/electrical.h"
#include "state/vc/exterior.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

// A business jet's cabin chimes only for a window message.
void SetSign(SignPosition& selector, SignPosition position, CommandRoad road) {
    if (!MoveSwitch(selector, position, Sound::Selector)) return;
    const bool chimes = road == CommandRoad::Message || !Variant().businessJet;
    if (chimes && AircraftPowered() && !SoundPlaying(Sound::PassengerSigns)) PlaySound(Sound::PassengerSigns);
}

void AddSign(CommandTable& table, CommandId up, CommandId off, const StepAction& step, SignPosition& selector) {
    AddSteps(table, up, up + 1, step);
    for (SignPosition position : kValuesOf<SignPosition>)
        table.Add(off + Index(position),
                  [=, &selector](const CommandCall& call) { SetSign(selector, position, call.road); });
}

void AddEmergencyLights(CommandTable& table) {
    using enum EmerExitLightsPosition;
    AddSteps(table, EmergencyLightsUp, EmergencyLightsDown, EmerExitLightsSwitchStep);
    AddGuardedPosition(table, EmergencyLightsOff, g_EmerExitLightsSwitch, Off);
    table.Add(EmergencyLightsArmed, [] {
        if (!g_EmerExitLightsSwitch.AtGuardedPosition()) SetGuardedSwitch(g_EmerExitLightsSwitch, Armed, Guard::Lifted);
    });
    AddGuardedPosition(table, EmergencyLightsOn, g_EmerExitLightsSwitch, On);
}

// Open, close, toggle. The simulator counts its exits from 1.
void AddExit(CommandTable& table, CommandId open, int number) {
    const auto toggle = [number] { SendKeyEvent(KeyEvent::ExitToggle, number); };
    AddOnOff(
        table, open, open + 1, [number](CommandRoad) { return g_SimExitOpen[number - 1] > 0; }, toggle);
    table.Add(open + 2, toggle);
}

} // namespace

void AddCabinCommands(CommandTable& table) {
    AddSign(table, NoSmokingUp, NoSmokingOff, NoSmokingSelectorStep, g_NoSmokingSelector);
    AddSign(table, FastenBeltsUp, FastenBeltsOff, FastenBeltsSelectorStep, g_FastenBeltsSelector);
    AddEmergencyLights(table);
    AddGuardedSwitch(table, PassengerOxygenClick, PassOxygenSwitchClick, g_PassOxygenSwitch, PassOxygenPosition::On);
    table.Add(AttendantCall, AttendCallButtonPress);
    table.Add(GroundCall, GroundCallButtonPress);

    AddExit(table, Exit1Open, 1);
    AddExit(table, Exit2Open, 2);
    AddExit(table, Exit3Open, 3);
    table.Add(AirstairToggle, [] { g_AirstairExtended = !g_AirstairExtended; });
    table.Add(AirstairExtend, [] { g_AirstairExtended = true; });
    table.Add(AirstairRetract, [] { g_AirstairExtended = false; });
}
