/*
 * Reads the simulator's variables and turns them into the state the rest of the program works
 * from. The tokens are read first, then corrected and kept within physical bounds, and only then
 * used for smoothing, air/ground sensing, the date and the speed trend. The first refresh has no
 * earlier tick to compare with, so it sets previous values equal to present ones and skips the
 * airspeed smoothing.
 */
#include "core/sim_refresh.h"

#include <algorithm>

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/sparse_enum.h"
#include "core/engine_smoothing.h"
#include "core/radio_refresh.h"
#include "fmc/perf/altitude_limits.h"
#include "outputs/sim_data.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/equipment/air_data.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kBatteryLoadScale = 4.5;
constexpr double kRadioHeightCorrectionM = 4 / kRoundFeetPerMetre;
constexpr double kMaxAirspeedKt = 999;
constexpr double kPushbackMaxThrustLever = 0.1;
constexpr double kKnotsPerFootPerSecond = 0.5924838012958963;
constexpr double kFullTurnBankDeg = 25;

// The simulation rate is read as a token only without an FSUIPC link, and the auxiliary tanks only
// on variants that have them. Text and the compass heading are left out here.
bool IsRefreshed(Token token) {
    if (token == Token::SimulationRate) return !g_FsuipcLinked;
    if (IsOneOf(token, Token::ForwardAuxTankGallons, Token::AftAuxTankGallons)) return Variant().HasAuxTanks();
    return TypeOf(token) != TokenType::Text && token != Token::CompassHeading;
}

void ReadTokens() {
    for (Token token : kValuesBelow<Token, kTokenNumberLimit>) {
        if (IsRefreshed(token)) RefreshToken(token);
    }
    // Lever tokens can also be refreshed between ticks, as HoldLeverAtLimit does, so the position
    // at each tick is kept separately.
    for (Side engine : kSides) g_ThrustLeverAtTick[engine].Advance(ThrustLever(engine));
}

void ForgetChanges() {
    const auto forget = [](TokenVar& variable) { variable.previous = variable.value; };
    std::ranges::for_each(g_Tokens, forget);
    std::ranges::for_each(g_ThrustLeverAtTick, forget);
    std::ranges::for_each(g_IndicatedAltitude, forget);
}

// Works in place, so it must run exactly once after each reading; a second pass would scale the
// battery load and lower the radio height again.
void CorrectTokens() {
    Sim(Token::BatteryLoad).value *= kBatteryLoadScale;
    Sim(Token::RadioHeight).value -= kRadioHeightCorrectionM;
    // Divided only when ReadTokens has read it, under the same condition as in IsRefreshed.
    if (!g_FsuipcLinked) Sim(Token::SimulationRate).value /= kRawRealTimeRate;
    // Brings a negative bank into 0 to 360: -10 becomes 350.
    if (Sim(Token::Bank).value < 0) Sim(Token::Bank).value += 360;
}

// The air-data formulas take roots of the absolute temperature, and divide by it and by the pressure.
void KeepAirPhysical() {
    constexpr double kColdestC = -200;
    constexpr double kThinnest16thHpa = 1;
    Sim(Token::OutsideAirTemperature).value = std::max(OutsideAirTemperatureC(), kColdestC);
    Sim(Token::AmbientPressure).value = std::max(AmbientPressure16thHpa(), kThinnest16thHpa);
}

// The times of day are added up in seconds, which an hour far outside the day would overflow.
void KeepClockInTheDay() {
    constexpr struct {
        Token token;
        double largest;
    } kClock[] = {{Token::ZuluHour, 23}, {Token::ZuluMinute, 59}, {Token::ZuluSecond, 59}};
    // Hours above 23 become 23 and negative ones 0, so a bad reading gives a wrong but harmless
    // time.
    for (const auto& [token, largest] : kClock) Sim(token).value = Clamp(Sim(token).value, 0.0, largest);
}

// The fuel is weighed from two of the simulator's values. Two absurd ones would give weights that overflow the
// altitudes worked out from them; no fuel is heavier than water.
void KeepFuelPhysical() {
    constexpr double kHeaviestLbPerGallon = 10;
    Sim(Token::FuelWeightPerGallon).value = Clamp(FuelWeightLbPerGallon(), 0.0, kHeaviestLbPerGallon);
}

void SmoothAirspeed(Refresh refresh) {
    TokenVar& airspeed = Sim(Token::Airspeed);
    // Takes a fifth of the new reading each tick: from 100 kt, a reading of 110 gives 102.
    if (refresh == Refresh::Tick) airspeed.value = 0.8 * airspeed.previous + 0.2 * airspeed.value;
    airspeed.value = std::min(airspeed.value, kMaxAirspeedKt);
}

// The air/ground logic of both sides reads the same sensor and fails as one, so one flag stands for either side's.
void SenseAirOrGround() { g_SensedOnGround = OnGround() && !g_AirGroundSensingLost; }

