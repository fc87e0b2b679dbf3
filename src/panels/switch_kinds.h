#pragma once

// The ways in which the cockpit's controls work, each with its sound. A panel action is one of these, followed by
// whatever that control sets going. The controls that move back by themselves are in state/panels/switches.h.

#include "common/enum_array.h"
#include "common/numeric.h"
#include "common/side.h"
#include "common/step.h"
#include "gauge/knob_step.h"
#include "outputs/sounds.h"
#include "platform/gauge_interface.h"
#include "state/panels/switches.h"
#include "state/sim/key_events.h"

inline void FlipSwitch(bool& on, Sound sound = Sound::Click) {
    PlaySound(sound);
    on = !on;
}

inline void FlipSwitch(Side& selected, Sound sound = Sound::Click) {
    PlaySound(sound);
    selected = Other(selected);
}

// Puts a switch or selector to a position. False, and silent, when it is there already.
template <typename Position>
bool MoveSwitch(Position& position, Position to, Sound sound = Sound::Click) {
    if (position == to) return false;
    PlaySound(sound);
    position = to;
    return true;
}

// One position on, as far as `last`. At a stop it is the same position.
template <typename Position>
Position NextPosition(Position position, Step step, Position last = kValuesOf<Position>.back()) {
    const int from = static_cast<int>(position);
    const bool atStop = step == Step::Back ? from <= 0 : position >= last;
    return atStop ? position : static_cast<Position>(from + Index(step));
}

// False, and silent, at a stop.
template <typename Position>
bool StepSwitch(Position& position, Step step, Sound sound = Sound::Click, Position last = kValuesOf<Position>.back()) {
    return MoveSwitch(position, NextPosition(position, step, last), sound);
}

// A rotary selector without stops.
template <typename Position>
void StepEndlessSelector(Position& position, Step step, int count = kCountOf<Position>) {
    PlaySound(Sound::Selector);
    StepRound(position, step, count);
}

template <auto Rest>
void ClickSpringSwitch(SpringSwitch<Rest>& lever, decltype(Rest) to) {
    PlaySound(Sound::Click);
    lever.Hold(to);
}

// For one that acts again and again while it is held: it is heard only when it moves.
template <auto Rest>
void HoldSpringSwitch(SpringSwitch<Rest>& lever, decltype(Rest) to, int ticks, Sound sound = Sound::Click) {
    if (lever.position != to) PlaySound(sound);
    lever.Hold(to, ticks);
}

// The first click on a guarded switch only opens its guard, and then this is true.
template <auto Guarded>
bool LiftGuard(GuardedSwitch<Guarded>& lever) {
    if (lever.guardOpen) return false;
    PlaySound(Sound::Guard);
    lever.OpenGuard();
    return true;
}

// A guarded switch of two positions, whichever of them the guard covers. True when the switch itself has moved.
template <auto Guarded>
bool ClickGuardedSwitch(GuardedSwitch<Guarded>& lever, Sound sound = Sound::Click) {
    constexpr int kSumOfPositions = 1 + 2;
    if (LiftGuard(lever)) return false;
    PlaySound(sound);
    lever.Move(static_cast<decltype(Guarded)>(kSumOfPositions - Index(lever.position)));
    return true;
}

// The same for one of three positions.
template <auto Guarded>
bool StepGuardedSwitch(GuardedSwitch<Guarded>& lever, Step step) {
    constexpr int kLastPosition = 3;
    const int next = Index(lever.position) + Index(step);
    if (LiftGuard(lever) || next < 1 || next > kLastPosition) return false;
    PlaySound(Sound::Click);
    lever.Move(static_cast<decltype(Guarded)>(next));
    return true;
}

inline void PressButton(PushButton& button) {
    PlaySound(Sound::Click);
    button.Press();
}

// The test lasts while the button is held, and a little longer.
inline void HoldTestButton(PushButton& button, int ticks = kTestKeyHoldTicks) {
    if (!button.pressed) PlaySound(Sound::Click);
    button.Press(ticks);
}

// A silent knob for a level such as a brightness.
template <typename Level>
void StepLevel(Level& level, Step step, Level size, Level lowest, Level highest) {
    level = Clamp<Level>(level + Index(step) * size, lowest, highest);
}

// For a control of something that is the simulator's own.
struct StepEvents {
    KeyEvent back;
    KeyEvent forward;

    constexpr KeyEvent operator[](Step step) const { return step == Step::Back ? back : forward; }
};
