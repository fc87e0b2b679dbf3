#pragma once

#include "common/side.h"

// The simulator's key events that the aircraft sends or answers, by its numbers. A "Set" or "Axis" event carries the
// new value; a "Toggle" event flips its state whatever the value.
enum class KeyEvent {
    // Elevator, ailerons and rudder. An axis runs from -16383 to 16383: nose down, roll left, yaw left positive.
    ElevatorSet = 65694,
    AileronSet = 65695,
    RudderSet = 65696,
    ElevatorAxis = 65762,
    AileronAxis = 65763,
    RudderAxis = 65764,
    SteeringAxis = 66818,
    ElevatorDown = 65608,
    ElevatorUp = 65616,
    AileronLeft = 65611,
    AileronRight = 65613,
    YokeForward = 65683,
    YokeBack = 65684,
    YokeLeft = 65685,
    YokeCentre = 65686,
    YokeRight = 65687,
    RudderLeft = 65688,
    RudderCentre = 65689,
    RudderRight = 65690,

    // Trim
    TrimNoseDown = 65607,
    TrimNoseUp = 65615,
    TrimSet = 65706,  // 16383 is 15 degrees nose up
    TrimAxis = 65766, // 16383 is 15 degrees nose down
    AileronTrimLeft = 66276,
    AileronTrimRight = 66277,
    RudderTrimLeft = 66278,
    RudderTrimRight = 66279,

    // Flaps and speedbrake
    FlapsUp = 65595,
    FlapsFull = 65603,
    FlapsSet = 65698, // 0 to 16384
    FlapsExtendOne = 65758,
    FlapsRetractOne = 65759,
    SpoilersToggle = 65589,
    SpoilersSet = 65786,
    SpoilersExtend = 66064,
    SpoilersRetract = 66065,
    SpoilersAxis = 66382,
    SpoilersArmToggle = 65853,
    SpoilersArm = 66066,
    SpoilersDisarm = 66067,

    // Gear and brakes
    GearToggle = 65570,
    GearSet = 65700, // 1 is down
    GearUp = 66079,
    GearDown = 66080,
    Brakes = 65588,
    LeftBrake = 65720,
    RightBrake = 65721,
    LeftBrakeAxis = 66387, // -16383 released to 16383 full
    RightBrakeAxis = 66388,
    ParkingBrakeToggle = 65752,
    AutobrakeUp = 66298,
    AutobrakeDown = 66299,
    AutobrakeSet = 66723,

    // Thrust levers, both
    ThrustFull = 65596,
    ThrustUp = 65598,
    ThrustUpSmall = 65600,
    ThrustDown = 65602,
    ThrustDownSmall = 66634,
    ThrustBack = 65617,
    ThrustIdle = 65604,
    ThrustSet = 65697,
    ThrustAxis = 65765,
    Thrust10Percent = 66225, // and so on in steps of ten, up to
    Thrust90Percent = 66233,

    // Thrust levers, each
    Thrust1Set = 65820, // 16383 is full forward, negative is reverse
    Thrust2Set = 65821,
    Thrust1Full = 65963,
    Thrust2Full = 65968,
    Thrust1Up = 65964,
    Thrust2Up = 65969,
    Thrust1UpSmall = 65965,
    Thrust2UpSmall = 65970,
    Thrust1Down = 65966,
    Thrust2Down = 65971,
    Thrust1DownSmall = 66635,
    Thrust2DownSmall = 66636,
    Thrust1Idle = 65967,
    Thrust2Idle = 65972,
    Thrust1Axis = 66420,
    Thrust2Axis = 66423,
    Reverser1Axis = 68047,
    Reverser2Axis = 68048,

    // Engines, APU and fuel
    Mixture1Set = 65919, // 16384 or 0
    Mixture2Set = 65920,
    Starter1Set = 65932,
    Starter2Set = 65938,
    FuelSelector1Set = 66010, // 2 left, 3 right, 6 centre
    FuelSelector2Set = 66523,
    FuelValve1Toggle = 66494,
    FuelValve2Toggle = 66495,
    ApuStart = 66704,
    ApuStop = 66705,
    EngineExtinguish = 66708, // bottle x 10 + engine, both from 1
    ApuExtinguish = 66826,

