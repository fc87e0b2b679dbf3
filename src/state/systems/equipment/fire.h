#pragma once

#include "common/side.h"
#include "state/panels/fire.h"

// A fire is present: by the failure table or, for the engines and the APU, in the simulator.
inline PerSide<bool> g_EngineFireDetected{};
inline bool g_ApuFireDetected = false;
inline EnumArray<CargoHold, bool> g_CargoFireDetected{};

// Detection. Engines and cargo holds are each watched by two loops.
struct LoopFaults {
    bool a = false;
    bool b = false;

    bool CanDetect(DetectorLoops selected) const {
        return (!a && selected != DetectorLoops::B) || (!b && selected != DetectorLoops::A);
    }
};

inline bool g_FireDetUnpowered = false;
inline PerSide<bool> g_EngineLoopPowered{};
inline PerSide<LoopFaults> g_EngineLoopFault{};
inline EnumArray<CargoHold, LoopFaults> g_CargoLoopInop{};
inline bool g_ApuDetUnpowered = false;
inline bool g_WheelWellUnpowered = false;

// Squib circuits
inline PerSide<PerSide<bool>> g_SquibCircuitLoss{}; // [engine][bottle]
inline bool g_ApuSquibCircuitLoss = false;
inline PerSide<bool> g_CargoSquibLoss{}; // per charge

// Lamps
inline bool g_BottleLampLUnpowered = false;
inline bool g_FirePanelLampsUnpowered = false;
