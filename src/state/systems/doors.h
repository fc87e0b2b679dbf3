#pragma once

#include "common/enum_array.h"

// Which of these a variant's annunciator shows is up to its profile.
enum class Door {
    Equipment,
    ForwardEntry,
    AftEntry,
    ForwardService,
    AftService,
    ForwardCargo,
    AftCargo,
    LeftForwardOverwing,
    LeftAftOverwing,
    RightForwardOverwing,
    RightAftOverwing,
    Airstair,
    LeftMidExit,
    RightMidExit,
    // Two inputs of the master caution with no door and no lamp; only the lights test sets them.
    Spare1,
    Spare2,
};

inline EnumArray<Door, bool> g_DoorLights{};

// The flight deck door annunciator beside the STAB TRIM override switch, one bit a legend.
enum class CabDoorLights { Dark = 0, AutoUnlock = 1, LockFail = 2, Both = 3 };

inline CabDoorLights g_CabDoorLights = CabDoorLights::Dark;

inline bool CabDoorAutoUnlockLit() {
    return g_CabDoorLights == CabDoorLights::AutoUnlock || g_CabDoorLights == CabDoorLights::Both;
}
