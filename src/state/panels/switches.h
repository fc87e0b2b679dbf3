#pragma once

#include "common/countdown.h"
#include "common/enum_array.h"

// The cockpit controls that move by themselves. A panel action operates one; the routine of the system behind the
// panel calls its Tick() once a tick.

inline constexpr int kSpringReturnTicks = 9;
inline constexpr int kTestKeyHoldTicks = 13; // longer than the repeat interval, so a held key stays down
inline constexpr int kGuardCloseTicks = 36;

// A key that comes up by itself.
struct PushButton {
    bool pressed = false;
    Countdown releaseTimer;

    void Press(int ticks = kSpringReturnTicks) {
        pressed = true;
        releaseTimer.Start(ticks);
    }

    void Tick() {
        if (releaseTimer.Tick()) pressed = false;
    }
};

// A switch that springs back to its Rest position.
template <auto Rest>
struct SpringSwitch {
    using Position = decltype(Rest);

    Position position = Rest;
    Countdown returnTimer;

    bool AtRest() const { return position == Rest; }

    void Hold(Position held, int ticks = kSpringReturnTicks) {
        position = held;
        returnTimer.Start(ticks);
    }

    // True on the tick on which it springs back.
    bool Tick() {
        if (!returnTimer.Tick()) return false;
        position = Rest;
        return true;
    }
};

// A switch under a guard that can close only over the Guarded position. Positions count from 1.
template <auto Guarded>
struct GuardedSwitch {
    using Position = decltype(Guarded);

    Position position = Guarded; // in force whether the guard is open or closed
    bool guardOpen = false;
    Countdown guardTimer;

    bool AtGuardedPosition() const { return position == Guarded; }

    // The number that pictures, 3D variables and outside programs get: 0 under a closed guard.
    int Shown() const { return guardOpen ? Index(position) : 0; }

    // Some switches are numbered for outside programs and the 3D cockpit from the guarded position: 1 for it, 2 for the
    // other, 0 under a closed guard.
    int PositionGuardedFirst() const { return AtGuardedPosition() ? 1 : 2; }
    int ShownGuardedFirst() const { return guardOpen ? PositionGuardedFirst() : 0; }

    void OpenGuard() {
        guardOpen = true;
        guardTimer.Start(kGuardCloseTicks);
    }

    void Move(Position to) {
        position = to;
        OpenGuard();
    }

    void Tick() {
        if (AtGuardedPosition() && guardTimer.Tick()) guardOpen = false;
    }

    // For the guards that take a tick longer.
    void TickLate() {
        if (AtGuardedPosition() && guardTimer.TickPastZero()) guardOpen = false;
    }
};
