/*
 * Turns a heading or bank to fly into aileron movements and the flight director's roll command.
 * SteerToHeading and SteerLocalizerTrack make a bank command from the heading error, add damping
 * and trend terms, and let KeepWithinBankLimit trim the result; HoldBankAngle and HoldRollAttitude
 * go straight for a bank through MoveAileronsForBank. Each result is a change added to the present
 * aileron position, and all of them leave through SendAileronCommand. Bank is positive to the left
 * and heading error positive to the right, which explains the many changes of sign.
 */
#include "autoflight/laws/roll_laws.h"

#include <algorithm>

#include "autoflight/laws/law_inputs.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/servo_axis.h"
#include "common/interpolation.h"
#include "outputs/key_events.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/law_gains.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/pilot_input.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/servos.h"
#include "state/sim/airframe.h"
#include "state/sim/frame_data.h"
#include "state/sim/fuel.h"
#include "state/systems/irs.h"

namespace {

constexpr double kHeadingLawFullScaleDeg = 30;
constexpr double kBankLawFullScaleDeg = 20;

constexpr CurvePoint kRateLimitByMach[] = {{0.3, 1.1}, {0.4, 1}, {0.6, 1}, {0.8, 0.8}};
constexpr CurvePoint kLocalizerRateLimitByMach[] = {{0.3, 1.05}, {0.4, 1}};
constexpr CurvePoint kBankDemandByMach[] = {{0.3, 0.1}, {0.6, 1}};
constexpr CurvePoint kRudderBankByKt[] = {{200, 1.75}, {300, 3.5}};
constexpr double kLocalizerRudderBankDeg = 2;

// The heading law's gains, by the degrees still to turn.
constexpr CurvePoint kBankErrorSchedule[] = {{0.5, 1}, {3, 0.35}, {5, 1}, {20, 1}, {30, 0.6}};
constexpr CurvePoint kRollRateSchedule[] = {{0.5, 1}, {3, 1.5}, {5, 1}};
constexpr CurvePoint kTurnRateSchedule[] = {{5, 1}, {15, 3}, {25, 3}, {30, 1.5}};

constexpr double kBankHoldRollRateGain = -3.8;
constexpr double kBankHoldErrorGain = 2.5;
constexpr double kBankTrendGain = 0.1;
constexpr double kLargestBankErrorDeg = 5;
constexpr double kLargestTrendDeg = 5;

// The first band above the present speed applies, so the table must stay in ascending order: 210
// kt gives 2.
double BankGainForAirspeed() {
    constexpr struct {
        double belowKt;
        double factor;
    } kBands[] = {{160, 3.25}, {200, 2.75}, {220, 2}, {250, 1.25}, {280, 1}, {300, 0.75}, {320, 0.7}};
    for (const auto& band : kBands) {
        if (AirspeedKt() < band.belowKt) return band.factor;
    }
    return 1;
}

double TurnRateGainForAirspeed() {
    return AirspeedKt() < 150 ? LineThrough({120, 1}, {150, 1.15}, std::max(AirspeedKt(), 120.0)) : 1;
}

double RateLimitDeg() { return g_RollRateLimit * Interpolate(kRateLimitByMach, Mach()); }

// Lowers the limit when slow, to 22.5 degrees at 135 kt, and leaves a smaller limit as it is.
double BankLimitForAirspeed(double limitDeg) {
    constexpr CurvePoint kSlowLimitDegByKt[] = {{130, 20}, {140, 25}};
    return AirspeedKt() < 140 ? std::min(limitDeg, Interpolate(kSlowLimitDegByKt, AirspeedKt())) : limitDeg;
}

// Positive for a turn to the right, by the shorter way: from 350 to 10 is +20, or +10 at double
// simulation rate.
double HeadingErrorDeg(double headingDeg) { return PerSimRate(Wrap180(headingDeg - g_IrsHeading)); }

// Includes the bank that balances uneven thrust, uneven fuel and the rudder.
double BankCommandDeg(double errorDeg, double limitDeg, double fullRudderBankDeg) {
    // With a limit of 30 degrees, 5 degrees to go asks for 15 of bank at Mach 0.6, but for a tenth
    // of that, 1.5, at Mach 0.3.
    const CurvePoint bankByError[] = {{0, 0}, {5, std::abs(limitDeg) / 2}, {10, 20}};
    const double turningDeg = Interpolate(bankByError, std::abs(errorDeg)) * Interpolate(kBankDemandByMach, Mach());
    const double forThrustDeg = 2 * ClampMagnitude(ThrustAsymmetry() / 25, 1.0);
    const double forFuelDeg = ClampMagnitude((TankLb(Tank::Left) - TankLb(Tank::Right)) * 19 / 10000 / 15, 1.0);
    const double forRudderDeg = fullRudderBankDeg * ClampMagnitude(Degrees(RudderRad()) / 25, 1.0);
    // Staying at 97.5 percent, 29.25 of 30 degrees, keeps the command inside the limit that
    // KeepWithinBankLimit guards.
    return ClampMagnitude((errorDeg > 0 ? -turningDeg : turningDeg) - forThrustDeg + forFuelDeg + forRudderDeg,
                          0.975 * limitDeg);
}

// Fades out a roll towards the bank limit, and rolls back from beyond it.
double KeepWithinBankLimit(double changeDeg, double rateLimitDeg, double bankLimitDeg) {
    // The change is turned so that positive means more bank, whichever side the aircraft leans to,
    // and turned back on return.
    const double outwardSign = BankLeftDeg() > 0 ? 1 : -1;
    const double excessDeg = BankMagnitudeDeg() - bankLimitDeg;
    double outwardDeg = ClampMagnitude(changeDeg, rateLimitDeg) * outwardSign;
    // Two degrees beyond the limit, an outward change becomes -10, an inward roll that is then
    // held to the rate limit. A change that already rolls inward is kept.
    if (excessDeg > 0 && outwardDeg > 0) outwardDeg = -5 * excessDeg;

    const double nearnessDeg = std::abs(excessDeg);
    if (nearnessDeg >= 1) return ClampMagnitude(outwardDeg, rateLimitDeg) * outwardSign;
    // In the last degree before the limit an outward roll fades: 0.75 degrees short of it 0.55 of
    // the change is left, and within half a degree nothing.
    if (outwardDeg > 0) outwardDeg *= nearnessDeg < 0.5 ? 0 : LineThrough({0.5, 0.1}, {1, 1}, nearnessDeg);
    return outwardDeg * outwardSign;
}

void MoveAilerons(double changeDeg, double fullScaleDeg) {
    // The change is added to where the ailerons really are, not to the last command, so the laws
    // act as increments from tick to tick.
    SendAileronCommand(ServoAxisValue(Degrees(AileronRad()) + changeDeg, fullScaleDeg));
}

void MoveAileronsForHeading(double changeDeg) {
    if (Any(g_CmdEngaged) && Flying()) MoveAilerons(changeDeg, kHeadingLawFullScaleDeg);
}

double HeadingTrendDeg(double headingDeg) {
    double sum = 0;
    // Each sample is wrapped by itself; a plain sum would go wrong by 360 degrees for a history
    // that crosses north.
    for (double sampleDeg : g_FlightHistory.heading) sum += Wrap180(headingDeg - sampleDeg);
    return ClampMagnitude(sum, kLargestTrendDeg);
}

double BankTrendTerm(double bankDeg) {
    // Positive when the recent banks lie short of the wanted one on the left, the same sense as
    // the bank error it is added to.
    return PerSimRate(kBankTrendGain) * ClampMagnitude(-SumAbove(g_FlightHistory.bank, bankDeg), kLargestTrendDeg);
}

void DirectTurn(double errorDeg, double bankLimitDeg) {
    // One degree of bank per degree of heading to go: 12 degrees to the right gives -12, up to the
    // limit.
    g_FdRollCommand = OnGround() ? 0 : -ClampMagnitude(errorDeg, bankLimitDeg);
}

// With the autopilot flying, the bar stays near the present bank and shows what the ailerons are doing.
void DirectAutopilotTurn(double changeDeg, double errorDeg, double bankLimitDeg) {
    const double bankDeg = IndicatorBankLeftDeg();
    const double leadDeg = std::min(0.5, std::abs(bankDeg - bankLimitDeg) / 3) * std::abs(bankDeg) / 30;
    g_FdRollCommand = bankDeg + changeDeg / 25 * 1.5 - (errorDeg > 0 ? leadDeg : -leadDeg);
}

// The aileron change that begins the roll-out, once the heading still to go is small for the bank.
std::optional<double> AnticipateRollOut(double errorDeg) {
    constexpr CurvePoint kEarlinessByTurnRate[] = {{1.4, 1}, {2, 2}};
    const double turnRate = std::abs(TurnRateDegPerSecond());
    const double toGoDeg = std::abs(errorDeg);
    // Only at low speed does a quick turn begin its roll-out earlier, by up to twice the heading
    // still to go.
    const double earliness = Mach() <= 0.35 && AirspeedKt() <= 190 ? Interpolate(kEarlinessByTurnRate, turnRate) : 1;
    // Left bank and right error are both positive, so opposite signs mean that the turn leads
    // towards the heading.
    const bool turningIn = BankLeftDeg() * errorDeg < 0;
    if (!turningIn || toGoDeg <= 2 || toGoDeg >= 20 * earliness || toGoDeg >= 1.25 * BankMagnitudeDeg())
        return std::nullopt;

    // In a right bank of 20 degrees with 10 to go and no earliness, this is (20 - 10) * 2.5 = 25
    // to the left, or 37.5 when turning faster than 1 degree per second. The caller's rate limit
    // cuts it down, so in effect it sets the direction and urgency.
    const double changeDeg = (BankMagnitudeDeg() - toGoDeg / earliness) * (BankLeftDeg() > 0 ? -2.5 : 2.5);
    return turnRate > 1 ? changeDeg * 1.5 * earliness : changeDeg;
}

void MoveAileronsForBank(double bankDeg) {
    const double errorDeg = bankDeg - BankLeftDeg();
    double changeDeg =
        PerSimRate(kBankHoldRollRateGain) * g_BodyRollRate +
        ClampMagnitude(errorDeg, kLargestBankErrorDeg) * PerSimRate(kBankHoldErrorGain) * BankGainForAirspeed();
    // The trend joins in only close to the wanted bank; during a long roll the sum of old errors
    // would carry the aircraft past it.
    if (std::abs(errorDeg) <= kLargestBankErrorDeg) changeDeg += BankTrendTerm(bankDeg);
    MoveAilerons(ClampMagnitude(changeDeg, RateLimitDeg()), kBankLawFullScaleDeg);
}

} // namespace

