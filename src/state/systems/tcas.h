#pragma once

#include <string>
#include <vector>

#include "common/countdown.h"
#include "state/nav/lat_lon.h"

// In order of threat.
enum class TrafficClass { Unclassified, Other, Proximate, TrafficAdvisory, ResolutionAdvisory };

enum class RaSense { None, Upward, Downward };

enum class TcasAural {
    None,
    MonitorVerticalSpeed,
    Climb,
    CrossingClimb,
    Descend,
    CrossingDescend,
    IncreaseClimb,
    IncreaseDescent,
    DescendNow,
    ClimbNow,
    AdjustVerticalSpeed,
    Maintain,
    MaintainCrossing,
    Traffic,
    ClearOfConflict,
};

inline constexpr double kNoRaVerticalSpeed = -10000;

inline constexpr int kLowestSensitivityLevel = 2;

// How a maintenance test set identifies itself.
inline constexpr char kTcasTestSetId[] = "IFR6000";

// One aircraft nearby, followed from second to second.
struct TrafficEntry {
    std::string atcId;
    LatLon position;
    double altitude = 0;      // ft
    double verticalSpeed = 0; // ft/min
    double closureRate = 0;   // kt; negative while the range opens
    LatLon lastOwnPosition;
    bool seen = true; // found in the latest refresh

    int sensitivityLevel = kLowestSensitivityLevel; // up to 8, by our own altitude
    int holdOff = 0;                                // seconds for which a newcomer stays unclassified
    TrafficClass advisory = TrafficClass::Other;
    TrafficClass previousAdvisory = TrafficClass::Other;

    int raAge = -1; // seconds; -1 without a resolution advisory
    RaSense raSense = RaSense::None;
    double raVerticalSpeed = kNoRaVerticalSpeed; // ft/min
    TcasAural raAural = TcasAural::None;
    TcasAural raPreviousAural = TcasAural::None;
};

inline std::vector<TrafficEntry> g_TrafficList; // in the order in which they were first seen
inline TrafficClass g_TcasHighestAdvisory = TrafficClass::Other;

// The vertical speeds that the resolution advisories allow, in ft/min.
inline double g_TcasRaMinVerticalSpeed = kNoRaVerticalSpeed;
inline double g_TcasRaMaxVerticalSpeed = kNoRaVerticalSpeed;

inline Countdown g_TcasTestCountdown;
