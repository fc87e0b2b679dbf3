#pragma once

#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "nav/air_data.h"

// The physics that the descent profile and the forward prediction share. Forces are lbf, vertical speeds ft/min and
// accelerations kt/s.

inline constexpr double kFeetPerNm = 1852 * 3.28084;
inline constexpr double kFpmPerKnot = kFeetPerNm / 60;
inline constexpr double kSlowestPredictedKt = 100;
inline constexpr double kFinalApproachHeightFt = 2000;
inline constexpr double kHardestDecelerationKtPerS = 0.4;

// At the standard pressure, which is worked out here once for all the conversions that follow.
inline Air PredictedAir(double altitudeFt, double temperatureC) {
    return {altitudeFt, temperatureC, IsaPressure(altitudeFt) * 16};
}

// The descent profile and the forward prediction round gravity and the lapse rate each in their own way. The profile
// burns fuel alike in every variant, the forward prediction as the variant's engines do.
struct ModelFigures {
    double gravityFps2;
    double lapseRateKelvin;
    double fuelFlowPerLbf; // lb/h for each lbf of net thrust of one engine
};
inline constexpr ModelFigures kDescentProfileFigures{32.174049, kLapseRateKelvin, 0.5};
ModelFigures ForwardPredictionFigures();

// The aircraft at the start of a step.
struct PointMass {
    // With the engine of an earlier step, which must serve this speed and air.
    PointMass(const ModelFigures& figures, const Air& ambient, double cas, double weightKg,
              const EngineAtSpeed& engine);
    // With the speed converted in that air already.
    PointMass(const ModelFigures& figures, const Air& ambient, double cas, double weightKg,
              const ConvertedSpeed& speed);

    // Flaps and gear come out as the runway nears and the speed falls.
    void ConfigureForDescent(double runwayElevationFt);

    double N1AtLever(double lever) const;
    double IdleN1() const;
    double LimitN1() const;
    double N1ForTotalThrust(double thrust) const;
    double EngineThrust(double n1) const;

    // When all of the excess thrust goes into height.
    double EnergyRate(double thrust) const;
    EnergyShare Share() const {
        return EnergyShareAt(tasKt, air, CoolsWithHeight(air.altitudeFt, TropopauseBoundary::AtOrBelow),
                             figures.lapseRateKelvin);
    }
    // The part of the weight that holds back a climb.
    double SlopeDrag(double verticalSpeed) const;
    // With what the climb or descent leaves of the excess thrust.
    double PathAcceleration(double thrust, double verticalSpeed) const;
    double LevelAcceleration(double thrust) const;
    double FinalPathVerticalSpeed(double tailwindKt) const;
    // The share of the theoretical vertical speed that is really flown.
    double ProfileFactor(double cruiseAltitudeFt) const;

    ModelFigures figures;
    Air air;
    double casKt;
    double tasKt;
    double weightLb;
    double drag;
    EngineAtSpeed engine;
};

// By both engines.
double FuelBurntKg(const ModelFigures& figures, const EngineAtSpeed& engine, double n1, double seconds);
