#pragma once

// The weather engine's connector: a module of another product, used when the simulator has loaded it.

#include <cstdint>
#include <optional>

#pragma pack(push, 4)
struct AtmosphereLevel {
    int32_t altitudeFt = 0; // asked for; the engine fills the rest
    double unused = 0;
    double temperatureC = 0;
    double windDirectionDeg = 0;
    double windSpeedKt = 0;
};

struct AtmospherePoint {
    double latitude = 0;
    double longitude = 0;
    int32_t unused = 0;
    AtmosphereLevel* levels = nullptr;
    int32_t levelCount = 0;
};
#pragma pack(pop)

static_assert(sizeof(AtmosphereLevel) == 36 && sizeof(AtmospherePoint) == 32);

// Called on a thread of the engine with `rows` rows of 2 * rows intensities, the nearest row first.
using RadarReturnReceiver = void (*)(int32_t rows, const uint8_t* intensities);

// The connector's exports; any of them may be null.
struct WeatherConnector {
    void (*setRadarParameters)(int32_t headingDeg, int32_t rangeM, float tiltDeg, int32_t, float, RadarReturnReceiver,
                               void*, int32_t) = nullptr;
    const uint8_t* (*isActive)() = nullptr;
    bool (*getAtmosphere)(AtmospherePoint* points, int32_t count, int32_t) = nullptr;
    const float* windshearLatitude = nullptr;
    const float* windshearLongitude = nullptr;
    const float* windshearRangeM = nullptr;
    int engineKind = 0; // 2, 3 or 4, told by where the connector was found
};

std::optional<WeatherConnector> FindWeatherConnector();
