/*
 * Flies the vertical part of an approach as a state machine, from level flight before capture
 * through tracking to the flare. On each tick in the air the law first moves the elevator and
 * returns the new state, and that state then selects the pitch target and the annunciations. A
 * radio beam and an IAN path are reduced to the same path record, so one law serves both. The path
 * being flown and the one shown to the flight director are chosen separately, and may come from
 * different receivers.
 */
#include "autoflight/laws/glideslope.h"

#include "autoflight/laws/altitude_capture.h"
#include "autoflight/laws/elevator.h"
#include "autoflight/laws/ian.h"
#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/pitch_laws.h"
#include "autoflight/laws/target_pitch.h"
#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "nav/geodesy.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/law_gains.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/servos.h"
#include "state/core/aircraft_position.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

constexpr double kCaptureBelowPathFt = 150;
constexpr double kCaptureNeedle = 90;
constexpr double kBeamFollowedAboveFt = 200;
constexpr double kFlareArmedBelowFt = 1500;
constexpr double kNeverFlaresAboveM = 200;
constexpr double kFlareAimsBelowGroundFt = 150;
constexpr double kTouchdownFpm = -50;
constexpr double kTouchdownHeightFt = 5;

// Angles are negative for a descent, and the deviations are positive above the path.
struct GlidePath {
    double angleDeg = 0;
    double degreesAbove = 0;
    double feetAbove = 0;
    double needle = 0;
    double referenceFt = 0;
};

GlidePath IanPath() {
    return {g_IanPathAngle, g_IanDeviation, g_IanHeightAbovePath, g_IanAngleError,
            static_cast<double>(g_IanReferenceElevation)};
}

GlidePath BeamOf(Side receiver) {
    const NavStation& station = g_NavStation[receiver];
    const double distanceNm = GreatCircleDistanceNm(g_AircraftPosition, station.glideSlopePosition);
    const double beamFt = GlidePathAltitudeFt(station.glideSlopeAltitude, station.beamAngle, distanceNm);
    return {station.beamAngle, station.angleAboveBeam, TrueAltitudeFt() - beamFt, GlideSlopeNeedle(receiver),
            station.glideSlopeAltitude};
}

// Near the ground the beam is too narrow to chase, and only its angle is held.
double TrackingPathDeg(const GlidePath& path) {
    // With a deviation gain of 2, being 0.2 degrees above a -3 degree path asks for -3.4. At 200
    // ft and below it asks for -3 whatever the deviation.
    return path.angleDeg -
           (RadioHeightFt() > kBeamFollowedAboveFt ? g_GlideslopeGains.deviation * path.degreesAbove : 0);
}

bool HasGlideslope(Side receiver) { return !g_GlideslopeInvalid[receiver] && GlideSlopeReceived(receiver); }

bool SideHasGlideslope(Side side) {
    return (ChannelEngaged(side) || g_FlightDirectorOn[side]) && HasGlideslope(ReceiverOf(side));
}

bool ReceiversDisagree() {
    // Equal answers mean that both sides use a glideslope or neither does. If just one side does,
    // the other receiver's station does not matter.
    return SideHasGlideslope(Side::Left) == SideHasGlideslope(Side::Right) && HasGlideslope(Side::Left) &&
           HasGlideslope(Side::Right) && g_NavIdent[Side::Left] != g_NavIdent[Side::Right];
}

bool AboveFlareHeight() {
    if (RadioHeightM() > kNeverFlaresAboveM) return true;
    // The height grows with the sink rate: 33 ft at 600 fpm and about 55 ft at 900. The test for a
    // descent must come first, because a climb would give the power a negative base.
    return VerticalSpeedFpm() < 0 && RadioHeightFt() > 33 * std::pow(-VerticalSpeedFpm() / 600, 1.25);
}

double FlareStepDeg(double referenceFt) {
    constexpr CurvePoint kSinkGainByFpm[] = {{-100, 4.5}, {-50, 1}};
    const AltitudeGains& gains = g_AltitudeGains;
    const AirspeedGains bySpeed = GainsForAirspeed(AirspeedKt());
    // Aiming 150 ft under the reference keeps the height error at its 75 ft clamp until the
    // aircraft is 75 ft below that reference. The error term is therefore a steady nose-down push,
    // against which the sink-rate term pulls up.
    const double aimFt = referenceFt - kFlareAimsBelowGroundFt;
    const double sinkGain =
        gains.verticalSpeed * Interpolate(kSinkGainByFpm, VerticalSpeedFpm()) * GrowthWithBank(0.025);
    return -(Degrees(PitchPlaneRate()) * gains.pitchRate * bySpeed.pitchRate +
             g_FlightPathAngle * PerSimRate(gains.pathAngle) * bySpeed.error * GrowthWithBank(0.025) +
             g_PathGains.integral * PathSumDeg() + VerticalSpeedFpm() * sinkGain / kTicksPerMinute +
             ClampMagnitude(TrueAltitudeFt() - aimFt, 75.0) * PerSimRate(gains.error) * GrowthWithBank(0.03) +
             PerSimRate(gains.integral) * Clamp(SumAbove(g_FlightHistory.trueAltitude, aimFt), -50.0, 100.0));
}

