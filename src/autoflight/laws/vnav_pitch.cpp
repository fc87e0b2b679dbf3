/*
 * Flies VNAV's pitch and tells the thrust side what to do. FlyVnav first checks whether VNAV may
 * go on, then refreshes target speed and altitude, and FlyTowards chooses between holding,
 * following the path, flying a speed on the elevator and a fixed-rate descent. g_TargetAltitude
 * and g_VnavTargetSpeed must be set before that choice, because the helpers read them beside the
 * VnavTarget they are given. The exits for a refusal, an overspeed and a lacking altitude all go
 * through LeaveVnav.
 */
#include "autoflight/laws/vnav_pitch.h"

#include <algorithm>

#include "autoflight/laws/altitude_capture.h"
#include "autoflight/laws/pitch_laws.h"
#include "autoflight/laws/speed_on_elevator.h"
#include "autoflight/laws/target_pitch.h"
#include "autoflight/laws/vnav_target.h"
#include "autoflight/mcp_values.h"
#include "autoflight/modes/refusals.h"
#include "autoflight/sensors.h"
#include "fmc/perf/target_speed.h"
#include "nav/geodesy.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/vnav.h"
#include "state/perf/cruise.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/systems/position.h"

namespace {

constexpr double kOverspeedDisconnectKt = 15;
constexpr double kFastestMach = 0.82;
constexpr double kBelowFastestMachKt = 8;
constexpr double kFastestKt = 332;

constexpr double kCrossingNm = 2;
constexpr double kCrossingToleranceFt = 150;
constexpr double kInitialClimbEndsFt = 10000;

// One variable holds both units: 250 is read as knots and 0.78 as Mach. Whatever writes it must
// keep to that split.
bool TargetSpeedIsCas() { return g_VnavTargetSpeed > 1; }

// Both ends are pulled in by the capture band, so the result is false at or near either altitude,
// and also when the two lie within two bands of each other.
bool BetweenCruiseAndSelectedAltitude() {
    const auto [lowerFt, upperFt] = std::minmax(g_SelectedAltitude, g_CruiseAltitude.active);
    return MasterAltitudeFt() > lowerFt + kCaptureBandFt && MasterAltitudeFt() < upperFt - kCaptureBandFt;
}

void LeaveVnav() {
    PostRefusal(VnavRefusal());
    RevertToAltitudeHold();
    if (g_FlightPhase == FlightPhase::Cruise && BetweenCruiseAndSelectedAltitude()) {
        PostFmcMessageToBoth(MessageClass::Alerting, "CHECK ALT TGT");
    }
}

void DisconnectForOverspeed() {
    // The flag limits the message to one post, while VNAV is left either way.
    if (!g_OverspeedDisconnectPosted) PostFmcMessageToBoth(MessageClass::Alerting, "OVERSPEED DISCONNECT");
    g_OverspeedDisconnectPosted = true;
    LeaveVnav();
}

void LimitTargetSpeed() {
    const Air air = AirAtTrueAltitude();
    // If Mach 0.82 is 300 kt here, the limit is 292 kt; if it is 380 kt, the 332 kt cap applies.
    const double fastestKt = std::min(MachToCas(kFastestMach, air) - kBelowFastestMachKt, kFastestKt);
    // A Mach target is limited in knots and converted back, so it remains a Mach number and
    // TargetSpeedIsCas still gives the right answer.
    g_VnavTargetSpeed = TargetSpeedIsCas() ? std::min(g_VnavTargetSpeed, fastestKt)
                                           : CasToMach(std::min(MachToCas(g_VnavTargetSpeed, air), fastestKt), air);
}

// About to cross the fix at its altitude, the aircraft need not level off there.
bool WillCrossAtTarget(const VnavTarget& target) {
    const RouteLeg* const leg = target.constrainedLeg;
    const double toGoFt = target.altitudeFt - MasterAltitudeFt();
    // Climbing, the target has to be above; descending, below. In cruise this is false, so
    // levelling off stays allowed there.
    const bool closing = InClimbPhase() ? toGoFt > 0 : InDescentPhase() && toGoFt < 0;
    if (!leg || g_VnavEarlyDescent || !closing || !leg->HasFix() || !IsValidPosition(g_PresentPosition)) return false;
    const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, leg->fix);
    // Nautical miles over knots gives hours, and 60 turns them into minutes. One mile at 240 kt
    // takes 0.25 min, which at 1800 ft/min makes 450 ft; with 500 ft to go the error is 50 ft,
    // within tolerance.
    const double changeFt = distanceNm / AirspeedKt() * 60 * VerticalSpeedFpm();
    return distanceNm < kCrossingNm && std::abs(changeFt - toGoFt) < kCrossingToleranceFt;
}