    // Electrics and ice protection
    MasterBatterySet = 66241,
    AvionicsMasterSet = 66293,
    Generator1Set = 66363,
    Generator2Set = 66364,
    ApuGeneratorSet = 66707,
    GroundPowerSet = 67486,
    PitotHeatSet = 66074,
    StructuralDeiceSet = 66337,
    AntiIce1Set = 66488,
    AntiIce2Set = 66489,

    // The store of the simulator's autopilot
    ApVerticalSpeedSet = 66036, // ft/min
    ApAirspeedSet = 66037,      // kt
    ApMachSet = 66038,          // Mach x 100
    ApHeadingSet = 66042,       // degrees
    ApAltitudeSet = 66124,      // ft

    // The simulator's autopilot keys, which work the mode control panel
    AutopilotToggle = 65580,
    AutopilotOff = 65791,
    AutopilotOn = 65792,
    FlightDirectorToggle = 66288,
    AutothrottleArmToggle = 65860,
    Toga = 65861,
    LocalizerToggle = 65723,
    LocalizerOn = 65805,
    LocalizerOff = 65813,
    ApproachToggle = 65724,
    ApproachOn = 65806,
    ApproachOff = 65814,
    NavHoldToggle = 65729,
    NavHoldOn = 65811,
    NavHoldOff = 65819,
    HeadingHoldToggle = 65725,
    HeadingHoldOn = 65807,
    HeadingHoldOff = 65815,
    AltitudeHoldToggle = 65726,
    AltitudeHoldOn = 65808,
    AltitudeHoldOff = 65816,
    SpeedHoldToggle = 65859,
    SpeedHoldOn = 66093,
    SpeedHoldOff = 66094,
    SpeedHoldSet = 66095,
    MachHoldOn = 66096,
    MachHoldOff = 66097,
    MachHoldSet = 66098,
    PanelHeadingToggle = 65798,
    PanelHeadingOn = 66106,
    PanelHeadingOff = 66107,
    PanelHeadingSet = 66108,
    PanelAltitudeToggle = 65799,
    PanelAltitudeOn = 66103,
    PanelAltitudeOff = 66104,
    PanelAltitudeSet = 66105,
    PanelSpeedToggle = 65891,
    PanelSpeedOn = 66112,
    PanelSpeedOff = 66113,
    PanelSpeedSet = 66114,
    PanelMachOn = 66109,
    PanelMachOff = 66110,
    PanelMachSet = 66111,
    YawDamperToggle = 65793,
    YawDamperOn = 66069,
    YawDamperOff = 66070,
    YawDamperSet = 66071,

    // Lights and signs
    CockpitLightsRestore = 65559,
    AllLightsToggle = 65574,
    PanelLightsToggle = 65750,
    PanelLightsOn = 66056,
    PanelLightsOff = 66057,
    PanelLightsSet = 66058,
    CabinLightsOn = 66049,
    CabinLightsOff = 66050,
    LandingLightsToggle = 65751,
    LandingLightsOn = 66059,
    LandingLightsOff = 66060,
    LandingLightsSet = 66061,
    StrobeLightsSet = 66054,
    AntiCollisionLightToggle = 66239,
    TaxiLightToggle = 66240,
    LogoLightsToggle = 66376,
    RecognitionLightsToggle = 66377,
    WingLightsToggle = 66378,
    PositionLightsToggle = 66379,
    SeatBeltsSignToggle = 66718,
    NoSmokingSignToggle = 66719,
    SimGpwsToggle = 66721,

