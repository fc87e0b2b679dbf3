/*
 * Decides when the terrain pictures of each side are drawn anew, and has a worker draw them. An
 * update first turns changes of settings into a request, then compares the request, pose and
 * altitude with those of the last picture, and starts the worker if it is free. The finished
 * images and the highest and lowest terrain go to the shared display state. A new terrain alert
 * also switches the display on.
 */
#include "displays/overlays/terrain.h"

#include <cmath>
#include <vector>

#include "displays/overlays/terrain_picture.h"
#include "displays/overlays/worker.h"
#include "state/panels/warnings.h"
#include "state/sim/flight.h"
#include "state/systems/gpws.h"

namespace {

// A thousandth of the selected range: 0.01 nm at 10 nm, and 0.16 nm at 160 nm.
constexpr double kRedrawOfRange = 0.001;
constexpr double kRedrawAltitudeFt = 50;
constexpr int kPopUpRangeIndex = 1; // 10 nm

struct TerrainRenderer {
    MapSettings settings{};
    OptionFlag showsSea = 0;
    PicturePose pose;
    double altitudeFt = 0;
    WorkerSlot worker;
};

PerSide<TerrainRenderer> g_TerrainRenderer;
bool g_HadTerrainAlert = false;

// What happens on one tick only is kept as a request, for the worker may be busy just then.
void NoteChanges(Side side) {
    TerrainRenderer& last = g_TerrainRenderer[side];
    const bool switched = HasChanged(last.settings, MapSettings::Of(side));
    // A statement of its own, because || would skip the comparison after a first change, and this
    // one would be noticed an update late.
    const bool seaSwitched = HasChanged(last.showsSea, g_Options.terrainOcean);
    const bool testStep = IsOneOf(g_GpwsTerrainTestCountdown.TicksLeft(), 0, kTerrainTestPatternFromTicks) ||
                          g_GpwsTestKey.releaseTimer.Expired();
    if (switched || seaSwitched || testStep) g_TerrainRedrawRequest[side] = true;
}

bool PictureIsDue(Side side) {
    // A request is not cleared here, so it still stands when terrain is selected later.
    if (!g_EfisTerrain[side] && g_GpwsTerrainTestCountdown.Idle()) return false;
    const TerrainRenderer& last = g_TerrainRenderer[side];
    return g_TerrainRedrawRequest[side] || last.pose.IsOutdated(side, kRedrawOfRange * SelectedRangeNm(side)) ||
           std::abs(IndicatedAltitudeFt(side) - last.altitudeFt) > kRedrawAltitudeFt;
}

void Publish(const std::vector<TerrainPicture>& pictures) {
    for (const auto& [target, image, highestFt, lowestFt] : pictures) {
        if (!IsStillShown(target)) continue;
        g_TerrainPicture[target.slot] = image;
        g_TerrainPeakHigh[target.side] = highestFt;
        g_TerrainPeakLow[target.side] = lowestFt;
    }
}

void StartPictures(Side side) {
    TerrainRenderer& renderer = g_TerrainRenderer[side];
    // Pose and altitude are noted at the start, so movement during the drawing counts towards the
    // next picture. A request made meanwhile survives too, as it is cleared before the work
    // begins.
    renderer.pose = PicturePose::Of(side);
    renderer.altitudeFt = IndicatedAltitudeFt(side);
    g_TerrainRedrawRequest[side] = false;
    renderer.worker.Start(
        [scene = TerrainScene::Of(side), targets = MapTargetsOf(side)] {
            std::vector<TerrainPicture> pictures;
            for (const MapTarget& target : targets) pictures.push_back(DrawTerrainPicture(scene, target));
            return pictures;
        },
        Publish);
}

void PopUpTerrain(Side side) {
    const bool hasRoom = g_EfisMode[side] == EfisMode::Map || MapFormat(side) == NdFormat::Expanded;
    // A side that already shows terrain keeps the range it has.
    if (g_EfisTerrain[side] || !hasRoom) return;
    g_EfisTerrain[side] = true;
    g_EfisRangeKnob[side] = g_EfisRangeIndex[side] = kPopUpRangeIndex;
    RestartTerrainSampling(side);
}

} // namespace

void UpdateTerrainPictures() {
    const bool alert = IsOneOf(g_EgpwsAlert, GpwsAlert::TerrainAheadPullUp, GpwsAlert::CautionTerrain);
    // The comparison comes first so that the end of an alert is stored as well. Otherwise the next
    // alert would not count as new.
    const bool newAlert = HasChanged(g_HadTerrainAlert, alert) && alert;
    for (Side side : kSides) {
        NoteChanges(side);
        if (PictureIsDue(side) && !g_TerrainRenderer[side].worker.Busy() && AnyMapSurface()) StartPictures(side);
        // Comes after the start of pictures, so a display switched on here gets its picture from a
        // later update.
        if (newAlert) PopUpTerrain(side);
    }
}
