/*
 * Applies a simulator key event to the variables at once. Most events are rows in two tables, each
 * naming an event, the variable it changes and a rule that works out the new value from the old
 * one and the event's value. Frequency swaps, altimeter settings and exits are handled by
 * functions of their own, since they touch two variables or use the event's value to pick one.
 * Nothing is kept between calls, and the engines and the flight pick up the changes when they next
 * read the variables.
 */
#include "host/aircraft/key_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/interpolation.h"
#include "common/numeric.h"

namespace host {
namespace {

// A rule gives a variable's new value from its old one and the event's value.
using Rule = double (*)(double old, int value);

double Take(double, int value) { return value; }
// Any value but zero counts as on, and turning on gives exactly 1.
double Toggle(double old, int) { return old == 0; }

template <int kValue>
double Become(double, int) {
    return kValue;
}

template <int kStep, int kCount>
double Cycle(double old, int) {
    // Adding the count first keeps the remainder from going negative: stepping hour 0 down gives
    // (0 - 1 + 24) % 24 = 23. Stepping 23 up gives 48 % 24 = 0. The old value must not be
    // negative.
    return (ToInt(old) + kStep + kCount) % kCount;
}

// Steps one octal digit of the code, counted from the right, without a carry.
template <int kPlace, int kStep>
double StepSquawkDigit(double old, int) {
    // The code holds one digit in each four bits. Only the change in the chosen digit is added
    // back, shifted to its place, so the others stay as they are: 0x1200 stepped up at place 2
    // gives 0x1300, and 0x7000 stepped up at place 3 gives 0, as 7 wraps round.
    const int number = ToInt(old);
    const int digit = number >> 4 * kPlace & 0xF;
    return number + (ToInt(Cycle<kStep, 8>(digit, 0)) - digit) * (1 << 4 * kPlace);
}

template <int kStep>
double StepFlapHandle(double old, int) {
    // Eight steps cover the whole range, and a step beyond either end leaves the handle there.
    return Clamp(old + kStep * 2048, 0.0, 16384.0);
}

// The cast matters: dividing as integers would lose every position between the centre and the
// ends. A value beyond full scale is held at the end.
double Lever(double, int value) { return Clamp(static_cast<double>(value) / kAxisFullScale, -1.0, 1.0); }

// The simulator's response to a control axis, from -1 to 1: soft about the centre.
double AxisTravel(int value) {
    // The curve covers one side only, so the size goes in and the sign comes back afterwards. Half
    // travel gives 0.3125, on either side.
    constexpr CurvePoint kResponse[] = {{0, 0}, {0.25, 0.125}, {0.5, 0.3125}, {0.75, 0.625}, {1, 1}};
    return std::copysign(Interpolate(kResponse, std::abs(Lever(0, value))), value);
}

// The variable is in radians with the opposite sign to the event's value, and the limits differ:
// full positive gives -19.5 degrees, full negative +22.5. Half positive travel gives about -6.1.
double Elevator(double, int value) { return -AxisTravel(value) * Radians(value > 0 ? 19.5 : 22.5); }
double Aileron(double, int value) { return -AxisTravel(value) * Radians(20); }
double Rudder(double, int value) { return -AxisTravel(value) * Radians(26); }
// Linear, without the soft centre of the control axes.
double TrimNoseUp(double, int value) { return Lever(0, value) * Radians(15); }
// TrimSet and TrimAxis write the same variable with opposite signs, so the same value trims
// opposite ways through the two events.
double TrimNoseDown(double, int value) { return -TrimNoseUp(0, value); }
// The whole axis counts, from released at full negative to 32767 at full positive. An axis at its
// centre is therefore half braking, not released.
double BrakePressure(double, int value) { return (Lever(0, value) + 1) / 2 * 32767; }
double SpoilerAxis(double, int value) { return (Lever(0, value) + 1) / 2 * kAxisFullScale; }
double GearHandle(double, int value) { return value != 0 ? kAxisFullScale : 0; }
// Passes on whether the handle was at zero, so the result is again one of GearHandle's two
// positions.
double ToggleGearHandle(double old, int) { return GearHandle(0, old == 0); }
// Mach arrives as a whole number, so 78 becomes 0.78; the divisor must stay a floating-point
// number.
double Hundredths(double, int value) { return value / 100.0; }

// An ADF event carries the five digits of the frequency at the top of its value.
uint32_t AdfDigits(int value) { return static_cast<uint32_t>(value) >> 12; }
double AdfWhole(double, int value) { return AdfDigits(value); }
// The first ADF's frequency is split over two variables. For a value of 0x12345000 the digits are
// 0x12345: this word takes the middle three, 0x234, and the extension takes the first and last,
// 0x105. The two rules must stay in step, or a digit is lost or counted twice.
double AdfMainWord(double, int value) { return AdfDigits(value) >> 4 & 0xFFF; }
double AdfExtensionWord(double, int value) { return (AdfDigits(value) >> 8 & 0xF00) | (AdfDigits(value) & 0xF); }

// A pushback under way in any direction is ended; otherwise one starts in state 0.
double TogglePushback(double old, int) { return old == kNoPushback ? 0 : kNoPushback; }
double EndPushback(double, int) { return kNoPushback; }

template <int kTurn>
double SteerPushback(double old, int) {
    // Steering does not start a pushback: with none under way the state is left alone.
    return old == kNoPushback ? old : kTurn;
}

// Variable is the type of the key, a Token or a name, so both tables share one layout and one
// ApplyEffects.
template <typename Variable>
struct Effect {
    KeyEvent event;
    Variable variable;
    Rule rule;
};

// An event may have several rows, as Adf1Set has for the two parts of its frequency, and a
// variable may be written by several events. The two transmit events share a single variable, 1
// for the first radio and 0 for the second, so choosing one drops the other.
constexpr Effect<Token> kTokenEffects[] = {
    // The autopilot store
    {KeyEvent::ApAltitudeSet, Token::ApAltitude, Take},
    {KeyEvent::ApHeadingSet, Token::ApHeading, Take},
    {KeyEvent::ApVerticalSpeedSet, Token::ApVerticalSpeed, Take},
    {KeyEvent::ApAirspeedSet, Token::ApAirspeed, Take},
    {KeyEvent::ApMachSet, Token::ApMach, Hundredths},

    // Flight controls, gear and brakes
    {KeyEvent::ElevatorSet, Token::Elevator, Elevator},
    {KeyEvent::AileronSet, Token::Aileron, Aileron},
    {KeyEvent::RudderSet, Token::Rudder, Rudder},
    {KeyEvent::TrimSet, Token::StabiliserTrim, TrimNoseUp},
    {KeyEvent::TrimAxis, Token::StabiliserTrim, TrimNoseDown},
    {KeyEvent::FlapsSet, Token::FlapHandle, Take},
    {KeyEvent::FlapsUp, Token::FlapHandle, Become<0>},
    {KeyEvent::FlapsFull, Token::FlapHandle, Become<16384>},
    {KeyEvent::FlapsExtendOne, Token::FlapHandle, StepFlapHandle<+1>},
    {KeyEvent::FlapsRetractOne, Token::FlapHandle, StepFlapHandle<-1>},
    {KeyEvent::SpoilersSet, Token::SpoilerHandle, Take},
    {KeyEvent::SpoilersAxis, Token::SpoilerHandle, SpoilerAxis},
    {KeyEvent::GearSet, Token::GearHandle, GearHandle},
    {KeyEvent::GearToggle, Token::GearHandle, ToggleGearHandle},
    {KeyEvent::GearUp, Token::GearHandle, Become<0>},
    {KeyEvent::GearDown, Token::GearHandle, Become<kAxisFullScale>},
    {KeyEvent::LeftBrakeAxis, Token::LeftBrake, BrakePressure},
    {KeyEvent::RightBrakeAxis, Token::RightBrake, BrakePressure},
    {KeyEvent::ParkingBrakeToggle, Token::ParkingBrake, Toggle},

    // Engines and fuel
    {KeyEvent::Thrust1Set, Token::Engine1ThrustLever, Lever},
    {KeyEvent::Thrust2Set, Token::Engine2ThrustLever, Lever},
    {KeyEvent::Mixture1Set, Token::Engine1Mixture, Take},
    {KeyEvent::Mixture2Set, Token::Engine2Mixture, Take},
    {KeyEvent::Starter1Set, Token::Engine1Starter, Take},
    {KeyEvent::Starter2Set, Token::Engine2Starter, Take},
    {KeyEvent::FuelSelector1Set, Token::Engine1FuelSelector, Take},
    {KeyEvent::FuelSelector2Set, Token::Engine2FuelSelector, Take},
    {KeyEvent::FuelValve1Toggle, Token::Engine1FuelValve, Toggle},
    {KeyEvent::FuelValve2Toggle, Token::Engine2FuelValve, Toggle},

    // Electrics and ice protection
    {KeyEvent::AvionicsMasterSet, Token::AvionicsMaster, Take},
    {KeyEvent::MasterBatterySet, Token::MasterBattery, Take},
    {KeyEvent::Generator1Set, Token::Generator1Switch, Take},
    {KeyEvent::Generator2Set, Token::Generator2Switch, Take},
    {KeyEvent::ApuGeneratorSet, Token::ApuGeneratorSwitch, Take},
    {KeyEvent::AntiIce1Set, Token::Engine1AntiIce, Take},
    {KeyEvent::AntiIce2Set, Token::Engine2AntiIce, Take},
    {KeyEvent::StructuralDeiceSet, Token::StructuralDeice, Take},
    {KeyEvent::PitotHeatSet, Token::PitotHeat, Take},

    // Lights and signs
    {KeyEvent::PanelLightsSet, Token::PanelLights, Take},
    {KeyEvent::PanelLightsOn, Token::PanelLights, Become<1>},
    {KeyEvent::PanelLightsOff, Token::PanelLights, Become<0>},
    {KeyEvent::PanelLightsToggle, Token::PanelLights, Toggle},
    {KeyEvent::CabinLightsOn, Token::CabinLights, Become<1>},
    {KeyEvent::CabinLightsOff, Token::CabinLights, Become<0>},
    {KeyEvent::LandingLightsSet, Token::LandingLights, Take},
    {KeyEvent::LandingLightsOn, Token::LandingLights, Become<1>},
    {KeyEvent::LandingLightsOff, Token::LandingLights, Become<0>},
    {KeyEvent::LandingLightsToggle, Token::LandingLights, Toggle},
    {KeyEvent::StrobeLightsSet, Token::StrobeLights, Take},
    {KeyEvent::RecognitionLightsToggle, Token::RecognitionLights, Take},
    {KeyEvent::PositionLightsToggle, Token::PositionLights, Toggle},
    {KeyEvent::WingLightsToggle, Token::WingLights, Toggle},
    {KeyEvent::LogoLightsToggle, Token::LogoLights, Toggle},
    {KeyEvent::AntiCollisionLightToggle, Token::AntiCollisionLight, Toggle},
    {KeyEvent::TaxiLightToggle, Token::TaxiLight, Toggle},
    {KeyEvent::SeatBeltsSignToggle, Token::SeatBeltsSign, Toggle},
    {KeyEvent::NoSmokingSignToggle, Token::NoSmokingSign, Toggle},
    {KeyEvent::SimGpwsToggle, Token::SimGpwsActive, Toggle},

    // Radios
    {KeyEvent::Com1Set, Token::Com1Frequency, Take},
    {KeyEvent::Com2Set, Token::Com2Frequency, Take},
    {KeyEvent::Com1StandbySet, Token::Com1Standby, Take},
    {KeyEvent::Com2StandbySet, Token::Com2Standby, Take},
    {KeyEvent::Com1Transmit, Token::Com1Transmitting, Become<1>},
    {KeyEvent::Com2Transmit, Token::Com1Transmitting, Become<0>},
    {KeyEvent::ComReceiveBothSet, Token::ComReceiveBoth, Take},
    {KeyEvent::Nav1Set, Token::Nav1Frequency, Take},
    {KeyEvent::Nav2Set, Token::Nav2Frequency, Take},
    {KeyEvent::Nav1StandbySet, Token::Nav1Standby, Take},
    {KeyEvent::Nav2StandbySet, Token::Nav2Standby, Take},
    {KeyEvent::Nav1CourseSet, Token::Nav1Course, Take},
    {KeyEvent::Nav2CourseSet, Token::Nav2Course, Take},
    {KeyEvent::Nav1AudioOn, Token::Nav1Audio, Become<1>},
    {KeyEvent::Nav1AudioOff, Token::Nav1Audio, Become<0>},
    {KeyEvent::Nav2AudioOn, Token::Nav2Audio, Become<1>},
    {KeyEvent::Nav2AudioOff, Token::Nav2Audio, Become<0>},
    {KeyEvent::Adf1AudioOn, Token::Adf1Audio, Become<1>},
    {KeyEvent::Adf1AudioOff, Token::Adf1Audio, Become<0>},
    {KeyEvent::MarkerAudioSet, Token::MarkerAudio, Take},
    {KeyEvent::Adf1Set, Token::Adf1Frequency, AdfMainWord},
    {KeyEvent::Adf1Set, Token::Adf1FrequencyExtension, AdfExtensionWord},
    {KeyEvent::SquawkThousandsUp, Token::TransponderCode, StepSquawkDigit<3, +1>},
    {KeyEvent::SquawkHundredsUp, Token::TransponderCode, StepSquawkDigit<2, +1>},
    {KeyEvent::SquawkTensUp, Token::TransponderCode, StepSquawkDigit<1, +1>},
    {KeyEvent::SquawkOnesUp, Token::TransponderCode, StepSquawkDigit<0, +1>},
    {KeyEvent::SquawkThousandsDown, Token::TransponderCode, StepSquawkDigit<3, -1>},
    {KeyEvent::SquawkHundredsDown, Token::TransponderCode, StepSquawkDigit<2, -1>},
    {KeyEvent::SquawkTensDown, Token::TransponderCode, StepSquawkDigit<1, -1>},
    {KeyEvent::SquawkOnesDown, Token::TransponderCode, StepSquawkDigit<0, -1>},

    // Clock
    {KeyEvent::ClockHoursUp, Token::ZuluHour, Cycle<+1, 24>},
    {KeyEvent::ClockHoursDown, Token::ZuluHour, Cycle<-1, 24>},
    {KeyEvent::ClockMinutesUp, Token::ZuluMinute, Cycle<+1, 60>},
    {KeyEvent::ClockMinutesDown, Token::ZuluMinute, Cycle<-1, 60>},
    {KeyEvent::ClockSecondsZero, Token::ZuluSecond, Become<0>},
    {KeyEvent::ClockDaySet, Token::ZuluDayOfYear, Take},
    {KeyEvent::ClockYearSet, Token::ZuluYear, Take},
};

// These variables are reached by name. AileronSet is in both tables: the demand kept here gets the
// same value as the aileron itself.
constexpr Effect<std::string_view> kNamedEffects[] = {
    {KeyEvent::AileronSet, kAileronDemand, Aileron},
    {KeyEvent::GroundPowerSet, "ELECTRIC GPU SWITCH", Take},
    {KeyEvent::ApuStart, "APU SWITCH", Become<1>},
    {KeyEvent::ApuStop, "APU SWITCH", Become<0>},
    {KeyEvent::Adf2Set, "ADF ACTIVE FREQUENCY:2", AdfWhole},
    {KeyEvent::Adf2AudioOn, "ADF SOUND:2", Become<1>},
    {KeyEvent::Adf2AudioOff, "ADF SOUND:2", Become<0>},
    {KeyEvent::PushbackToggle, "PUSHBACK STATE", TogglePushback},
    {KeyEvent::PushbackLeft, "PUSHBACK STATE", SteerPushback<1>},
    {KeyEvent::PushbackRight, "PUSHBACK STATE", SteerPushback<2>},
    {KeyEvent::PushbackEnd, "PUSHBACK STATE", EndPushback},
};

template <typename Table>
void ApplyEffects(const Table& effects, Variables& variables, KeyEvent event, int value) {
    // Goes through the whole table without stopping at a match, because an event can have more
    // than one row. An event with no row changes nothing.
    for (const auto& effect : effects) {
        if (effect.event == event) variables.Set(effect.variable, effect.rule(variables.Get(effect.variable), value));
    }
}

void Swap(Variables& variables, Token active, Token standby) {
    // Kept aside because the next line overwrites the active frequency.
    const double wasActive = variables.Get(active);
    variables.Set(active, variables.Get(standby));
    variables.Set(standby, wasActive);
}

void SwapFrequencies(Variables& variables, KeyEvent event) {
    for (Side side : kSides) {
        if (event == kComSwapEvent[side]) Swap(variables, kComFrequencyToken[side], kComStandbyToken[side]);
        if (event == kNavSwapEvent[side]) Swap(variables, kNavFrequencyToken[side], kNavStandbyToken[side]);
    }
}

void SetAltimeter(Variables& variables, KeyEvent event, int altimeter) {
    // The event's value is an altimeter's index only for these three events, so all others must
    // leave before it is used to build a name.
    if (!IsOneOf(event, KeyEvent::BaroUp, KeyEvent::BaroDown, KeyEvent::BaroStandard)) return;
    const std::string setting = IndexedName("KOHLSMAN SETTING HG", altimeter);
    // Only the inHg setting changes here. The millibar setting and the indicated altitude follow
    // when PublishAltimeters next runs.
    const double stepped = variables.Get(setting) + (event == KeyEvent::BaroUp ? 0.01 : -0.01);
    variables.Set(setting, event == KeyEvent::BaroStandard ? kStandardPressureInHg : stepped);
}

void ToggleExit(Variables& variables, int exitNumber) {
    // Events count exits from 1 and the variables from 0, so exit 2 has index 1. A value of 0 or
    // less means the first exit.
    const std::string opening = IndexedName("EXIT OPEN", std::max(exitNumber, 1) - 1);
    // An exit that is open by any amount closes; only a fully closed one opens.
    variables.Set(opening, variables.Get(opening) == 0 ? 100 : 0);
}

} // namespace

// Each step checks the event for itself and ignores those it does not handle, so an event unknown
// to all of them has no effect.
void ApplyKeyEvent(Variables& variables, KeyEvent event, int value) {
    ApplyEffects(kTokenEffects, variables, event, value);
    ApplyEffects(kNamedEffects, variables, event, value);
    SwapFrequencies(variables, event);
    SetAltimeter(variables, event, value);
    if (event == KeyEvent::ExitToggle) ToggleExit(variables, value);
}

} // namespace host
