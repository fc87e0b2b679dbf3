#pragma once

#include <optional>

#include "common/enum_array.h"
#include "state/route/leg_coding.h"

// A leg's constraints as the predictions read them.

// Kt, or a Mach number.
inline double ConstraintSpeed(const LegCoding& leg) {
    return leg.speedUnit == SpeedUnit::Knots ? leg.speedKnots : leg.speedMach;
}

// The fix must not be crossed higher than this.
inline std::optional<int> CeilingFt(const LegCoding& leg) {
    if (IsOneOf(leg.altType, AltType::AtOrBelow, AltType::Window, AltType::At)) return leg.altUpper;
    return std::nullopt;
}

// Nor lower than this.
inline std::optional<int> FloorFt(const LegCoding& leg) {
    if (IsOneOf(leg.altType, AltType::AtOrAbove, AltType::Window)) return leg.altLower;
    if (leg.altType == AltType::At) return leg.altUpper;
    return std::nullopt;
}
