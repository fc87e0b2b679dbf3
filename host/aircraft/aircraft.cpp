/*
 * Simulates the aircraft around the panel: its engines, fuel, moving surfaces, clock, motion and
 * radios. The flight record holds where the aircraft is and how it moves, and the variables hold
 * what is published of it along with the state of the controls and tanks. Placing the aircraft
 * resets the flight and publishes it at once. After that each call of Step advances everything by
 * one tick and publishes the result at its end.
 */
#include "host/aircraft/aircraft.h"

#include <algorithm>
#include <utility>

#include "common/countdown.h"
#include "common/ini.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "host/aircraft/engines.h"
#include "host/aircraft/key_effects.h"
#include "host/aircraft/motion.h"
#include "variants/names.h"

namespace host {
namespace {

constexpr double kPayloadLb = 30'000;
constexpr double kFuelLbPerGallon = 6.7;
constexpr double kFullTankLevel = 8'388'608;
constexpr double kPlacedAngleOfAttackDeg = 3;
constexpr double kGearTravelSeconds = 8;
constexpr double kSpoilerTravelSeconds = 1;
constexpr double kFlapTravelSeconds = 35;
constexpr double kFullFlapTravel = 16384; // not 16383, or flaps 30 would stop just short of a landing setting
constexpr Token kGearTokens[] = {Token::NoseGear, Token::LeftGear, Token::RightGear};

constexpr CurvePoint kFlapDegreesByDetent[] = {{0, 0},  {1, 1},  {2, 2},  {3, 5}, {4, 10},
                                               {5, 15}, {6, 25}, {7, 30}, {8, 40}};

// These variables hold each tank's level as a fraction from 0 to 1 and are the only record of the
// fuel on board; quantities and weights are worked out from them. The names have to stay in the
// order of the Tank enumerators.
constexpr EnumArray<Tank, std::string_view> kTankLevelVariable{"FUEL TANK LEFT MAIN LEVEL",
                                                               "FUEL TANK RIGHT MAIN LEVEL", "FUEL TANK CENTER LEVEL",
                                                               "FUEL TANK CENTER2 LEVEL", "FUEL TANK CENTER3 LEVEL"};

constexpr std::pair<Token, double> kStartTokens[] = {
    {Token::SimulationRate, 256},
    {Token::ZuluYear, 2024},
    {Token::ZuluDayOfYear, 167},
    {Token::ZuluHour, 12},
    {Token::AvionicsMaster, 1},
    {Token::PanelLightingPowered, 1},
    {Token::MasterBattery, 1},
    {Token::BatteryVoltage, 24},
    {Token::BatteryBusVoltage, 24},
    {Token::FuelWeightPerGallon, kFuelLbPerGallon},
    {Token::Engine1FuelSelector, kSelectLeftTank},
    {Token::Engine2FuelSelector, kSelectRightTank},
    {Token::CentreOfGravity, 0.25},
    {Token::Com1Frequency, 0x1800},
    {Token::Com2Frequency, 0x2150},
    {Token::Com1Standby, 0x2190},
    {Token::Com2Standby, 0x2280},
    {Token::Nav1Frequency, 0x0800},
    {Token::Nav2Frequency, 0x0800},
    {Token::Nav1Standby, 0x1300},
    {Token::Nav2Standby, 0x1300},
    {Token::Nav1Dme, -1},
    {Token::Nav2Dme, -1},
    {Token::Adf1Frequency, 0x350},
    {Token::TransponderCode, 0x1200},
};

constexpr std::pair<std::string_view, double> kStartVariables[] = {
    {"TIME OF DAY", 1},
    {"PUSHBACK STATE", kNoPushback},
    {"ADF ACTIVE FREQUENCY:2", 0x3500},
    {"KOHLSMAN SETTING HG", kStandardPressureInHg},
    {"KOHLSMAN SETTING HG:1", kStandardPressureInHg},
    {"KOHLSMAN SETTING HG:2", kStandardPressureInHg},
    {"KOHLSMAN SETTING HG:3", kStandardPressureInHg},
};

// Moves a surface by one tick's share of the full scale, so travelSeconds is the time for the
// whole range and half the range takes half as long. It has to be called once per tick.
void Drive(Variables& variables, Token surface, double target, double travelSeconds) {
    const double step = static_cast<double>(kAxisFullScale) / Seconds(travelSeconds);
    variables.Set(surface, MoveTowards(variables.Get(surface), target, step));
}

void DriveSurfaces(Variables& variables) {
    // The handle moves 2048 per detent. At 10240 it stands in detent 5, which gives 15 degrees and
    // a travel of 15 / 40 * 16384 = 6144. Between two detents the degrees are interpolated.
    const double flapDegrees = Interpolate(kFlapDegreesByDetent, variables.Get(Token::FlapHandle) / 2048);
    const double flapTravel = std::trunc(flapDegrees / 40 * kFullFlapTravel);
    for (Token flap : kFlapToken) Drive(variables, flap, flapTravel, kFlapTravelSeconds);
    for (Token panel : kSpoilerToken)
        Drive(variables, panel, variables.Get(Token::SpoilerHandle), kSpoilerTravelSeconds);
    for (Token leg : kGearTokens) Drive(variables, leg, variables.Get(Token::GearHandle), kGearTravelSeconds);
}

// Gives each leg's extension in percent. The index follows the order of kGearTokens: nose 0, left
// 1, right 2.
void PublishGearAnimation(Variables& variables) {
    int index = 0;
    for (Token leg : kGearTokens) {
        variables.Set(IndexedName("GEAR ANIMATION POSITION", index++), variables.Get(leg) / kAxisFullScale * 100);
    }
}

// A hand that reaches its count returns to zero and carries into the next; the first that does not
// ends the work. Only at 23:59:59 do all three wrap, and then the day goes up.
void AdvanceClockOneSecond(Variables& variables) {
    constexpr std::pair<Token, int> kHands[] = {
        {Token::ZuluSecond, 60}, {Token::ZuluMinute, 60}, {Token::ZuluHour, 24}};
    for (const auto& [hand, count] : kHands) {
        const double next = variables.Get(hand) + 1;
        variables.Set(hand, next < count ? next : 0);
        if (next < count) return;
    }
    variables.Set(Token::ZuluDayOfYear, variables.Get(Token::ZuluDayOfYear) + 1);
}

} // namespace

// The variant has to outlive the aircraft, because g_Variant keeps its address.
Aircraft::Aircraft(const VariantProfile& variant, const std::string& root, const std::string& folder)
    : m_variant(variant), m_scenery(root), m_radios(root, m_scenery) {
    g_Variant = &variant; // for the engine model
    const IniFile config = IniFile::Load(folder + "/aircraft.cfg");
    const std::string panel = config.Get("fltsim.0", "panel");
    title = config.Get("fltsim.0", "title");
    // A panel entry of "x" in aircraft.cfg leads to the folder panel.x, and an empty one to plain
    // panel.
    panelFolder = folder + (panel.empty() ? "/panel" : "/panel." + panel);
    zeroFuelWeightLb = config.GetInt("WEIGHT_AND_BALANCE", "empty_weight", 0) + kPayloadLb;

    for (const auto& [token, value] : kStartTokens) variables.Set(token, value);
    for (const auto& [name, value] : kStartVariables) variables.Set(name, value);
    // The main tanks are filled before the aircraft is placed, since placing it publishes the
    // total weight.
    for (Tank tank : kMainTankOf) variables.Set(kTankLevelVariable[tank], 1);
    PlaceOnGround(35, -97, 95);
    SetEnginesRunning(variables, false);
}

void Aircraft::PlaceOnGround(double latitude, double longitude, double trueHeadingDeg) {
    Place(latitude, longitude, trueHeadingDeg, true);
    // Place replaces the whole flight record and looks up the ground, so the altitude can only be
    // set after it.
    flight.altitudeFt = flight.groundElevationFt;
    Publish();
}

void Aircraft::PlaceInFlight(double latitude, double longitude, double trueHeadingDeg, double altitudeFt,
                             double airspeedKt) {
    Place(latitude, longitude, trueHeadingDeg, false);
    flight.altitudeFt = altitudeFt;
    flight.airspeedKt = airspeedKt;
    Publish();
}

void Aircraft::Place(double latitude, double longitude, double trueHeadingDeg, bool onGround) {
    // The new record is built before it is assigned, so it can still read the old one. Only the
    // frozen state and the wind carry over; whatever is not named here returns to its default.
    flight = {.latitude = latitude,
              .longitude = longitude,
              .trueHeadingDeg = trueHeadingDeg,
              .onGround = onGround,
              .frozen = flight.frozen,
              .groundElevationFt = m_scenery.ElevationFt(latitude, longitude),
              .variationDeg = m_scenery.VariationDeg(latitude, longitude),
              .windSpeedKt = flight.windSpeedKt,
              .windFromDeg = flight.windFromDeg,
              .angleOfAttackDeg = onGround ? 0 : kPlacedAngleOfAttackDeg};
    const double gear = onGround ? kAxisFullScale : 0;
    // The legs are set together with the handle, so that they are already where DriveSurfaces
    // would take them and do not travel after the placing.
    for (Token leg : kGearTokens) variables.Set(leg, gear);
    variables.Set(Token::GearHandle, gear);
    variables.Set(Token::ParkingBrake, onGround);
}

void Aircraft::SetFuelKg(Tank tank, double kg) {
    const double capacityKg = m_variant.tankCapacityKg[tank];
    // A tank that this variant lacks has no capacity and stays empty, which also avoids dividing
    // by zero. More than the capacity just fills the tank, so FuelKg may then return less than was
    // given.
    variables.Set(kTankLevelVariable[tank], capacityKg > 0 ? Clamp(kg / capacityKg, 0.0, 1.0) : 0);
    fuelGiven = true;
    PublishFuel();
}

double Aircraft::FuelKg(Tank tank) const {
    return variables.Get(kTankLevelVariable[tank]) * m_variant.tankCapacityKg[tank];
}

// A frozen flight skips only Move: the clock, engines, fuel and surfaces go on. Publishing comes
// last, so that it shows this tick's results.
void Aircraft::Step() {
    // The published count wraps, with 0 following 65535, while m_ticks goes on for the test of
    // whole seconds.
    variables.Set(Token::TickCount, ++m_ticks % 65536);
    if (m_ticks % kTicksPerSecond == 0) AdvanceClockOneSecond(variables);
    StepEngines(variables);
    BurnFuel();
    DriveSurfaces(variables);
    if (!flight.frozen) Move();
    Publish();
}

void Aircraft::Move() {
    // Both are looked up for the place where the tick begins, before StepMotion moves the
    // aircraft.
    flight.groundElevationFt = m_scenery.ElevationFt(flight.latitude, flight.longitude);
    flight.variationDeg = m_scenery.VariationDeg(flight.latitude, flight.longitude);
    StepMotion(flight, variables, m_variant);
}

void Aircraft::Publish() {
    PublishFlight(flight, variables);
    m_radios.Receive(flight, variables);
    PublishGearAnimation(variables);
    PublishFuel();
}

void Aircraft::BurnFuel() {
    if (variables.Get("UNLIMITED FUEL") != 0) return;
    for (Side engine : kSides) {
        const Tank tank = SelectedTank(variables, engine);
        // The flow is in pounds per hour, and Minutes(60) is the number of ticks in an hour. At
        // 6000 lb/h an engine burns about 0.76 kg each second.
        const double kg = variables.Get(kEngineFuelFlowToken[engine]) * kKgPerLb / Minutes(60);
        // The level is read afresh for each engine, so two engines fed from one tank both draw
        // from it.
        const double level = variables.Get(kTankLevelVariable[tank]) - kg / m_variant.tankCapacityKg[tank];
        variables.Set(kTankLevelVariable[tank], std::max(level, 0.0));
    }
}

// Works out quantities in gallons and the total weight in pounds from the levels, so it has to run
// after any change to them.
void Aircraft::PublishFuel() {
    double totalLb = zeroFuelWeightLb;
    for (Tank tank : kValuesOf<Tank>) {
        const double lb = variables.Get(kTankLevelVariable[tank]) * m_variant.tankCapacityKg[tank] / kKgPerLb;
        variables.Set(kTankQuantityToken[tank], lb / kFuelLbPerGallon);
        totalLb += lb;
    }
    variables.Set("TOTAL WEIGHT", totalLb);
    variables.Set(Token::CentreTankLevel, variables.Get(kTankLevelVariable[Tank::Centre]) * kFullTankLevel);
    for (Side side : kSides) {
        // The main and centre levels are also published on a scale up to kFullTankLevel: a
        // half-full tank reads 4,194,304.
        variables.Set(kTankLevelToken[side], variables.Get(kTankLevelVariable[kMainTankOf[side]]) * kFullTankLevel);
    }
}

} // namespace host