void ReadAltimeters() {
    for (Altimeter altimeter : kValuesOf<Altimeter>) {
        const int index = Index(altimeter);
        g_BaroSettingHpa[altimeter] = ReadAircraftVariable("KOHLSMAN SETTING MB", "Millibars", index);
        g_BaroSettingInHg[altimeter] = ReadAircraftVariable("KOHLSMAN SETTING HG", "inHg ", index);
        g_IndicatedAltitude[altimeter].Advance(ReadAircraftVariable("Indicated Altitude", "feet", index));
    }
    // The error is in percent, so 2 turns 10000 ft into 10200. Only the standby altimeter has it.
    g_IndicatedAltitude[Altimeter::Standby].value *= 1 + g_StandbyAltimeterError / 100;
}

void ReadWeights() {
    for (Tank tank : kValuesOf<Tank>) g_TankQuantity[tank] = UsesPounds() ? TankLb(tank) : TankKg(tank);
    // The total weight is kept in kilograms, whereas the tank quantities above follow the unit the
    // crew has chosen.
    g_SimTotalWeight = ReadAircraftVariable("TOTAL WEIGHT", "Pounds") * kKgPerLb;
    g_UnlimitedFuel = ToInt(ReadAircraftVariable("UNLIMITED FUEL", "Bool")) != 0;
}

void ReadDoorsAndGear() {
    for (int exit = 0; exit < std::ssize(g_SimExitOpen); ++exit) {
        g_SimExitOpen[exit] = ReadAircraftVariable("EXIT OPEN", "Percent", exit);
    }
    for (int leg = 0; leg < std::ssize(g_GearAnimationPosition); ++leg) {
        g_GearAnimationPosition[leg] = ReadAircraftVariable("GEAR ANIMATION POSITION", "keyframe", leg);
    }
    g_NoseWheelSteerAngle = ReadAircraftVariable("GEAR CENTER STEER ANGLE", "degree");
}

PushbackState ReadPushbackState() {
    // The larger of the two counts, so a single lever above 0.1 makes pushback unavailable.
    const bool leversClosed = std::max(ThrustLever(Side::Left), ThrustLever(Side::Right)) <= kPushbackMaxThrustLever;
    if (!OnGround() || !leversClosed) return PushbackState::Unavailable;
    return CodeOr(ReadAircraftVariable("PUSHBACK STATE", "Enum"), PushbackState::None);
}

void WorkOutDate() {
    constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int year = ZuluYear();
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const auto daysBefore = [&](int month) { return kDaysBeforeMonth[month - 1] + (leapYear && month > 2 ? 1 : 0); };

    // Walks back from December to the last month that begins before the day. Day 60 of a leap year
    // passes March, which has 60 days before it, and gives 29 February; in a common year March has
    // 59, which gives 1 March. Stopping at January keeps the table index valid even for day 0.
    g_ZuluMonth = 12;
    while (g_ZuluMonth > 1 && daysBefore(g_ZuluMonth) >= ZuluDayOfYear()) --g_ZuluMonth;
    g_ZuluDayOfMonth = ZuluDayOfYear() - daysBefore(g_ZuluMonth);
}

// How fast a turn changes the headwind, in kt a second; it counts in full from 25 degrees of bank.
double WindChangeFromTurn() {
    // The wind is given from true north and the heading is magnetic, so the variation has to come
    // off before they are compared.
    const double windDirection = WindDirectionTrueDeg() - MagneticVariationDeg();
    const auto headwindKt = [&](double heading) { return CosDeg(windDirection - heading) * WindSpeedKt(); };
    const double nextHeading = MagneticHeadingDeg() + TurnRateDegPerSecond() / kTicksPerSecond;
    const double weight = std::min(std::abs(BankLeftDeg()), kFullTurnBankDeg) / kFullTurnBankDeg;
    // The headings are one tick apart, so the difference is multiplied by the ticks in a second.
    // At 10 degrees of bank it counts for 10 / 25 = 0.4.
    return weight * (headwindKt(nextHeading) - headwindKt(MagneticHeadingDeg())) * kTicksPerSecond;
}

// Takes out the change in true airspeed that comes from climbing or descending and adds the
// headwind change from a turn. That is in knots a second, and 1 kt/s becomes about 1.69 ft/s².
double SpeedTrendFps2() {
    return Sim(Token::LongitudinalAcceleration).value -
           TasDifferenceAcrossAltitude(AltitudeFt(), AirspeedKt(), VerticalSpeedFpm()) +
           WindChangeFromTurn() / kKnotsPerFootPerSecond;
}

} // namespace

void RefreshSimVariables(Refresh refresh) {
    ReadTokens();
    // On the first refresh this clears the previous values before any smoothing can use them. It
    // is repeated at the end because the corrections and the altimeter readings change values
    // after this point, which would look like a jump.
    if (refresh == Refresh::First) ForgetChanges();
    CorrectTokens();
    KeepAirPhysical();
    KeepClockInTheDay();
    KeepFuelPhysical();
    SmoothAirspeed(refresh);
    SmoothEngineIndications();
    SenseAirOrGround();
    RefreshRadios();
    ReadAltimeters();
    ReadWeights();
    ReadDoorsAndGear();
    g_PushbackState = ReadPushbackState();
    WorkOutDate();
    // Comes after the bounds and the smoothing, because the trend uses the airspeed.
    g_SpeedTrend = SpeedTrendFps2();
    if (refresh == Refresh::First) ForgetChanges();
}
