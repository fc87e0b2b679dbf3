/*
 * Holds the last steps between a pitch law and the elevator: it limits the step a law asks for,
 * then moves either the elevator command or the stabiliser trim. The remaining functions supply
 * gains and rates for the laws to build that step from. The elevator command is shared state that
 * persists between ticks, so each step adds to what earlier ones left.
 */
#include "autoflight/laws/elevator.h"

#include <algorithm>

#include "autoflight/laws/law_inputs.h"
#include "autoflight/servo_axis.h"
#include "outputs/key_events.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/servos.h"
#include "state/sim/frame_data.h"

namespace {

constexpr double kLoadFactorLimitG = 1.2;
constexpr double kLoadFactorBandG = 0.05;
constexpr double kHighestPitchDeg = 30;
constexpr double kLowestPitchDeg = -20;
constexpr double kStepPerDegreeBeyond = 0.015;
constexpr double kLargestSeenPitchRate = 0.014; // rad/s

// Amounts to 0.06 degrees per g inside the band and 0.12 beyond the limit. At 1.23 g against a
// limit of 1.2 the band starts at 1.15, giving 0.03 * 0.08 * 4 = 0.0096.
double StepAgainstLoad(double intoBandG, bool beyondLimit) { return 0.03 * intoBandG * (beyondLimit ? 4 : 2); }

double ProtectedStep(double stepDeg, const PitchEnvelope& envelope) {
    const double loadG = LoadFactorG();
    const double upperBandG = envelope.highestG - kLoadFactorBandG;
    const double lowerBandG = envelope.lowestG + kLoadFactorBandG;
    // Load is judged before attitude, so the pitch limits act only while the load factor is within
    // its bands. A step that already leads back is kept and merely scaled.
    if (loadG > upperBandG) {
        return stepDeg > 0 ? -StepAgainstLoad(loadG - upperBandG, loadG > envelope.highestG)
                           : stepDeg * envelope.recoveryFactor;
    }
    if (loadG < lowerBandG - envelope.pushOverAllowanceG) {
        const bool beyond = loadG < envelope.lowestG - envelope.pushOverAllowanceG;
        return stepDeg < 0 ? StepAgainstLoad(lowerBandG - loadG, beyond) : stepDeg * envelope.recoveryFactor;
    }
    // The sign turns round: at 32 degrees a nose-up step becomes 0.015 * (30 - 32) = -0.03.
    if (PitchUpDeg() > kHighestPitchDeg && stepDeg > 0) return kStepPerDegreeBeyond * (kHighestPitchDeg - PitchUpDeg());
    if (PitchUpDeg() < kLowestPitchDeg && stepDeg < 0) return kStepPerDegreeBeyond * (kLowestPitchDeg - PitchUpDeg());
    return stepDeg * envelope.easingFactor;
}

} // namespace

double PitchProtection(double stepDeg, const PitchEnvelope& envelope) {
    return ClampMagnitude(ProtectedStep(stepDeg, envelope), envelope.largestStepDeg);
}

// At 30 degrees of bank this is about 1.15 g, which puts HighestG near 1.39.
double LevelTurnG() { return 1 / CosDeg(BankLeftDeg()); }
double HighestG() { return kLoadFactorLimitG * LevelTurnG(); }

void SetElevatorCommand(double commandDeg) {
    g_ElevatorCommand = Clamp(commandDeg, -kElevatorNegativeTravelDeg, kElevatorPositiveTravelDeg);
}

void ElevatorServoOutput(double stepDeg, ElevatorUser user) {
    if (!Flying()) return;
    const bool sends = user == ElevatorUser::Cws ? AnyChannelEngaged() : user == ElevatorUser::Cmd && Any(g_CmdEngaged);
    // While the trim is in charge the elevator command stays as it was, whoever the user is.
    if (g_PitchByTrim) {
        if (sends) MoveStabiliserTrim(stepDeg);
        return;
    }
    if (!AnyChannelEngaged() && !(user == ElevatorUser::Cws && Any(g_FdSwitch))) return;

    // The surface trails the command: the step reaches it with the next tick.
    const int axisValue = ElevatorAxisValue(g_ElevatorCommand + stepDeg);
    // A nose-up step lowers the stored command. The axis value above is worked from the old
    // command, so it has to be taken first.
    SetElevatorCommand(g_ElevatorCommand - stepDeg);
    g_ServoActivityTicks.StartIfIdle(kTrimIntervalTicks);
    if (sends) SendKeyEvent(KeyEvent::ElevatorSet, axisValue);
}

// In a level turn the body pitches at the turn rate times the sine of the bank and yaws at the
// turn rate times its cosine, so the two products cancel.
double PitchPlaneRate() { return CosDeg(BankLeftDeg()) * g_BodyPitchRate - SinDeg(BankLeftDeg()) * g_BodyYawRate; }

double LimitedPitchRateDeg() { return Degrees(ClampMagnitude(PitchPlaneRate(), kLargestSeenPitchRate)); }

AirspeedGains GainsForAirspeed(double knots) {
    if (knots >= 300) return {12, 1};
    if (knots >= 280) return {17.5, 1.5};
    return knots >= 250 ? AirspeedGains{18.75, 2} : AirspeedGains{20, 1.5};
}

double DampingForAltitude() { return AltitudeFt() > 30000 ? 1.5 : AltitudeFt() > 20000 ? 1.25 : 1; }

// With 0.025 per degree, 21 degrees of bank gives 1 + 0.025 * 20 = 1.5.
double GrowthWithBank(double perDegree) { return 1 + perDegree * std::max(BankMagnitudeDeg() - 1, 0.0); }

double ServoRateFactor() { return g_ServoFastRate ? 25 : 1; }

bool InTurbulence() { return !g_PitchByTrim && std::abs(g_BodyRollRate) >= kTurbulentRollRate; }
