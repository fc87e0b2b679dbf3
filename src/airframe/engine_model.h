#pragma once

#include "nav/air_data.h"

// One engine in a steady state. Lever positions are fractions, 0 idle to 1 full; their sign is ignored.

// In percent.
double ComputeN1(double lever, double casKt, const Air& air);
double ComputeN2(double lever, double casKt, const Air& air);

// To within 1/2048 of the lever's travel.
double SolveLeverForN1(double n1, double casKt, const Air& air);

// In lbf.
double ComputeNetThrust(double n1, double casKt, const Air& air);

// The engine at one speed in one air, for any number of levers and N1s: what the speed and the air alone decide is
// worked out once. Gives what the functions above give.
class EngineAtSpeed {
public:
    EngineAtSpeed(double casKt, const Air& air);
    // With the Mach number of that speed in that air, as CasToMach gives it, worked out already.
    EngineAtSpeed(double casKt, const Air& air, double machNumber);

    // For that very speed and air.
    bool Serves(double casKt, const Air& air) const;

    double N1(double lever) const;
    double NetThrust(double n1) const;
    // At which the engine gives that thrust, or comes nearest to it.
    double N1ForThrust(double thrustLbf) const;

    // The air as it arrives at the fan.
    struct Inlet {
        double mach;
        double ramFactor;
        double rootTheta;
    };

    // 0 at sea level, 1 at the ceiling of the N2 table: worked out when first asked, and kept.
    double AltitudeFactor() const;

private:
    double m_casKt;
    Air m_air;
    Inlet m_inlet;
    double m_totalDelta;
    double m_intakeTasKt;
    mutable std::optional<double> m_altitudeFactor; // not every use needs its two powers
};