    // COM and NAV radios; frequencies in BCD, as the tokens have them
    Com1Set = 65707,
    Com2Set = 66442,
    Com1StandbySet = 66371,
    Com2StandbySet = 66443,
    Com1Swap = 66372,
    Com2Swap = 66444,
    Com1Transmit = 66463,
    Com2Transmit = 66464,
    ComReceiveBothSet = 66466,
    Nav1Set = 65708,
    Nav2Set = 65709,
    Nav1StandbySet = 66447,
    Nav2StandbySet = 66451,
    Nav1Swap = 66448,
    Nav2Swap = 66452,
    Nav1CourseSet = 65716, // degrees
    Nav2CourseSet = 65717,
    Nav1WholeDown = 65640,
    Nav1WholeUp = 65641,
    Nav1FractionDown = 65642,
    Nav1FractionUp = 65643,
    Nav1CarryDown = 66445,
    Nav1CarryUp = 66446,
    Nav2WholeDown = 65644,
    Nav2WholeUp = 65645,
    Nav2FractionDown = 65646,
    Nav2FractionUp = 65647,
    Nav2CarryDown = 66449,
    Nav2CarryUp = 66450,
    Nav1AudioOff = 65832,
    Nav2AudioOff = 65833,
    Nav1AudioOn = 65837,
    Nav2AudioOn = 65838,
    MarkerAudioSet = 66478,

    // ADF
    Adf1Set = 66479, // eight BCD digits
    Adf2Set = 66556,
    Adf1HundredsUp = 65648,
    Adf1TensUp = 65649,
    Adf1UnitsUp = 65650,
    Adf1TenthsUp = 66454,
    Adf1HundredsDown = 65666,
    Adf1TensDown = 65667,
    Adf1UnitsDown = 65668,
    Adf1TenthsDown = 66453,
    Adf2HundredsUp = 66544,
    Adf2TensUp = 66545,
    Adf2UnitsUp = 66546,
    Adf2TenthsUp = 66547,
    Adf2HundredsDown = 66548,
    Adf2TensDown = 66549,
    Adf2UnitsDown = 66550,
    Adf2TenthsDown = 66551,
    Adf1AudioOff = 65836,
    Adf2AudioOff = 66557,
    Adf1AudioOn = 65841,
    Adf2AudioOn = 66558,

    // Transponder code
    SquawkThousandsUp = 65651,
    SquawkHundredsUp = 65652,
    SquawkTensUp = 65653,
    SquawkOnesUp = 65654,
    SquawkThousandsDown = 66455,
    SquawkHundredsDown = 66456,
    SquawkTensDown = 66457,
    SquawkOnesDown = 66458,

    // Altimeters; the value is the altimeter's index
    BaroUp = 65883,
    BaroDown = 65884,
    BaroStandard = 66846,

    // Clock
    ClockHoursDown = 65657,
    ClockHoursUp = 65658,
    ClockMinutesDown = 65659,
    ClockMinutesUp = 65660,
    ClockSecondsZero = 65661,
    ClockDaySet = 66077, // day of the year
    ClockYearSet = 66078,

    // Ground handling
    ExitToggle = 66389, // the exit's number, from 1
    PushbackToggle = 66483,
    PushbackLeft = 65538,
    PushbackRight = 65539,
    PushbackEnd = 66533,
};