// Positive when engine 2 gives the greater thrust.
double ThrustAsymmetry() { return (Sim(Token::Engine2Thrust).value - Sim(Token::Engine1Thrust).value) * 16.1 / 10000; }

void SendAileronCommand(int axisValue) {
    g_LastAileronCommand = axisValue;
    SendKeyEvent(KeyEvent::AileronSet, axisValue);
}

void SteerToHeading(double headingDeg, double bankLimitDeg) {
    const RollGains& gains = g_RollGains;
    const double errorDeg = HeadingErrorDeg(headingDeg);
    const double toGoDeg = std::abs(errorDeg);
    const double commandDeg = BankCommandDeg(errorDeg, bankLimitDeg, Interpolate(kRudderBankByKt, AirspeedKt()));

    const double rollRateTerm = g_BodyRollRate * PerSimRate(gains.rollRate) * Interpolate(kRollRateSchedule, toGoDeg);
    // The error is clamped to 5 degrees, so a large turn is entered at a steady pace and not with
    // a stronger push.
    const double bankTerm = ClampMagnitude(commandDeg - BankLeftDeg(), kLargestBankErrorDeg) *
                            PerSimRate(gains.bankError) * 2.5 * Interpolate(kBankErrorSchedule, toGoDeg);
    const double headingTerm = HeadingTrendDeg(headingDeg) * PerSimRate(gains.headingTrend) +
                               ClampMagnitude(errorDeg, 20.0) * PerSimRate(gains.headingError);
    const double turnRateTerm =
        TurnRateDegPerSecond() * gains.turnRate * Interpolate(kTurnRateSchedule, toGoDeg) * TurnRateGainForAirspeed();

    // Slow flight tightens the limiter and the director's bar, while the bank command above was
    // made with the limit as given.
    const double limitDeg = BankLimitForAirspeed(bankLimitDeg);
    const double changeDeg =
        KeepWithinBankLimit(rollRateTerm + bankTerm - headingTerm - turnRateTerm, RateLimitDeg(), limitDeg);
    MoveAileronsForHeading(changeDeg);
    // With an autopilot in command the bar shows what the ailerons are doing; otherwise it shows
    // the pilot the bank to fly.
    if (Any(g_CmdEngaged) && !OnGround()) {
        DirectAutopilotTurn(changeDeg, errorDeg, limitDeg);
    } else {
        DirectTurn(errorDeg, limitDeg);
    }
}

