#pragma once

#include "persistence/items/item.h"
#include "state/panels/switches.h"

inline constexpr bool kOff = false;
inline constexpr bool kOn = true;

// Saved by its position, which runs from 1 to `last`. A load closes the guard over the guarded position and opens it
// over any other; a preset moves the switch alone.
template <auto Guarded>
NumberItem GuardedItem(GuardedSwitch<Guarded>& lever, decltype(Guarded) last) {
    return NumberItem(lever.position).Within(1, last, Guarded).Starts(Guarded).AfterLoad([&lever] {
        lever.guardOpen = false;
        if (!lever.AtGuardedPosition()) lever.OpenGuard();
    });
}

// The same, without setting the guard's timer going.
template <auto Guarded>
NumberItem UntimedGuardedItem(GuardedSwitch<Guarded>& lever, decltype(Guarded) last) {
    return GuardedItem(lever, last).AfterLoad([&lever] { lever.guardOpen = !lever.AtGuardedPosition(); });
}

// A switch of two positions that is saved as it is seen: 0 under its closed guard.
template <auto Guarded>
NumberItem GuardStateItem(GuardedSwitch<Guarded>& lever) {
    constexpr int kClosed = 0;
    constexpr int kThrown = 2;
    const auto show = [&lever](double shown) {
        lever.position = Guarded;
        lever.guardOpen = false;
        if (shown != kClosed) lever.Move(static_cast<decltype(Guarded)>(ToInt(shown)));
    };
    return NumberItem([&lever] { return lever.Shown(); }, show).Within(kClosed, kThrown, kClosed).Starts(kClosed);
}
