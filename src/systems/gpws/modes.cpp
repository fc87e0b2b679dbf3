// The envelopes of the ground proximity modes. Heights are radio heights in ft, rates are in ft/min.

#include <algorithm>
#include <cmath>
#include <span>

#include "common/countdown.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "state/autoflight/modes.h"
#include "state/panels/warnings.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"
#include "state/systems/gpws.h"
#include "systems/gpws/parts.h"

namespace {

using enum GpwsAlert;

constexpr double kLowestAlertFt = 30;
constexpr double kClimbOutFt = 1500;
constexpr double kGoAroundFt = 245;
// Keeps the loss in AltitudeLossAfterTakeoff negative, so that it cannot alert without a descent.
constexpr double kNotDescending = -1;

int g_GpwsAirborneTicks = 0;
PitchMode g_PreviousPitchMode = PitchMode::None;
Countdown g_AfterTakeoff;
bool g_GoingAround = false;
double g_DescentStartFt = kNotDescending;
int g_TerrainClosureTicks = 0;

bool HeightBetween(double lowFt, double highFt) { return RadioHeightFt() > lowFt && RadioHeightFt() < highFt; }
// A sensitivity under 1 raises the limit: at 0.9 an envelope of 450 ft reaches up to 500 ft.
bool InsideEnvelope(double limitFt) { return RadioHeightFt() < limitFt / g_GpwsSensitivity; }

// Between 10000 and 12000 neither this nor GearUp is true, so gear in transit counts as neither
// down nor up.
bool GearDown() { return NoseGearTravel() > 12000; }
bool GearUp() { return NoseGearTravel() < 10000; }
bool LandingFlaps() { return FlapTravel() >= kFlaps30Travel; }
bool ClimbingOut() { return g_GoingAround || g_AfterTakeoff.Running(); }

// Notes the height at which the vertical speed turned negative and holds it until the descent
// ends, so that a loss is measured from there.
void TrackDescent() {
    const TokenVar& verticalSpeed = Sim(Token::VerticalSpeed);
    if (verticalSpeed.value >= 0) {
        g_DescentStartFt = kNotDescending;
    } else if (verticalSpeed.previous >= 0) {
        g_DescentStartFt = RadioHeightFt();
    }
}

// Mode 1
GpwsAlert ExcessiveSinkRate() {
    if (!HeightBetween(10, 2450)) return None;
    const double sink = -VerticalSpeedFpm();
    constexpr CurvePoint kPullUpFt[] = {{1500, 10}, {1710, 400}, {7125, 2450}};
    constexpr CurvePoint kSinkRateFt[] = {{1000, 10}, {5007, 2450}};
    // Sinking at 3000 ft/min with a sensitivity of 1, the sink rate curve reaches about 1228 ft
    // and the pull-up curve about 888 ft: 1000 ft gives SinkRate, 800 ft SinkRatePullUp. The
    // pull-up curve is asked first because it lies inside the other.
    const auto inside = [&](std::span<const CurvePoint> envelope) {
        return InsideEnvelope(Extrapolate(envelope, sink)) && sink > envelope.front().x * g_GpwsSensitivity;
    };
    if (inside(kPullUpFt)) return SinkRatePullUp;
    return inside(kSinkRateFt) ? SinkRate : None;
}

// Mode 2A
GpwsAlert ClosureEnRoute() {
    constexpr CurvePoint kCeilingFtByAirspeed[] = {{220, 1650}, {310, 2450}};
    if (!HeightBetween(kLowestAlertFt, Interpolate(kCeilingFtByAirspeed, AirspeedKt()))) return None;
    const auto lowBoundary = [](double closure) { return closure * 0.769231 - 1568.46154; };
    const auto highBoundary = [](double closure) { return closure * 0.178943 + 585.28922; };
    const double closure = g_GpwsTerrainClosureRate;
    // The pull-up boundary is the plain one moved by 500 or 800 ft/min. At a closure of 3000
    // ft/min and a sensitivity of 1 the limits are 355 and 739 ft: 600 ft gives Terrain, 300 ft
    // TerrainPullUp.
    if (InsideEnvelope(RadioHeightFt() <= 1100 ? lowBoundary(closure - 500) : highBoundary(closure - 800))) {
        return TerrainPullUp;
    }
    return InsideEnvelope(RadioHeightFt() <= 1220 ? lowBoundary(closure) : highBoundary(closure)) ? Terrain : None;
}

// Mode 2B
bool ClosingOnApproach() {
    const double closure = g_GpwsTerrainClosureRate;
    const double floorFt = Clamp(-66.777 - 0.667 * closure, kLowestAlertFt, 600.0);
    return !ClimbingOut() && HeightBetween(floorFt, 789) && InsideEnvelope(0.843333333 * closure - 1741);
}

GpwsAlert ExcessiveTerrainClosure() {
    if (g_LePosUnpowered) return None;
    const bool enRoute = !LandingFlaps() && FarOffGlideSlope();
    // Counts ticks in a row; one tick outside starts it again from 0. The alert begins as Terrain
    // and turns into TerrainPullUp after 1.6 s, unless the gear is down.
    g_TerrainClosureTicks = !enRoute && ClosingOnApproach() ? g_TerrainClosureTicks + 1 : 0;
    if (enRoute) return ClosureEnRoute();
    if (g_TerrainClosureTicks == 0) return None;
    return g_TerrainClosureTicks < Seconds(1.6) || GearDown() ? Terrain : TerrainPullUp;
}

// Mode 3
GpwsAlert AltitudeLossAfterTakeoff() {
    if (!ClimbingOut() || !HeightBetween(kLowestAlertFt, kClimbOutFt) || (LandingFlaps() && GearDown())) return None;
    // At 500 ft the loss may come to 51.4 ft, so a descent that began above 551.4 ft alerts.
    return g_DescentStartFt - RadioHeightFt() > 0.092 * RadioHeightFt() + 5.4 ? DontSink : None;
}

// Mode 4. At approach speed the alert names what is missing; faster, the floor rises and it is the terrain.
GpwsAlert BelowFloor(CurvePoint atApproachSpeed, GpwsAlert reminder, GpwsInhibit inhibit) {
    const CurvePoint floorFtByAirspeed[] = {atApproachSpeed, {250, 1000}};
    // With the gear figures, 220 kt gives a floor of 750 ft and the alert is TooLowTerrain. The
    // inhibit switch silences only the reminder at lower speeds.
    if (RadioHeightFt() <= kLowestAlertFt || !InsideEnvelope(Interpolate(floorFtByAirspeed, AirspeedKt()))) return None;
    if (AirspeedKt() >= atApproachSpeed.x) return TooLowTerrain;
    return GpwsInhibited(inhibit) ? None : reminder;
}

GpwsAlert UnsafeTerrainClearance() {
    if (ClimbingOut()) return None;
    if (GearUp()) return BelowFloor({190, 500}, TooLowGear, GpwsInhibit::Gear);
    return g_LePosUnpowered || LandingFlaps() ? None : BelowFloor({159, 245}, TooLowFlaps, GpwsInhibit::Flap);
}

// Mode 5
GpwsAlert BelowGlideSlope() {
    constexpr Side kNav1 = Side::Left;
    const bool watching = !g_GlideslopeInvalid[kNav1] && !g_LocalizerInvalid[kNav1] && GlideSlopeReceived(kNav1) &&
                          g_PitchMode == PitchMode::Glideslope && !g_GlideSlopeInhibit.inhibited;
    return watching && HeightBetween(kLowestAlertFt, 1000) && GlideSlopeNeedle(kNav1) < -60 ? Glideslope : None;
}

GpwsAlert ExcessiveBank() {
    if (IsFailed(Failure::Callouts)) return None;
    // True only on the tick that crosses the limit, so a bank held at 42 degrees does not repeat
    // the alert of 40.
    const auto passes = [](double limitDeg) {
        return std::abs(SignedBank(Sim(Token::Bank).previous)) <= limitDeg && std::abs(BankLeftDeg()) > limitDeg;
    };
    return (passes(10) && HeightBetween(kLowestAlertFt, 130)) || passes(35) || passes(40) || passes(45) ? BankAngle
                                                                                                        : None;
}

GpwsAlert ReactiveWindshear() {
    if (!AnyAirDataValid() || !HeightBetween(50, 1500) || IsFailed(Failure::WindshearAlert)) return None;
    // The horizontal part shifts both limits together: at 1 the allowed vertical range is -2250 to
    // 750.
    const double downdraughtLimit = -1500 - 750 * g_WindshearHorizontal;
    const double updraughtLimit = 1500 - 750 * g_WindshearHorizontal;
    return g_WindshearVertical < downdraughtLimit || g_WindshearVertical > updraughtLimit ? Windshear : None;
}

} // namespace

