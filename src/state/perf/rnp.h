#pragma once

inline constexpr double kInitialRnpNm = 2;
inline double g_Rnp = kInitialRnpNm; // nm
inline bool g_RnpEntered = false;
inline constexpr double kInitialVerticalRnpFt = 400;
inline double g_VerticalRnp = kInitialVerticalRnpFt; // ft
inline bool g_VerticalRnpEntered = false;

inline int g_RnpAlertCountdown = 30; // seconds that ANP may still exceed RNP; the alert is due at 0 or below
