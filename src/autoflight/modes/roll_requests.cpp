/*
 * Judges the requested roll mode by the guiding side's receiver, the route and the present
 * heading. JudgeRollRequest drops a request when no side is guiding or when it repeats the engaged
 * mode, and leaves the others to a judge for each mode. A verdict to wait can still change what is
 * flown: LNAV and the approach may put heading select in force meanwhile and set the window to the
 * present heading.
 */
#include <algorithm>

#include "autoflight/laws/ian.h"
#include "autoflight/mcp_values.h"
#include "autoflight/modes/capture.h"
#include "autoflight/modes/refusals.h"
#include "autoflight/modes/requests.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/roll.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/route/route.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/instrument_transfer.h"
#include "state/systems/irs.h"

namespace {

constexpr double kLnavArmingAngleDeg = 5; // between the runway and the first leg

Verdict Refuse(Refusal refusal) {
    PostRefusal(refusal);
    return Verdict::Drop;
}

Verdict JudgeHeadingSelect() {
    // During an approach heading select waits, but it is dropped once both localizer and
    // glideslope are being flown.
    if (g_RollMode == RollMode::Approach) return OnLocalizerAndGlideslope() ? Verdict::Drop : Verdict::Wait;
    TurnTowardsMcpHeading();
    return Verdict::Engage;
}

// A mode that has only just been armed is approached on the present heading.
void KeepPresentHeading() {
    // After the ticks have run out, a request that still waits leaves the window alone, so another
    // heading can be selected.
    if (g_RollMode != RollMode::HeadingSelect && g_NavModePressTicks.Running()) SyncMcpHeading();
}

bool FirstLegFollowsRunway() {
    if (!HasGuidanceLeg() || g_RouteOrigin.active.empty() || g_RouteOriginRunway.active.empty()) return false;
    const RunwayTable& runways = g_OriginRunways.active;
    const auto runway = std::ranges::find(runways, g_RouteOriginRunway.active, &RunwayEntry::runway);
    if (runway == runways.end()) return false;
    const double courseDeg = MagneticCourse(g_GuidanceRoute.from->fix, g_GuidanceRoute.First()->fix);
    // Wrapping makes this work across north: a runway heading of 358 and a leg of 002 differ by 4
    // degrees and pass.
    return std::abs(Wrap180(courseDeg - runway->heading)) <= kLnavArmingAngleDeg;
}

Verdict JudgeLnav() {
    // Tested ahead of activation, so a gap is reported even on a route that is not active yet.
    // After this line RouteRefusal can only mean that there is no active route.
    if (!g_ActiveRoute.Empty() && !g_ActiveRoute.First()->HasFix()) return Refuse(Refusal::Discontinuity);
    if (RouteRefusal() != Refusal::None) return Refuse(Refusal::NoActiveRoute);
    if (OnGround()) {
        if (!FirstLegFollowsRunway()) return Refuse(Refusal::NotOnInterceptHeading);
        // On the ground LNAV does not engage; it waits if the option allows arming and is
        // otherwise dropped without a message.
        return g_Options.withLnavArmed ? Verdict::Wait : Verdict::Drop;
    }
    if (std::abs(g_CrossTrackDeviation) < kLnavCaptureNm) {
        // Near the path but still too low, the request stays armed until the height is reached.
        return RadioHeightFt() > kLowestLnavHeightFt ? Verdict::Engage : Verdict::Wait;
    }
    if (!CheckLnavIntercept()) return Refuse(Refusal::NotOnInterceptHeading);
    // This must come before the mode is set, since it does nothing once heading select is engaged.
    // Heading select then flies the intercept while LNAV waits.
    KeepPresentHeading();
    g_RollMode = RollMode::HeadingSelect;
    return Verdict::Wait;
}

// A localizer may yet come into range; a VOR that is not heard is not waited for.
Verdict WaitForLocalizer(Side receiver) {
    return IsTunedToLocalizer(receiver) && !g_LocalizerInvalid[receiver] ? Verdict::Wait : Verdict::Drop;
}

Verdict JudgeVorLoc(Side receiver) {
    if (!ReceivesVorOrLocalizer(receiver)) return WaitForLocalizer(receiver);
    // VOR LOC gives lateral guidance alone, so a glideslope request still pending is withdrawn,
    // even if this mode then has to wait.
    if (g_RequestedPitchMode == PitchMode::Glideslope) g_RequestedPitchMode = PitchMode::None;
    if (!IsTunedToLocalizer(receiver)) return CanCaptureVorCourse(receiver) ? Verdict::Engage : Verdict::Wait;
    if (!CanCaptureLocalizer(receiver)) return Verdict::Wait;
    // Cleared at each capture, so that the latch cannot carry over from an earlier one.
    g_LocOnCourseLatch = false;
    return Verdict::Engage;
}

// With VOR LOC engaged the localizer has been captured already, so the approach takes over without
// a new distance or needle test.
bool IsOnLocalizer(Side receiver) { return g_RollMode == RollMode::VorLoc || CanCaptureLocalizer(receiver); }

// Side A's receiver comes first even for channel B, whenever the FMC has an approach to offer.
bool CapturesOnSideA() {
    const Side receiver = ReceiverOf(Side::Left);
    return NavIsLocalizer(receiver) && !g_LocalizerInvalid[receiver] ? IsOnLocalizer(receiver) : CanCaptureIanCourse();
}

bool CapturesOnSideB() {
    const std::optional<Side> source = g_NavSource[Side::Right];
    return !source || !NavIsLocalizer(*source) || IsOnLocalizer(*source);
}

Verdict JudgeApproach(Side side) {
    const bool ianCourse = UpdateIanApproachDeviations() && g_Options.withIan;
    // An IAN course can stand in for the localizer, so a missing signal matters only without one.
    if (!ianCourse && !ReceivesLocalizer(ReceiverOf(side))) return WaitForLocalizer(ReceiverOf(side));

    const bool onSideA = ianCourse || side == Side::Left;
    if (onSideA ? CapturesOnSideA() : CapturesOnSideB()) {
        g_DriftClass = DriftClass::NotTaken;
        g_LocOnCourseLatch = false;
        return Verdict::Engage;
    }
    if (!onSideA) KeepPresentHeading();
    // Control wheel steering does not stay in force while the approach waits: heading select
    // replaces it.
    if (g_RollMode == RollMode::Cws) g_RollMode = RollMode::HeadingSelect;
    return Verdict::Wait;
}

Verdict JudgeCws() {
    const bool onApproach = g_RollMode == RollMode::Approach;
    if (onApproach && g_Options.cwsDeactivatedOnApp) {
        AbandonApproach();
        return Verdict::Drop;
    }
    HandOverToCws(g_RollMode != RollMode::None);
    g_RollHoldHeading = g_IrsHeading;
    // The flag was read before the handover, so it still tells whether an approach was being
    // flown.
    g_RollHoldBank = BankToHoldDeg(onApproach);
    return Verdict::Engage;
}

} // namespace

Verdict JudgeRollRequest() {
    using enum RollMode;
    const std::optional<Side> side = GuidingSide();
    if (!side || g_RequestedRollMode == g_RollMode) return Verdict::Drop;
    // An engaged approach is not given up for a lesser lateral mode; heading select goes on to its
    // own judge.
    if (g_RollMode == Approach && IsOneOf(g_RequestedRollMode, Lnav, VorLoc)) return Verdict::Drop;
    switch (g_RequestedRollMode) {
        case HeadingSelect: return JudgeHeadingSelect();
        case Lnav: return JudgeLnav();
        case VorLoc: return JudgeVorLoc(ReceiverOf(*side));
        case Approach: return JudgeApproach(*side);
        case Cws: return JudgeCws();
        case Takeoff:
        case GoAround: return Verdict::Engage;
        default: return Verdict::Drop;
    }
}
