#pragma once

#include "common/enum_array.h"

// Which of two twins. Left is number 1 and the captain's; Right is number 2 and the first officer's.
enum class Side { Left, Right };

inline constexpr auto kSides = kValuesOf<Side>;

template <typename T>
using PerSide = EnumArray<Side, T>;

constexpr Side Other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

// 1 or 2, as on a placard.
constexpr int Number(Side side) { return Index(side) + 1; }
