#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>

#include "platform/weather_connector.h"

namespace host {

// The weather engine behind its connector module. Its sky is clear and its wind the same everywhere.
class WeatherEngine {
public:
    struct Radar {
        int headingDeg = 0;
        int rangeM = 0;
        float tiltDeg = 0;
        RadarReturnReceiver receiver = nullptr; // null while the radar is off
    };

    WeatherEngine();

    // Null for a name that the connector does not export.
    void* FindExport(std::string_view name);

    // As the module last set it.
    Radar RadarSetting() const;
    // Hands the module `rows` rows of 2 * rows intensities, when its radar is on.
    void SendRadarReturns(int rows, std::span<const uint8_t> intensities) const;

    bool present = true;
    uint8_t active = 1;
    double windDirectionDeg = 0;
    double windSpeedKt = 0;
    float windshearLatitude = 0;
    float windshearLongitude = 0;
    float windshearRangeM = 0;

private:
    static void SetRadarParameters(int32_t headingDeg, int32_t rangeM, float tiltDeg, int32_t, float,
                                   RadarReturnReceiver receiver, void*, int32_t);

    mutable std::mutex m_mutex;
    Radar m_radar;
};

} // namespace host
