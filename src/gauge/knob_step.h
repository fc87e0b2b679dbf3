#pragma once

#include "common/enum_array.h"
#include "common/step.h"
#include "platform/gauge_interface.h"

// Counts round and round in silence, as the picture of an endless knob does.
template <typename Position>
void StepRound(Position& position, Step step, int count = kCountOf<Position>) {
    position = static_cast<Position>((static_cast<int>(position) + Index(step) + count) % count);
}

// Which way an event on one half of a knob turns it: the mouse wheel goes its own way on either half.
constexpr Step KnobStep(Step half, MouseFlags event) {
    if (event & kMouseWheelUp) return Step::Forward;
    return event & kMouseWheelDown ? Step::Back : half;
}
