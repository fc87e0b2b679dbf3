/*
 * Turns knob movements, and values dialled in whole, into new courses, speeds, headings,
 * altitudes, vertical speeds and bank limits. Each Turn function for a knob goes through TurnKnob,
 * which moves the knob and sorts the click into small, fast or large, before it checks whether the
 * panel accepts a change; a knob therefore moves even when its value does not. Altitude has the
 * widest effects: NoticeNewAltitude can change the pitch mode, arm V/S for the next movement of
 * the wheel, and start the countdown after which the altitude is offered to the CDU.
 */
#include "autoflight/mcp_knobs.h"

#include <algorithm>

#include "autoflight/mcp/button_rules.h"
#include "autoflight/mcp/panel_update.h"
#include "autoflight/mcp_values.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "outputs/key_events.h"
#include "outputs/sounds.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/toga.h"
#include "state/cdu/page.h"
#include "state/core/pfd_alerts.h"
#include "state/perf/nav_tuning.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/irs.h"

namespace {

constexpr int kMaxMcpAltitudeFt = 50000;
constexpr int kMachStep = 10; // thousandths

// A click adds to the knob's count, which runs down by one a tick; a click that finds it high enough is a fast one.
struct Feel {
    int weight = 2;
    int fastFrom = 2;
};
constexpr int kNeverFast = INT_MAX;
// In the first entry each click weighs 3, so even a click every other tick gains on the countdown
// and in the end becomes fast. The second entry keeps the default weight but has no fast clicks.
constexpr PerSide<Feel> kCourseDecreaseFeel{{{.weight = 3, .fastFrom = 4}, {.fastFrom = kNeverFast}}};

// One click, sorted by kind. Large wins over fast: with a unit of 100, Change gives 1000 for a
// large click, 300 for a fast one and 100 for any other, with the sign of the direction.
struct Turn {
    int sign;
    bool large;
    bool fast;

    // For a knob whose small step is `unit`.
    int Change(int unit = 1) const { return sign * unit * (large ? 10 : fast ? 3 : 1); }

