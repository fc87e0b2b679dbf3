#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/side.h"

// The numbers are the status codes that the IRS display unit shows.
enum class AdiruFault {
    IrFailure = 2,
    ExcessiveMotion = 3,
    AlignFault = 4,
    EnterPpos = 8,
    EnterHeading = 9,
    AdrFail = 20,
    AoaSignalFail = 23,
    PitotAdmDataInvalid = 32,
    StaticAdmDataInvalid = 33,
    AirGroundLogicInvalid = 38,
};

inline PerSide<std::vector<AdiruFault>> g_AdiruFaults{}; // newest first
inline PerSide<int> g_AdiruFaultShown{};                 // index of the fault on the IRS display unit
inline bool g_AdiruFaultCue = false;                     // lights the CLR key: there are more faults to step through

struct CdsFaultEntry {
    std::string_view ataCode;
    std::array<std::string_view, 2> message;
    std::array<std::string_view, 4> suspectedUnits;
};

// By DEU.
inline PerSide<std::vector<CdsFaultEntry>> g_CdsFaults{}; // newest first
inline PerSide<int> g_CdsFaultShown{};                    // index of the fault on CURRENT STATUS
