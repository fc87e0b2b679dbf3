/*
 * Flies the engaged pitch mode for one tick and sets what the flight mode annunciator and flight
 * director show for it. UpdatePitchChannel first sets the armed mode and clears what the last tick
 * left, then hands over to one mode function, which calls an elevator law and writes g_PitchTarget
 * and g_PitchFmaCode. V/S and level change end in Capture once their law reports that it is
 * levelling off. From then on FlyAltitudeHold has the aircraft, and g_AltAcqState carries the
 * progress from acquiring to holding across ticks.
 */
#include "autoflight/laws/pitch_channel.h"

#include "autoflight/laws/altitude_capture.h"
#include "autoflight/laws/glideslope.h"
#include "autoflight/laws/law_inputs.h"
#include "autoflight/laws/pitch_laws.h"
#include "autoflight/laws/speed_on_elevator.h"
#include "autoflight/laws/target_pitch.h"
#include "autoflight/laws/toga_pitch.h"
#include "autoflight/laws/vnav_pitch.h"
#include "autoflight/mcp_values.h"
#include "autoflight/modes/transitions.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/persistence/options.h"

namespace {

constexpr int kSettleTicks = Seconds(3);
constexpr double kSmallChangeFpm = 400;
constexpr double kCwsLevelFpm = 50;
constexpr double kCwsOnAltitudeFt = 50;

// The order of the tests sets the priority: with VNAV requested while the altitude knob has armed
// V/S, V/S is shown.
ArmedPitchFma ArmedPitchMode() {
    if (g_RequestedPitchMode == PitchMode::Glideslope) return ArmedGlidePath();
    if (g_RequestedPitchMode == PitchMode::VerticalSpeed || g_VsArmedByAltitudeKnob)
        return ArmedPitchFma::VerticalSpeed;
    return g_RequestedPitchMode == PitchMode::Vnav ? ArmedPitchFma::Vnav : ArmedPitchFma::Blank;
}

bool IsLevel() { return std::abs(g_FlightPathAngle) < kLevelledPathDeg; }

// Used while no altitude has been captured. Once the path is nearly level, the altitude reached
// becomes the target, and from the next tick FlyAltitudeHold takes the altitude law instead.
void LevelThePath() {
    FlightPathLaw(0);
    g_PitchTarget = 0;
    if (!IsLevel()) return;
    g_AltitudeCaptured = true;
    g_TargetAltitude = MasterAltitudeFt();
}

// The count of level ticks starts again from zero whenever the path leaves the level band, so the
// three seconds must be unbroken. The tick that completes them still shows altitude acquire, and
// the hold annunciation follows on the next call.
void SettleAtAltitude() {
    if (g_AltAcqState == AltAcqState::Holding) g_PitchFmaCode = PitchFma::AltitudeHold;
    if (g_AltAcqState != AltAcqState::Acquiring) return;
    g_PitchFmaCode = PitchFma::AltitudeAcquire;
    g_AltAcqSettleTicks = IsLevel() ? g_AltAcqSettleTicks + 1 : 0;
    if (g_AltAcqSettleTicks < kSettleTicks) return;
    g_AltAcqState = AltAcqState::Holding;
    g_AltAcqSettleTicks = 0;
}

void FlyAltitudeHold() {
    if (OnGround()) {
        g_PitchFmaCode = PitchFma::AltitudeHold;
        return;
    }
    if (g_AltitudeCaptured) {
        AltitudeHoldLaw(g_TargetAltitude);
        g_PitchTarget = PathForAltitude(g_TargetAltitude);
    } else {
        LevelThePath();
    }
    SettleAtAltitude();
}

void Capture(double altitudeFt) {
    EnterAltitudeHold(altitudeFt);
    AnnunciateLevelOff();
}

void DirectAltitudeChange(double pathDeg, PitchFma annunciation) {
    g_PitchTarget = pathDeg;
    g_PitchFmaCode = annunciation;
    // Renewed on each tick of a climb or descent, so that a later altitude hold starts out as an
    // acquisition.
    g_AltAcqState = AltAcqState::Acquiring;
}

void FlyVerticalSpeed() {
    if (OnGround()) return;
    // By the time the law returns true it has already flown this tick towards the altitude, so
    // Capture has just the mode to change.
    if (VerticalSpeedLaw(g_SelectedAltitude, g_McpVerticalSpeed)) return Capture(g_SelectedAltitude);
    DirectAltitudeChange(PathForVerticalSpeed(g_McpVerticalSpeed), PitchFma::VerticalSpeed);
}

void FlyLevelChange() {
    if (OnGround()) {
        g_PitchFmaCode = PitchFma::McpSpeed;
        return;
    }
    // Judged afresh each tick on the master altimeter. An aircraft exactly at the selected
    // altitude counts as climbing.
    const bool descending = MasterAltitudeFt() > g_McpAltitude;
    // A small change is flown at a fixed 400 fpm up or down instead of on speed, yet the
    // annunciation stays MCP SPD.
    if (g_LvlChgSmallChange && g_Options.intelligentLvlChg) {
        const double fpm = descending ? -kSmallChangeFpm : kSmallChangeFpm;
        if (VerticalSpeedLaw(g_McpAltitude, fpm)) return Capture(g_McpAltitude);
        return DirectAltitudeChange(PathForVerticalSpeed(fpm), PitchFma::McpSpeed);
    }
    if (SpeedOnElevatorLaw(McpSpeedOrMach(), g_McpSpeedIsIas, descending ? ClimbKind::Descent : ClimbKind::Climb,
                           g_McpAltitude)) {
        return Capture(g_McpAltitude);
    }
    DirectAltitudeChange(descending ? PathForIdleDescent() : PathForClimbThrust(MeanN1Limit()), PitchFma::McpSpeed);
}

void FlyCws() {
    // Overwrites the armed mode that UpdatePitchChannel has just set, which is why that has to
    // come before the mode is flown.
    g_ArmedPitchFmaCode = ArmedPitchFma::Blank;
    g_CwsPitchAnnunciation = true;
    g_PitchFmaCode = PitchFma::Blank;
    g_PitchTarget = PathForPitch(OnGround() ? 0 : g_CwsPitchHold);
    if (OnGround()) return;
    CwsPitchLaw();

    // Level here needs both a low vertical speed and nearness to the altitude: 30 ft off at 40 fpm
    // passes, 30 ft off at 60 fpm does not and is left to IsTimeToLevelOff. Without a channel in
    // CMD no altitude is captured.
    const bool levelThere = std::abs(VerticalSpeedFpm()) < kCwsLevelFpm &&
                            std::abs(BaroAltitudeFt() - g_SelectedAltitude) < kCwsOnAltitudeFt;
    if (!Any(g_CmdEngaged) || !(levelThere || IsTimeToLevelOff(g_SelectedAltitude, 0))) return;
    EnterAltitudeHold(g_SelectedAltitude);
    RestartLevelOff();
}

void RestPitchMode() {
    g_PitchFmaCode = PitchFma::Blank;
    g_PitchTarget = PathForPitch(0);
}

void FlyPitchMode() {
    switch (g_PitchMode) {
        case PitchMode::None: return RestPitchMode();
        case PitchMode::AltitudeHold: return FlyAltitudeHold();
        case PitchMode::VerticalSpeed: return FlyVerticalSpeed();
        case PitchMode::LevelChange: return FlyLevelChange();
        case PitchMode::Vnav: return FlyVnav();
        case PitchMode::Glideslope: return FlyGlideslope();
        case PitchMode::Cws: return FlyCws();
        case PitchMode::Takeoff: return FlyTakeoffPitch();
        case PitchMode::GoAround: return FlyGoAroundPitch();
    }
}

} // namespace

void UpdatePitchChannel() {
    g_VnavPathKind = VnavPathKind::None;
    g_ArmedPitchFmaCode = ArmedPitchMode();
    g_CwsPitchAnnunciation = Any(g_McpLights.cws);
    FlyPitchMode();
    // Outside CWS the held pitch keeps up with the present one. It freezes when CWS takes over, so
    // the flight director starts from the attitude of that moment and not from an old one.
    if (!Any(g_CwsEngaged) && !(g_PitchMode == PitchMode::Cws && GuidanceInUse())) g_CwsPitchHold = PitchUpDeg();
}
