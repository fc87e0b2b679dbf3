#pragma once

#include "common/side.h"

// The numbered pages that PREV PAGE and NEXT PAGE step through, counted from 1.
inline PerSide<int> g_RtePageNumber{1, 1};
inline int g_RtePageCount = 2;

inline constexpr int kLegsPerPage = 5;
inline PerSide<int> g_LegsPageNumber{1, 1}; // of LEGS and RTE DATA
inline PerSide<int> g_LegsPageCount{1, 1};
inline PerSide<int> g_LegsStepLine{}; // 0 to 4: the line of that page on which the side's PLAN map is centred

inline PerSide<int> g_DepArrPageNumber{1, 1};
inline PerSide<int> g_DepArrPageCount{1, 1};

inline PerSide<int> g_HoldPageNumber{1, 1};
inline PerSide<int> g_HoldPageCount{}; // one page for each hold

inline PerSide<int> g_FixPageNumber{1, 1};

inline PerSide<int> g_SelectWptPage{1, 1};
inline PerSide<int> g_SelectWptPageCount{1, 1};
