/*
 * Works the thrust levers each tick and gives the autothrottle's annunciation. UpdateAutothrottle
 * chooses between the retard for landing and the selected mode. The chosen function calls a speed
 * or N1 law, or leaves the levers alone, and its result goes into g_AtFmaCode. Landing, level
 * change, VNAV and take-off keep their progress in shared state, so what a tick does depends on
 * the ticks before it.
 */
#include "autoflight/laws/autothrottle.h"

#include <algorithm>

#include "autoflight/laws/target_pitch.h"
#include "autoflight/laws/thrust_laws.h"
#include "autoflight/laws/vnav_pitch.h"
#include "autoflight/mcp_values.h"
#include "autoflight/sensors.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/toga.h"
#include "state/autoflight/vnav.h"
#include "state/perf/descent.h"
#include "state/perf/profile.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"

// Each mode moves the levers and gives its annunciation.

namespace {

constexpr double kLeversStillBelowFt = 50;
constexpr double kThrottleHoldKt = 84;
constexpr double kThrottleHoldEndsFt = 800;
constexpr double kApproachSpeedBelowFt = 4000;

// Lever positions whose N1 counts as idle.
constexpr double kFlareIdleLever = 0.02;
constexpr double kLevelChangeIdleLever = 0.05;
constexpr double kVnavIdleLever = 0.11;
constexpr double kIdleMarginN1 = 1.5;

double HigherN1() { return std::max(N1Percent(Side::Left), N1Percent(Side::Right)); }
// The faster engine decides, so both must have run down. If the lever stands for 25 percent N1,
// idle begins below 26.5.
bool IsAtIdle(double lever) { return HigherN1() < N1AtLever(lever) + kIdleMarginN1; }
void RetardTo(double lever) { AutothrottleN1Law(PerSide<double>::Filled(N1AtLever(lever))); }

bool OnGlideslopeBelow(double heightFt) { return g_PitchMode == PitchMode::Glideslope && RadioHeightFt() < heightFt; }

bool IsLanding() {
    // Armed and TO/GA are left out, so a go-around from low height is not pulled back to idle.
    return !IsOneOf(g_AutothrottleMode, AutothrottleMode::Armed, AutothrottleMode::Toga) &&
           (OnGlideslopeBelow(kRetardHeightFt) || g_ManualRetardFlare);
}

AtFma RetardForLanding() {
    if (!g_AutothrottleArmed) return AtFma::Blank;
    // The first tick only annunciates the retard, and the levers move from the next one. Once idle
    // is reached they are no longer driven and the annunciation turns to ARM.
    if (g_RetardState == RetardState::None) {
        g_RetardState = RetardState::Retarding;
    } else if (g_RetardState == RetardState::Retarding) {
        RetardTo(kFlareIdleLever);
        if (HigherN1() <= N1AtLever(kFlareIdleLever)) g_RetardState = RetardState::Idle;
    }
    return g_RetardState == RetardState::Idle ? AtFma::Arm : AtFma::Retard;
}

AtFma HoldMcpSpeed() {
    // Close to the ground on the glideslope the levers stay where they are, while the annunciation
    // remains.
    if (!OnGlideslopeBelow(kLeversStillBelowFt)) AutothrottleSpeedLaw(McpSpeedOrMach(), g_McpSpeedIsIas);
    return AtFma::McpSpeed;
}

AtFma SetLimitThrust() {
    AutothrottleN1Law(g_N1LimitEngine);
    return AtFma::N1;
}

AtFma ChangeLevel() {
    // A small change of altitude is flown on speed, without going to limit thrust or idle.
    if (g_LvlChgSmallChange && g_Options.intelligentLvlChg) return HoldMcpSpeed();
    if (MasterAltitudeFt() < g_SelectedAltitude) return SetLimitThrust();
    // In a descent the levers are driven only while the state says Retarding. Before that, and
    // once idle is reached, they are left alone under ARM.
    if (g_LvlChgRetardState != LvlChgRetardState::Retarding) return AtFma::Arm;
    if (IsAtIdle(kLevelChangeIdleLever)) {
        g_LvlChgRetardState = LvlChgRetardState::Idle;
        return AtFma::Arm;
    }
    // The levers are sent to 0 though idle is judged at 0.05, so the engines pass the test without
    // having to settle on the target exactly.
    RetardTo(0);
    return AtFma::Retard;
}

bool VnavNeedsSpeed() {
    using enum ProfileSegment;
    // With a target of 250 kt, 244 kt and a trend of 3 make 247, which is above 245. After a
    // second at idle that counts as fast, and a geometric path then gives no reason for speed
    // hold.
    const bool fastAtIdle = AirspeedKt() + SpeedTrendKt(10) > g_VnavTargetSpeed - 5 && g_VnavIdleTicks >= Seconds(1);
    const bool geometric = g_VnavPathKind == VnavPathKind::PathDescent && g_VnavPathSegment == Geometric && !fastAtIdle;
    // With flaps out below 4000 ft on the radio altimeter, speed is held even on the idle
    // segments. A speed descent is excepted.
    const bool approaching = InDescentPhase() && !g_SpeedDescent.active && FlapTravel() > 0 &&
                             RadioHeightFt() < kApproachSpeedBelowFt &&
                             IsOneOf(g_VnavPathSegment, IdleAccelerating, IdleDecelerating, Idle, FinalPath);
    return g_VnavOnAltitudeOrPath || geometric || approaching || g_VnavUnderspeedTicks >= kVnavUnderspeedLatchTicks;
}

AtFma HoldFmcSpeed() {
    // Has to come first, as both the speed and its unit below are taken from the refreshed target.
    RefreshVnavTargetSpeed();
    g_VnavThrustMode = VnavThrustMode::Speed;
    // The size of the target tells its unit: 250 is taken as knots, 0.78 as Mach.
    AutothrottleSpeedLaw(g_VnavTargetSpeed, g_VnavTargetSpeed >= 1);
    return AtFma::FmcSpeed;
}

// The descent monitor moves the levers.
AtFma RetardForVnav() {
    using enum VnavThrustMode;
    // Idle is kept once reached: N1 is not looked at again until the thrust mode has been set to
    // something else.
    if (IsOneOf(g_VnavThrustMode, None, Idle)) return AtFma::Arm;
    g_VnavThrustMode = IsAtIdle(kVnavIdleLever) ? Idle : Retard;
    if (g_VnavThrustMode == Idle) return AtFma::Arm;
    g_VnavRetardPending = true;
    return AtFma::Retard;
}

AtFma ClimbInVnav() {
    SetLimitThrust();
    g_VnavThrustMode = VnavThrustMode::Climb;
    // During take-off a throttle hold or ARM already shown stays on display although limit thrust
    // is being set. Above 800 ft the throttle hold gives way to ARM.
    if (g_FlightPhase != FlightPhase::Takeoff || !IsOneOf(g_AtFmaShown.code, AtFma::ThrottleHold, AtFma::Arm))
        return AtFma::N1;
    return g_AtFmaShown.code == AtFma::ThrottleHold && RadioHeightFt() > kThrottleHoldEndsFt ? AtFma::Arm : g_AtFmaCode;
}

AtFma FollowVnav() {
    // On the ground VNAV moves no levers and the annunciation stays as it was.
    if (OnGround() || g_FlightPhase == FlightPhase::Preflight) return g_AtFmaCode;
    if (VnavNeedsSpeed()) return HoldFmcSpeed();
    return g_VnavDescending ? RetardForVnav() : ClimbInVnav();
}

void AdvanceTakeoffThrust() {
    using enum TakeoffThrustState;
    // Being a reference, it lets each test see the state the line before may just have set. The
    // first test needs the ground, so N1 regained in flight does not fall back to throttle hold.
    TakeoffThrustState& state = g_TakeoffThrustState;
    if (state == N1 && OnGround() && AirspeedKt() > kThrottleHoldKt) state = ThrottleHold;
    if (state == ThrottleHold && RadioHeightFt() > kThrottleHoldEndsFt && !g_SensedOnGround) state = Arm;
    if (state == Arm && g_Options.autoThrustReduction && RadioHeightFt() > g_ThrustReductionAltitude) state = N1;
}

AtFma TakeOff() {
    // Indexed by the state in its order of declaration, so a new state needs its entry at the same
    // place here.
    constexpr EnumArray<TakeoffThrustState, AtFma> kAnnunciation{AtFma::Blank, AtFma::N1, AtFma::ThrottleHold,
                                                                 AtFma::Arm, AtFma::GoAround};
    AdvanceTakeoffThrust();
    // In throttle hold and in ARM the levers are not driven and stay where they were left.
    if (g_TakeoffThrustState == TakeoffThrustState::N1) SetLimitThrust();
    return kAnnunciation[g_TakeoffThrustState];
}

AtFma GoAround() {
    // With an engine out the reduced go-around thrust is not used, and the full limit is set.
    if (g_GoAroundFullThrust || !BothEnginesRunning()) return SetLimitThrust();
    AutothrottleN1Law(ReducedGoAroundN1());
    return AtFma::GoAround;
}

AtFma FlyThrustMode() {
    switch (g_AutothrottleMode) {
        case AutothrottleMode::Off: break;
        case AutothrottleMode::Armed: return AtFma::Arm;
        case AutothrottleMode::Speed: return HoldMcpSpeed();
        case AutothrottleMode::LevelChange: return ChangeLevel();
        case AutothrottleMode::Vnav: return FollowVnav();
        case AutothrottleMode::N1: return OnGlideslopeBelow(kLeversStillBelowFt) ? AtFma::N1 : SetLimitThrust();
        case AutothrottleMode::Toga: return g_TogaIsGoAround ? GoAround() : TakeOff();
    }
    // Off comes here and leaves the last annunciation unchanged.
    return g_AtFmaCode;
}

} // namespace

void UpdateAutothrottle() {
    // Above the retard height any earlier retard is forgotten, so an approach after a go-around
    // starts its own from the beginning.
    if (RadioHeightFt() >= kRetardHeightFt) g_RetardState = RetardState::None;
    g_AtFmaCode = IsLanding() ? RetardForLanding() : FlyThrustMode();
}
