#pragma once

#include "common/enum_array.h"

// The backlighting of the panel legends, one knob each.
enum class TextLight {
    CaptainPanel,
    CaptainBackground,
    Afds,
    FirstOfficerPanel,
    Overhead,
    CircuitBreakers,
    Flood,
    AftElectronics,
};

inline auto g_VcTextBrightness = EnumArray<TextLight, double>::Filled(1.0); // 0 to 1
inline EnumArray<TextLight, bool> g_VcTextRepaint{};                        // cleared by the gauge that paints it
