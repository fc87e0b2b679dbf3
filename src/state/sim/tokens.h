#pragma once

#include <array>
#include <cstddef>

#include "common/side.h"

// The simulator's token variables, by its numbers. The comment gives the unit in which the simulator delivers the
// value; without one it is a flag, 0 for off. Logic reads them through the accessors of the headers beside this one.
enum class Token {
    // Time
    TickCount = 1, // 18 a second; wraps at 65535
    ZuluSecond = 5,
    ZuluHour = 6,
    ZuluMinute = 7,
    ZuluDayOfYear = 8,
    ZuluYear = 9,
    SimulationRate = 336, // 256 is real time; the refresh makes that 1

    // Position and motion
    GroundElevation = 2, // m x 256
    OnGround = 60,
    Airspeed = 61, // kt; smoothed by the refresh
    Mach = 64,     // Mach x 20480
    StallWarning = 67,
    SlipBall = 69,       // -127 to 127
    TurnRate = 70,       // 1/65536 of a turn a second, right positive
    Latitude = 71,       // m north of the equator
    Longitude = 72,      // 2^48 to the circle
    Altitude = 73,       // m
    BaroAltitude = 74,   // ft
    Pitch = 77,          // degrees, nose down positive
    IndicatorPitch = 78, // the same, as the attitude indicator has it
    Bank = 79,           // degrees, left positive; the refresh makes that 0 to 360
    IndicatorBank = 80,  // degrees 0 to 360, left positive
    MagneticHeading = 81,
    MagneticVariation = 82, // degrees; magnetic = true - variation
    CompassHeading = 83,    // degrees; read by the standby compass itself, not by the refresh
    TrueHeading = 86,
    StallMargin = 349,              // 12/32767 of a degree
    LoadFactor = 351,               // 624 is 1 g
    VerticalSpeed = 556,            // ft/s
    RadioHeight = 614,              // m; the refresh takes 4 ft off
    AngleOfAttack = 789,            // radians
    CentreOfGravity = 795,          // fraction of the mean aerodynamic chord
    GroundSpeed = 832,              // m/s
    LateralAcceleration = 932,      // ft/s^2
    LongitudinalAcceleration = 934, // ft/s^2

    // Air
    OutsideAirTemperature = 341, // degrees C
    AmbientPressure = 342,       // 1/16 hPa
    WindSpeed = 343,             // kt
    WindDirection = 344,         // degrees true
    TotalAirTemperature = 350,   // degrees C / 256

    // The simulator's autopilot, which only stores the values of the mode control panel
    ApHeading = 107,  // degrees
    ApAltitude = 109, // ft
    YawDamper = 114,
    ApAirspeed = 116, // kt
    ApMach = 118,
    ApVerticalSpeed = 120, // ft/min
    AutothrottleArm = 123,

    // Engines
    Engine1Mixture = 130, // 0 to 16384
    Engine2Mixture = 165,
    Engine1Running = 131,
    Engine2Running = 166,
    Engine1OilQuantity = 149, // 16384 is full
    Engine2OilQuantity = 184,
    Engine1ThrustLever = 558, // 0 to 1, negative in reverse
    Engine2ThrustLever = 568,
    Engine1OilTemperature = 561, // Rankine
    Engine2OilTemperature = 571,
    Engine1OilPressure = 562, // lb/ft^2
    Engine2OilPressure = 572,
    Engine1Starter = 563,
    Engine2Starter = 573,
    Engine1Failed = 564,
    Engine2Failed = 574,
    Engine1Egt = 567, // Rankine
    Engine2Egt = 577,
    Engine1N1 = 624, // percent
    Engine2N1 = 643,
    Engine1N2 = 625, // percent
    Engine2N2 = 644,
    Engine1Thrust = 633, // only the difference between the two is used
    Engine2Thrust = 652,
    Engine1FuelFlow = 638, // lb/h
    Engine2FuelFlow = 657,
    Engine1Vibration = 642,
    Engine2Vibration = 661,
    Engine1Fire = 887,
    Engine2Fire = 888,
    ApuSpeed = 975, // fraction; running above 0.5
    ApuFire = 980,

