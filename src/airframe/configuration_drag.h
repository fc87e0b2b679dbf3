#pragma once

#include "state/sim/airframe.h"

// What the gear and the flaps multiply the clean drag by.

inline constexpr double kGearDragFactor = 1.4;

// Flaps up count like the second detent.
constexpr double FlapDragFactor(double handleTravel) {
    constexpr double kFlapsUp = 1.16;
    constexpr double kByDetent[] = {1.14, 1.16, 1.36, 1.48, 1.61, 1.8, 1.89, 2.35};
    if (handleTravel < 1) return kFlapsUp;
    int detentTravel = 0;
    for (double factor : kByDetent) {
        detentTravel += kFlapDetentTravel;
        if (handleTravel <= detentTravel) return factor;
    }
    return 1;
}
