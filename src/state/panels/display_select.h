#pragma once

#include "common/side.h"

// The first officer's knobs are mirror images of the captain's. The selections below mean the same on both sides and
// are numbered as the captain's knobs; KnobPosition gives the number that pictures, files and outside programs use.

enum class MainPanelDu { OutboardPfd, Normal, EnginePrimary, Pfd, Mfd };
enum class LowerDu { EnginePrimary, Normal, Nd };

inline PerSide<MainPanelDu> g_MainPanelDuSelector{MainPanelDu::Normal, MainPanelDu::Normal};
inline PerSide<LowerDu> g_LowerDuKnob{LowerDu::Normal, LowerDu::Normal};
inline LowerDu g_LowerDuSelector = LowerDu::Normal; // that of the knob moved last

template <typename Selection>
constexpr int KnobPosition(Side side, Selection selection) {
    constexpr int last = static_cast<int>(kCountOf<Selection>) - 1;
    return side == Side::Left ? Index(selection) : last - Index(selection);
}

template <typename Selection>
constexpr Selection KnobSelection(Side side, int position) {
    return static_cast<Selection>(KnobPosition(side, static_cast<Selection>(position)));
}