    // Fuel
    CentreTankLevel = 289, // 8388608 is full
    LeftTankLevel = 291,
    RightTankLevel = 297,
    LeftTankGallons = 303,
    RightTankGallons = 304,
    CentreTankGallons = 305,
    FuelWeightPerGallon = 306, // lb
    ForwardAuxTankGallons = 385,
    AftAuxTankGallons = 546,
    Engine1FuelSelector = 635, // 2 left, 3 right, 6 centre
    Engine2FuelSelector = 654,
    Engine1FuelValve = 895,
    Engine2FuelValve = 896,

    // Electrics and ice protection
    PitotHeat = 13,
    MasterBattery = 364,
    Generator1Switch = 565,
    Generator2Switch = 575,
    AvionicsMaster = 740,
    BatteryLoad = 751, // A, once the refresh has scaled it to this aircraft's battery
    BatteryVoltage = 752,
    BatteryBusVoltage = 759,
    Generator1Load = 762, // A
    Generator2Load = 764,
    PanelLightingPowered = 773,
    Engine1AntiIce = 883,
    Engine2AntiIce = 884,
    StructuralDeice = 905,
    ApuGeneratorSwitch = 978,

    // Flight controls, gear and brakes
    LeftBrake = 320, // 0 to 32767
    RightBrake = 321,
    ParkingBrake = 323,
    SpoilersArmed = 324,
    SpoilerHandle = 325, // 0 to 16384, as are the positions down to the gear
    LeftSpoiler = 326,
    RightSpoiler = 327,
    FlapHandle = 328, // 2048 a detent
    LeftFlap = 329,
    RightFlap = 330,
    GearHandle = 331, // 0 is up
    NoseGear = 332,
    LeftGear = 333,
    RightGear = 334,
    Elevator = 782,       // radians, nose up positive
    StabiliserTrim = 783, // radians, nose up positive
    Aileron = 784,        // radians, roll right positive
    AileronTrim = 785,    // radians
    Rudder = 786,         // radians, yaw right positive
    RudderTrim = 787,     // radians
    LeftWingFold = 866,   // 0 to 1
    RightWingFold = 867,

    // Lights and signs
    PanelLights = 10,
    StrobeLights = 11,
    LandingLights = 14,
    CabinLights = 15,
    AntiCollisionLight = 368,
    TaxiLight = 369,
    PositionLights = 619,
    LogoLights = 620,
    WingLights = 621,
    RecognitionLights = 622,
    SeatBeltsSign = 988,
    NoSmokingSign = 989,
    SimGpwsActive = 991, // the simulator's own GPWS, which is kept off

    // Radios. A VHF frequency is four BCD digits after the leading 1: 0x1030 is 110.30 MHz.
    Com1Frequency = 23,
    Com2Frequency = 617,
    Com1Standby = 870,
    Com2Standby = 871,
    Nav1Frequency = 24,
    Nav2Frequency = 27,
    Nav1Standby = 872,
    Nav2Standby = 873,
    Nav1Radial = 25, // 65536 to the circle
    Nav2Radial = 28,
    Nav1Dme = 31, // nm, -1 without one
    Nav2Dme = 35,
    Nav1CourseNeedle = 40, // -127 to 127, fly right positive
    Nav2CourseNeedle = 50,
    Nav1GlideSlopeNeedle = 41, // -119 to 119, above the beam positive
    Nav2GlideSlopeNeedle = 882,
    Nav1CourseFlags = 42,
    Nav2CourseFlags = 51,
    Nav1GlideSlopeReceived = 44,
    Nav2GlideSlopeReceived = 53,
    Nav1Course = 45, // degrees
    Nav2Course = 54,
    Nav1StationFlags = 46,
    Nav2StationFlags = 55,
    Nav1Ident = 47,
    Nav2Ident = 56,
    Nav1Signal = 49, // strength, 0 without a station
    Nav2Signal = 58,
    Nav1Bearing = 550, // degrees from the nose
    Nav2Bearing = 59,
    Adf1Frequency = 16,          // BCD: hundreds, tens, units
    Adf1FrequencyExtension = 18, // BCD: thousands in bits 8 to 11, tenths in bits 0 to 3
    Adf1Ident = 19,
    Adf1Signal = 20,      // strength, 0 without a station
    Adf1Bearing = 39,     // degrees from the nose
    TransponderCode = 38, // BCD
    MarkerBeacon = 354,   // see MarkerBeacon
    Com1Transmitting = 874,
    ComReceiveBoth = 876,
    Nav1Audio = 877,
    Nav2Audio = 878,
    Adf1Audio = 880,
    MarkerAudio = 881,

