#pragma once

#include "common/side.h"

// In the order of their command numbers.
enum class CduKey {
    // clang-format off
    L1, L2, L3, L4, L5, L6, R1, R2, R3, R4, R5, R6,
    BrtDecrease, BrtIncrease,
    InitRef, Rte, Clb, Crz, Des, Menu, Legs, DepArr, Hold, Prog, N1Limit, Fix,
    PrevPage, NextPage, Exec,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Dot, PlusMinus,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Slash, Del, Clr, Space,
    // clang-format on
};

inline PerSide<EnumArray<CduKey, bool>> g_CduKeyMarks{}; // pushed on a KEY TEST page
inline PerSide<bool> g_CduTypingMode{};                  // the computer's keyboard types into this CDU