// The twins, for logic that is written once for both sides.
inline constexpr PerSide<KeyEvent> kThrustSetEvent{KeyEvent::Thrust1Set, KeyEvent::Thrust2Set};
inline constexpr PerSide<KeyEvent> kThrustFullEvent{KeyEvent::Thrust1Full, KeyEvent::Thrust2Full};
inline constexpr PerSide<KeyEvent> kThrustUpEvent{KeyEvent::Thrust1Up, KeyEvent::Thrust2Up};
inline constexpr PerSide<KeyEvent> kThrustUpSmallEvent{KeyEvent::Thrust1UpSmall, KeyEvent::Thrust2UpSmall};
inline constexpr PerSide<KeyEvent> kThrustDownEvent{KeyEvent::Thrust1Down, KeyEvent::Thrust2Down};
inline constexpr PerSide<KeyEvent> kThrustDownSmallEvent{KeyEvent::Thrust1DownSmall, KeyEvent::Thrust2DownSmall};
inline constexpr PerSide<KeyEvent> kThrustIdleEvent{KeyEvent::Thrust1Idle, KeyEvent::Thrust2Idle};
inline constexpr PerSide<KeyEvent> kThrustAxisEvent{KeyEvent::Thrust1Axis, KeyEvent::Thrust2Axis};
inline constexpr PerSide<KeyEvent> kReverserAxisEvent{KeyEvent::Reverser1Axis, KeyEvent::Reverser2Axis};
inline constexpr PerSide<KeyEvent> kMixtureSetEvent{KeyEvent::Mixture1Set, KeyEvent::Mixture2Set};
inline constexpr PerSide<KeyEvent> kStarterSetEvent{KeyEvent::Starter1Set, KeyEvent::Starter2Set};
inline constexpr PerSide<KeyEvent> kFuelSelectorSetEvent{KeyEvent::FuelSelector1Set, KeyEvent::FuelSelector2Set};
inline constexpr PerSide<KeyEvent> kFuelValveToggleEvent{KeyEvent::FuelValve1Toggle, KeyEvent::FuelValve2Toggle};
inline constexpr PerSide<KeyEvent> kGeneratorSetEvent{KeyEvent::Generator1Set, KeyEvent::Generator2Set};
inline constexpr PerSide<KeyEvent> kAntiIceSetEvent{KeyEvent::AntiIce1Set, KeyEvent::AntiIce2Set};
inline constexpr PerSide<KeyEvent> kComSetEvent{KeyEvent::Com1Set, KeyEvent::Com2Set};
inline constexpr PerSide<KeyEvent> kComStandbySetEvent{KeyEvent::Com1StandbySet, KeyEvent::Com2StandbySet};
inline constexpr PerSide<KeyEvent> kComSwapEvent{KeyEvent::Com1Swap, KeyEvent::Com2Swap};
inline constexpr PerSide<KeyEvent> kComTransmitEvent{KeyEvent::Com1Transmit, KeyEvent::Com2Transmit};
inline constexpr PerSide<KeyEvent> kNavSetEvent{KeyEvent::Nav1Set, KeyEvent::Nav2Set};
inline constexpr PerSide<KeyEvent> kNavStandbySetEvent{KeyEvent::Nav1StandbySet, KeyEvent::Nav2StandbySet};
inline constexpr PerSide<KeyEvent> kNavSwapEvent{KeyEvent::Nav1Swap, KeyEvent::Nav2Swap};
inline constexpr PerSide<KeyEvent> kNavCourseSetEvent{KeyEvent::Nav1CourseSet, KeyEvent::Nav2CourseSet};
inline constexpr PerSide<KeyEvent> kNavAudioOnEvent{KeyEvent::Nav1AudioOn, KeyEvent::Nav2AudioOn};
inline constexpr PerSide<KeyEvent> kNavAudioOffEvent{KeyEvent::Nav1AudioOff, KeyEvent::Nav2AudioOff};
inline constexpr PerSide<KeyEvent> kAdfSetEvent{KeyEvent::Adf1Set, KeyEvent::Adf2Set};
inline constexpr PerSide<KeyEvent> kAdfAudioOnEvent{KeyEvent::Adf1AudioOn, KeyEvent::Adf2AudioOn};
inline constexpr PerSide<KeyEvent> kAdfAudioOffEvent{KeyEvent::Adf1AudioOff, KeyEvent::Adf2AudioOff};
inline constexpr PerSide<KeyEvent> kBrakeEvent{KeyEvent::LeftBrake, KeyEvent::RightBrake};
inline constexpr PerSide<KeyEvent> kBrakeAxisEvent{KeyEvent::LeftBrakeAxis, KeyEvent::RightBrakeAxis};

inline constexpr int kAxisFullScale = 16383;