// Keeps the phases that the modes and the look-ahead ask about, so it must run before them.
// Entering go-around mode restarts the airborne count, which makes InInitialClimb true for another
// 20 s. The after-take-off timer is wound to 90 s on the ground and dropped above 1500 ft.
void TrackGpwsFlightPhase() {
    const bool togaPressed = g_PitchMode == PitchMode::GoAround && g_PreviousPitchMode != PitchMode::GoAround;
    g_PreviousPitchMode = g_PitchMode;
    if (g_SensedOnGround || togaPressed) {
        g_GpwsAirborneTicks = 0;
    } else if (!SimPausedOrSlewing()) {
        ++g_GpwsAirborneTicks;
    }

    const double heightFt = RadioHeightFt();
    if (heightFt > kClimbOutFt) {
        g_AfterTakeoff.Stop();
    } else if (g_SensedOnGround) {
        g_AfterTakeoff.Start(Seconds(90));
    } else {
        g_AfterTakeoff.Tick();
    }

    // A go-around starts with a climb through 245 ft in landing configuration, and lasts until the
    // height leaves the range from 30 to 1500 ft.
    if (heightFt < kLowestAlertFt || heightFt > kClimbOutFt) {
        g_GoingAround = false;
    } else if (PreviousRadioHeightFt() < kGoAroundFt && heightFt >= kGoAroundFt && GearDown() && LandingFlaps() &&
               !g_SimSlewing) {
        g_GoingAround = true;
    }
}

bool InInitialClimb() { return g_GpwsAirborneTicks <= Seconds(20); }

bool FarOffGlideSlope() {
    return std::ranges::any_of(kSides, [](Side receiver) {
        return GlideSlopeReceived(receiver) && std::abs(GlideSlopeNeedle(receiver)) > 100;
    });
}

GpwsAlert DetectGpwsAlert() {
    // Runs before the altimeter check, so that the start of a descent is not missed, and before
    // the modes, since AltitudeLossAfterTakeoff needs it.
    TrackDescent();
    const GpwsAlert alert = std::min({BelowGlideSlope(), ExcessiveBank(), ReactiveWindshear()});
    if (All(g_RadioAltimeterInvalid)) return alert;
    // One valid radio altimeter is enough to get here. The list calls its functions whatever the
    // others find, so the closure ticks are counted under a more urgent alert too.
    return std::min(
        {alert, ExcessiveSinkRate(), ExcessiveTerrainClosure(), AltitudeLossAfterTakeoff(), UnsafeTerrainClearance()});
}