    // Failures set in the simulator's own menu
    AdfFailed = 273,
    AirspeedFailed = 274,
    AltimeterFailed = 275,
    AttitudeFailed = 276,
    ComFailed = 277,
    VerticalSpeedFailed = 283,
    TransponderFailed = 284,
    NavFailed = 285,
    PitotFailed = 286,
    VacuumFailed = 288,
};

// Which member of its record the simulator fills.
enum class TokenType { Real, Integer, Text };

constexpr TokenType TypeOf(Token token) {
    using enum Token;
    switch (token) {
        case Nav1Ident:
        case Nav2Ident:
        case Adf1Ident: return TokenType::Text;
        case Com1Frequency:
        case Com2Frequency:
        case Com1Standby:
        case Com2Standby:
        case Nav1Frequency:
        case Nav2Frequency:
        case Nav1Standby:
        case Nav2Standby:
        case Nav1Radial:
        case Nav2Radial:
        case Nav1CourseFlags:
        case Nav2CourseFlags:
        case Nav1StationFlags:
        case Nav2StationFlags:
        case Adf1Frequency:
        case Adf1FrequencyExtension:
        case TransponderCode: return TokenType::Integer;
        default: return TokenType::Real;
    }
}

// A simulator value as of this tick and of the tick before. Integer tokens are held as whole numbers.
struct TokenVar {
    double value = 0;
    double previous = 0;

    bool IsSet() const { return value != 0; }
    bool Changed() const { return value != previous; }
    int Bits() const { return static_cast<int>(value); } // for integer tokens only
    void Advance(double next) {
        previous = value;
        value = next;
    }
};

inline constexpr std::size_t kTokenNumberLimit = 1000;
inline std::array<TokenVar, kTokenNumberLimit> g_Tokens{};

inline TokenVar& Sim(Token token) { return g_Tokens[static_cast<std::size_t>(token)]; }

