// When the radar's pictures are drawn anew.

#include <algorithm>
#include <vector>

#include "displays/overlays/radar_picture.h"
#include "displays/overlays/radar_steps.h"
#include "displays/overlays/worker.h"
#include "outputs/panel_windows.h"
#include "state/core/tick.h"
#include "state/displays/surfaces.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/weather_radar.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"

namespace {

constexpr double kTakeoffLever = 0.7;
constexpr double kWindshearWatchBelowFt = 1200;
// The tolerance is a 400th of the selected range, with ranges under 20 nm counted as 20: 160 nm
// gives 0.4 nm, while 10 nm and 20 nm both give 0.05 nm.
constexpr double kRedrawOfRange = 1.0 / 400;
constexpr double kShortestRedrawRangeNm = 20;

// What a picture depends on besides its pose. A difference in one field since the last update asks
// for a redraw, so a further setting that changes the picture has to be added here.
struct RadarSettings {
    bool operator==(const RadarSettings&) const = default;

    MapSettings map;
    int testState;
    RadarMode mode;
    bool available;
    bool inRealTime;
};

struct RadarRenderer {
    RadarSettings settings{};
    PicturePose pose;
    WorkerSlot worker;
};

struct RadarJob {
    MapTarget target;
    RadarPlace place{};
    SharedImage picture{};
};

PerSide<RadarRenderer> g_RadarRenderer;
// A map that has yet to take its last picture gets the next one as soon as it has.
EnumArray<MapSlot, bool> g_PictureOwed{};

bool Testing() { return g_RadarTestState != kRadarTestIdle; }

bool InRealTime() { return SimulationRate() <= 1; }

// A windshear alert must find a picture ready.
bool WatchesForWindshear() {
    // On the ground both levers have to be past the limit. In the air they do not count, so an
    // approach with the levers at idle is still watched.
    if (OnGround()) return ThrustLever(Side::Left) > kTakeoffLever && ThrustLever(Side::Right) > kTakeoffLever;
    return RadioHeightM() * kRoundFeetPerMetre < kWindshearWatchBelowFt;
}

bool MapCanBeSeen(Side side) {
    const auto seenIn3dCockpit = [](DisplayIndex display) { return g_DisplaySurface[display].holdPasses.Running(); };
    return g_TickView == ViewKind::VirtualCockpit || std::ranges::any_of(kMapSlotDisplay, seenIn3dCockpit) ||
           std::ranges::any_of(kVfrWindow, WindowVisible) || std::ranges::any_of(kIfrWindow, WindowVisible) ||
           WindowVisible(kNdPopupWindow[side]);
}

bool NeedsPictures(Side side) {
    return (g_WeatherConnectorActive || Testing()) && InRealTime() && (g_EfisWeather[side] || WatchesForWindshear()) &&
           g_MainPanelDuSelector[side] == MainPanelDu::Normal && AnyMapSurface() && MapCanBeSeen(side);
}

// Gives the jobs that can be drawn now. A due redraw is owed to each map of the side and is paid
// map by map, once the slot is no longer marked ready.
std::vector<RadarJob> TakeDueJobs(Side side) {
    PicturePose& pose = g_RadarRenderer[side].pose;
    const double toleranceNm = kRedrawOfRange * std::max(SelectedRangeNm(side), kShortestRedrawRangeNm);
    // This takes the request away, so the caller first makes sure that the worker is free.
    const bool due = std::exchange(g_RadarRedrawRequest[side], false) || pose.IsOutdated(side, toleranceNm);
    if (due) pose = PicturePose::Of(side);

    std::vector<RadarJob> jobs;
    for (const MapTarget& target : MapTargetsOf(side)) {
        if (due) g_PictureOwed[target.slot] = true;
        // The slot is tested first because the exchange clears the debt. The other way round, a
        // map whose slot is still ready would lose its next picture.
        if (!g_RadarSlotReady[target.slot] && std::exchange(g_PictureOwed[target.slot], false))
            jobs.push_back({target});
    }
    return jobs;
}

RadarPlace PlaceOf(const RadarReturns& returns, const MapTarget& target) {
    const DisplayIndex display = kMapSlotDisplay[target.slot];
    return {ProjectToNdPixelFromAircraft(display, returns.position, target.side, target.layout),
            returns.heading - PicturePose::Of(target.side).mapUp};
}

void Publish(const std::vector<RadarJob>& jobs) {
    for (const RadarJob& job : jobs) {
        if (!IsStillShown(job.target)) continue;
        // The picture is stored before its slot is marked ready, so the mark stands for the new
        // image.
        g_RadarPicture[job.target.slot] = job.picture;
        g_RadarSlotReady[job.target.slot] = true;
    }
}

void StartPictures(Side side) {
    std::vector<RadarJob> jobs = TakeDueJobs(side);
    const std::shared_ptr<const RadarReturns> returns = Testing() ? nullptr : LatestRadarReturns();
    if (jobs.empty() || !g_RadarAvailable || !(returns || Testing())) return;

    // For the test pattern the places keep their defaults, as it is drawn without them.
    if (returns) {
        for (RadarJob& job : jobs) job.place = PlaceOf(*returns, job.target);
    }
    // The job holds copies of the jobs, levels and option, and a share in the returns that keeps
    // them alive until the drawing is done.
    g_RadarRenderer[side].worker.Start(
        [jobs, returns, blendLevels = RadarReturnLevels(), withWindshear = g_Options.predictiveWindshear != 0] {
            std::vector<RadarJob> done = jobs;
            for (auto& [target, place, picture] : done)
                picture = returns ? DrawRadarReturns(*returns, blendLevels, place, target)
                                  : DrawRadarTestPattern(withWindshear, target);
            return done;
        },
        Publish);
}

} // namespace

void UpdateRadarPictures() {
    for (Side side : kSides) {
        RadarRenderer& renderer = g_RadarRenderer[side];
        const RadarSettings settings{MapSettings::Of(side), g_RadarTestState, g_WeatherRadarMode, g_RadarAvailable,
                                     InRealTime()};
        // Settings are compared even while the worker is busy or no picture is needed. The request
        // then waits for the next start.
        if (HasChanged(renderer.settings, settings)) g_RadarRedrawRequest[side] = true;
        if (!renderer.worker.Busy() && NeedsPictures(side)) StartPictures(side);
    }
}
