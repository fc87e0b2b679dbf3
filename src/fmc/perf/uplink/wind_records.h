#pragma once

#include <string>
#include <vector>

inline constexpr double kUnreadWind = -1000; // a direction or a speed that a weather file does not give

struct WindLevel {
    int altitudeFt = 0;
    double temperatureC = 0;
    double directionDeg = 0;
    double speedKt = 0;
};

// The weather over one waypoint.
struct WindUplinkRecord {
    std::string name;
    std::vector<WindLevel> levels; // at least two, the lowest first
};

using WindUplinkList = std::vector<WindUplinkRecord>;
