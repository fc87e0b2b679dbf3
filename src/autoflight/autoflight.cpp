/*
 * Runs one tick of the autoflight system as a fixed chain of steps that pass their results on
 * through shared global state. Panel and flight data are read first, then engagement is settled
 * and deviations are measured, and only then do the modes and channels work out commands. Route,
 * monitors and panel windows follow, so they see the results of the same tick.
 */
#include "autoflight/autoflight.h"

#include "autoflight/auto_trim.h"
#include "autoflight/command_bars.h"
#include "autoflight/control_wheel.h"
#include "autoflight/flight_history.h"
#include "autoflight/flight_phase.h"
#include "autoflight/laws/autothrottle.h"
#include "autoflight/laws/pitch_channel.h"
#include "autoflight/laws/roll_channel.h"
#include "autoflight/mcp/lights.h"
#include "autoflight/mcp/panel_update.h"
#include "autoflight/mcp/windows.h"
#include "autoflight/modes/clean_ups.h"
#include "autoflight/modes/sequencer.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/monitors/approach.h"
#include "autoflight/monitors/autoland.h"
#include "autoflight/monitors/autothrottle_arm.h"
#include "autoflight/monitors/channels.h"
#include "autoflight/monitors/disconnect_warning.h"
#include "autoflight/monitors/lnav.h"
#include "autoflight/monitors/speed_protection.h"
#include "autoflight/monitors/vertical_bearing.h"
#include "autoflight/monitors/vnav_descent.h"
#include "autoflight/monitors/vnav_deviation.h"
#include "autoflight/path/leg_sequencing.h"
#include "autoflight/sensors.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/autoflight/vnav.h"
#include "state/sim/link.h"
#include "state/systems/equipment/autoflight.h"

namespace {

void RunCountdowns() {
    g_TogaHoldTicks.Tick();
    g_AtDisconnectTicks.Tick();
    g_AtWakeupTicks.Tick();
    for (Countdown& sincePress : g_CmdPressTicks) sincePress.Tick();

    g_TakeoffSpeedWindowCountdown.Tick();
    // Comes after the tick, so that slewing or enough height ends the window at once, however much
    // of it is left.
    if (g_SimSlewing || WheelHeightFt() >= kTakeoffEndsHeightFt) g_TakeoffSpeedWindowCountdown.Stop();

    // The countdowns above run on while the simulator is paused or slewing; the two below stand
    // still.
    if (SimPausedOrSlewing()) return;
    g_CruiseAltitudeChangeTicks.Tick();
    g_LnavSequenceCountdown.Tick();
}

void FollowPanelAndFlight() {
    ReadMcp();
    FlashSpeedLimit();
    RunMcpTimers();
    RunCountdowns();
    CountFlightTicks();
    WatchOffsetTransition();
    RecordFlightHistory();
    ComputeFlightPathAngle();
    ChangeSpeedUnitWithAltitude();
}

void SuperviseEngagement() {
    // Taken before the arm is updated, because the warning and the wake-up below need the state
    // from before this tick to notice a change.
    const bool autothrottleWasArmed = g_AutothrottleArmed;
    UpdateAutothrottleArm();
    EndTakeoffAndGoAround();
    ChooseMasterSide();
    WarnOfAutothrottleDisconnect(autothrottleWasArmed);
    WakeUpAutothrottle(autothrottleWasArmed);
    UpdateManualRetard();
    WatchArcAndDirectedTurn();
    CheckDualChannelReceivers();
    DropInvalidChannels();
    EndModesWithoutGuidance();
    UpdateServosAndTrim();
    UpdateFlightDirectorsInView();
    if (g_PitchMode != PitchMode::AltitudeHold) g_VsArmedByAltitudeKnob = false;
    UpdateControlWheelOverride();
}

void MeasureDeviations() {
    UpdateLnavCrossTrack();
    UpdateVnavPathDeviation();
    UpdateVerticalBearing();
    EndHeadingSelectTurn();
}

void RestPitchChannel() {
    // Follows the present pitch, with the sign turned to nose up, while no guidance is in use, so
    // the held value does not go stale.
    g_CwsPitchHold = -PitchDownDeg();
    g_PitchFmaCode = PitchFma::Blank;
    g_ArmedPitchFmaCode = ArmedPitchFma::Blank;
    g_CwsPitchAnnunciation = false;
    g_VnavPathKind = VnavPathKind::None;
}

void RestRollChannel() {
    g_RollFmaCode = RollFma::Blank;
    g_ArmedRollFmaCode = ArmedRollFma::Blank;
    g_CwsRollAnnunciation = false;
}

void Fly() {
    g_SelectedAltitudeTracking = true;
    // Leaving here keeps the annunciations, lights and commands as the last tick left them, since
    // neither the channels nor their resting counterparts run.
    if (!ModeSelectionWorks()) return;
    SequenceAfdsModes();
    UpdateMcpLights();
    if (g_AutothrottleArmed) {
        UpdateAutothrottle();
    } else {
        g_AtFmaCode = AtFma::Blank;
    }
    // Asked twice, since the pitch channel may disengage the autopilot.
    GuidanceInUse() ? UpdatePitchChannel() : RestPitchChannel();
    GuidanceInUse() ? UpdateRollChannel() : RestRollChannel();
    // Has to follow both channels, so that it limits the commands they have just set.
    RateLimitCommands();
}

void AdvanceAlongRoute() {
    // Legs are sequenced only in the air and while the simulator runs, but the shown deviation and
    // the flight phase are updated regardless.
    if (!OnGround() && !SimPausedOrSlewing()) SequenceLnavLegs();
    SmoothShownPathDeviation();
    UpdateFlightPhase();
}

void MonitorResults() {
    ProtectDescentSpeed();
    LatchAutolandAlignment();
    DropSecondAutopilot();
    UpdateAfdsStatus();
    UpdateApDisconnectWarning();
    MonitorApproach();
    CountDescentSpeedTicks();
    RetardForVnavDescent();
    FollowSelectedAltitude();
    WatchLnavIntercept();
    UpdateAutolandStatus();
    UpdateSpeedLimitState();
    EndModesOfFailedFmc();
    DropFailingComputers();
}

} // namespace

void UpdateAutoflight() {
    FollowPanelAndFlight();
    SuperviseEngagement();
    MeasureDeviations();
    Fly();
    AdvanceAlongRoute();
    MonitorResults();
    UpdateMcpWindows();
}
