#include "nav/winds.h"

#include <algorithm>
#include <span>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/recent.h"
#include "nav/geodesy.h"
#include "state/core/aircraft_position.h"
#include "state/nav/wind.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/link.h"
#include "state/systems/irs.h"

namespace {

// Near the ground the wind is taken along the aircraft's own axes.
constexpr double kAxisWindBelowFt = 2000;
constexpr double kAmbientWindAboveFt = 2500;

constexpr double kMinDriftSpeedMps = 30;
constexpr double kMinMeasurableMoveNm = 0.0001;
constexpr double kSoundKtPerRootKelvin = 38.967854;

// By distance ahead in nm: the share of the forecast in a predicted wind. The rest is the present wind.
constexpr CurvePoint kForecastShare[] = {{0, 0},     {10, 0.15}, {20, 0.5},  {30, 0.775}, {40, 0.8},
                                         {50, 0.89}, {60, 0.93}, {70, 0.98}, {80, 1}};

bool g_UsesAxisWind = false;

// A prediction asks at each of its steps for the present wind and the forecast one along the course of one leg: the
// cosines of the last two angles are kept.
double RecentCosDeg(double degrees) {
    thread_local RecentAnswers kept;
    return kept.Of(degrees, CosDeg);
}

struct Wind {
    double fromDeg = 0; // magnetic
    double speedKt = 0;

    double Tailwind(double course) const { return -RecentCosDeg(fromDeg - course) * speedKt; }
    double Crosswind(double course) const { return -SinDeg(fromDeg - course) * speedKt; }
};

Wind AmbientWind() { return {WindDirectionTrueDeg() - MagneticVariationDeg(), WindSpeedKt()}; }

Wind WindOf(const auto& entry) { return {static_cast<double>(entry.direction), static_cast<double>(entry.speed)}; }

void UpdateWindComponents() {
    if (RadioHeightFt() < kAxisWindBelowFt) g_UsesAxisWind = true;
    if (RadioHeightFt() > kAmbientWindAboveFt) g_UsesAxisWind = false;

    g_CrosswindComponent = g_UsesAxisWind ? -g_AircraftWindX : AmbientWind().Crosswind(g_IrsTrack);
    g_TailwindComponent = g_UsesAxisWind ? -g_AircraftWindZ : AmbientWind().Tailwind(g_IrsTrack);
}

double MeasureDrift() {
    if (GreatCircleDistanceNm(g_AircraftPositionPrevious, g_AircraftPosition) > kMinMeasurableMoveNm) {
        const double trueTrack = InitialCourse(g_AircraftPositionPrevious, g_AircraftPosition);
        return trueTrack - MagneticVariationDeg() - MagneticHeadingDeg();
    }
    const double tasKt = kSoundKtPerRootKelvin * std::sqrt(OutsideAirTemperatureC() + 273.15) * Mach();
    return Degrees(std::atan(g_CrosswindComponent / tasKt));
}

void UpdateDrift() {
    if (RadioHeightFt() < 0 || Mach() == 0 || GroundSpeedMps() < kMinDriftSpeedMps) {
        g_DriftAngle = 0;
    } else if (g_AircraftPosition != g_AircraftPositionPrevious) {
        const double drift = Wrap180(MeasureDrift());
        g_DriftAngle = drift == -180 ? 180 : drift;
    }
}

// The direction turns the short way round from one level to the next, so that winds from 350 and 010 give one from the
// north, and a wind from the east stays one from the east.
Wind WindBetween(const ForecastLevel& below, const ForecastLevel& above, double altitudeFt) {
    const int spanFt = above.altitude - below.altitude;
    const double fraction = spanFt == 0 ? 0.5 : (altitudeFt - below.altitude) / spanFt;
    return {below.direction + fraction * Wrap180(above.direction - below.direction),
            Blend(below.speed, above.speed, fraction)};
}

// Below the lowest level the wind dies down towards the ground. None when nothing is forecast.
std::optional<Wind> DescentWindAt(double altitudeFt, double lowestFt) {
    // A descent asks at each of its steps: the levels that are filled in are gathered without taking memory.
    DescentForecastTable filled;
    std::size_t count = 0;
    for (const ForecastLevel& level : g_DescentForecasts.active) {
        if (level.altitude >= 0 && level.direction >= 0 && level.speed >= 0) filled[count++] = level;
    }
    const std::span<const ForecastLevel> levels(filled.data(), count);
    if (levels.empty()) return std::nullopt;

    altitudeFt = altitudeFt > levels.back().altitude ? levels.back().altitude : std::max(altitudeFt, lowestFt);
    if (altitudeFt < levels.front().altitude) {
        Wind wind = WindOf(levels.front());
        wind.speedKt *= (altitudeFt - lowestFt) / (levels.front().altitude - lowestFt);
        return wind;
    }
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (altitudeFt <= levels[i].altitude) return WindBetween(levels[i - 1], levels[i], altitudeFt);
    }
    return WindOf(levels.back());
}

// A leg's own wind comes first, but a descent without a forecast is predicted in still air.
Wind ForecastWind(const RouteLeg& leg, double altitudeFt, double lowestFt, LegPhase phase) {
    const std::optional<Wind> general = phase == LegPhase::Descent ? DescentWindAt(altitudeFt, lowestFt) : Wind{};
    if (!general) return {};
    return leg.winds[0].direction == kNoValue ? *general : WindOf(leg.winds[0]);
}

DescentForecastTable& ShownForecasts() { return g_DescentForecasts[CopyInUse(g_DesModPending)]; }

} // namespace

void UpdateWindAndDrift() {
    UpdateWindComponents();
    if (!SimPausedOrSlewing()) UpdateDrift();
}

bool PropagateCruiseWinds(RouteList& route) {
    int direction = g_CruiseWindDirection.active;
    int speed = g_CruiseWindSpeed.active;
    bool changed = false;
    for (RouteLeg& leg : route) {
        if (leg.phase != LegPhase::Cruise) continue;
        CruiseWindEntry& wind = leg.winds[0];
        if (wind.entered) {
            direction = wind.direction;
            speed = wind.speed;
        } else {
            changed = changed || wind.direction != direction || wind.speed != speed;
            wind.direction = direction;
            wind.speed = speed;
        }
    }
    return changed;
}

double LegTailwindComponent(const RouteLeg* leg, double distanceAheadNm, double altitudeFt, double lowestAltitudeFt,
                            LegPhase phase) {
    if (!leg) return 0;
    const Wind forecast = ForecastWind(*leg, altitudeFt, lowestAltitudeFt, phase);
    return Blend(AmbientWind().Tailwind(leg->course), forecast.Tailwind(leg->course),
                 Interpolate(kForecastShare, distanceAheadNm));
}

void InsertForecastLevel(int altitudeFt) {
    DescentForecastTable& table = ShownForecasts();
    const auto place = std::ranges::find_if(table, [altitudeFt](const ForecastLevel& level) {
        return level.altitude == kNoAltitude || level.altitude > altitudeFt;
    });
    if (place == table.end()) return;
    if (place->altitude != kNoAltitude) std::shift_right(place, table.end(), 1);
    *place = {.altitude = altitudeFt};
}

void DeleteForecastLevel(int index) {
    DescentForecastTable& table = ShownForecasts();
    if (index < 0 || index >= std::ssize(table)) return;
    std::shift_left(table.begin() + index, table.end(), 1);
    table.back() = {};
}
