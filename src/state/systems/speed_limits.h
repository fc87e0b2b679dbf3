#pragma once

// The limits that the speed tapes show and the autoflight keeps to, in knots of calibrated airspeed.

inline constexpr double kNoSpeedLimit = -1; // all four, while there is no air data

inline double g_MaxOperatingSpeed = kNoSpeedLimit; // VMO/MMO or the gear or flap placard: the upper red bar
inline double g_MaxManeuverSpeed = kNoSpeedLimit;  // the upper amber bar
inline double g_MinManeuverSpeed = kNoSpeedLimit;  // the lower amber bar
inline double g_StickShakerSpeed = kNoSpeedLimit;  // the lower red bar

inline bool g_AirborneSpeedBars = false;     // five seconds after lift-off
inline bool g_MinManeuverBarEnabled = false; // from the first flap retraction to the end of the landing roll
inline bool g_OnGroundState = true;
