#pragma once

#include "common/countdown.h"
#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/efis.h"

// The alerts, boxes and flash phases that the tick keeps for the primary flight displays and the head-up display.

// Each flash countdown is held at 36 until its deviation is excessive with an autopilot engaged.
inline PerSide<Countdown> g_GsFlash{};
inline PerSide<Countdown> g_LocFlash{};
inline Countdown g_GpFlash;
inline Countdown g_IanLateralFlash;
inline Countdown g_DeviationAlertTest; // the alerts show themselves once, at 1500 ft
inline Countdown g_NpsLateralFlash;
inline Countdown g_NpsVerticalFlash;
inline bool g_ExpandedLocalizer = false;

// The two receivers are tuned, or set, differently; a latch is set when that has lasted a minute.
inline PerSide<Countdown> g_IdentDisagreeCountdown{};
inline PerSide<Countdown> g_CourseDisagreeCountdown{};
inline PerSide<bool> g_IdentDisagreeLatch{};
inline PerSide<bool> g_CourseDisagreeLatch{};

struct MinimumsAlert {
    Countdown countdown; // from the descent through the minimums
    int flash = -1;      // cycles from 12 to 0 meanwhile
    bool reached = false;
};

inline PerSide<EnumArray<MinsReference, MinimumsAlert>> g_MinimumsAlert{};

enum class AltitudeAlertState {
    OnGround,
    AtAltitude, // within 300 ft
    DeviatingAbove,
    FarAbove, // by more than 900 ft
    ApproachingFromAbove,
    DeviatingBelow,
    FarBelow,
    ApproachingFromBelow,
};

inline AltitudeAlertState g_AltitudeAlertState = AltitudeAlertState::OnGround;
inline int g_AltitudeAlertFlash = -1; // cycles from 12 to -1 while deviating

inline constexpr int kAltitudeDisagreeTicks = 90;
inline int g_AltitudeDisagreeTicks = -1; // counts up to that while the altimeters differ by more than 200 ft

inline bool g_RadioAltitudeAlert = false; // between the descent through 2500 ft and 500 ft
inline Countdown g_RadioAltBoxCountdown;

inline bool g_MachWindowShown = false;
inline Countdown g_MachGsBoxCountdown;
inline Countdown g_LowSpeedFlashCountdown;
inline bool g_FlapBugSchedule = false; // the flaps have been up in flight: approach bugs, not takeoff bugs
inline bool g_V2BugEnabled = false;

inline int g_MarkerFlash = -1;           // cycles from 20 to 0 over a beacon
inline int g_AutopilotWarningFlash = -1; // cycles from 18 to 0 during the warning

inline PerSide<Countdown> g_DuPowerUpCountdown{}; // the display units' self-test
