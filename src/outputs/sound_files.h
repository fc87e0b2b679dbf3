/*
 * Ties each sound to its wave file and its volume. The sound bank walks the table when the device
 * opens, to read the files ahead, and again on each loading pass, to fill the buffers that are
 * still empty. The enumerator in a row picks the buffer, not the row's position, so rows can be
 * reordered freely.
 */
#pragma once

#include "state/sim/sounds.h"

struct SoundFile {
    // Index of the buffer and of the bytes read ahead. Each sound needs a row of its own: two rows
    // with one sound would share a buffer, and a sound without a row would keep a null one.
    Sound sound;
    // Appended to the folder as it stands, so it carries its extension. The device also gets it
    // when the buffer is created.
    const char* name;
    // Set once, when the buffer is created. As an example, -600 is 6 dB below full, about half the
    // amplitude.
    int volume; // hundredths of a decibel; 0 is full
};

// The closing backslash is needed, since the file name is joined on directly. The path is
// relative, so it depends on the current directory of the process.
inline constexpr char kSoundFolder[] = ".\\Vyrn\\737VE\\Sound\\";

// The number of rows must equal the number of Sound enumerators, or the static_assert in the sound
// bank stops the build. It also sets when loading ends: 72 rows and 22 points for a pass make a
// final score of 94. With every file there, the first pass reaches it; with one missing it stops
// at 93 and a second pass follows; with none, the score goes 22, 44, 66, 88, 110 and takes five
// passes.
inline constexpr SoundFile kSoundFiles[] = {
    {Sound::Selector, "Vyrn737NG-selector.wav", -1300},
    {Sound::Click, "Vyrn737NG-click.wav", -500},
    {Sound::Guard, "Vyrn737NG-guard.wav", -300},
    {Sound::Switch, "Vyrn737NG-switch.wav", -500},
    {Sound::FireSwitch, "Vyrn737NG-Fire-switch.wav", -1000},

    {Sound::Traffic, "Vyrn737NG-Traffic.wav", -600},
    {Sound::MonitorVerticalSpeed, "Vyrn737NG-MonitorVspeed.wav", -600},
    {Sound::Climb, "Vyrn737NG-Climb.wav", -600},
    {Sound::CrossingClimb, "Vyrn737NG-CrossingClimb.wav", -600},
    {Sound::Descend, "Vyrn737NG-Descend.wav", -600},
    {Sound::CrossingDescend, "Vyrn737NG-CrossingDescend.wav", -600},
    {Sound::IncreaseClimb, "Vyrn737NG-IncreaseClimb.wav", -600},
    {Sound::IncreaseDescent, "Vyrn737NG-IncreaseDescent.wav", -600},
    {Sound::DescendNow, "Vyrn737NG-DescentNow.wav", -600},
    {Sound::ClimbNow, "Vyrn737NG-ClimbNow.wav", -600},
    {Sound::ClearOfConflict, "Vyrn737NG-ClearConflict.wav", -600},
    {Sound::AdjustVerticalSpeed, "Vyrn737NG-AdjustVspeed.wav", -600},
    {Sound::MaintainVerticalSpeed, "Vyrn737NG-Maintain.wav", -600},
    {Sound::MaintainCrossing, "Vyrn737NG-MaintainCross.wav", -600},
    {Sound::TcasTestFail, "Vyrn737NG-TCAStestFail.wav", -600},
    {Sound::TcasTestOk, "Vyrn737NG-TCAStestOK.wav", -600},

    {Sound::GpwsTest, "Vyrn737NG-GPWS-test.wav", -600},
    {Sound::GpwsTest1, "Vyrn737NG-GPWS-test1.wav", -600},
    {Sound::DontSink, "Vyrn737NG-DontSink.wav", -600},
    {Sound::GlideSlope, "Vyrn737NG-GlideSlope.wav", 0},
    {Sound::SinkRate, "Vyrn737NG-SinkRate.wav", -600},
    {Sound::SinkRatePullUp, "Vyrn737NG-SinkRatePullUP.wav", -600},
    {Sound::Terrain, "Vyrn737NG-Terrain.wav", -600},
    {Sound::TerrainPullUp, "Vyrn737NG-TerrainPullUP.wav", -600},
    {Sound::CautionTerrain, "Vyrn737NG-CautionTerrain.wav", -600},
    {Sound::TooLowTerrain, "Vyrn737NG-TooLowTerrain.wav", -600},
    {Sound::TooLowGear, "Vyrn737NG-TooLowGear.wav", -600},
    {Sound::TooLowFlaps, "Vyrn737NG-TooLowFlap.wav", -600},
    {Sound::BankAngle, "Vyrn737NG-BankAngle.wav", 0},
    {Sound::AirspeedLow, "Vyrn737NG-AirspeedLow.wav", -300},
    {Sound::Windshear, "Vyrn737NG-Windshear.wav", -800},
    {Sound::WindshearAhead, "Vyrn737NG-PWS-WindshearAhead.wav", -300},
    {Sound::GoAroundWindshearAhead, "Vyrn737NG-PWS-GAWindshearAhead.wav", -300},
    {Sound::MonitorRadarDisplay, "Vyrn737NG-PWS-MonitorRadarDisplay.wav", -300},

    {Sound::V1, "Vyrn737NG-V1.wav", -600},
    {Sound::Callout2500, "Vyrn737NG-CallOut-2500.wav", -600},
    {Sound::Callout1000, "Vyrn737NG-CallOut-1000.wav", -600},
    {Sound::Callout500, "Vyrn737NG-CallOut-500.wav", -600},
    {Sound::Callout400, "Vyrn737NG-CallOut-400.wav", -600},
    {Sound::Callout300, "Vyrn737NG-CallOut-300.wav", -600},
    {Sound::Callout200, "Vyrn737NG-CallOut-200.wav", -600},
    {Sound::Callout100, "Vyrn737NG-CallOut-100.wav", -600},
    {Sound::Callout60, "Vyrn737NG-CallOut-60.wav", -600},
    {Sound::Callout50, "Vyrn737NG-CallOut-50.wav", -600},
    {Sound::Callout40, "Vyrn737NG-CallOut-40.wav", -600},
    {Sound::Callout30, "Vyrn737NG-CallOut-30.wav", -600},
    {Sound::Callout20, "Vyrn737NG-CallOut-20.wav", -600},
    {Sound::Callout10, "Vyrn737NG-CallOut-10.wav", -600},
    {Sound::ApproachingMinimums, "Vyrn737NG-CallOut-ApproachMinimums.wav", -300},
    {Sound::Minimums, "Vyrn737NG-CallOut-Minimums.wav", -300},

    {Sound::FireBell, "Vyrn737NG-Bell.wav", -600},
    {Sound::ApDisconnect, "Vyrn737NG-APDisconnect.wav", -800},
    {Sound::IntermittentHorn, "Vyrn737NG-TakeOffConfig.wav", -1000},
    {Sound::GearHorn, "Vyrn737NG-LandingGear.wav", -1000},
    {Sound::Overspeed, "Vyrn737NG-OverSpeed.WAV", -100},
    {Sound::AltitudeAlert, "Vyrn737NG-Horn.wav", -1000},
    {Sound::StickShaker, "Vyrn737NG-Stall.wav", -100},
    {Sound::PassengerSigns, "Vyrn737NG-PassengerSigns.wav", -1000},

    {Sound::TrimWheel, "Vyrn737NG-Trim.wav", -500},
    {Sound::AutoSpoiler, "Vyrn737NG-AutoSpoiler.wav", -300},
    {Sound::Flaps, "Vyrn737NG_Flaps.wav", -300},
    {Sound::ParkingBrake, "Vyrn737NG-ParkingBrake.wav", -300},

    {Sound::Apu, "Vyrn737NG_xAPU_Running.wav", -300},
    {Sound::Equipment, "Vyrn737NG-Electrics.wav", -1200},
    {Sound::EquipmentWithIsfd, "Vyrn737NG-Electrics_ISFD.wav", -100},
    {Sound::Packs, "Vyrn737NG-Packs.wav", -600},
    {Sound::Airflow, "Vyrn737NG_Drag.wav", 0},
};