// The twins, for logic that is written once for both sides: Sim(kEngineN1Token[side]).
inline constexpr PerSide<Token> kEngineMixtureToken{Token::Engine1Mixture, Token::Engine2Mixture};
inline constexpr PerSide<Token> kEngineRunningToken{Token::Engine1Running, Token::Engine2Running};
inline constexpr PerSide<Token> kEngineOilQuantityToken{Token::Engine1OilQuantity, Token::Engine2OilQuantity};
inline constexpr PerSide<Token> kEngineThrustLeverToken{Token::Engine1ThrustLever, Token::Engine2ThrustLever};
inline constexpr PerSide<Token> kEngineOilTemperatureToken{Token::Engine1OilTemperature, Token::Engine2OilTemperature};
inline constexpr PerSide<Token> kEngineOilPressureToken{Token::Engine1OilPressure, Token::Engine2OilPressure};
inline constexpr PerSide<Token> kEngineStarterToken{Token::Engine1Starter, Token::Engine2Starter};
inline constexpr PerSide<Token> kEngineFailedToken{Token::Engine1Failed, Token::Engine2Failed};
inline constexpr PerSide<Token> kEngineEgtToken{Token::Engine1Egt, Token::Engine2Egt};
inline constexpr PerSide<Token> kEngineN1Token{Token::Engine1N1, Token::Engine2N1};
inline constexpr PerSide<Token> kEngineN2Token{Token::Engine1N2, Token::Engine2N2};
inline constexpr PerSide<Token> kEngineThrustToken{Token::Engine1Thrust, Token::Engine2Thrust};
inline constexpr PerSide<Token> kEngineFuelFlowToken{Token::Engine1FuelFlow, Token::Engine2FuelFlow};
inline constexpr PerSide<Token> kEngineVibrationToken{Token::Engine1Vibration, Token::Engine2Vibration};
inline constexpr PerSide<Token> kEngineFireToken{Token::Engine1Fire, Token::Engine2Fire};
inline constexpr PerSide<Token> kEngineFuelSelectorToken{Token::Engine1FuelSelector, Token::Engine2FuelSelector};
inline constexpr PerSide<Token> kEngineFuelValveToken{Token::Engine1FuelValve, Token::Engine2FuelValve};
inline constexpr PerSide<Token> kEngineAntiIceToken{Token::Engine1AntiIce, Token::Engine2AntiIce};
inline constexpr PerSide<Token> kGeneratorSwitchToken{Token::Generator1Switch, Token::Generator2Switch};
inline constexpr PerSide<Token> kGeneratorLoadToken{Token::Generator1Load, Token::Generator2Load};
inline constexpr PerSide<Token> kComFrequencyToken{Token::Com1Frequency, Token::Com2Frequency};
inline constexpr PerSide<Token> kComStandbyToken{Token::Com1Standby, Token::Com2Standby};
inline constexpr PerSide<Token> kNavFrequencyToken{Token::Nav1Frequency, Token::Nav2Frequency};
inline constexpr PerSide<Token> kNavStandbyToken{Token::Nav1Standby, Token::Nav2Standby};
inline constexpr PerSide<Token> kNavRadialToken{Token::Nav1Radial, Token::Nav2Radial};
inline constexpr PerSide<Token> kNavDmeToken{Token::Nav1Dme, Token::Nav2Dme};
inline constexpr PerSide<Token> kNavCourseNeedleToken{Token::Nav1CourseNeedle, Token::Nav2CourseNeedle};
inline constexpr PerSide<Token> kNavGlideSlopeNeedleToken{Token::Nav1GlideSlopeNeedle, Token::Nav2GlideSlopeNeedle};
inline constexpr PerSide<Token> kNavCourseFlagsToken{Token::Nav1CourseFlags, Token::Nav2CourseFlags};
inline constexpr PerSide<Token> kNavGlideSlopeReceivedToken{Token::Nav1GlideSlopeReceived,
                                                            Token::Nav2GlideSlopeReceived};
inline constexpr PerSide<Token> kNavCourseToken{Token::Nav1Course, Token::Nav2Course};
inline constexpr PerSide<Token> kNavStationFlagsToken{Token::Nav1StationFlags, Token::Nav2StationFlags};
inline constexpr PerSide<Token> kNavIdentToken{Token::Nav1Ident, Token::Nav2Ident};
inline constexpr PerSide<Token> kNavSignalToken{Token::Nav1Signal, Token::Nav2Signal};
inline constexpr PerSide<Token> kNavBearingToken{Token::Nav1Bearing, Token::Nav2Bearing};
inline constexpr PerSide<Token> kNavAudioToken{Token::Nav1Audio, Token::Nav2Audio};
inline constexpr PerSide<Token> kTankLevelToken{Token::LeftTankLevel, Token::RightTankLevel};
inline constexpr PerSide<Token> kTankGallonsToken{Token::LeftTankGallons, Token::RightTankGallons};
inline constexpr PerSide<Token> kBrakeToken{Token::LeftBrake, Token::RightBrake};
inline constexpr PerSide<Token> kSpoilerToken{Token::LeftSpoiler, Token::RightSpoiler};
inline constexpr PerSide<Token> kFlapToken{Token::LeftFlap, Token::RightFlap};
inline constexpr PerSide<Token> kGearToken{Token::LeftGear, Token::RightGear};
inline constexpr PerSide<Token> kWingFoldToken{Token::LeftWingFold, Token::RightWingFold};
