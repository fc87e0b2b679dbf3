/*
 * Flies one step of the descent profile from a later point to an earlier one. Fly picks the manner
 * of flight from the altitude against the ceiling, then from the final approach and the target
 * speed; the chosen method settles N1 and thrust before the accelerations that follow from them,
 * and Fly then derives the altitude and speed at the end. The step has to arrive with ceiling and
 * target speed filled in, and with vertical speed and acceleration at zero, since level flight at
 * the target speed writes neither.
 */
#include "fmc/perf/prediction/profile_motion.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "fmc/perf/altitude_limits.h"

namespace {

using enum ProfileSegment;

constexpr double kMostN1Change = 15;           // from one step to the next
constexpr double kMostVerticalChangeFpm = 750; // likewise
constexpr double kLeastSinkNearGroundFpm = -800;
constexpr double kLeastTradedRateFpm = 1000; // where height is traded for speed, or speed for height

// Time runs backwards here: a step whose target is above its speed is flown as a deceleration.
class Motion {
public:
    Motion(const PointMass& aircraft, const ProfileSituation& situation, PredictionPoint& step)
        : m_aircraft(aircraft), m_situation(situation), m_step(step) {}

    void Fly() {
        const double altitudeFt = m_aircraft.air.altitudeFt;
        // Going back in time from above the ceiling leads down to it, which is a climb when flown
        // forwards.
        if (altitudeFt > m_step.ceiling) {
            FlyClimb();
        } else if (altitudeFt == m_step.ceiling) {
            FlyLevel();
        } else if (m_situation.finalPathTailwindKt) {
            FlyFinalPath();
        } else if (AtTarget()) {
            FlyIdle();
        } else if (Decelerates()) {
            FlyIdleDecelerating();
        } else {
            FlyIdleAccelerating();
        }
        m_step.altitude = EndAltitudeFt();
        // With 250 kt, a target of 260 kt and an acceleration of -0.4 kt/s, the step ends at 251.2
        // kt.
        m_step.cas =
            MoveTowards(m_aircraft.casKt, m_step.targetCas, std::abs(m_step.acceleration) * kProfileStepSeconds);
        // The target is above the speed here, so a speed that has not risen means that the
        // acceleration came to zero; such a step is not kept as a deceleration.
        if (m_step.segment == LevelDecelerating && m_step.cas <= m_aircraft.casKt) m_step.segment = LevelAccelerating;
    }

private:
    bool AtTarget() const { return m_step.targetCas == m_aircraft.casKt; }
    bool Decelerates() const { return m_step.targetCas > m_aircraft.casKt; }
    double Factor() const { return m_aircraft.ProfileFactor(m_situation.cruiseAltitudeFt); }

    double EndAltitudeFt() const {
        // A descent at -1500 ft/min gives +75 ft in three seconds. The clamp below keeps the step
        // from crossing its ceiling from either side.
        const double changeFt = -m_step.verticalSpeed * kProfileStepSeconds / 60;
        const double startFt = m_aircraft.air.altitudeFt;
        return startFt > m_step.ceiling ? std::max(m_step.ceiling, startFt + changeFt)
                                        : std::min(m_step.ceiling, startFt + changeFt);
    }

    double NearPrevious(double verticalSpeed) const {
        // From -1000 ft/min towards -2500 ft/min, one step gets to -1750 ft/min.
        return MoveTowards(m_situation.previousVerticalSpeed, verticalSpeed, kMostVerticalChangeFpm);
    }

    bool TooShallow(double verticalSpeed) const {
        return m_situation.nearTheGround && verticalSpeed > kLeastSinkNearGroundFpm;
    }

    void SetN1(double n1) {
        m_step.n1Percent = m_situation.previousN1 == 0 ? n1 : MoveTowards(m_situation.previousN1, n1, kMostN1Change);
        // Taken from the limited N1, not from the wanted one, so that the two agree.
        m_step.thrust = 2 * m_aircraft.EngineThrust(m_step.n1Percent);
    }

    void SetN1ForSpeedChange() { SetN1(Decelerates() ? m_aircraft.IdleN1() : m_aircraft.LimitN1()); }

    void SetThrust(double thrust) {
        m_step.n1Percent = m_aircraft.N1ForTotalThrust(thrust);
        m_step.thrust = thrust;
    }

    // Only the size counts; the target gives the sign.
    void SetAcceleration(double acceleration) {
        if (!AtTarget()) m_step.acceleration = Decelerates() ? -std::abs(acceleration) : std::abs(acceleration);
    }