GlideslopeState FlyFlare(double referenceFt) {
    // Once the sink is nearly stopped just above the runway, a fixed nose-down step replaces the
    // flare law and lets the aircraft settle. This comes ahead of the CWS branch, so it applies
    // there too.
    if (VerticalSpeedFpm() >= kTouchdownFpm && RadioHeightFt() <= kTouchdownHeightFt) {
        if (OnGround()) return GlideslopeState::OnGround;
        ElevatorServoOutput(PerSimRate(g_PitchByTrim ? -0.5 : -0.15));
    } else if (Any(g_CwsEngaged)) {
        CwsPitchLaw();
    } else {
        ElevatorServoOutput(FlareStepDeg(referenceFt));
    }
    return GlideslopeState::Flare;
}

// None when there is no glideslope to trust.
GlideslopeState GlideslopeLaw() {
    using enum GlideslopeState;
    const bool ian = UsesIanPath() && HasIanCourse();
    // From the flare onwards a disagreement no longer ends the mode, since giving up the path that
    // low would be worse than keeping it.
    if (g_GlideslopeState < Flare && !ian && ReceiversDisagree()) return None;

    // The beam that the side listens to, through the transfer switch: NAV 1 alone could be tuned to anything.
    const GlidePath path =
        ian ? IanPath() : BeamOf(ReceiverOf(SideHasGlideslope(Side::Left) ? Side::Left : Side::Right));
    // These comparisons rely on the order of the states. Capture is tested only until it has
    // happened, so a later excursion below the path does not undo it. On an IAN path a needle of
    // 90 is one degree above.
    if (g_GlideslopeStatePrevious <= NotCaptured &&
        (path.feetAbove <= -kCaptureBelowPathFt || path.needle > kCaptureNeedle)) {
        FlightPathLaw(0);
        return NotCaptured;
    }
    // The flare latches: after the first tick in it, neither a climb nor a lower sink rate leads
    // back to tracking.
    if (g_GlideslopeStatePrevious > Tracking || !AboveFlareHeight()) return FlyFlare(path.referenceFt);
    FlightPathLaw(TrackingPathDeg(path));
    return Tracking;
}

// The one that the flight director follows.
GlidePath DirectedPath() {
    if (UsesIanPath()) return IanPath();
    const std::optional<Side> receiver = GuidingReceiver();
    // With no guiding receiver the path is all zeros, which makes the tracking target level
    // flight.
    return receiver ? BeamOf(*receiver) : GlidePath{};
}

void AnnunciatePath() {
    g_PitchFmaCode = UsesIanPath() ? PitchFma::GlidePath : PitchFma::Glideslope;
    // Besides annunciating, this drops the CMD channels below the IAN minimum height when the
    // option is on.
    if (UsesIanPath() && g_Options.ianDisengageApBelow50Ft && RadioHeightFt() < kIanLowestHeightFt)
        g_CmdEngaged.Fill(false);
}

void DirectLevelFlight() {
    g_PitchTarget = PathForVerticalSpeed(0);
    g_PitchFmaCode = PitchFma::AltitudeHold;
    g_ArmedPitchFmaCode = ArmedGlidePath();
}

void DirectTracking() {
    g_PitchTarget = TrackingPathDeg(DirectedPath());
    AnnunciatePath();
    // Tested after AnnunciatePath, which may just have cleared the CMD channels; with them gone,
    // an aircraft that is not fail-operational does not arm the flare.
    const bool autoland = FailOperationalFitted() ? g_AfdsStatusShown.code == AfdsStatus::Land3 : All(g_CmdEngaged);
    if (autoland && RadioHeightFt() < kFlareArmedBelowFt) g_ArmedPitchFmaCode = ArmedPitchFma::Flare;
}

void DirectFlare() {
    if (Land2Or3Shown() || All(g_CmdEngaged)) {
        g_PitchFmaCode = PitchFma::Flare;
    } else {
        AnnunciatePath();
    }
    // The fail-operational target is the present attitude, so the director asks for no change;
    // otherwise it leads to the reference altitude of the path.
    g_PitchTarget =
        FailOperationalFitted() ? PathForPitch(-IndicatorPitchDownDeg()) : PathForAltitude(DirectedPath().referenceFt);
}

void AbandonGlideslope() {
    g_PitchFmaCode = PitchFma::Blank;
    g_PitchTarget = PathForVerticalSpeed(0);
    g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    g_RequestedPitchMode = PitchMode::None;
    LevelOffAnywhere();
}

} // namespace

bool UsesIanPath() {
    const std::optional<Side> receiver = GuidingReceiver();
    // A receiver with a good glideslope still does not count while the approach's glideslope is
    // switched off, and the IAN path may then take over.
    const bool onBeam = receiver && HasGlideslope(*receiver) && g_ApproachGlideSlopeOn.active;
    return g_Options.withIan && g_IanApproachAvailable && !onBeam;
}

ArmedPitchFma ArmedGlidePath() { return UsesIanPath() ? ArmedPitchFma::GlidePath : ArmedPitchFma::Glideslope; }

void FlyGlideslope() {
    if (OnGround() || g_GlideslopeState == GlideslopeState::OnGround) {
        g_PitchFmaCode = PitchFma::Blank;
        if (g_GlideslopeState == GlideslopeState::OnGround) g_PitchTarget = PathForPitch(0);
        return;
    }
    // The law compares against the state of the tick before, so this copy has to be made before
    // the new state is stored.
    g_GlideslopeStatePrevious = g_GlideslopeState;
    g_GlideslopeState = GlideslopeLaw();
    switch (g_GlideslopeState) {
        case GlideslopeState::NotCaptured: return DirectLevelFlight();
        case GlideslopeState::Tracking: return DirectTracking();
        case GlideslopeState::Flare: return DirectFlare();
        default: return AbandonGlideslope();
    }
}