void SteerLocalizerTrack(double headingDeg, double bankLimitDeg) {
    constexpr double kLargestErrorDeg = 4;
    const RollGains& gains = g_RollGains;
    const double errorDeg = HeadingErrorDeg(headingDeg);
    const double bankErrorDeg = ClampMagnitude(
        BankCommandDeg(errorDeg, bankLimitDeg, kLocalizerRudderBankDeg) - BankLeftDeg(), kLargestErrorDeg);
    // The trend is measured against wings level, so a bank that persists while tracking is worked
    // off.
    const double trackingDeg = PerSimRate(gains.rollRate) * g_BodyRollRate +
                               bankErrorDeg * PerSimRate(gains.bankError) * BankGainForAirspeed() + BankTrendTerm(0) -
                               errorDeg * PerSimRate(gains.headingError);

    const double limitDeg = BankLimitForAirspeed(bankLimitDeg);
    const double rateLimitDeg = g_RollRateLimit * Interpolate(kLocalizerRateLimitByMach, Mach());
    MoveAileronsForHeading(
        KeepWithinBankLimit(AnticipateRollOut(errorDeg).value_or(trackingDeg), rateLimitDeg, limitDeg));
    DirectTurn(errorDeg, limitDeg);
}

void HoldBankAngle(double bankDeg) {
    g_FdRollCommand = OnGround() ? 0 : bankDeg;
    // On the ground the ailerons move only while ROLLOUT is shown, which is why Flying() cannot be
    // the test here.
    const bool hasAuthority = !OnGround() || g_RollFmaShown.code == RollFma::Rollout;
    if (Any(g_CmdEngaged) && hasAuthority && !SimPausedOrSlewing()) MoveAileronsForBank(bankDeg);
}

void HoldRollAttitude() {
    if (PilotMovesWheel()) {
        // While the wheel is moved the bank to hold is renewed and no command is sent, so the law
        // does not work against the pilot. On release it keeps the last one.
        g_RollHoldBank = BankToHoldDeg(false);
    } else if (AnyChannelEngaged() && Flying()) {
        MoveAileronsForBank(g_RollHoldBank);
    }
    // The director follows the held heading, separately from the bank that the ailerons hold.
    DirectTurn(HeadingErrorDeg(g_RollHoldHeading), McpBankLimitDeg());
}
