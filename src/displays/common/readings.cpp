/*
 * Works out what the instruments receive from the reference units, with self-tests, failures and
 * TCAS advisories taken into account. Values and validity are kept apart: the readings always hold
 * numbers, and the validity flags and methods say whether to show them. A self-test acts in two
 * ways, by making the data invalid while its flags are shown, and by substituting fixed numbers
 * while its values are shown.
 */
#include "displays/common/readings.h"

#include "state/pages/bite_tests.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/tcas.h"
#include "systems/adiru_faults.h"

namespace {

// A gauge failure strikes one of three units. The second blanks the air data, and spares the inertial instruments.
constexpr int kAirDataFailureUnit = 2;

bool DeliversAirData(Side unit) {
    return g_AirDataTestPhase[unit] != AdiruTestPhase::FlagsShown && g_AdiruStatus[unit] == UnitStatus::Operating &&
           !HasBiteFault(unit, AdiruFault::AoaSignalFail) && !AdiruBothPowersLost(unit);
}

std::optional<double> AdvisoryLimit(double fpm) {
    // The sentinel becomes an empty optional, so that 0 ft/min remains a real limit.
    return fpm == kNoRaVerticalSpeed ? std::nullopt : std::optional(fpm);
}

} // namespace

bool AirDataGaugeWorks(Token simFailure, Failure failure) {
    // The simulator's failure counts whichever unit is struck; ours counts here only for unit 2,
    // and in `InertialGaugeWorks` only for the others.
    return !Sim(simFailure).IsSet() && !(IsFailed(failure) && FailureVariant(failure) == kAirDataFailureUnit);
}

bool InertialGaugeWorks(Token simFailure, Failure failure) {
    return !Sim(simFailure).IsSet() && !(IsFailed(failure) && FailureVariant(failure) != kAirDataFailureUnit);
}

bool InertialReadings::HasAligned() const {
    return IsOneOf(state, IrsState::Realigning, IrsState::RealigningWithPosition, IrsState::Nav);
}

bool InertialReadings::HasAttitude() const {
    // Tested first, so that even an aligned unit loses its attitude while the flags are shown.
    if (g_IrsTestPhase[unit] == AdiruTestPhase::FlagsShown) return false;
    // In attitude mode the attitude becomes usable only once the levelling timer has stopped.
    return HasAligned() || (state == IrsState::Attitude && !g_IrsAttLevelTimer[unit].Running());
}

bool InertialReadings::HasHeading() const {
    // An aligned unit knows its heading; in attitude mode one must have been entered.
    return HasAttitude() && (HasAligned() || g_IrsEnteredHeading != kNoHeading);
}

bool InertialReadings::AttitudeValid() const {
    return HasAttitude() && InertialGaugeWorks(Token::AttitudeFailed, Failure::Attitude);
}

// Unlike attitude and vertical speed, heading is lost to its failure whichever unit is struck.
bool InertialReadings::HeadingValid() const { return HasHeading() && !IsFailed(Failure::Hsi); }

bool InertialReadings::VerticalSpeedValid() const {
    return HasAttitude() && InertialGaugeWorks(Token::VerticalSpeedFailed, Failure::VerticalSpeed);
}

InertialReadings SensedMotion(Side unit) {
    // Only `unit` and `state` depend on the argument; the motion is the same for both units.
    return {.unit = unit,
            .state = g_IrsState[unit],
            .pitchDownDeg = PitchDownDeg(),
            .bankLeftDeg = IndicatorBankLeftDeg(),
            .slipBall = Sim(Token::SlipBall).value,
            .headingDeg = g_IrsHeading,
            .verticalSpeedFpm = VerticalSpeedFpm()};
}

InertialReadings ReadInertial(Side unit) {
    if (g_IrsTestPhase[unit] != AdiruTestPhase::ValuesShown) return SensedMotion(unit);
    return {.unit = unit,
            .state = IrsState::Nav,
            .pitchDownDeg = -5,
            .bankLeftDeg = -45,
            .slipBall = -115,
            .headingDeg = 15,
            .verticalSpeedFpm = -600};
}

AirDataReadings ReadAirData(Side unit, Side altimeter) {
    constexpr double kTestAirspeedKt = 137;
    constexpr double kTestAltitudeFt = 10000;
    const bool testPattern = g_AirDataTestPhase[unit] == AdiruTestPhase::ValuesShown;
    // The test pattern replaces the numbers but does not make them valid: the unit must still be
    // operating and free of faults.
    const bool delivered = DeliversAirData(unit);
    return {.testPattern = testPattern,
            .airspeedKt = testPattern ? kTestAirspeedKt : AirspeedKt(),
            .altitudeFt = testPattern ? kTestAltitudeFt : IndicatedAltitudeFt(altimeter),
            .airspeedValid = delivered && AirDataGaugeWorks(Token::AirspeedFailed, Failure::Airspeed),
            .altitudeValid = delivered && AirDataGaugeWorks(Token::AltimeterFailed, Failure::Altimeter)};
}

// The left unit's test shows the disagreement at its end, and the right unit's at its beginning.
bool AirDataTestDisagrees() {
    constexpr int kTurningTick = Seconds(7);
    const Countdown& left = g_AdrGroundTestCountdown[Side::Left];
    const Countdown& right = g_AdrGroundTestCountdown[Side::Right];
    // The countdown runs down, so the left test disagrees in its last seven seconds and the right
    // one until seven remain. Each case needs the other countdown idle.
    return (left.Running() && left.TicksLeft() < kTurningTick && right.Idle()) ||
           (right.TicksLeft() > kTurningTick && left.Idle());
}

AdvisoryLimits ReadAdvisoryLimits() {
    constexpr AdvisoryLimits kTestLimits{.lowest = 0, .highest = 2000};
    // This outranks the test, so an inoperative TCAS gives no limits even while its test runs.
    if (g_TcasInoperative) return {};
    if (!g_TcasTestCountdown.Idle()) return kTestLimits;
    return {AdvisoryLimit(g_TcasRaMinVerticalSpeed), AdvisoryLimit(g_TcasRaMaxVerticalSpeed)};
}

std::string_view DisplaySourceAnnunciation() {
    // Must come before the next line, which a failed unit satisfies too. In flight, or with both
    // engines running, the same failure reads "DSPLY SOURCE", as does a selector away from normal.
    if (Any(g_DeuInoperative) && OnGround() && !BothEnginesRunning()) return "CDS FAULT";
    return Any(g_DeuInoperative) || g_DisplaysSourceSelector != Transfer::Normal ? "DSPLY SOURCE" : "";
}
