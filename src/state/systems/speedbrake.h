#pragma once

enum class SpeedbrakeDeployReason { None, Landing, ReverseThrust };

inline bool g_SpeedbrakeAutoDeployed = false;
inline SpeedbrakeDeployReason g_SpeedbrakeDeployReason = SpeedbrakeDeployReason::None;

// So that the key event handler knows the module's own spoiler events from the pilot's.
inline constexpr double kNoSpoilerCommand = -10000;
inline double g_SpoilerCommandLast = kNoSpoilerCommand; // sent on this tick
inline bool g_SimSpoilerArmSeen = false;

inline bool g_LampSpeedbrakeArmed = false;
inline bool g_LampSpeedbrakeDoNotArm = false;
inline bool g_LampSpeedbrakesExtended = false;
