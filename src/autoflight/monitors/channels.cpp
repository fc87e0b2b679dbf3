/*
 * Supervises the two autopilot channels and the flight directors. The checks take channels away
 * for lost validity, a failing computer or a second autopilot without an approach, and ask for CWS
 * when the receivers do not suit a dual approach. Other steps choose the master side and work out
 * afresh which flight director bars are in view. A takeoff armed by TO/GA can show the bars, and
 * then sets the takeoff modes too.
 */
#include "autoflight/monitors/channels.h"

#include "autoflight/modes/transitions.h"
#include "autoflight/monitors/disconnect_warning.h"
#include "autoflight/sensors.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/panels/transfer.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "state/systems/flight_controls.h"

namespace {

constexpr double kBarsRetractHeightFt = 50;
constexpr double kTakeoffBarsLowestSpeedKt = 70;

constexpr Countdown kComputerFailureDelay{3};
// Each side has its own countdown, so a failure on one does not shorten the delay of the other.
PerSide<Countdown> g_FccFailTicks{kComputerFailureDelay, kComputerFailureDelay};

bool ReceivesWholeIls(Side receiver) {
    return NavReceived(receiver) && IsTunedToLocalizer(receiver) && !g_LocalizerInvalid[receiver] &&
           !g_GlideslopeInvalid[receiver];
}

bool InTakeoffOrGoAround() {
    // The comparisons rest on enumerator order: Takeoff and all that follow it must be takeoff or
    // go-around modes.
    return g_AutothrottleMode == AutothrottleMode::Toga || g_PitchMode >= PitchMode::Takeoff ||
           g_RollMode >= RollMode::Takeoff;
}

// The servos may lack pressure only while the grace after a CMD press runs. The countdown rests at -1, so taking
// any value but 0 as the grace would keep a channel engaged for good without hydraulic power to its servos.
bool ChannelIsValid(Side side) {
    return ChannelMayEngage(side) && !g_FccUnavailable[side] && g_IrsTransferSelector == Transfer::Normal &&
           (g_ApServoPower[side] || g_CmdPressTicks[side].Running());
}

bool ApproachIsArmedOrEngaged() {
    // One armed or engaged approach mode on either axis is enough to let two autopilots stay.
    return IsOneOf(g_PitchMode, PitchMode::Glideslope, PitchMode::GoAround) ||
           IsOneOf(g_RollMode, RollMode::VorLoc, RollMode::Approach, RollMode::GoAround) || FinalCourseShown() ||
           FinalPathShown() || IsOneOf(g_ArmedRollFmaCode, ArmedRollFma::VorLoc, ArmedRollFma::Fac) ||
           IsOneOf(g_ArmedPitchFmaCode, ArmedPitchFma::Glideslope, ArmedPitchFma::GlidePath);
}

void DropFailingComputer(Side side) {
    Countdown& delay = g_FccFailTicks[side];
    const bool wasLit = g_McpLights.cmd[side] || g_McpLights.cws[side];
    // A healthy computer resets the delay, so a short failure drops nothing. An expired delay
    // starts again if a light is lit while the failure lasts, which gives a newly engaged channel
    // its own countdown.
    if (!g_FccFailing[side] || (delay.Idle() && wasLit)) {
        delay = kComputerFailureDelay;
    } else if (delay.Tick()) {
        DropChannel(side);
        // A side with neither light lit is dropped without a warning.
        if (wasLit) StartApDisconnectWarning();
    }
}

// TO/GA pressed above 80 kt brings the bars up though their switch is off.
void PopUpTakeoffBars(Side side) {
    g_TogaFlightDirector[side] = true;
    // Entered only on the way into Takeoff. Without the test, each pass with the bars up would
    // wipe a pitch mode armed since, and the second side would repeat the reset.
    if (g_PitchMode != PitchMode::Takeoff) {
        g_PitchMode = PitchMode::Takeoff;
        g_RequestedPitchMode = PitchMode::None;
        g_TogaSpeedFromMcp = false;
    }
    if (g_RollMode != RollMode::Takeoff) {
        g_RollMode = RollMode::Takeoff;
        g_RequestedRollMode = RollMode::None;
    }
}

void UpdateBarsInView(Side side) {
    // Starts from out of view, so the exits below need not clear it.
    g_FlightDirectorOn[side] = false;
    if (!IrsNavigatesFor(side)) {
        g_TogaFlightDirector[side] = false;
    } else if (IsFailed(kFlightDirectorFailure[side]) || g_FccUnavailable[side]) {
        // Unlike the loss of the IRS, this leaves g_TogaFlightDirector as it was.
        return;
    } else if (g_FdSwitch[side]) {
        // In G/S at 40 ft the bars go out of view, unless the aircraft is fail-operational.
        const bool landing = g_PitchMode == PitchMode::Glideslope && RadioHeightFt() < kBarsRetractHeightFt;
        g_FlightDirectorOn[side] = !landing || FailOperationalFitted();
    } else if (g_TogaArmedForTakeoff) {
        g_FlightDirectorOn[side] = true;
        PopUpTakeoffBars(side);
    }
}

} // namespace

bool ChannelMayEngage(Side side) { return g_ApDisengageBarUp && IrsNavigatesFor(side) && !g_FireTestInhibit; }

void CheckDualChannelReceivers() {
    // A single autopilot, or two outside G/S, may go on with unlike receivers.
    if (!All(g_CmdEngaged) || g_PitchMode != PitchMode::Glideslope) return;
    const Side a = ReceiverOf(Side::Left);
    const Side b = ReceiverOf(Side::Right);
    if (ReceivesWholeIls(a) && ReceivesWholeIls(b) && NavFrequencyBcd(a) == NavFrequencyBcd(b)) return;
    // These are requests, so the engaged modes stay until the sequencer settles them.
    g_RequestedRollMode = RollMode::Cws;
    g_RequestedPitchMode = PitchMode::Cws;
}

void DropInvalidChannels() {
    // Worked out before the loop: once the left channel is dropped, the test for both engaged
    // would fail and the right one would escape.
    const bool goAroundFromRunway = InTakeoffOrGoAround() && g_TogaIsGoAround && OnGround() &&
                                    ChannelEngaged(Side::Left) && ChannelEngaged(Side::Right);
    for (Side side : kSides) {
        if (goAroundFromRunway || !ChannelIsValid(side)) DropChannel(side);
    }
}

void DropSecondAutopilot() {
    // Two autopilots are meant for an approach; otherwise the master channel alone stays.
    if (!ApproachIsArmedOrEngaged()) KeepOneCmd(MasterChannel());
}

void DropFailingComputers() {
    for (Side side : kSides) DropFailingComputer(side);
}

void ChooseMasterSide() {
    // With both switches on, the loop below changes nothing, so the side switched on first stays
    // master. If both come on together after none, there is no master until one is alone.
    if (!Any(g_FdSwitch)) g_FdMasterSide.reset();
    for (Side side : kSides) {
        if (g_FdSwitch[side] && !g_FdSwitch[Other(side)] && !g_FccUnavailable[side]) g_FdMasterSide = side;
    }
}

void UpdateFlightDirectorsInView() {
    for (Side side : kSides) UpdateBarsInView(side);
    // Comes after the bars are updated, so a disarm here first affects them on the next pass.
    if (RadioHeightFt() > kTakeoffEndsHeightFt || g_AirborneTicks > kTakeoffEndsTicks ||
        AirspeedKt() < kTakeoffBarsLowestSpeedKt) {
        g_TogaArmedForTakeoff = false;
    }
}
