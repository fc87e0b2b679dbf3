#pragma once

#include "common/countdown.h"
#include "common/side.h"

// The selections and switches of the mode control panel. The simulator's own autopilot never flies,
// but it stores the selected values: the knobs send them there and every tick reads them back.

inline int g_McpAltitude = 10000; // ft
inline int g_McpHeading = 0;      // degrees, 0 to 359
inline int g_McpSpeed = 100;      // kt, or Mach x 1000
inline bool g_McpSpeedIsIas = true;
inline int g_McpSpeedSettled = 100;   // g_McpSpeed once the knob has come to rest
inline double g_McpVerticalSpeed = 0; // ft/min
inline int g_McpBankAngleIndex = 3;   // 0 to 4: 10 to 30 degrees

inline bool g_McpSpeedWindowOpen = false;
inline bool g_McpVsWindowOpen = false;
inline bool g_SpeedIntervention = false;     // the speed window was opened in VNAV
inline bool g_VsArmedByAltitudeKnob = false; // a new altitude was dialled in ALT HOLD

inline bool g_AtArmSwitch = false;
inline PerSide<bool> g_FdSwitch{};
inline bool g_ApDisengageBarUp = true;
inline bool g_ApDisengageBarLatched = true; // up, as drawn: a dead panel's bar moves without effect

inline Countdown g_AtArmPressTicks;            // the switch holds this long before it may drop out
inline Countdown g_NavModePressTicks;          // VOR/LOC or APP was just pressed
inline Countdown g_SpeedKnobSettleTicks;       // until g_McpSpeedSettled follows
inline Countdown g_AltitudeSyncCountdown;      // a new altitude keeps the altitude alert quiet
inline Countdown g_HeadingBugDisplayCountdown; // the map's selected heading line times out in LNAV
inline constexpr int kHeadingLineTicks = Seconds(10);

// Per CDU: copies an altitude above the cruise altitude into the scratchpad when it runs out.
inline PerSide<Countdown> g_CduAltitudeCopyCountdown;

inline constexpr int kMcpBankAngleCount = 5;
constexpr int BankLimitDeg(int bankAngleIndex) { return 10 + 5 * bankAngleIndex; }
inline double McpBankLimitDeg() { return BankLimitDeg(g_McpBankAngleIndex); }
