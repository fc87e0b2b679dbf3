#pragma once

#include "common/side.h"

// The first officer's knobs are mirror images of the captain's. The selections below mean the same on both sides and
// are numbered as the captain's knobs; KnobPosition gives the number that pictures, files and outside programs use.

enum class MainPanelDu { OutboardPfd, Normal, EnginePrimary, Pfd, Mfd };
enum class LowerDu { EnginePrimary, Normal, Nd };

inline PerSide<MainPanelDu> g_MainPanelDuSelector{MainPanelDu::Normal, MainPanelDu::Normal};
inline PerSide<LowerDu> g_LowerDuKnob{LowerDu::Normal, LowerDu::Normal};
inline LowerDu g_LowerDuSelector = LowerDu::Normal; // that of the knob moved last

constexpr int KnobPosition(Side side, MainPanelDu selection) {
    const int position = static_cast<int>(selection);
    return side == Side::Left ? position : static_cast<int>(MainPanelDu::Mfd) - position;
}

constexpr int KnobPosition(Side side, LowerDu selection) {
    const int position = static_cast<int>(selection);
    return side == Side::Left ? position : static_cast<int>(LowerDu::Nd) - position;
}
