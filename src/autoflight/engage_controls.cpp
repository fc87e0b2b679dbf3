/*
 * Handles the panel and yoke controls that engage and disengage the autopilots, the flight
 * directors and the autothrottle. A press to engage first passes the checks of equipment and of
 * the pilot's hands, then sets up modes or references, and only then marks the channel engaged,
 * because the earlier steps ask whether one is engaged already. Some mode changes are made at
 * once, others go through the shared request variables. The disengage bar and the disconnect
 * button drop both channels by the same call.
 */
#include "autoflight/engage_controls.h"

#include "autoflight/laws/ian.h"
#include "autoflight/mcp_values.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/monitors/channels.h"
#include "autoflight/monitors/disconnect_warning.h"
#include "autoflight/sensors.h"
#include "outputs/sounds.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/roll.h"
#include "state/cdu/page.h"
#include "state/panels/yoke.h"
#include "state/perf/takeoff.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/irs.h"

namespace {

constexpr int kServoPressureGraceTicks = Seconds(3);
constexpr double kLowestSecondChannelHeightFt = 800;
constexpr int kAtArmHoldTicks = 9;
constexpr int kAtDisconnectTicks = 6;

bool SideWorks(Side side) { return !g_McpInoperative && !g_FccUnavailable[side]; }

bool MayEngage(Side channel) {
    // Hands on the controls refuse only the first channel. Once one is engaged, a second channel
    // or a change of channel may go through.
    const bool handsOn = !AnyChannelEngaged() && (PilotMovesWheel() || PilotMovesColumn());
    return !handsOn && ChannelMayEngage(channel);
}

void EngageCmd(Side channel) {
    g_CmdEngaged[channel] = true;
    g_CwsEngaged.Fill(false);
    g_CmdPressTicks[channel].Start(kServoPressureGraceTicks);
    // A channel alone in command becomes the flight directors' master. One that joins the other
    // leaves the master where it is.
    if (!g_CmdEngaged[Other(channel)]) g_FdMasterSide = channel;
}

void EngageCmdAlone(Side channel) {
    // The other channel has to go first, so that EngageCmd finds this one alone and makes it the
    // master.
    g_CmdEngaged[Other(channel)] = false;
    EngageCmd(channel);
}

// Only here can the second autopilot join the first, and then each needs a source of power of its own.
void EngageCmdForApproach(Side channel) {
    const bool onOneIls =
        IsTunedToLocalizer(ReceiverOf(channel)) && NavFrequencyBcd(Side::Left) == NavFrequencyBcd(Side::Right);
    // The first channel may engage at any height, the second only above 800 ft on the radio
    // altimeter. At 700 ft with the other engaged, the press goes on to the test below, which can
    // only put this channel in the other's place.
    if (onOneIls && (!g_CmdEngaged[Other(channel)] || RadioHeightFt() > kLowestSecondChannelHeightFt)) {
        g_CwsEngaged.Fill(false);
        // The APU counts as a source of power only where g_FailOperationalAvailable is set.
        if (g_GenPowersBus[channel] || (g_FailOperationalAvailable && g_ApuPowersBus[channel])) EngageCmd(channel);
    } else if (UpdateIanApproachDeviations()) {
        EngageCmdAlone(channel);
    }
}

void LeaveTakeoffForLevelChange() {
    g_PitchMode = PitchMode::LevelChange;
    // Requests still waiting are withdrawn, since they belong to the take-off being left and could
    // otherwise displace the modes set here.
    g_RequestedPitchMode = PitchMode::None;
    g_AutothrottleMode = AutothrottleMode::LevelChange;
    g_RequestedAutothrottleMode = AutothrottleMode::Off;
    g_LvlChgRetardState = LvlChgRetardState::None;
    if (IsOneOf(g_RollMode, RollMode::None, RollMode::Takeoff)) g_RollMode = RollMode::HeadingSelect;
    // A V2 at or below the panel's lowest speed is passed over, and the panel keeps the speed it
    // shows.
    if (g_TakeoffSpeed[VSpeed::V2] > kMinMcpIasKt) SelectMcpIas(g_TakeoffSpeed[VSpeed::V2] + kTakeoffClimbAboveV2Kt);
}

// A single autopilot flies neither a take-off nor a go-around.
void TakeOverFromPilot() {
    if (g_PitchMode == PitchMode::GoAround && Any(g_FdSwitch)) {
        g_RequestedPitchMode = PitchMode::LevelChange;
        g_RequestedRollMode = RollMode::HeadingSelect;
    } else if (g_PitchMode == PitchMode::Takeoff) {
        LeaveTakeoffForLevelChange();
    } else {
        // An axis that already has a mode goes on with it. One without a mode takes the present
        // attitude as its reference, so that the autopilot does not start towards an old one.
        if (g_PitchMode == PitchMode::None) g_CwsPitchReference = -PitchDownDeg();
        if (g_RollMode == RollMode::None) g_RollHoldBank = BankLeftDeg();
    }
}

void HoldPresentAttitude() {
    const bool changingChannel = Any(g_CwsEngaged);
    // A change from one channel to the other keeps the reference in use, so the attitude held does
    // not shift with the press.
    if (!changingChannel || g_PitchMode == PitchMode::None) g_CwsPitchReference = g_CwsPitchHold = -PitchDownDeg();
    // The bank also stays when a command channel was already steering roll by the wheel.
    if (changingChannel || (Any(g_CmdEngaged) && g_RollMode == RollMode::Cws)) return;
    g_RollHoldBank = BankToHoldDeg(g_RollMode == RollMode::Approach && FinalPathShown());
    g_RollHoldHeading = g_IrsHeading;
}

// The pitch mode decides first. With any mode other than level change or VNAV, the autothrottle
// waits armed on the ground and holds speed in the air.
AutothrottleMode ModeOnArming() {
    if (g_PitchMode == PitchMode::LevelChange) return AutothrottleMode::LevelChange;
    if (g_PitchMode == PitchMode::Vnav) return AutothrottleMode::Vnav;
    return OnGround() ? AutothrottleMode::Armed : AutothrottleMode::Speed;
}

void TellMaintenanceTestOfPush() {
    if (AnyCduShows(InitRefPage::DfcsEndOfBite)) g_DfcsBiteApDisconnectPushed = true;
}

} // namespace