    // A fast click may overshoot the end of a range; the others stop short of it.
    bool HasRoom(int value, int unit, int lowest, int highest) const {
        // A fast click is tested with the small step. At 49900 ft, with 50000 as the highest, it
        // has room and would reach 50200, which the caller then clamps. A large click at 49500 is
        // refused.
        const int step = large ? 10 * unit : unit;
        return sign > 0 ? value <= highest - step : value >= lowest + step;
    }
};

// A right press or the repeat of a held button makes a large click. The count is read before this
// click is added, so no click makes itself fast, and a large click adds the default weight
// whatever the knob's feel.
Turn TurnKnob(McpKnob& knob, int frames, Step step, MouseFlags event, Feel feel = {}) {
    const Turn turn{Index(step), (event & (kMouseRightPress | kMouseRepeat)) != 0, knob.clicks >= feel.fastFrom};
    knob.clicks += turn.large ? Feel{}.weight : feel.weight;
    StepRound(knob.frame, step, frames);
    return turn;
}

int TurnedIas(Turn turn) {
    // A speed already beyond the limit in the direction of the turn stays as it is. The exception
    // is a large click down from below the minimum, which brings the speed up to kMinMcpIasKt.
    const bool outOfRange = turn.sign > 0 ? g_McpSpeed > kMaxMcpIasKt : g_McpSpeed < kMinMcpIasKt && !turn.large;
    if (outOfRange) return g_McpSpeed;
    return turn.sign > 0 ? std::min(g_McpSpeed + turn.Change(), kMaxMcpIasKt)
                         : std::max(g_McpSpeed + turn.Change(), kMinMcpIasKt);
}

int TurnedMach(Turn turn) {
    // Mach has no fast clicks, only steps of .01 and .10.
    turn.fast = false;
    // Thousandths are cut off first, so that steps land on whole hundredths: from 784 a click up
    // gives 790 and a click down 770.
    const int mach = std::min(g_McpSpeed, kMcpMachScale) / kMachStep * kMachStep;
    if (turn.sign > 0) return std::min(mach + turn.Change(kMachStep), kMaxMcpMach);
    return mach < kMinMcpMach ? mach : std::max(mach + turn.Change(kMachStep), kMinMcpMach);
}

// In the take-off climb the window shows V2, and the first click brings it to the speed that is really flown.
bool JumpToTakeoffClimbSpeed() {
    const double v2Kt = g_TakeoffSpeed[VSpeed::V2];
    const double climbKt = v2Kt + kTakeoffClimbAboveV2Kt;
    // Once the window shows the climb speed or more this returns false, and later clicks step in
    // the usual way.
    if (!InClimbPhase() || v2Kt < kMinMcpIasKt || McpSpeedKt() >= climbKt) return false;
    SetMcpSpeed(RoundToInt(g_McpSpeedIsIas ? climbKt : CasToMach(climbKt, AirAtTrueAltitude()) * kMcpMachScale));
    return true;
}

void RequestVerticalSpeed() {
    g_RequestedPitchMode = PitchMode::VerticalSpeed;
    g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    SyncMcpVerticalSpeed();
}

bool LevelInVnav() {
    return g_PitchMode == PitchMode::Vnav && !g_Options.vnavAlt &&
           IsOneOf(g_PitchFmaShown.code, PitchFma::AltitudeAcquire, PitchFma::AltitudeHold);
}

// An acquisition cannot go on to an altitude that is no longer selected; a hold stays, with V/S armed.
void LetPitchModeNoticeAltitude() {
    // VNAV gives way to a plain altitude hold. The aircraft stays level, and V/S waits for the
    // wheel.
    if (LevelInVnav()) {
        g_PitchMode = PitchMode::AltitudeHold;
        g_RequestedAutothrottleMode = AutothrottleMode::Speed;
        g_VsArmedByAltitudeKnob = true;
    } else if (g_PitchMode != PitchMode::AltitudeHold || g_McpAltitude == g_TargetAltitude) {
        // Turning back to the altitude being held disarms V/S again: while holding 10000 ft, 11000
        // in the window arms it and 10000 clears it.
        g_VsArmedByAltitudeKnob = false;
    } else if (g_AltAcqState == AltAcqState::Acquiring) {
        g_AltAcqState = AltAcqState::None;
        g_SelectedAltitude = g_McpAltitude;
        RequestVerticalSpeed();
        QuickenServoInCommand();
    } else {
        g_VsArmedByAltitudeKnob = true;
    }
}

void NoticeNewAltitude(int ticksUntilCduOffer) {
    HushAltitudeAlert(g_McpAltitude);
    // A deviation alert referred to the altitude selected before, so it ends with the new
    // selection.
    if (IsOneOf(g_AltitudeAlertState, AltitudeAlertState::DeviatingAbove, AltitudeAlertState::DeviatingBelow)) {
        g_AltitudeAlertState = AltitudeAlertState::AtAltitude;
    }
    LetPitchModeNoticeAltitude();
    for (Side cdu : kSides) {
        // Each further change starts the countdown again, so the offer waits until the knob has
        // come to rest.
        if (g_CduPageFamily[cdu] == PageFamily::Crz && g_McpAltitude > g_CruiseAltitude.active)
            g_CduAltitudeCopyCountdown[cdu].Start(ticksUntilCduOffer);
    }
}

void StartArmedVerticalSpeed() {
    // Opened here rather than left to UpdateMcpWindows, so that TurnMcpVsWheel can apply the same
    // click.
    g_McpVsWindowOpen = true;
    // With another pitch mode armed, V/S is written to g_PitchMode below and the armed request is
    // kept.
    if (!PitchModeIsArmed()) return RequestVerticalSpeed();
    g_PitchMode = PitchMode::VerticalSpeed;
    g_TargetAltitude = g_SelectedAltitude;
    g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    SyncMcpVerticalSpeed();
}

void SendCourse(Side side, int courseDeg) {
    SendKeyEvent(kNavCourseSetEvent[ReceiverOf(side)], courseDeg);
    if (g_NavDrivenThisTick[side]) g_NavCourseFollow[side] = false;
}

} // namespace

