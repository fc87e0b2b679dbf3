#pragma once

#include <string>

#include "common/countdown.h"
#include "state/nav/lat_lon.h"

// Autoland, and the FMC's own approach guidance (integrated approach navigation, IAN).

enum class AutolandStatus { None, Land3, Land2, NoAutoland };

// What the C/R button has done to the autoland messages of the engine display.
enum class AutolandAlertCancel { None = 0, Cancelled = 1, Recalled = 2 };

inline AutolandStatus g_AutolandStatus = AutolandStatus::None;
inline bool g_AutolandAligned = false;          // wings level on localizer and glideslope below 1500 ft
inline bool g_FailOperationalAvailable = false; // fitted, and the two buses have separate sources

inline bool g_NoAutolandAlert = false;
inline bool g_NoLand3Alert = false;
inline AutolandAlertCancel g_AutolandAlertCancel = AutolandAlertCancel::None;
inline Countdown g_AutolandRecallTimer; // RECALL is shown meanwhile

inline bool g_IanApproachAvailable = false; // the approach is flown on the FMC's path

inline constexpr double kNoIanCourse = -1;

inline std::string g_IanRunwayLabel; // the approach's name, or airport and runway
inline std::string g_IanRunwayId;
inline LatLon g_IanCourseStart = kNoPosition;  // normally the threshold
inline LatLon g_IanCourseEnd = kNoPosition;    // a point on the course beyond it
inline double g_IanFinalCourse = kNoIanCourse; // degrees magnetic
inline double g_IanPathAngle = -3;             // degrees
inline int g_IanReferenceElevation = 0;        // ft: the path's altitude at the course start

inline double g_IanDistance = 0;          // nm to the course start; negative beyond it
inline double g_IanGlidePathAltitude = 0; // ft, abeam the aircraft
inline double g_IanHeightAbovePath = 0;   // ft
inline double g_IanDeviation = 0;         // degrees above the path
inline double g_IanAngleError = 0;        // the same as a glideslope needle, -119 to 119
inline double g_IanLateralDeviation = 0;  // nm right of the course
inline double g_IanLateralPointer = 0;    // the same as a localizer needle, -127 to 127
