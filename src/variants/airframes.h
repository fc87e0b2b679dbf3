#pragma once

#include <array>
#include <span>

#include "common/enum_array.h"
#include "common/grid.h"
#include "state/panels/control_stand.h"

enum class LandingFlaps { Flaps15, Flaps30, Flaps40 };

// Kt, for as many weights as the table has.
using VrefRows = EnumArray<LandingFlaps, std::array<double, 10>>;

struct VrefTable {
    EvenSteps weightsTonnes;
    VrefRows kt;
};

struct BuffetAxes {
    EvenSteps weightsKlb;
    std::span<const double> lowSpeedAltitudesFt;
    std::span<const double> highSpeedAltitudesFt;
};

// All variants share one takeoff trim table. 36 t reads it at `base`, and 70 t at `base + span`.
struct TrimWeightMapping {
    double span;
    double base;
};

// What the performance tables know of one variant. Klb are thousands of pounds.
struct Airframe {
    BuffetAxes buffet;
    EvenSteps dragWeightsKlb;
    double parasiteDragScale; // against the longest body
    VrefTable vref;
    EvenSteps takeoffWeightsKg;
    TrimWeightMapping takeoffTrimWeightMapping;
    EnumArray<FlapDetent, double> flapPlacardSpeeds; // kt that the FMC keeps to; 0 with the flaps up
    double thrustSpecificFuelFlow = 0.5;             // lb/h for each lbf
    double fullReverseAxis = 5177.028;               // how far below 0 the simulator's thrust lever goes
};

extern const Airframe kAirframe600;
extern const Airframe kAirframe700;
extern const Airframe kAirframe700ER;
extern const Airframe kAirframe800;
extern const Airframe kAirframe900;
extern const Airframe kAirframe900ER;
extern const Airframe kAirframeBBJ;
extern const Airframe kAirframeBBJ2;
extern const Airframe kAirframeBBJ3;
