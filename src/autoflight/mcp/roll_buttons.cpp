/*
 * Handles presses of the heading select, VOR/LOC, LNAV and approach buttons. A selected mode
 * usually waits in g_RequestedRollMode, and a second press takes it back; where another lateral
 * mode is armed, heading select and LNAV can go straight into g_RollMode and leave that request
 * waiting. Out of a go-around, all but the approach button need a minimum radio height. The
 * approach button works on roll and pitch together, so it also writes the pitch request.
 */
#include "autoflight/laws/ian.h"
#include "autoflight/mcp/button_rules.h"
#include "autoflight/mcp_buttons.h"
#include "autoflight/mcp_values.h"
#include "autoflight/modes/capture.h"
#include "autoflight/modes/refusals.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "nav/ils.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"

namespace {

constexpr int kNavModePressTicks = 6;

void Request(RollMode mode) {
    g_RequestedRollMode = mode;
    QuickenServoInCommand();
}

void ToggleRequest(RollMode mode) {
    if (g_RequestedRollMode == mode) {
        g_RequestedRollMode = RollMode::None;
    } else {
        Request(mode);
    }
}

// At or below the height the press has no effect, and no refusal is posted.
void RequestAbove(double heightFt, RollMode mode) {
    if (RadioHeightFt() > heightFt) Request(mode);
}

// Leaves the armed mode its request.
void EngageDirectly(RollMode mode) {
    g_RollMode = mode;
    QuickenServoInCommand();
}

void EngageLnavDirectly() {
    if (const Refusal refusal = RouteRefusal(); refusal != Refusal::None) return PostRefusal(refusal);
    if (OnGround()) return;
    // Near the route, on either side, LNAV engages if the aircraft is high enough. Farther out the
    // outcome rests on CheckLnavIntercept, and a failed check is posted to the pilot.
    if (std::abs(g_LnavCrossTrack) < kLnavCaptureNm) {
        if (RadioHeightFt() > kLowestLnavHeightFt) EngageDirectly(RollMode::Lnav);
    } else if (!CheckLnavIntercept()) {
        PostRefusal(Refusal::NotOnInterceptHeading);
    }
}

bool ApproachIsTuned() {
    const std::optional<Side> receiver = GuidingReceiver();
    // The IAN deviations are updated only when no tuned localizer was found, because the
    // evaluation stops at the first true operand.
    return (receiver && IsTunedToLocalizer(*receiver)) || (g_Options.withIan && UpdateIanApproachDeviations());
}

// True when this press has armed it.
bool ToggleGlideslope() {
    if (g_RequestedPitchMode == PitchMode::Glideslope) {
        g_RequestedPitchMode = PitchMode::None;
        return false;
    }
    if (g_PitchMode == PitchMode::Glideslope) return false;
    if (g_PitchMode == PitchMode::GoAround) {
        if (!LeaveGoAround()) return false;
        g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    }
    g_RequestedPitchMode = PitchMode::Glideslope;
    g_AltAcqState = g_PitchMode == PitchMode::AltitudeHold ? AltAcqState::Holding : AltAcqState::Acquiring;
    QuickenServoInCommand();
    return true;
}

} // namespace

void McpHdgSelClick() {
    using enum RollMode;
    if (!PressModeButton()) return;
    if (g_RollMode == HeadingSelect) return DropRollMode();
    if (g_RollMode == GoAround) return RequestAbove(kLowestModeChangeHeightFt, HeadingSelect);
    // A waiting LNAV, VOR/LOC or approach must survive, so heading select is then engaged directly
    // and flown until the armed mode takes over.
    if (!IsOneOf(g_RequestedRollMode, Lnav, VorLoc, Approach)) return Request(HeadingSelect);
    EngageDirectly(HeadingSelect);
    TurnTowardsMcpHeading();
}

void McpVorLocClick() {
    using enum RollMode;
    if (!PressModeButton()) return;
    // Started before the mode is looked at, so a press that drops VOR/LOC starts it too.
    g_NavModePressTicks.Start(kNavModePressTicks);
    if (g_RollMode == VorLoc) return DropRollMode();
    if (g_RollMode == GoAround) return RequestAbove(kLowestModeChangeHeightFt, VorLoc);
    ToggleRequest(VorLoc);
}

void McpLnavClick() {
    using enum RollMode;
    if (!PressModeButton()) return;
    if (g_RollMode == Lnav) return DropRollMode();
    if (g_RollMode == GoAround) return RequestAbove(kLowestLnavHeightFt, Lnav);
    // On the ground in take-off mode this button can disarm LNAV but not arm it.
    if (g_RollMode == Takeoff && OnGround()) {
        if (g_RequestedRollMode == Lnav) g_RequestedRollMode = None;
    } else if (IsOneOf(g_ArmedRollFmaCode, ArmedRollFma::Blank, ArmedRollFma::Lnav)) {
        // Nothing but LNAV can be armed here, so toggling displaces no other mode. With another
        // one armed, LNAV has to engage directly.
        ToggleRequest(Lnav);
    } else {
        EngageLnavDirectly();
    }
}

void McpAppClick() {
    using enum RollMode;
    if (!PressModeButton()) return;
    CheckIlsTuneAgreement();
    if (!ApproachIsTuned()) return;
    g_NavModePressTicks.Start(kNavModePressTicks);
    const bool glideslopeArmed = ToggleGlideslope();
    if (g_RollMode != Approach) {
        // The first press arms the glideslope and requests approach; the second takes back both.
        // Toggling after arming the glideslope could cancel an approach request that was already
        // waiting, and leave the glideslope armed alone.
        glideslopeArmed ? Request(Approach) : ToggleRequest(Approach);
    } else if (g_PitchMode != PitchMode::Glideslope) {
        // Approach is active in roll but the glideslope is not yet in pitch: the press asks for
        // heading select instead. With both active it changes no mode.
        Request(HeadingSelect);
    }
}