    // Needs the thrust from SetN1. A factor of 0.5 turns an energy rate of 1500 ft/min into 1000
    // ft/min; the rest goes into the true airspeed, which changes with height at constant CAS.
    double RateAtConstantCas(EnergyShare share) {
        m_step.energyBracket = share.bracket;
        m_step.energyFactor = share.factor;
        return m_aircraft.EnergyRate(m_step.thrust) / (1 + share.factor);
    }

    void FlyAt(double verticalSpeed) {
        // Worked out from the full vertical speed; Factor scales only the recorded one.
        SetAcceleration(m_aircraft.PathAcceleration(m_step.thrust, verticalSpeed));
        m_step.verticalSpeed = verticalSpeed * Factor();
    }

    void FlyClimb() {
        SetN1(m_aircraft.LimitN1());
        double rate = RateAtConstantCas(m_aircraft.Share());
        if (AtTarget()) {
            m_step.segment = Climb;
        } else if (Decelerates()) {
            m_step.segment = ClimbDecelerating;
            // A rate of 500 ft/min becomes 750 and is raised to 1000 ft/min; NearPrevious can
            // still hold it lower.
            rate = std::max(kLeastTradedRateFpm, rate * 1.5);
        } else {
            m_step.segment = ClimbAccelerating;
            rate *= 0.5;
        }
        FlyAt(std::max(0.0, NearPrevious(rate)));
    }

    void FlyLevel() {
        if (AtTarget()) {
            m_step.segment = Level;
            return SetThrust(m_aircraft.drag);
        }
        m_step.segment = Decelerates() ? LevelDecelerating : LevelAccelerating;
        SetN1ForSpeedChange();
        SetAcceleration(m_aircraft.LevelAcceleration(m_step.thrust));
    }

    // The landing flaps double the drag once more.
    void FlyFinalPath() {
        m_step.segment = FinalPath;
        m_step.verticalSpeed = m_aircraft.FinalPathVerticalSpeed(*m_situation.finalPathTailwindKt);
        if (AtTarget()) return SetThrust(2 * m_aircraft.drag + m_aircraft.SlopeDrag(m_step.verticalSpeed));

        SetN1ForSpeedChange();
        // One drag is taken off here and PathAcceleration takes off the other, which makes up the
        // doubled drag.
        SetAcceleration(m_aircraft.PathAcceleration(m_step.thrust - m_aircraft.drag, m_step.verticalSpeed));
        m_step.acceleration = std::max(-kHardestDecelerationKtPerS, m_step.acceleration);
    }

    void FlyIdle() {
        m_step.segment = Idle;
        SetN1(m_aircraft.IdleN1());
        const double rate = std::min(0.0, NearPrevious(m_aircraft.EnergyRate(m_step.thrust)));
        // The floor of -800 ft/min is recorded whole, without Factor, whereas FlyIdleDecelerating
        // passes it through FlyAt, which scales it.
        m_step.verticalSpeed = TooShallow(rate) ? kLeastSinkNearGroundFpm : rate * Factor();
    }

    void FlyIdleDecelerating() {
        m_step.segment = IdleDecelerating;
        SetN1(m_aircraft.IdleN1());
        const double rate = RateAtConstantCas(m_aircraft.Share()) * 0.65;
        FlyAt(TooShallow(rate) ? kLeastSinkNearGroundFpm : std::min(0.0, NearPrevious(rate)));
    }

    void FlyIdleAccelerating() {
        m_step.segment = IdleAccelerating;
        SetN1(m_aircraft.IdleN1());
        const EnergyShare share = EnergyShareAt(m_aircraft.tasKt, m_aircraft.air, /*coolsWithHeight=*/true,
                                                m_aircraft.figures.lapseRateKelvin);
        FlyAt(std::min(0.0, NearPrevious(std::min(-kLeastTradedRateFpm, RateAtConstantCas(share) * 1.5))));
        m_step.verticalSpeed *= 0.98;
        // Comes after the last change to the vertical speed, from which AccelerationToHoldMach
        // gets its end altitude.
        if (m_step.reason == SpeedReason::DescentEconMach) {
            m_step.acceleration = std::max(m_step.acceleration, AccelerationToHoldMach());
        }
        m_step.acceleration *= 1.5;
    }

    double AccelerationToHoldMach() const {
        const Air end{EndAltitudeFt(), m_aircraft.air.temperatureC};
        return std::abs(
            TasDifferenceAcrossAltitude(end.altitudeFt, TasToCas(m_aircraft.casKt, end), m_step.verticalSpeed));
    }

    const PointMass& m_aircraft;
    const ProfileSituation& m_situation;
    PredictionPoint& m_step;
};

} // namespace

void FlyProfileStep(const PointMass& aircraft, const ProfileSituation& situation, PredictionPoint& step) {
    Motion(aircraft, situation, step).Fly();
}