void McpCmdClick(Side channel) {
    PlaySound(Sound::Click);
    // The lights, not the engaged flags, decide what a press means here. With both lit a press
    // does nothing, and with only this one lit it disconnects the channel.
    if (!SideWorks(channel) || All(g_McpLights.cmd)) return;
    if (g_McpLights.cmd[channel]) return DisconnectChannel(channel);
    if (!MayEngage(channel)) return;

    if (!Any(g_CmdEngaged)) QuickenServo();
    if (g_PitchMode == PitchMode::Glideslope || g_RequestedPitchMode == PitchMode::Glideslope)
        return EngageCmdForApproach(channel);
    // Asked before engaging, because afterwards a take-over from the pilot could not be told from
    // a change of channel.
    if (!AnyChannelEngaged()) TakeOverFromPilot();
    EngageCmdAlone(channel);
}

void McpCwsClick(Side channel) {
    PlaySound(Sound::Click);
    if (!SideWorks(channel)) return;
    if (g_CwsEngaged[channel]) return DisconnectChannel(channel);
    if (!MayEngage(channel)) return;

    // Must come before the channels are dropped: it reads their flags to tell a first engagement
    // from a change of channel.
    HoldPresentAttitude();
    for (Side side : kSides) DropChannel(side);
    g_CwsEngaged[channel] = true;
    g_CwsFromAltHold = false;
    g_CmdPressTicks[channel].Start(kServoPressureGraceTicks);
    g_FdMasterSide = channel;
}

void McpFdSwitchClick(Side side) {
    PlaySound(Sound::Switch);
    const bool on = g_FdSwitch[side] = !g_FdSwitch[side];
    // The switch itself moves in any case. With its side out of work only the effects below are
    // skipped.
    if (!SideWorks(side)) return;
    g_TogaFlightDirector[side] = on && OnGround();
    if (on && OnGround()) g_FlightPhase = FlightPhase::Takeoff;
    // The first director switched on becomes the master. A later one, or one switched on with a
    // channel engaged, leaves the master alone.
    if (on && !g_FdMasterSide && !AnyChannelEngaged()) g_FdMasterSide = side;
}

void McpAtArmSwitchClick() {
    PlaySound(Sound::Switch);
    g_AtArmSwitch = !g_AtArmSwitch;
    if (!g_AtArmSwitch || g_McpInoperative || g_AutothrottleInoperative) return;
    g_RequestedAutothrottleMode = ModeOnArming();
    if (g_RequestedAutothrottleMode == AutothrottleMode::Speed && !SimPausedOrSlewing()) {
        // The present speed goes into the panel, in the unit it shows, so the levers start with no
        // speed error to chase.
        g_McpSpeedIsIas ? SelectMcpIas(AirspeedKt()) : SelectMcpMach(Mach());
    }
    g_AtArmPressTicks.Start(kAtArmHoldTicks);
}

void McpApDisengageBarClick() {
    PlaySound(Sound::Switch);
    if (g_McpInoperative) {
        // With the panel out of work only the latch moves; the bar's effective position and the
        // channels stay as they are.
        g_ApDisengageBarLatched = !g_ApDisengageBarLatched;
        return;
    }
    g_ApDisengageBarLatched = g_ApDisengageBarUp = !g_ApDisengageBarUp;
    // Raising the bar ends a warning and engages nothing. Lowering it goes on to drop the
    // channels.
    if (g_ApDisengageBarUp) {
        g_ApDisconnectWarningActive = false;
        return;
    }
    TellMaintenanceTestOfPush();
    if (AnyChannelEngaged()) {
        DisconnectBothChannels();
        // Stops whatever disconnect sound the call above may have begun.
        StopSound(Sound::ApDisconnect);
    }
    // With the previous states emptied as well, a comparison with the last tick finds no channel
    // that has just dropped out.
    g_PrevCmdEngaged = g_PrevCwsEngaged = {};
}

void DisengageAutopilot() {
    TellMaintenanceTestOfPush();
    if (AnyChannelEngaged()) {
        DisconnectBothChannels();
    } else if (g_ApDisconnectLight == DisconnectLight::AmberFlashing) {
        g_ApDisconnectWarningActive = false;
    }
}

void YokeAutopilotDisconnectButton(Side yoke) {
    // A button already down gives no second click, but the call still goes on to the disconnection
    // below.
    if (!g_ApDisconnectButtons[yoke].pressed) {
        PlaySound(Sound::Click);
        g_ApDisconnectButtons[yoke].Press();
    }
    DisengageAutopilot();
}

void AutothrottleDisconnectButton() {
    g_AtDisconnectTicks.Start(kAtDisconnectTicks);
    // The first press disarms and raises the warning, and a further one puts the flashing amber
    // light out.
    if (g_AutothrottleArmed) {
        g_AtArmSwitch = false;
        LightAtDisconnectWarning();
    } else if (g_AtDisconnectLight == DisconnectLight::AmberFlashing) {
        g_AtDisconnectLight = DisconnectLight::Off;
        g_AtDisconnectLightTimer.Stop();
    }
}
