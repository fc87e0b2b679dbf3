#pragma once

#include <functional>

#include "common/enum_array.h"
#include "common/step.h"
#include "external/command_table.h"
#include "panels/switch_kinds.h"

// The patterns in which a control's commands come. Where a pattern is given only its first command, the others have
// the numbers that follow.

using PressAction = std::function<void()>;
using StepAction = std::function<void(Step)>;

constexpr CommandId operator+(CommandId id, int later) { return static_cast<CommandId>(Index(id) + later); }

void AddSteps(CommandTable& table, CommandId back, CommandId forward, const StepAction& step);

// For a knob that tells a held key from a single press.
void AddKnob(CommandTable& table, CommandId back, CommandId forward, const std::function<void(Step, MouseFlags)>& turn);

// Each clicks the switch unless it is there already.
void AddOnOff(CommandTable& table, CommandId on, CommandId off, const std::function<bool(CommandRoad)>& isOn,
              const PressAction& click);

// Toggle, off, on. For a switch between two sides, right is on.
template <typename State>
void AddToggleOffOn(CommandTable& table, CommandId toggle, const State& state, const PressAction& click) {
    table.Add(toggle, click);
    AddOnOff(
        table, toggle + 2, toggle + 1, [&state](CommandRoad) { return static_cast<bool>(state); }, click);
}

// The keys 1 to 9 are a run.
void AddDigitKeys(CommandTable& table, CommandId one, CommandId zero, void (*press)(int digit));

// Toggle, on, off.
void AddToggleOnOff(CommandTable& table, CommandId toggle, const bool& on, const PressAction& click);

// A command for each position, from 0.
template <typename Position>
void AddPositions(CommandTable& table, CommandId first, auto set, int count = kCountOf<Position>) {
    for (int number = 0; number < count; ++number)
        table.Add(first + number, PressAction([=] { set(static_cast<Position>(number)); }));
}

// A step back, a step forward, and then each position, for which `set` is called.
template <typename Position>
void AddStepsAndPositions(CommandTable& table, CommandId back, const StepAction& step, auto set,
                          int count = kCountOf<Position>) {
    AddSteps(table, back, back + 1, step);
    AddPositions<Position>(table, back + 2, set, count);
}

// The same for a selector whose positions set nothing else going.
template <typename Position>
void AddSelector(CommandTable& table, CommandId back, const StepAction& step, Position& position,
                 Sound sound = Sound::Click, int count = kCountOf<Position>) {
    AddStepsAndPositions<Position>(
        table, back, step, [&position, sound](Position to) { MoveSwitch(position, to, sound); }, count);
}

// Whether a command lifts a closed guard on its way to a position, or is stopped by it.
enum class Guard { Lifted, Stops };

template <auto Guarded>
void SetGuardedSwitch(GuardedSwitch<Guarded>& lever, decltype(Guarded) to, Guard guard, Sound sound = Sound::Click) {
    if (lever.guardOpen ? lever.position == to : guard == Guard::Stops) return;
    PlaySound(sound);
    lever.Move(to);
}

template <auto Guarded>
void AddGuardedPosition(CommandTable& table, CommandId id, GuardedSwitch<Guarded>& lever, decltype(Guarded) to,
                        Guard guard = Guard::Lifted, Sound sound = Sound::Click) {
    table.Add(id, [=, &lever] { SetGuardedSwitch(lever, to, guard, sound); });
}

// A click, position 1, position 2. Only the command for `liftsGuard` gets past a closed guard.
template <auto Guarded>
void AddGuardedSwitch(CommandTable& table, CommandId click, const PressAction& action, GuardedSwitch<Guarded>& lever,
                      decltype(Guarded) liftsGuard, Sound sound = Sound::Click) {
    table.Add(click, action);
    for (int number : {1, 2}) {
        const auto to = static_cast<decltype(Guarded)>(number);
        AddGuardedPosition(table, click + number, lever, to, to == liftsGuard ? Guard::Lifted : Guard::Stops, sound);
    }
}
