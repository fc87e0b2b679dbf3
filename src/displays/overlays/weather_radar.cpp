/*
 * Performs one round of the weather radar's work: aims it if needed, refreshes the availability
 * flags, then handles deliveries, windshear, the self-test and the pictures.
 */
#include "displays/overlays/weather_radar.h"

#include <cmath>
#include <optional>

#include "common/numeric.h"
#include "displays/overlays/radar_returns.h"
#include "displays/overlays/radar_steps.h"
#include "displays/overlays/weather_connector.h"
#include "state/overlays/weather_radar.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/irs.h"

namespace {

constexpr double kAimToleranceDeg = 1;

std::optional<double> g_RadarLastHeading;

bool ConnectorIsActive() {
    const uint8_t* const active =
        g_WeatherConnector && g_WeatherConnector->isActive ? g_WeatherConnector->isActive() : nullptr;
    return active && *active != 0;
}

} // namespace

void AimRadar() {
    // Noted only when aiming, so a slow turn adds up until it passes the tolerance.
    g_RadarLastHeading = g_IrsHeading;
    SendRadarParameters();
}

void UpdateWeatherRadar() {
    // The first update aims in any case. Wrapping makes 359.5 to 0.2 a change of 0.7 degrees,
    // which is not enough.
    if (!g_RadarLastHeading || std::abs(Wrap180(g_IrsHeading - *g_RadarLastHeading)) > kAimToleranceDeg) AimRadar();
    RunRadarTestTimer();
    g_RadarAvailable = AnyIrsInNav() && WeatherRadarOperating();
    g_WeatherConnectorActive = ConnectorIsActive();
    TakeRadarDelivery();
    UpdateWindshearAlert();
    RunRadarTest();
    UpdateRadarPictures();
    RepeatWindshearAurals();
}
