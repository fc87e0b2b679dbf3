#include "autoflight/laws/rudder_laws.h"

#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/roll_laws.h"
#include "autoflight/servo_axis.h"
#include "common/interpolation.h"
#include "nav/geodesy.h"
#include "outputs/key_events.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/roll.h"
#include "state/nav/wind.h"
#include "state/sim/airframe.h"
#include "state/systems/irs.h"

namespace {

constexpr double kRudderTravelDeg = 26;
constexpr int kPedalBreakout = 199;

constexpr CurvePoint kHeadingGainByKt[] = {{30, 0.8}, {60, 1.6}, {125, 8}};
constexpr double kAileronsUsefulAboveKt = 80;
constexpr double kAileronsCentredAtKt = 79;

constexpr double kAlignmentBeginsFt = 500;
constexpr double kLargestAlignmentDeg = 5;

void SendRudderCommand(double rudderDeg) {
    if (std::abs(g_PilotRudderInput) <= kPedalBreakout) SendKeyEvent(KeyEvent::RudderSet, RudderDegToAxis(rudderDeg));
}

double GainForWheelContact() {
    if (!OnGround()) return RadioHeightFt() < 10 ? 1.25 : 1;
    const bool noseStrutExtended = g_GearAnimationPosition[0] <= 100;
    return noseStrutExtended ? 2.5 : 1;
}

void LevelWingsOnRunway() {
    if (GroundSpeedKt() > kAileronsUsefulAboveKt) {
        HoldBankAngle(0);
    } else if (PreviousGroundSpeedKt() > kAileronsCentredAtKt && GroundSpeedKt() <= kAileronsCentredAtKt) {
        SendAileronCommand(0);
    }
}

// A crosswind from the other side does part of the rudder's work.
double RudderForThrustDeg(double driftDeg) {
    constexpr CurvePoint kShareByCrosswindKt[] = {{0, 1}, {30, 0.1}};
    const double rudderDeg = ClampMagnitude(ThrustAsymmetry() / 15, 1.0) * 25;
    return driftDeg * rudderDeg < 0 ? rudderDeg * Interpolate(kShareByCrosswindKt, std::abs(g_CrosswindComponent))
                                    : rudderDeg;
}

} // namespace

int RudderDegToAxis(double rudderDeg) { return ServoAxisValue(-rudderDeg, kRudderTravelDeg); }

void SteerRollout(double courseDeg, double crossTrackNm) {
    if (!Any(g_CmdEngaged) || SimPausedOrSlewing() || GroundSpeedKt() <= 1) return;
    const double speedKt = Clamp(GroundSpeedKt(), 30.0, 125.0);
    const double errorDeg = ClampMagnitude(PerSimRate(Wrap180(courseDeg - g_IrsHeading)), 5.0);
    const double offCentreM = ClampMagnitude(crossTrackNm * kMetresPerNm, 15.0);
    const double rudderDeg = Interpolate(kHeadingGainByKt, speedKt) * GainForWheelContact() * errorDeg -
                             LineThrough({50, 1}, {125, 3}, speedKt) * offCentreM;
    SendRudderCommand(rudderDeg);
    LevelWingsOnRunway();
    g_FdRollCommand = std::abs(rudderDeg) / 3;
}

void AlignWithRunway() {
    if (!Any(g_CmdEngaged) || !Flying() || g_RollFmaShown.code == RollFma::Rollout) return;
    const double antennaHeightFt = RadioHeightM() * kRoundFeetPerMetre;
    double driftDeg = ClampMagnitude(g_DriftAngle, 10.0);
    if (IsOneOf(g_DriftClass, DriftClass::Over5Degrees, DriftClass::Small) && antennaHeightFt < 200) driftDeg *= 1.2;

    const double share = std::max((kAlignmentBeginsFt - antennaHeightFt) / 100, 0.0);
    SendRudderCommand(RudderForThrustDeg(driftDeg) + ClampMagnitude(share * driftDeg, kLargestAlignmentDeg));
}
