#pragma once

// The sounds of the cockpit; outputs/sound_files.h has their files and volumes.
enum class Sound {
    // Switches and buttons
    Selector,
    Click,
    Guard,
    Switch,
    FireSwitch,

    // TCAS voices
    Traffic,
    MonitorVerticalSpeed,
    Climb,
    CrossingClimb,
    Descend,
    CrossingDescend,
    IncreaseClimb,
    IncreaseDescent,
    DescendNow,
    ClimbNow,
    ClearOfConflict,
    AdjustVerticalSpeed,
    MaintainVerticalSpeed,
    MaintainCrossing,
    TcasTestFail,
    TcasTestOk,

    // GPWS and windshear voices
    GpwsTest,
    GpwsTest1,
    DontSink,
    GlideSlope,
    SinkRate,
    SinkRatePullUp,
    Terrain,
    TerrainPullUp,
    CautionTerrain,
    TooLowTerrain,
    TooLowGear,
    TooLowFlaps,
    BankAngle,
    AirspeedLow,
    Windshear,
    WindshearAhead,
    GoAroundWindshearAhead,
    MonitorRadarDisplay,

    // Callouts
    V1,
    Callout2500,
    Callout1000,
    Callout500,
    Callout400,
    Callout300,
    Callout200,
    Callout100,
    Callout60,
    Callout50,
    Callout40,
    Callout30,
    Callout20,
    Callout10,
    ApproachingMinimums,
    Minimums,

    // Bells and horns
    FireBell,
    ApDisconnect,
    IntermittentHorn,
    GearHorn,
    Overspeed,
    AltitudeAlert,
    StickShaker,
    PassengerSigns,

    // Mechanisms
    TrimWheel,
    AutoSpoiler,
    Flaps,
    ParkingBrake,

    // Ambient loops
    Apu,
    Equipment,
    EquipmentWithIsfd,
    Packs,
    Airflow,
};
