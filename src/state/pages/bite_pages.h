#pragma once

#include "common/side.h"

// What each CDU has chosen in the maintenance page tree. Page numbers count from 1.

// ADIRS
enum class AdirsUnit { Left, Right, Both };
inline PerSide<AdirsUnit> g_BiteAdirsUnit{};
inline PerSide<int> g_AdirsMaintCodesPage{1, 1};

// FMCS
inline PerSide<Side> g_BiteFmcSide{};
inline PerSide<int> g_InFlightFaultsPage{1, 1};
inline PerSide<int> g_SensorStatusPage{1, 1};
inline PerSide<int> g_AnalogDiscPage{1, 1};
inline PerSide<int> g_FixedOutputsPage{1, 1};
inline PerSide<int> g_FmcSwOptionsPage{1, 1};
inline PerSide<bool> g_PerfFactorsArmed{}; // ARM has been entered, so PERF FACTORS takes entries

// CDU
inline PerSide<int> g_BiteCduCycle{1, 1}; // 1 to 10
inline PerSide<int> g_CduDisplayTestPage{1, 1};

// DFCS
inline PerSide<int> g_DfcsConfigPage{1, 1}; // 1 shows channel A, 2 channel B
inline PerSide<int> g_DfcsLruReplacePage{1, 1};

// Autothrottle
inline PerSide<int> g_AtConfigPage{1, 1}; // 1 is the hardware page; 2 and 3 are CONFIG 1/2 and 2/2

// FQIS
enum class FqisStatusMode { InflightFaults, CurrentStatus };
inline PerSide<FqisStatusMode> g_FqisStatusMode{};
inline PerSide<int> g_FqisIndexPage{1, 1};
inline PerSide<int> g_FqisIdentPage{1, 1};
inline PerSide<int> g_FqisInputPage{1, 1};

// CDS
inline PerSide<Side> g_CdsSelectedDeu{Side::Right, Side::Right};

// Engines
enum class EngineFaultsMode { RecentFaults, FaultHistory };
enum class ExceedanceMode { Current, FlightLeg };
inline PerSide<Side> g_BiteEngine{};
inline PerSide<EngineFaultsMode> g_EngineFaultsMode{};
inline PerSide<int> g_EngineIdentConfigPage{1, 1};
inline ExceedanceMode g_ExceedanceMode = ExceedanceMode::Current; // one for both CDUs
