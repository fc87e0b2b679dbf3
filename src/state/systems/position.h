#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/nav/lat_lon.h"

// Where the FMC believes the aircraft to be, and what each sensor says.

enum class PositionSource { None = 0, Gps = 1, Radio = 2, Irs = 3 };

inline LatLon g_PresentPosition = kNoPosition;
inline PositionSource g_PresentPositionSource = PositionSource::None;
inline LatLon g_LastPosition = kNoPosition; // the last valid present position

inline PerSide<LatLon> g_GpsReceiverPosition{kNoPosition, kNoPosition};
inline LatLon g_GpsPosition = kNoPosition;      // the mean of the working receivers
inline LatLon g_IrsMixedPosition = kNoPosition; // the mean of the valid IRS positions
inline LatLon g_RadioPosition = kNoPosition;

enum class PositionSensor { Gps, MixedIrs, LeftIrs, RightIrs, Radio };

inline constexpr double kNoSensorDistance = -1;

// From each sensor's position to the aircraft: nm, at most 9.9, and degrees true.
inline auto g_PositionSensorDistance = EnumArray<PositionSensor, double>::Filled(kNoSensorDistance);
inline EnumArray<PositionSensor, double> g_PositionSensorBearing{};
inline double g_PresentPositionBearing = 0; // that of the sensor in use

// Actual navigation performance. Without a position it is too large for any requirement.
inline constexpr double kNoAnpNm = 20000;
inline constexpr double kNoVerticalAnpFt = 10000;

inline double g_Anp = kNoAnpNm;
inline double g_VerticalAnp = kNoVerticalAnpFt;