void TurnMcpCourseKnob(Side side, Step half, MouseFlags event) {
    const Feel feel = half == Step::Back ? kCourseDecreaseFeel[side] : Feel{};
    const Turn turn = TurnKnob(g_McpCourseKnob[side], kFineKnobFrames, KnobStep(half, event), event, feel);
    if (g_McpInoperative) return;
    int courseDeg = ToInt(NavCourseDeg(ReceiverOf(side)) + turn.Change());
    // One correction is enough, as a click moves the course by 10 degrees at most: 355 plus 10
    // becomes 5, and 5 less 10 becomes 355. Exactly 360 is left as 360.
    if (courseDeg > 360) courseDeg -= 360;
    if (courseDeg < 0) courseDeg += 360;
    SendCourse(side, courseDeg);
}

void TurnMcpSpeedKnob(Step half, MouseFlags event) {
    constexpr int kSettleTicks = 30;
    const Turn turn = TurnKnob(g_McpSpeedKnob, kCoarseKnobFrames, KnobStep(half, event), event);
    if (g_McpInoperative) return;
    // Runs even with the window closed. g_McpSpeedSettled takes over the speed only when this
    // countdown is idle.
    g_SpeedKnobSettleTicks.Start(kSettleTicks);
    if (!g_McpSpeedWindowOpen) return;
    if (turn.sign > 0 && g_PitchMode == PitchMode::Takeoff && !OnGround()) {
        if (g_TogaTakeoffPhase == TogaTakeoffPhase::Speed) g_TogaSpeedFromMcp = true;
        // The jump uses up the click; adding the step as well would overshoot the climb speed.
        if (JumpToTakeoffClimbSpeed()) return;
    }
    SetMcpSpeed(g_McpSpeedIsIas ? TurnedIas(turn) : TurnedMach(turn));
}

// A turn keeps its direction however far the bug is wound, unless the bug comes back across the nose. The crossing is
// measured as an angle along the click, so a bug wound through north neither misses a nose at 359 nor sees one at 180.
void TurnMcpHeadingKnob(Step half, MouseFlags event) {
    const Turn turn = TurnKnob(g_McpHeadingKnob, kCoarseKnobFrames, KnobStep(half, event), event);
    if (!ModeSelectionWorks()) return;
    // Positive when the nose lies ahead in the direction of the click, and measured before the bug
    // moves. With the bug at 358 and the nose at 3, a turn to the right has it 5 degrees ahead: a
    // large click of 10 crosses it, a fast one of 3 does not.
    const double noseAheadDeg = turn.sign * Wrap180(g_IrsHeading - g_McpHeading);
    const bool crossesNose = noseAheadDeg > 0 && noseAheadDeg < std::abs(turn.Change());
    SetMcpHeading(g_McpHeading % 360 + turn.Change());
    if (crossesNose || g_HdgSelTurnDirection == HdgSelTurn::Shortest) TurnTowardsMcpHeading();
    g_HeadingBugDisplayCountdown.Start(kHeadingLineTicks);
}

void TurnMcpAltitudeKnob(Step half, MouseFlags event) {
    constexpr int kStepFt = 100;
    const Turn turn = TurnKnob(g_McpAltitudeKnob, kFineKnobFrames, KnobStep(half, event), event);
    if (!ModeSelectionWorks()) return;
    const bool changes = turn.HasRoom(g_McpAltitude, kStepFt, 0, kMaxMcpAltitudeFt);
    if (changes) g_McpAltitude = Clamp(g_McpAltitude + turn.Change(kStepFt), 0, kMaxMcpAltitudeFt);
    SendKeyEvent(KeyEvent::ApAltitudeSet, g_McpAltitude);
    // A new altitude makes the simulator choose a vertical speed of its own.
    SendKeyEvent(KeyEvent::ApVerticalSpeedSet, ToInt(g_McpVerticalSpeed));
    if (changes) NoticeNewAltitude(Seconds(3));
}

