/*
 * Prepares the fetching of winds as functions to be run later, either by asking the weather engine
 * or by reading a file. The state that a fetch depends on is read while the function is being
 * built, and the slow work waits until it is called. Both ways end in a FetchedWinds, whose flag
 * tells whether the fetch succeeded and whose list, if there is one, replaces the earlier winds.
 */
#include "fmc/perf/uplink/wind_sources.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/files.h"
#include "common/numeric.h"
#include "fmc/perf/uplink/wind_file.h"
#include "platform/process.h"
#include "state/overlays/weather_radar.h"
#include "state/perf/perf_init.h"
#include "state/persistence/options.h"
#include "state/route/route.h"

namespace {

using GetAtmosphere = decltype(WeatherConnector::getAtmosphere);

constexpr std::size_t kWaypointsPerCall = 10;
// For a cruise at 35000 ft these give 27000, 31000, 35000 and 39000 ft. They must ascend, as a
// record keeps its lowest level first.
constexpr std::array kLevelsAroundCruiseFt{-8000, -4000, 0, 4000};
constexpr int kEngineFileHeaderLines = 8;

struct Waypoint {
    std::string name;
    LatLon position;
};

bool QueryBatch(GetAtmosphere getAtmosphere, std::span<const Waypoint> batch, int cruiseFt, WindUplinkList& list) {
    // The points refer to these levels by address, so the array has to outlive the call. Its size
    // also limits a batch to kWaypointsPerCall.
    std::array<std::array<AtmosphereLevel, kLevelsAroundCruiseFt.size()>, kWaypointsPerCall> levels{};
    std::array<AtmospherePoint, kWaypointsPerCall> points{};
    for (std::size_t i = 0; i < batch.size(); ++i) {
        for (std::size_t j = 0; j < levels[i].size(); ++j)
            levels[i][j].altitudeFt = cruiseFt + kLevelsAroundCruiseFt[j];
        points[i] = {batch[i].position.lat, batch[i].position.lon, 0, levels[i].data(), kLevelsAroundCruiseFt.size()};
    }
    if (!getAtmosphere(points.data(), static_cast<int32_t>(batch.size()), -1)) return false;

    for (std::size_t i = 0; i < batch.size(); ++i) {
        WindUplinkRecord& record = list.emplace_back(batch[i].name);
        for (const AtmosphereLevel& level : levels[i]) {
            record.levels.push_back({level.altitudeFt, FiniteOrZero(level.temperatureC),
                                     FiniteOrZero(level.windDirectionDeg), FiniteOrZero(level.windSpeedKt)});
        }
    }
    return true;
}

// A batch that fails spoils the uplink, but not the batches after it.
FetchedWinds QueryEngine(GetAtmosphere getAtmosphere, std::span<const Waypoint> waypoints, int cruiseFt) {
    // The list exists from the start, so a query that fails, or has no function to call, still
    // replaces the earlier winds.
    FetchedWinds winds{getAtmosphere != nullptr, WindUplinkList{}};
    while (getAtmosphere && !waypoints.empty()) {
        // With 23 waypoints the batches are 10, 10 and 3.
        const std::size_t count = std::min(kWaypointsPerCall, waypoints.size());
        winds.valid &= QueryBatch(getAtmosphere, waypoints.first(count), cruiseFt, *winds.list);
        waypoints = waypoints.subspan(count);
    }
    return winds;
}

WindFetch FirstFileOf(std::vector<std::string> paths, int headerLines) {
    return [paths = std::move(paths), headerLines] {
        // The first file that can be read wins, even if it yields no records. If none can, the
        // result carries no list.
        for (const std::string& path : paths) {
            if (const auto text = ReadWholeFile(path)) return FetchedWinds{true, ParseWindFile(*text, headerLines)};
        }
        return FetchedWinds{};
    };
}

} // namespace

WindFetch AtmosphereQuery() {
    const int cruiseFt = g_CruiseAltitude.active;
    std::vector<Waypoint> waypoints;
    for (const RouteLeg& leg : g_ActiveRoute) {
        // Without a cruise altitude no waypoint is collected, and QueryEngine then has no batch to
        // send.
        if (leg.HasFix() && cruiseFt > kNoAltitude) waypoints.push_back({leg.name, leg.fix});
    }
    return [getAtmosphere = g_WeatherConnector->getAtmosphere, waypoints = std::move(waypoints), cruiseFt] {
        return QueryEngine(getAtmosphere, waypoints, cruiseFt);
    };
}

WindFetch WindFileReader() {
    if (g_Options.acarsWeather == AcarsWeatherSource::FsgrwFile) {
        return FirstFileOf({R"(.\Vyrn\wx\currentflightplanwx.txt)"}, 0);
    }
    const std::string folder = Process().ApplicationDataFolder();
    return FirstFileOf({folder + R"(\HiFi\AS_P3Dv4\Weather\activeflightplanwx.txt)",
                        folder + R"(\HiFi\AS16_P3Dv4\Weather\activeflightplanwx.txt)"},
                       kEngineFileHeaderLines);
}
