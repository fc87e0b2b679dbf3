/*
 * Builds the common command patterns out of single table entries, each holding its own copy of the
 * action it calls.
 */
#include "external/commands/rows.h"

void AddSteps(CommandTable& table, CommandId back, CommandId forward, const StepAction& step) {
    AddKnob(table, back, forward, [step](Step way, MouseFlags) { step(way); });
}

void AddKnob(CommandTable& table, CommandId back, CommandId forward,
             const std::function<void(Step, MouseFlags)>& turn) {
    table.Add(back, [turn](MouseFlags event) { turn(Step::Back, event); });
    table.Add(forward, [turn](MouseFlags event) { turn(Step::Forward, event); });
}

void AddOnOff(CommandTable& table, CommandId on, CommandId off, const std::function<bool(CommandRoad)>& isOn,
              const PressAction& click) {
    for (CommandId id : {on, off}) {
        table.Add(id, [=](const CommandCall& call) {
            // Clicks only on a difference. For "on" with the switch off, false != true clicks;
            // with the switch on, true != true does not.
            if (isOn(call.road) != (id == on)) click();
        });
    }
}

void AddToggleOnOff(CommandTable& table, CommandId toggle, const bool& on, const PressAction& click) {
    table.Add(toggle, click);
    // The bool is kept by reference, so it must live as long as the table.
    AddOnOff(
        table, toggle + 1, toggle + 2, [&on](CommandRoad) { return on; }, click);
}

void AddDigitKeys(CommandTable& table, CommandId one, CommandId zero, void (*press)(int digit)) {
    // Zero has its own id; 7 is found at one + 6.
    for (int digit = 0; digit <= 9; ++digit) table.Add(digit == 0 ? zero : one + (digit - 1), [=] { press(digit); });
}