void TurnMcpVsWheel(Step half, MouseFlags event) {
    constexpr int kStepFpm = 100;
    constexpr int kHalfStepFpm = 50;
    // Rolling the mouse wheel decides the direction whichever half the pointer is on: up counts as
    // Back, towards a lower vertical speed.
    const Step step = event & kMouseWheelUp ? Step::Back : event & kMouseWheelDown ? Step::Forward : half;
    const Turn turn = TurnKnob(g_McpVsWheel, kCoarseKnobFrames, step, event);
    if (!ModeSelectionWorks()) return;
    // The first movement starts the armed V/S and then goes on below to change the value as well.
    if (g_VsArmedByAltitudeKnob && !g_McpVsWindowOpen) StartArmedVerticalSpeed();
    if (!g_McpVsWindowOpen) return;

    const int fpm = ToInt(g_McpVerticalSpeed);
    // Applies to a large click away from zero when the value ends in 50: 1250 goes up to 2200, and
    // -1250 goes down to -2200. Towards zero the remainder has the other sign, so 1250 takes the
    // ordinary step to 250.
    if (turn.large && turn.sign * fpm % kStepFpm == kHalfStepFpm) {
        SetMcpVerticalSpeed(fpm + turn.Change(kStepFpm) - turn.sign * kHalfStepFpm); // onto a round hundred
    } else if (turn.HasRoom(fpm, kStepFpm, kMinMcpVerticalSpeedFpm, kMaxMcpVerticalSpeedFpm)) {
        SetMcpVerticalSpeed(fpm + turn.Change(kStepFpm));
    }
}

void StepMcpBankAngle(Step step) {
    PlaySound(Sound::Selector); // the selector clicks against its end stops too
    // The index stops at either end instead of wrapping round.
    g_McpBankAngleIndex = Clamp(g_McpBankAngleIndex + Index(step), 0, kMcpBankAngleCount - 1);
}

// Wrapped before it is sent, so 370 goes out as 10.
void DialMcpCourse(Side side, int courseDeg) { SendCourse(side, ToInt(Wrap360(courseDeg))); }

void DialMcpHeading(int headingDeg) {
    // Kept because SetMcpHeading overwrites the value, and the test for the nose needs both ends
    // of the movement.
    const int fromDeg = g_McpHeading;
    SetMcpHeading(headingDeg);
    g_HeadingBugDisplayCountdown.Start(kHeadingLineTicks);
    const bool crossesNose =
        g_IrsHeading > std::min(fromDeg, g_McpHeading) && g_IrsHeading < std::max(fromDeg, g_McpHeading);
    if (crossesNose || g_HdgSelTurnDirection == HdgSelTurn::Shortest) TurnTowardsMcpHeading();
}

void DialMcpAltitude(int altitudeFt) {
    constexpr int kHighestFt = 49900;
    const int fromFt = g_McpAltitude;
    g_McpAltitude = Clamp(altitudeFt, 0, kHighestFt);
    SendKeyEvent(KeyEvent::ApAltitudeSet, g_McpAltitude);
    // The simulator gets its event in any case, but the alert and the pitch mode react only to a
    // real change.
    if (g_McpAltitude == fromFt) return;
    // Must be read before NoticeNewAltitude, which takes the pitch mode out of VNAV and would make
    // this false.
    const bool leavesVnav = LevelInVnav();
    // A dialled altitude is complete on arrival, so the CDU offer waits one tick instead of the
    // knob's three seconds.
    NoticeNewAltitude(1);
    if (!leavesVnav) return;
    // Goes further than the knob does: Speed becomes active instead of being requested, and
    // altitude hold is requested again in its acquiring state.
    g_AutothrottleMode = AutothrottleMode::Speed;
    g_RequestedAutothrottleMode = AutothrottleMode::Off;
    g_RequestedPitchMode = PitchMode::AltitudeHold;
    g_AltAcqState = AltAcqState::Acquiring;
}

void DialMcpVerticalSpeed(int fpm) {
    // Unlike the wheel, this leaves V/S as a request even when another mode is armed. The sync
    // comes before the dialled value is set, so that the dialled value is the one that remains.
    if (g_VsArmedByAltitudeKnob) {
        g_McpVsWindowOpen = true;
        g_RequestedPitchMode = PitchMode::VerticalSpeed;
        SyncMcpVerticalSpeed();
    }
    if (g_McpVsWindowOpen) SetMcpVerticalSpeed(fpm);
}
