#pragma once

#include "common/enum_array.h"
#include "state/panels/switches.h"

// The levers and trim controls between the seats.

enum class FlapDetent { Up, Flaps1, Flaps2, Flaps5, Flaps10, Flaps15, Flaps25, Flaps30, Flaps40 };

inline constexpr EnumArray<FlapDetent, int> kFlapDetentDegrees{0, 1, 2, 5, 10, 15, 25, 30, 40};

inline FlapDetent g_FlapLever = FlapDetent::Up;

inline constexpr int kSpeedbrakeDown = 0;
inline constexpr int kSpeedbrakeArmedDetent = 25;
inline constexpr int kSpeedbrakeFlightDetent = 149;
inline constexpr int kSpeedbrakeUp = 208;

inline int g_SpeedbrakeLever = kSpeedbrakeDown;
inline bool g_SpeedbrakeArmed = false;

inline bool g_ParkingBrakeLever = false;

enum class TrimDirection { Left, Neutral, Right };
enum class StabTrimChannel { MainElectric, Autopilot };
enum class StabCutoutPosition { Normal = 1, Cutout };
enum class StabOverridePosition { Override = 1, Normal };

inline SpringSwitch<TrimDirection::Neutral> g_AileronTrimSwitch;
inline SpringSwitch<TrimDirection::Neutral> g_RudderTrimKnob;
inline EnumArray<StabTrimChannel, GuardedSwitch<StabCutoutPosition::Normal>> g_StabTrimCutout{};
inline GuardedSwitch<StabOverridePosition::Normal> g_StabTrimOverrideSwitch;
// Outside programs and the 3D cockpit number the open positions 1 NORMAL, 2 OVERRIDE.
inline int StabTrimOverrideSwitchShownOutside() { return g_StabTrimOverrideSwitch.ShownGuardedFirst(); }
