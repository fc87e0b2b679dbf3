/*
 * Finds the weather engine, sends it the radar's heading, range and tilt, and lets it go again.
 */
#include "displays/overlays/weather_connector.h"

#include "common/numeric.h"
#include "displays/overlays/weather_radar.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/weather_radar.h"
#include "state/systems/irs.h"

namespace {

constexpr int kRadarRangeM = 296320; // 160 nm

// An engine may be bound and still lack this function, so both are tested before each call.
bool HasRadar() { return g_WeatherConnector && g_WeatherConnector->setRadarParameters; }

} // namespace

void BindWeatherConnector() {
    ClearRadarReturns();
    g_WeatherConnector = FindWeatherConnector();
    SendRadarParameters();
}

void ReleaseWeatherConnector() {
    // This must come before the reset, after which there is no engine left to call.
    if (HasRadar()) g_WeatherConnector->setRadarParameters(0, 0, 0, 0, 0, nullptr, nullptr, 0);
    g_WeatherConnector.reset();
}

void SendRadarParameters() {
    if (!HasRadar()) return;
    g_WeatherConnector->setRadarParameters(ToInt(g_IrsHeading), kRadarRangeM, static_cast<float>(RadarTiltDeg()), 0, -1,
                                           RadarReturnCallback, nullptr, 0);
}
