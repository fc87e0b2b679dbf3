#pragma once

// What the flap logic and the moving flaps of the exterior model agree on.

#include <optional>

#include "state/panels/control_stand.h"
#include "state/sim/airframe.h"
#include "state/systems/equipment/hydraulics.h"
#include "state/systems/flaps.h"
#include "state/systems/hydraulics.h"

// Of the simulator's flap handle.
constexpr int TravelOf(FlapDetent detent) { return Index(detent) * kFlapDetentTravel; }

// Nothing between two detents.
constexpr std::optional<FlapDetent> DetentAtTravel(double handleTravel) {
    for (FlapDetent detent : kValuesOf<FlapDetent>) {
        if (handleTravel == TravelOf(detent)) return detent;
    }
    return std::nullopt;
}

constexpr FlapDetent DetentBefore(FlapDetent detent) { return static_cast<FlapDetent>(Index(detent) - 1); }

constexpr FlapLoadRelief LoadReliefAt(FlapDetent lever) {
    using enum FlapLoadRelief;
    constexpr EnumArray<FlapDetent, FlapLoadRelief> kRelief{None,       None,       None,       None,      From10To5,
                                                            From15To10, From25To15, From30To25, From40To30};
    return kRelief[lever];
}

// By system B, or by system A through the power transfer unit.
inline bool FlapDrivePressurised() {
    constexpr double kMinTransferQuantity = 0.3;
    return g_HydPressurised[HydSystem::B] ||
           (g_HydPressurised[HydSystem::A] && g_HydSupplyOk1 && g_HydReservoir[HydSystem::A] > kMinTransferQuantity);
}
