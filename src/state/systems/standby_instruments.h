#pragma once

#include "common/interpolation.h"
#include "common/side.h"
#include "state/systems/digits.h"

// The mechanical standby altimeter and airspeed indicator.
inline constexpr CurvePoint kStbyIasTravelByAirspeed[] = {{0, 0}, {60, 20}, {100, 148}, {250, 448}, {400, 686}};
inline double g_StbyAltNeedle = 0; // degrees; one turn is 1000 ft
inline double g_StbyIasNeedle = 0; // 0 to 686 over 0 to 400 kt
inline Digits<4> g_StbyBaroInHgDigits{};
inline Digits<4> g_StbyBaroHpaDigits{};

// The radio magnetic indicator. The Left pointer is the narrow one, on VOR 1 or ADF 1.
inline double g_RmiCard = 0; // degrees, the negative of the heading
inline bool g_RmiCardValid = false;
// A pointer's bearing: on the card for an ADF (the heading plus the bearing from the nose), from the nose for a VOR,
// whose receiver gives it so. The needle turns on the face over the card, so it stands at the bearing from the nose
// whatever the source; a needle that has lost its station stays where it stood.
inline PerSide<double> g_RmiPointerAngle{}; // degrees
inline PerSide<double> g_RmiNeedleAngle{};  // degrees on the face
inline PerSide<bool> g_RmiPointerValid{};