void AnnunciateSpeedHeldByThrust() {
    g_VnavThrustMode = VnavThrustMode::Speed;
    g_PitchFmaCode = PitchFma::VnavPath;
}

// No latch is needed here as in DescendEarly: once within the capture band, FlyTowards calls
// HoldTarget in place of this.
void DescendGently() {
    if (VerticalSpeedLaw(g_TargetAltitude, kCruiseDescentFpm)) g_SelectedAltitudeTracking = false;
    g_VnavOnAltitudeOrPath = true;
    g_PitchTarget = PathForVerticalSpeed(kCruiseDescentFpm);
    AnnunciateSpeedHeldByThrust();
}

// The descent's own law holds the altitude only on the ticks on which it is about to reach it. Level there it would
// push over toward -1000 ft/min again, and so it would a little below, climbing back too slowly to be five seconds
// away: between the two laws the aircraft sank away from the altitude, and once 200 ft below it, went on down through
// it. So a capture is kept, and the altitude held as every other level-off of VNAV holds it, until the target changes.
void DescendEarly() {
    if (g_VnavAltitudeLatched) {
        AltitudeHoldLaw(g_TargetAltitude);
    } else {
        g_VnavAltitudeLatched = VerticalSpeedLaw(g_TargetAltitude, kCruiseDescentFpm);
    }
    // The latch is tested again because the law above may have set it on this very tick; tracking
    // and pitch target then already follow the hold.
    if (g_VnavAltitudeLatched) g_SelectedAltitudeTracking = false;
    g_VnavOnAltitudeOrPath = true;
    g_PitchTarget = g_VnavAltitudeLatched ? PathForAltitude(g_TargetAltitude) : PathForVerticalSpeed(kCruiseDescentFpm);
    AnnunciateSpeedHeldByThrust();
}

void FlyEarlyDescent() {
    // For ten seconds after an altitude intervention in cruise the timer keeps the early descent
    // going, whatever the path deviation says.
    if (g_VnavPathDeviation < kPathJoinedFt || g_CruiseAltitudeChangeTicks.Running()) return DescendEarly();
    // With the flag cleared, FlyTowards chooses between path and speed from the next tick on.
    // While the selected altitude still equals the cruise altitude, the flag stays set.
    if (g_SelectedAltitude != g_CruiseAltitude.active) g_VnavEarlyDescent = false;
    AnnunciateSpeedHeldByThrust();
}

void HoldTarget(const VnavTarget& target) {
    AltitudeHoldLaw(target.altitudeFt);
    g_PitchTarget = PathForAltitude(target.altitudeFt);
    g_VnavOnAltitudeOrPath = true;
    // A level-off at a route constraint shows VNAV PTH. One at the selected altitude also ends the
    // tracking, and its annunciation depends on the vnavAlt option.
    if (!target.isMcpAltitude) {
        g_PitchFmaCode = PitchFma::VnavPath;
        return;
    }
    g_SelectedAltitudeTracking = false;
    if (g_Options.vnavAlt) {
        g_PitchFmaCode = PitchFma::VnavAltitude;
    } else {
        AnnunciateLevelOff();
    }
}

// Unlike a plain HoldTarget, this also gives the speed to the thrust, since the aircraft arrives
// here from a climb or descent in which the thrust mode was another one.
void LevelOff(const VnavTarget& target) {
    g_SelectedAltitudeTracking = false;
    g_VnavThrustMode = VnavThrustMode::Speed;
    HoldTarget(target);
}

void HeadForTarget(PitchFma annunciation) {
    g_AltAcqState = AltAcqState::Acquiring;
    g_VnavOnAltitudeOrPath = false;
    g_VnavDescending = MasterAltitudeFt() > g_TargetAltitude;
    if (!g_VnavDescending) {
        g_VnavThrustMode = VnavThrustMode::Climb;
    } else if (g_VnavThrustMode != VnavThrustMode::Idle) {
        g_VnavThrustMode = VnavThrustMode::Retard;
    }
    g_PitchFmaCode = annunciation;
}

bool FollowsPath(const VnavTarget& target) {
    // With a floor of 3000 ft and the aircraft at 2900, the path is given up and FlySpeed climbs
    // back.
    const bool belowFloor = target.isDescentFloor && target.altitudeFt > MasterAltitudeFt();
    // Speed intervention rules out the path with the flaps up; with any flap out the path is kept.
    return InDescentPhase() && !g_SpeedDescent.active && !belowFloor && IsValidPosition(g_EndOfDescentPoint.position) &&
           (!g_SpeedIntervention || FlapTravel() > 0);
}

