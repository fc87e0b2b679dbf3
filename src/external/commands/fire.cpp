/*
 * Registers the commands for the fire handles, overheat detectors, fire tests, bell cutout and
 * cargo fire panel. Loops over zones, engines and holds look up each id in a small table and bind
 * the panel function to that zone, engine or hold. The road a command came by matters in two
 * places: for the lock on a fire handle and for the cargo discharge switch. The lambdas there take
 * the CommandCall and settle it when the command comes in.
 */
#include "panels/fire.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/warnings.h"
#include "state/panels/fire.h"

namespace {

using enum CommandId;

// Filled by position, so the ids must stand in the order of FireZone; a swapped pair would pull
// the wrong handle without a compile error.
constexpr EnumArray<FireZone, CommandId> kHandle{Engine1FireHandlePull, Engine2FireHandlePull, ApuFireHandlePull};
constexpr PerSide<CommandId> kOverheatDetector{OverheatDetector1Left, OverheatDetector2Left};
constexpr EnumArray<CargoHold, CommandId> kCargoDetector{FwdCargoDetectorLeft, AftCargoDetectorLeft};
constexpr EnumArray<CargoHold, CommandId> kCargoArm{FwdCargoArmToggle, AftCargoArmToggle};

// Only a window message can press the button beneath a handle.
HandleLock LockFor(const CommandCall& call) {
    return call.road == CommandRoad::Message && call.parameter == 1 ? HandleLock::Overridden : HandleLock::Holds;
}

// Pull, turn left, turn right.
void AddHandle(CommandTable& table, FireZone zone) {
    table.Add(kHandle[zone], [=](const CommandCall& call) { FireHandleClick(zone, LockFor(call)); });
    // The two turn commands are found by adding 1 and 2 to the pull command, so the three ids of a
    // handle must stay consecutive.
    AddSteps(table, kHandle[zone] + 1, kHandle[zone] + 2, [=](Step step) { FireHandleRotate(zone, step); });
}

// A key has to open the guard first, and goes by the DISCH light.
void SetCargoDischarge(bool pushed, CommandRoad road) {
    if (road != CommandRoad::Keyboard) return CargoFireDischargeSwitchSet(pushed);
    // Clicks only when the light differs from what is wanted: a press with the light on does
    // nothing, and neither does a release with it off. While a click has merely opened the guard
    // and the light is still off, the next press clicks again.
    if (g_CargoDischargeSwitch.dischargeLight != pushed) CargoFireDischargeSwitchClick();
}

void AddCargoFire(CommandTable& table) {
    for (CargoHold hold : kValuesOf<CargoHold>) {
        AddSelector(
            table, kCargoDetector[hold], [=](Step step) { CargoFireDetSelectStep(hold, step); },
            g_CargoDetSelect[hold]);
        AddToggleOnOff(table, kCargoArm[hold], g_CargoArm[hold].armed, [=] { CargoFireArmButton(hold); });
    }
    table.Add(CargoFireTest, CargoFireTestButton);
    // Goes to the switch by any road without looking at the light, unlike the press and release
    // commands.
    table.Add(CargoDischargeClick, CargoFireDischargeSwitchClick);
    table.Add(CargoDischargePress, [](const CommandCall& call) { SetCargoDischarge(true, call.road); });
    table.Add(CargoDischargeRelease, [](const CommandCall& call) { SetCargoDischarge(false, call.road); });
}

} // namespace

void AddFireCommands(CommandTable& table) {
    for (FireZone zone : kValuesOf<FireZone>) AddHandle(table, zone);
    for (Side engine : kSides)
        AddSelector(
            table, kOverheatDetector[engine], [=](Step step) { FireOvhtDetSelectorStep(engine, step); },
            g_OvhtDetSelector[engine]);
    AddSteps(table, FireTestFaultInop, FireTestOverheatFire, FireTestSwitchHold);
    AddSteps(table, ExtinguisherTestLeft, ExtinguisherTestRight, FireExtinguisherTestSwitchHold);
    // Two ids with one effect: the cutout and a push on the warning light both call
    // FireWarningBellCutout.
    for (CommandId id : {FireBellCutout, FireWarningLightPush}) table.Add(id, FireWarningBellCutout);
    AddCargoFire(table);
}
