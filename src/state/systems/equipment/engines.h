#pragma once

#include "common/side.h"

inline PerSide<bool> g_EngineFailing{}; // by the failure table or in the simulator
inline PerSide<bool> g_EngineControlPowered{};
inline PerSide<bool> g_EecFailedEcho{};
inline bool g_VibrationBlank = false;

inline PerSide<bool> g_StartValveStuck{}; // failed or unpowered
inline PerSide<bool> g_AbnormalStart{};   // of any kind
inline PerSide<bool> g_HotStart{};
inline PerSide<PerSide<bool>> g_IgniterUnavailable{}; // [engine][IGN L or IGN R]
inline PerSide<bool> g_IgnitionPowerLost{};

inline PerSide<bool> g_ReverserUnavailable{}; // no supply, or the fire handle is pulled
inline PerSide<bool> g_ReverserSleeveInhibit{};
inline PerSide<bool> g_ReverserLightInhibit{};

inline bool g_ApuFailedEcho = false;
inline bool g_ApuControlUnpowered = false;
inline bool g_ApuStartInhibit = false;
