/*
 * Judges the condition behind each scratchpad message, then posts or deletes the message to match.
 * The update walks a table whose rows pair a text with a judge; the judge returns a Verdict, and
 * Apply acts on it with a flag that remembers the posting. That flag keeps a message the crew has
 * cleared from coming straight back while its condition still holds. Some judges count ticks in
 * countdowns and counters, so the update has to run once per tick, and a judge must not be called
 * from a second place.
 */
#include "fmc/perf/message_conditions.h"

#include <algorithm>
#include <array>

#include "fmc/perf/rta.h"
#include "fmc/perf/target_speed.h"
#include "nav/geodesy.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/core/aircraft_position.h"
#include "state/pages/flight_ident.h"
#include "state/pages/nav_options.h"
#include "state/pages/perf_factors.h"
#include "state/panels/transfer.h"
#include "state/perf/approach.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/prediction_run.h"
#include "state/perf/rnp.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/systems/anti_ice.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "systems/adiru_faults.h"

namespace {

using enum MessageClass;

enum class Verdict {
    Leave,
    Post,     // once; a message that the crew has cleared stays away until it has been taken back
    TakeBack, // if it was posted here
    Delete,   // whoever posted it
};

constexpr Verdict While(bool condition) { return condition ? Verdict::Post : Verdict::TakeBack; }
// Without a Post among its results, a judge built on this can remove a message but not raise it.
constexpr Verdict DeleteIf(bool condition) { return condition ? Verdict::Delete : Verdict::Leave; }

constexpr int kSpeedMessageDelayTicks = Seconds(5);
constexpr int kFuelReminderTicks = Minutes(30);
constexpr double kOffSpeedKt = 15;

Countdown g_ThrustRequiredDelay{kSpeedMessageDelayTicks};
Countdown g_DragRequiredDelay{kSpeedMessageDelayTicks};
int g_ManualFuelTicks = kNoValue;

bool FlyingVnav() { return !OnGround() && g_PitchMode == PitchMode::Vnav; }
bool HasActiveRoute() { return g_RouteActivated && !g_ActiveRoute.Empty(); }
double VnavTargetKt() { return SpeedAsCas(g_VnavTargetSpeed, AmbientAir()); }

Verdict UnableNextAltitude() { return While(g_UnableNextAltitude && FlyingVnav()); }
// The test for an empty route has to come first, as there is no first leg to look at otherwise.
Verdict Discontinuity() { return DeleteIf(g_ActiveRoute.Empty() || g_ActiveRoute.First()->HasFix()); }
Verdict NoActiveRoute() { return DeleteIf(HasActiveRoute()); }
Verdict VnavUnavailable() { return DeleteIf(HasPerformanceData()); }
Verdict NotOnInterceptHeading() { return DeleteIf(g_RollMode == RollMode::Lnav); }

Verdict ResetMcpAltitude() {
    constexpr double kWarningNm = 5;
    constexpr int kLeastDescentFt = 1000;
    constexpr double kLowWithoutApproachFt = 7000;

    const double distanceNm = g_TopOfDescentPoint.distanceFlown;
    const bool due = FlyingVnav() && !InDescentPhase() && distanceNm >= 0 && distanceNm <= kWarningNm;
    const bool lowAndAimless = RadioHeightFt() < kLowWithoutApproachFt && !IsLandingChosen(LandingAirport());
    // With a cruise altitude of 35000 ft, an MCP altitude of 34000 ft or more still brings the
    // message; 33900 ft takes it back.
    return While(due && !lowAndAimless && g_McpAltitude >= g_CruiseAltitude.active - kLeastDescentFt);
}

bool LandsWithLessThan(double fuelKg) {
    const double predictedKg = g_DestinationArrivalPoint.fuel;
    // The marker for a missing prediction is ruled out before the comparison, so it is not
    // mistaken for a quantity of fuel.
    return HasActiveRoute() && predictedKg != kFuelNotPredicted && predictedKg < fuelKg;
}

bool FuelInsufficient() { return LandsWithLessThan(UsesPounds() ? 2000 * kKgPerLb : 900); }
Verdict InsufficientFuel() { return While(FuelInsufficient()); }
// Gives way to INSUFFICIENT FUEL. With reserves of 2500 kg, landing with 1800 kg brings this
// message; landing with 800 kg brings the other one instead.
Verdict UsingReserveFuel() { return While(LandsWithLessThan(g_Reserves.active) && !FuelInsufficient()); }

Verdict RtaUnachievable() {
    const RtaCheck check = RtaCheckOfThisTick();
    // Between checks there is no new result, so the message stays as the last check left it.
    return check == RtaCheck::NotDue ? Verdict::Leave : While(check == RtaCheck::Unachievable);
}

// The MCP altitude and the cruise altitude lie on opposite sides of the aircraft.
Verdict CheckAltitudeTarget() {
    constexpr double kMarginFt = 200;
    const auto [lowerFt, upperFt] = std::minmax(g_McpAltitude, g_CruiseAltitude.active);
    // With the MCP at 31000 ft and the cruise altitude at 35000 ft, the message holds at 33000 ft
    // and is taken back at 34850 ft, within the margin of one of them.
    return While(FlyingVnav() && g_FlightPhase == FlightPhase::Cruise && BaroAltitudeFt() > lowerFt + kMarginFt &&
                 BaroAltitudeFt() < upperFt - kMarginFt);
}

Verdict EndOfOffset() {
    constexpr double kWarningNm = 2;
    const int offsetLegs = g_GuidanceRoute.Size();
    if (OnGround() || offsetLegs > 1 || (offsetLegs == 1 && g_ActiveRoute.Size() == 1)) return Verdict::TakeBack;
    const bool ending = g_LateralOffset.active != 0 && offsetLegs == 1 && g_ActiveRoute.Size() >= 2 &&
                        GreatCircleDistanceNm(g_PresentPosition, g_GuidanceRoute.First()->fix) < kWarningNm;
    // Leave rather than TakeBack, so the message outlasts the offset whose end it announced. It
    // goes on the ground or when the guidance route has several legs again.
    return ending ? Verdict::Post : Verdict::Leave;
}

// The receiver is a template parameter because the table holds plain functions without arguments.
template <Side receiver>
Verdict GpsInvalid() {
    return While(g_GpsInvalid[receiver] || !g_GpsUpdate);
}

Verdict OverspeedDisconnect() {
    // Does not post. The row's shared flag tells Apply whether there is a posted message to take
    // back.
    return AirspeedKt() < g_PerfLimitSpeedCeiling + kOffSpeedKt ? Verdict::TakeBack : Verdict::Leave;
}

// Once the delay is over, the message stays until the speed is back.
Verdict AfterDelay(Countdown& delay, bool condition, bool speedIsBack) {
    if (condition) return delay.Tick() ? Verdict::Post : Verdict::Leave;
    if (delay.Idle() && !speedIsBack) return Verdict::Leave;
    // Reached when the condition lapses during the delay or the speed has come back; the next
    // occurrence must then last the full five seconds again.
    delay.Start(kSpeedMessageDelayTicks);
    return Verdict::TakeBack;
}

Verdict ThrustRequired() {
    const bool slow = AirspeedKt() < VnavTargetKt() - kOffSpeedKt;
    // For a target of 280 kt, slow means below 265 kt. Leaving VNAV while still slow does not
    // remove a message whose delay has run out.
    return AfterDelay(g_ThrustRequiredDelay, FlyingVnav() && slow && g_SpeedTrend < -0.2, !slow);
}

Verdict DragRequired() {
    constexpr double kIdleLever = 0.1;
    const double excessKt = AirspeedKt() - VnavTargetKt();
    const bool idle = ThrustLever(Side::Left) < kIdleLever && ThrustLever(Side::Right) < kIdleLever;
    // Further above the target, less is asked of the trend: beyond 10 kt the speed must be rising,
    // beyond 15 kt it is enough that it is not falling quickly.
    const bool fast = (excessKt > 10 && g_SpeedTrend > 0.1) || (excessKt > kOffSpeedKt && g_SpeedTrend > -0.1);
    const bool nearLimit = AirspeedKt() > std::min(340.0, MachToCas(0.82, AmbientAir())) - 5;
    // Begins and ends at different speeds so that it does not flicker: for a target of 280 kt it
    // can begin above 290 kt, and goes at 285 kt or less.
    return AfterDelay(g_DragRequiredDelay, FlyingVnav() && idle && (fast || nearLimit), excessKt <= 5 || OnGround());
}

// Comes back every half hour for as long as the fuel is entered by hand.
Verdict VerifyWeightAndFuel() {
    if (g_FuelFromSensors.active) {
        g_ManualFuelTicks = kNoValue;
        return Verdict::TakeBack;
    }
    if (++g_ManualFuelTicks != kFuelReminderTicks || (InDescentPhase() && g_SelectedVref >= 0)) return Verdict::Leave;
    g_ManualFuelTicks = 0;
    // Lowering the flag lets Apply post again although the last reminder was never taken back.
    // This works because Apply looks at the flag after the judge has returned.
    g_VerifyGwAndFuelPosted = false;
    return Verdict::Post;
}

Verdict PositionShift() {
    return While(IsValidPosition(g_AircraftPosition) && IsValidPosition(g_PresentPosition) &&
                 GreatCircleDistanceNm(g_AircraftPosition, g_PresentPosition) >= 50);
}

Verdict VerifyPosition() {
    constexpr double kAwayFromAirportNm = 4;
    // One IRS in NAV with a valid position that far from the reference airport is enough, even if
    // the other agrees with the airport.
    return While(!g_RefAirportIdent.empty() && std::ranges::any_of(kSides, [](Side irs) {
        return g_IrsState[irs] == IrsState::Nav && IsValidPosition(g_IrsPosition[irs]) &&
               GreatCircleDistanceNm(g_RefAirportPosition, g_IrsPosition[irs]) >= kAwayFromAirportNm;
    }));
}

Verdict UnableCruiseAltitude() {
    const bool unable = HasPredictionData() && g_RouteActivated && g_FlightPhase <= FlightPhase::Climb &&
                        (CruiseTooShort() || g_TopOfDescentPoint.time == kEventPassed) &&
                        g_ActiveRoute.Find(LegKind::ApproachEnd);
    if (unable && g_UnableCrzAltHoldoff.Idle()) return Verdict::Post;
    g_UnableCrzAltHoldoff.TickWhile(unable, kUnableCrzAltHoldoffTicks);
    // During the holdoff the verdict is Leave, so predictions that are unable for a moment post
    // nothing; as soon as they recover, the message is taken back.
    return unable ? Verdict::Leave : Verdict::TakeBack;
}

Verdict UnableRnp() { return While(g_RnpAlertCountdown <= 0); }

Verdict AntiIceInWarmAir() {
    const bool on = g_EngAntiIceOpen[Side::Left] || g_EngAntiIceOpen[Side::Right] || g_WingAntiIceOpen;
    return While(on && TotalAirTemperatureC() > 10);
}

bool AnyIrsReports(AdiruFault fault) { return HasBiteFault(Side::Left, fault) || HasBiteFault(Side::Right, fault); }
Verdict EnterIrsPosition() {
    return While(AnyIrsReports(AdiruFault::EnterPpos) || AnyIrsReports(AdiruFault::AlignFault));
}
Verdict IrsMotion() { return While(AnyIrsReports(AdiruFault::ExcessiveMotion)); }

Verdict SingleFmc() {
    const Side inUse = SourceFor(Side::Left, g_FmcTransferSwitch);
    // If the FMC in use has itself failed, the message is left as it is; otherwise it follows the
    // state of the other one.
    return g_FmcInoperative[inUse] ? Verdict::Leave : While(g_FmcInoperative[Other(inUse)]);
}

struct Condition {
    const char* text;
    MessageClass messageClass;
    Verdict (*judge)();
    // When set, it replaces the row's own entry in g_Posted, so that a posting made elsewhere can
    // be taken back here.
    bool* sharedFlag = nullptr; // where others post or forget the message too
};

// Rows are judged from top to bottom, so messages that fall due in the same tick are posted in
// this order.
constexpr Condition kConditions[] = {
    {"UNABLE NEXT ALTITUDE", Advisory, UnableNextAltitude},
    {"DISCONTINUITY", Alerting, Discontinuity},
    {"NO ACTIVE ROUTE", Alerting, NoActiveRoute},
    {"PERF/VNAV UNAVAILABLE", Alerting, VnavUnavailable},
    {"RESET MCP ALT", Alerting, ResetMcpAltitude},
    {"INSUFFICIENT FUEL", Alerting, InsufficientFuel},
    {"USING RSV FUEL", Advisory, UsingReserveFuel},
    {"RTA UNACHIEVABLE", Alerting, RtaUnachievable},
    {"NOT ON INTERCEPT HEADING", Advisory, NotOnInterceptHeading},
    {"CHECK ALT TGT", Alerting, CheckAltitudeTarget},
    {"END OF OFFSET", Alerting, EndOfOffset},
    {"GPS-L INVALID", Alerting, GpsInvalid<Side::Left>},
    {"GPS-R INVALID", Alerting, GpsInvalid<Side::Right>},
    {"OVERSPEED DISCONNECT", Alerting, OverspeedDisconnect, &g_OverspeedDisconnectPosted},
    {"THRUST REQUIRED", Alerting, ThrustRequired},
    {"VERIFY GW AND FUEL", Alerting, VerifyWeightAndFuel, &g_VerifyGwAndFuelPosted},
    {"DRAG REQUIRED", Advisory, DragRequired},
    {"POS SHIFT OVER 50NM", Advisory, PositionShift},
    {"VERIFY POSITION", Alerting, VerifyPosition},
    {kUnableCrzAltMessage, Advisory, UnableCruiseAltitude, &g_UnableCrzAltPosted},
    {"UNABLE REQD NAV PREF-RNP", Alerting, UnableRnp},
    {"TAI ON ABOVE 10 C", Alerting, AntiIceInWarmAir},
    {"ENTER IRS POSITION", Alerting, EnterIrsPosition},
    {"IRS MOTION", Alerting, IrsMotion},
    {"SINGLE FMC OPERATION", Alerting, SingleFmc},
};

// Runs parallel to the table by index and takes its size from it, so a new row gets its flag
// without further work.
std::array<bool, std::size(kConditions)> g_Posted{};

void Apply(const Condition& condition, bool& posted) {
    const Verdict verdict = condition.judge();
    if (verdict == Verdict::Post && !posted) {
        PostFmcMessageToBoth(condition.messageClass, condition.text);
        posted = true;
    } else if (verdict == Verdict::Delete || (verdict == Verdict::TakeBack && posted)) {
        DeleteFmcMessage(condition.messageClass, condition.text);
        posted = false;
    }
}

} // namespace

bool CruiseTooShort() {
    const int climbEnds = g_TopOfClimbPoint.time;
    const int descentBegins = g_TopOfDescentPoint.time;
    // The minimum is multiplied by 60 to compare with the times: for a minimum of 5, a climb
    // ending at 1200 and a descent beginning at 1500 are too short, one beginning at 1501 is not.
    // A descent before the end of climb gives a negative difference and counts too.
    return descentBegins > 0 && (climbEnds < 0 || (climbEnds > 0 && descentBegins - climbEnds <= g_MinCruiseTime * 60));
}

void UpdateFmcMessageConditions() {
    for (std::size_t i = 0; i < g_Posted.size(); ++i) {
        const Condition& condition = kConditions[i];
        // Passed by reference, so Apply changes the shared flag itself and others see the change.
        Apply(condition, condition.sharedFlag ? *condition.sharedFlag : g_Posted[i]);
    }
}
