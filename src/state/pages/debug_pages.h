#pragma once

#include "common/side.h"

// The DEBUG pages. The gains that they set belong to the control laws.

enum class PitchLawTest { None, HoldPitch, CatchPitchSpeed, GsHold, VnavPath, AltitudeHold, VsHold, Cws };
enum class RollLawTest { None, HoldBank, HoldHeading, HoldLoc, HoldTrack, Cws, DirectTo, DmeArc };

inline PerSide<int> g_AutopilotTestPage{1, 1};

// The law whose page is shown.
inline PitchLawTest g_PitchTestMode = PitchLawTest::None;
inline RollLawTest g_RollTestMode = RollLawTest::None;

// The law under test. While there is one, the autoflight flies that axis as if an autopilot were engaged.
inline PitchLawTest g_PitchTestActive = PitchLawTest::None;
inline RollLawTest g_RollTestActive = RollLawTest::None;

inline bool g_AutothrustTestSelected = false; // enables the entries of AT TEST

// Values that only these pages enter and show.
struct DebugEntries {
    double throttle = 0.05; // fraction
    double spoiler = 0.05;  // fraction
    int testValue = 0;
    double pitchCommand = 0;
    double targetSpeed = 250; // kt, or Mach
    bool targetSpeedIsIas = true;
    int condition = 0;
    int targetAltitudeFt = 10000;
    double dmeNm = 2;
};
inline DebugEntries g_DebugEntries;
