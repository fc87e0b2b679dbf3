#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/panels/fire.h"

// A bottle loses one unit of its charge on every tick of a discharge.
inline constexpr int kFullBottleCharge = 72;

struct FireBottle {
    int charge = kFullBottleCharge;
    bool full = true; // more than a quarter is left
};

// What a turn of a fire handle has started. The handle springs back when the timer ends.
struct FireDischarge {
    Countdown timer;
    bool extinguishing = false;
    bool emptyTurn = false;
};

enum class FireTestKind { None, FaultInop, OvhtFire };

// Engines and APU. Either engine can use either bottle.
inline PerSide<FireBottle> g_EngineFireBottle{};
inline FireBottle g_ApuFireBottle;
inline PerSide<PerSide<bool>> g_FireSquibIntact{{{true, true}, {true, true}}}; // [engine][bottle]
inline bool g_ApuSquibIntact = true;
inline EnumArray<FireZone, FireDischarge> g_FireDischarge{};

inline Countdown g_FireTestTimer;
inline bool g_FireTestInhibit = false; // the switch is held at OVHT/FIRE: no autopilot engages or stays engaged
inline FireTestKind g_FireTestKind = FireTestKind::None;
inline Countdown g_ExtTestTimer;
inline Side g_ExtTestSide = Side::Left; // the engine whose squibs are tested

inline PerSide<bool> g_LampEngOverheat{};
inline PerSide<bool> g_LampBottleDisch{};
inline PerSide<bool> g_LampExtTest{};
inline bool g_LampApuExtTest = false;
inline bool g_LampApuBottleDisch = false;
inline bool g_LampApuDetInop = false;
inline bool g_LampFireFault = false;
inline bool g_LampWheelWell = false;

// Cargo holds. The bottle has two charges, and either hold can use either.
inline PerSide<FireBottle> g_CargoFireBottle{};
inline EnumArray<CargoHold, PerSide<bool>> g_CargoSquibIntact{{{true, true}, {true, true}}}; // [hold][charge]
inline bool g_CargoDischarging = false;
inline Countdown g_CargoTestTimer;

inline PerSide<bool> g_LampCargoExtTest{}; // per charge
inline bool g_LampCargoDetFault = false;
