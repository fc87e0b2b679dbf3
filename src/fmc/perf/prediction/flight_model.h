#pragma once

#include <optional>

#include "fmc/perf/prediction/point_mass.h"
#include "state/perf/speed_reason.h"
#include "state/route/route_leg.h"

// Moves the aircraft of a run on by single steps. One model serves for one tick. A null leg is the direct flight to the
// destination.
class FlightModel {
public:
    struct Step {
        double targetAltitudeFt = 0;
        double targetCas = 0;
        std::optional<double> targetMach; // when the target came as one
        std::optional<double> descentFpm; // set where the descent keeps to a rate
        int seconds = 0;
        double tailwindKt = 0;
        double tasKt = 0;
        double distanceNm = 0;
    };

    FlightModel();

    // Changes altitude, speed, weight and time. Beyond the descent horizon, the end of the route is far.
    void Fly(const RouteLeg* leg, bool beyondHorizon);
    // Moves along the leg by what that step has covered.
    void CoverGround(const RouteLeg* leg);

    const Step& LastStep() const { return m_step; }
    const Air& PresentAir() const;

private:
    void AimForClimb(const RouteLeg* leg);
    void AimForCruise(const RouteLeg* leg);
    void AimForDescent(const RouteLeg* leg);
    bool AimAlongProfile(const RouteLeg* leg);
    void AimAtScheduledSpeed(const RouteLeg* leg, double heightFt);
    void AimAtSpeed(double speed);
    const EngineAtSpeed& EngineForPresentAir();
    double LowestTargetFt();

    Step m_step;
    double m_temperatureC;
    std::optional<double> m_lowestTargetFt;   // of a descent, worked out when it is first aimed at
    mutable Air m_presentAir;                 // at the altitude and the temperature that it holds
    SpeedReason m_reason = SpeedReason::None; // of the last scheduled speed
    std::optional<int> m_profileIndex;        // of the last step of the profile that was aimed at
    std::optional<EngineAtSpeed> m_engine;    // at the speed and in the air of the last step, which level steps share
};
