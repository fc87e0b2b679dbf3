/*
 * Drives the simulator's spoilers from the speedbrake lever, deploys and stows them automatically
 * on the ground, and lights the speedbrake lamps. The lever is followed first, so a lever moved by
 * an automatic deployment or stowing is picked up in the next tick; the spoiler command for it
 * goes out at once. The lamps come last and read the state left by both steps.
 */
#include "systems/speedbrake.h"

#include <algorithm>
#include <cmath>

#include "common/countdown.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "outputs/key_events.h"
#include "outputs/sounds.h"
#include "state/autoflight/flight_phase.h"
#include "state/panels/control_stand.h"
#include "state/panels/lights.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/key_events.h"
#include "state/sim/sounds.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/flight_controls.h"
#include "state/systems/hydraulics.h"
#include "state/systems/speedbrake.h"
#include "state/vc/exterior.h"

namespace {

constexpr double kAutoDeployKt = 60;

Countdown g_StowedDelay;
Countdown g_GroundSpoilersUpDelay;

void SendSpoilers(double fraction) {
    // The axis runs from end to end: 0 gives the negative full scale, 0.5 gives zero and 1 the
    // positive full scale.
    const int axis = ToInt(fraction * kAxisFullScale * 2 - kAxisFullScale);
    g_SpoilerCommandLast = axis;
    SendKeyEvent(KeyEvent::SpoilersAxis, axis);
}

// The simulator has one spoiler, which stands for as many of the twelve panels as can rise.
double WorkingShare(bool groundMode) {
    // At least one system must be powered; FollowLever handles the case of none. On the ground
    // both give the full share, A alone two thirds and B alone one third. In flight both give two
    // thirds and either alone one third.
    constexpr double kOneThird = 0.3333;
    constexpr double kTwoThirds = 0.6667;
    if (All(g_SpoilersPowered)) return groundMode ? 1 : kTwoThirds;
    return groundMode && g_SpoilersPowered[HydSystem::A] ? kTwoThirds : kOneThird;
}

void FollowLever() {
    constexpr double kFlareHeightFt = 10;
    constexpr double kDeadBand = 100;
    const bool groundMode = OnGround() || SensedHeightBelow(kFlareHeightFt);
    // In flight the lever cannot stay beyond the flight detent. Below 10 ft this limit no longer
    // applies, just before touchdown.
    if (!g_SpeedbrakeInop && !groundMode) g_SpeedbrakeLever = std::min(g_SpeedbrakeLever, kSpeedbrakeFlightDetent);
    if (g_SpeedbrakeInop || !Any(g_SpoilersPowered)) {
        // With nothing to raise the panels they are sent down, and the check on the handle keeps
        // the event from repeating once it is there.
        if (SpoilerHandleTravel() != 0) SendSpoilers(0);
        return;
    }
    constexpr CurvePoint kTravelByLever[] = {{kSpeedbrakeArmedDetent, 0}, {kSpeedbrakeUp, 1}};
    // On the ground, a lever half way between armed and up gives 0.5 with both systems, and about
    // 0.33 with A alone.
    const double fraction = Interpolate(kTravelByLever, g_SpeedbrakeLever) * WorkingShare(groundMode);
    // Small differences, such as those from rounding, do not cause a new event each tick.
    if (std::abs(fraction * kAxisFullScale - SpoilerHandleTravel()) > kDeadBand) SendSpoilers(fraction);
}

// The more advanced lever counts, so one engine left at high thrust prevents the landing
// deployment.
double ForwardLever() { return std::max(ThrustLever(Side::Left), ThrustLever(Side::Right)); }
bool ReverseSelected() { return ThrustLever(Side::Left) < 0 || ThrustLever(Side::Right) < 0; }

void Deploy(SpeedbrakeDeployReason reason) {
    // Disarmed before the failure check, so an inoperative speedbrake loses its arming too.
    g_SpeedbrakeArmed = false;
    if (g_SpeedbrakeInop) return;
    g_SpeedbrakeLever = kSpeedbrakeUp;
    // Reverse thrust calls this again every tick above 60 kt. The lever is kept up, but the sound
    // and the spoiler command come once.
    if (g_SpeedbrakeAutoDeployed) return;
    g_SpeedbrakeAutoDeployed = true;
    if (g_SpeedbrakeDeployReason == SpeedbrakeDeployReason::None) g_SpeedbrakeDeployReason = reason;
    PlaySound(Sound::AutoSpoiler);
    // Full travel is sent whatever power is left. FollowLever scales it to the working share in
    // the next tick.
    SendSpoilers(1);
}

void EndDeployment() {
    g_SpeedbrakeAutoDeployed = false;
    g_SpeedbrakeDeployReason = SpeedbrakeDeployReason::None;
}

// Only the crossing counts: 0.25 to 0.32 stows the panels, while a lever resting at 0.5 does not.
bool ThrustAdvanced(const TokenVar& lever) {
    constexpr double kStowLever = 0.3;
    return lever.previous < kStowLever && lever.value >= kStowLever;
}

void RunAutoSpeedbrake() {
    constexpr double kRetardedLever = 0.4;
    if (GroundSpeedKt() > kAutoDeployKt) {
        if (g_SpeedbrakeArmed && !g_SpeedbrakeInop && g_SensedOnGround && ForwardLever() < kRetardedLever) {
            Deploy(SpeedbrakeDeployReason::Landing);
        }
        // Reverse thrust deploys even when not armed.
        if (OnGround() && ReverseSelected()) Deploy(SpeedbrakeDeployReason::ReverseThrust);
    }
    // Pushing the lever below its armed detent by hand stows the panels just as advancing thrust
    // does.
    const bool stow =
        std::ranges::any_of(g_ThrustLeverAtTick, ThrustAdvanced) || g_SpeedbrakeLever < kSpeedbrakeArmedDetent;
    if (g_SpeedbrakeAutoDeployed && stow) {
        g_SpeedbrakeArmed = false;
        g_SpeedbrakeLever = kSpeedbrakeDown;
        SendSpoilers(0);
        EndDeployment();
    }

    constexpr double kSpoilersUp = 10000;
    // Both panels must be up to restart the delay. Once either has been down for two seconds the
    // deployment is over, whatever ended it, and a new one can be recorded.
    if (std::min(Sim(Token::LeftSpoiler).value, Sim(Token::RightSpoiler).value) > kSpoilersUp) {
        g_StowedDelay.Start(Seconds(2));
    } else if (g_StowedDelay.Tick()) {
        EndDeployment();
    }
}

void LightArmingLamps() {
    constexpr double kFullyUp = 16000;
    constexpr double kOffTheWing = 100;
    const double spoiler = Sim(Token::LeftSpoiler).value;
    const bool deployedFully = g_SpeedbrakeAutoDeployed && spoiler > kFullyUp;
    // Panels left up on a runway stop within a minute of a take-off roll: a rejected take-off.
    const bool justRejected = g_TakeoffRollTicks != kNoTakeoffRoll && g_TakeoffRollTicks <= Minutes(1);
    const bool notStowedAfterStop =
        GroundSpeedKt() < kAutoDeployKt && (deployedFully || (justRejected && spoiler > kOffTheWing));
    const bool inUse = g_SpeedbrakeArmed || g_SpeedbrakeAutoDeployed || ReverseSelected();
    // The shaker stop timer raises this warning by itself; the other faults matter only while the
    // speedbrake is in use.
    const bool doNotArm =
        !g_ShakerStopTimer.Idle() || (inUse && (g_SpeedbrakeArmInhibit || g_SpeedbrakeInop || notStowedAfterStop));
    // After an automatic deployment the armed lamp needs panels fully up and more than 60 kt.
    // Below that speed the same panels light the other lamp, which also takes precedence further
    // down.
    const bool armed = g_SpeedbrakeAutoDeployed ? deployedFully && GroundSpeedKt() > kAutoDeployKt : g_SpeedbrakeArmed;
    g_LampSpeedbrakeDoNotArm = g_SpeedbrakeLampsPowered && (LightsTestSelected() || doNotArm);
    g_LampSpeedbrakeArmed = g_SpeedbrakeLampsPowered && (LightsTestSelected() || (armed && !doNotArm));
}

// In flight: used with landing flaps or close to the ground. On the ground: panels up although the lever is down.
bool WatchUnwantedExtension() {
    constexpr double kLowFt = 800;
    constexpr double kPanelUpDeg = 10;
    constexpr double kMinPressurePsi = 750;
    const bool leverOut = g_SpeedbrakeLever > kSpeedbrakeArmedDetent;
    if (!OnGround()) {
        return leverOut &&
               (std::max(FlapTravel(Side::Left), FlapTravel(Side::Right)) > kFlaps10Travel || RadioHeightFt() < kLowFt);
    }
    if (leverOut || HighestGroundSpoilerDeg() < kPanelUpDeg) {
        // Restarted whenever the condition is absent, so the panels must stay up for five seconds
        // without a break before the lamp lights.
        g_GroundSpoilersUpDelay.Start(Seconds(5));
        return false;
    }
    g_GroundSpoilersUpDelay.Tick();
    // Panels standing up without system A's pressure do not count.
    return !g_GroundSpoilersUpDelay.Running() && g_HydPressure[HydSystem::A] > kMinPressurePsi &&
           g_SpoilersPowered[HydSystem::A];
}

} // namespace

void UpdateSpeedbrake() {
    // Arming is ours alone, so the simulator's is taken back.
    if (Sim(Token::SpoilersArmed).IsSet()) {
        g_SimSpoilerArmSeen = true;
        SendKeyEvent(KeyEvent::SpoilersDisarm, 1);
    }
    // Cleared before anything is sent, so afterwards it tells whether this tick moved the spoilers
    // and to where.
    g_SpoilerCommandLast = kNoSpoilerCommand;
    FollowLever();
    RunAutoSpeedbrake();
    LightArmingLamps();
    g_LampSpeedbrakesExtended =
        !g_SpeedbrakesExtendedLampUnpowered && (LightsTestSelected() || WatchUnwantedExtension());
}