void FlyPath(const VnavTarget& target, bool mayLevelOff) {
    g_VnavPathKind = VnavPathKind::PathDescent;
    if (mayLevelOff && IsTimeToLevelOff(target.altitudeFt)) return LevelOff(target);
    VnavPathLaw();
    HeadForTarget(PitchFma::VnavPath);
}

// The order matters: the target is known to be above before a climb kind is chosen. In the climb
// phase 9000 ft still counts as initial and 10000 no longer does, whereas the takeoff phase counts
// at any altitude.
ClimbKind KindOfChange() {
    if (g_TargetAltitude <= MasterAltitudeFt())
        return g_TargetAltitude == MasterAltitudeFt() ? ClimbKind::Level : ClimbKind::Descent;
    const bool initial = g_FlightPhase == FlightPhase::Takeoff ||
                         (g_FlightPhase == FlightPhase::Climb && MasterAltitudeFt() < kInitialClimbEndsFt);
    return initial ? ClimbKind::InitialClimb : ClimbKind::Climb;
}

void FlySpeed(const VnavTarget& target) {
    g_VnavPathKind = VnavPathKind::SpeedAndLevel;
    // The latch is tested first so that after a capture the speed law is not run again and cannot
    // steer away from the altitude.
    if (g_VnavAltitudeLatched ||
        SpeedOnElevatorLaw(g_VnavTargetSpeed, TargetSpeedIsCas(), KindOfChange(), target.altitudeFt)) {
        g_VnavAltitudeLatched = true;
        return LevelOff(target);
    }
    HeadForTarget(PitchFma::VnavSpeed);
    // Must follow HeadForTarget, which sets g_VnavDescending for this tick.
    g_PitchTarget = g_VnavDescending ? PathForIdleDescent() : PathForClimbThrust(MeanN1Limit());
}

void FlyTowards(const VnavTarget& target) {
    if (InDescentPhase() && g_VnavEarlyDescent) return FlyEarlyDescent();
    const double aboveFt = MasterAltitudeFt() - target.altitudeFt;
    // With an engine out in cruise this gentle descent is passed over, and the aircraft goes down
    // by FlySpeed.
    if (g_FlightPhase == FlightPhase::Cruise && !IsEngineOut(g_CruiseSpeedMode.active) && aboveFt > kCaptureBandFt)
        return DescendGently();

    // A fix about to be crossed at its altitude suspends both the hold on the next line and the
    // level-off in FlyPath.
    const bool mayLevelOff = !WillCrossAtTarget(target);
    if (mayLevelOff && std::abs(aboveFt) <= kCaptureBandFt) return HoldTarget(target);
    FollowsPath(target) ? FlyPath(target, mayLevelOff) : FlySpeed(target);
}

} // namespace

bool VnavInCharge() { return RadioHeightFt() > kLowestModeChangeHeightFt || VerticalSpeedFpm() < 0; }

void RefreshVnavTargetSpeed() {
    g_VnavTargetSpeed = ComputeTargetSpeed(PresentSpeedQuery(SpeedPurpose::Guidance, g_FlightPhase)).speed;
}

void FlyVnav() {
    if (OnGround()) return;
    if (VnavRefusal() != Refusal::None) return LeaveVnav();
    if (AirspeedKt() > g_PerfLimitSpeedCeiling + kOverspeedDisconnectKt) return DisconnectForOverspeed();

    const bool inCharge = VnavInCharge();
    // Starts from the previous tick's altitude, which stands in preflight and low in a climb
    // phase, where the route is not consulted.
    VnavTarget target{g_TargetAltitude};
    if (g_FlightPhase != FlightPhase::Preflight && (inCharge || !InClimbPhase())) {
        target = RouteTargetAltitude();
        RefreshVnavTargetSpeed();
    }
    // Done even while VNAV is not yet in charge, so that speed and altitude targets are within
    // limits when it takes over.
    LimitTargetSpeed();
    target = LimitedByMcpAltitude(target);
    g_TargetAltitude = target.altitudeFt;
    if (!inCharge) return;

    // While the speed window is open the MCP speed is left alone, so the computed target does not
    // overwrite it.
    if (!g_McpSpeedWindowOpen)
        TargetSpeedIsCas() ? FollowIasOnMcp(g_VnavTargetSpeed) : FollowMachOnMcp(g_VnavTargetSpeed);
    target.altitudeFt == kNoAltitude ? LeaveVnav() : FlyTowards(target);
}
