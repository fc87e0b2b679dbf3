#pragma once

#include "common/side.h"
#include "state/panels/switches.h"

enum class N1SetPosition { Engine2, Engine1, Auto, Both };
enum class SpdRefPosition { Auto, V1, Vr, Weight, Vref, Marker, Set };
enum class FuelFlowPosition { Reset, Rate, Used };
enum class LowerDuPage { Blank, EngineSecondary, Systems };

inline N1SetPosition g_N1SetSelector = N1SetPosition::Auto;
inline PerSide<double> g_N1Reference{104.0, 104.0}; // percent; follows the FMC's limit in AUTO

inline SpdRefPosition g_SpdRefSelector = SpdRefPosition::Auto;
inline bool g_SpdRefEntryActive = false; // the PFD shows the value being set
inline int g_SpeedRefMarker = 100;       // kt

inline SpringSwitch<FuelFlowPosition::Rate> g_FuelFlowSwitch;

// The 3D model and the SDK block count the switch from its lower position: 0 USED, 1 RATE, 2 RESET.
inline int FuelFlowSwitchFromUsed() { return Index(FuelFlowPosition::Used) - Index(g_FuelFlowSwitch.position); }

inline LowerDuPage g_LowerDuPage = LowerDuPage::EngineSecondary;
inline bool g_LowerDuCompactEngine = false;

// Outside programs number the pages 0 blank, 1 systems, 2 engine secondary.
inline int LowerDuPageShownOutside() {
    constexpr EnumArray<LowerDuPage, int> kShownOutside{{0, 2, 1}};
    return kShownOutside[g_LowerDuPage];
}
