/*
 * Answers for the weather connector's exports out of the fields of one WeatherEngine. FindExport
 * gives out functions and the addresses of data; the functions reach the engine through g_Engine,
 * which the constructor sets, so an engine must exist before they are called and as long as they
 * are in use.
 */
#include "host/services/weather_engine.h"

#include "host/aircraft/flight.h"

namespace host {
namespace {

// The exports are plain functions, so there is one engine at a time.
WeatherEngine* g_Engine = nullptr;

// Returns an address, so a caller that keeps it sees later changes of the flag.
const uint8_t* IsActive() { return &g_Engine->active; }

bool GetAtmosphere(AtmospherePoint* points, int32_t count, int32_t) {
    // The caller supplies each level's altitude; temperature and wind are written back into the
    // same level, even when the engine is inactive.
    for (const AtmospherePoint& point : std::span(points, count)) {
        for (AtmosphereLevel& level : std::span(point.levels, point.levelCount)) {
            level.temperatureC = StandardTemperatureC(level.altitudeFt);
            level.windDirectionDeg = g_Engine->windDirectionDeg;
            level.windSpeedKt = g_Engine->windSpeedKt;
        }
    }
    return g_Engine->active != 0;
}

} // namespace

WeatherEngine::WeatherEngine() { g_Engine = this; }

void* WeatherEngine::FindExport(std::string_view name) {
    if (name == "SetRdrParams") return reinterpret_cast<void*>(SetRadarParameters);
    if (name == "isActive") return reinterpret_cast<void*>(IsActive);
    if (name == "GetAtmosphere") return reinterpret_cast<void*>(GetAtmosphere);
    // These three names are data, so the caller gets the address of the field itself.
    if (name == "WshLat") return &windshearLatitude;
    if (name == "WshLon") return &windshearLongitude;
    if (name == "WshRange") return &windshearRangeM;
    return nullptr;
}

WeatherEngine::Radar WeatherEngine::RadarSetting() const {
    const std::lock_guard lock(m_mutex);
    return m_radar;
}

void WeatherEngine::SendRadarReturns(int rows, std::span<const uint8_t> intensities) const {
    // RadarSetting copies under the lock and lets it go, so the receiver can set the radar again
    // without a deadlock.
    if (const RadarReturnReceiver receiver = RadarSetting().receiver) receiver(rows, intensities.data());
}

void WeatherEngine::SetRadarParameters(int32_t headingDeg, int32_t rangeM, float tiltDeg, int32_t, float,
                                       RadarReturnReceiver receiver, void*, int32_t) {
    const std::lock_guard lock(g_Engine->m_mutex);
    g_Engine->m_radar = {headingDeg, rangeM, tiltDeg, receiver};
}

} // namespace host
