/*
 * Copies the terrain or weather radar picture for this display onto its canvas, terrain first, and
 * marks the radar slot as not ready when a refresh is asked for.
 */
#include <optional>

#include "displays/nd/layers.h"
#include "state/overlays/map_pictures.h"
#include "state/overlays/terrain.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/warnings.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/gpws.h"
#include "state/systems/position.h"

namespace {

std::optional<MapSlot> MapSlotShowing(const NdFrameContext& nd) {
    for (MapSlot slot : kValuesOf<MapSlot>) {
        if (kMapSlotDisplay[slot] == nd.display) return slot;
    }
    // A display without a map slot gets no picture and has none refreshed.
    return std::nullopt;
}

bool TerrainWanted(Side side) {
    const Countdown& test = g_GpwsTerrainTestCountdown;
    // The pattern belongs to the last part of the countdown, once fewer ticks are left than the
    // limit.
    const bool testing = test.Running() && test.TicksLeft() < kTerrainTestPatternFromTicks;
    // The test overrides the EFIS switch and the inhibit, but not an inoperative terrain system.
    return !g_TerrainInop && (testing || (g_EfisTerrain[side] && !GpwsInhibited(GpwsInhibit::Terrain)));
}

bool RadarWanted(Side side) {
    return g_EfisWeather[side] && (g_RadarGridSize > 0 || g_RadarTestState != kRadarTestIdle);
}

} // namespace

void CopyNdTerrainAndRadarPictures(Canvas& canvas, const NdFrameContext& nd) {
    const std::optional<MapSlot> slot = MapSlotShowing(nd);
    if (!slot || !nd.IrsDataShown() || !nd.MapViewShown() || !IsValidPosition(g_PresentPosition)) return;
    // Without a terrain picture for the slot, the radar still gets its turn.
    if (TerrainWanted(nd.side) && g_TerrainPicture[*slot]) {
        canvas.DrawImage(g_TerrainPicture[*slot], canvas.Bounds());
    } else if (nd.radarAvailable && RadarWanted(nd.side)) {
        canvas.DrawImage(g_RadarPicture[*slot], canvas.Bounds());
    }
}

void RefreshNdPictures(const NdFrameContext& nd) {
    const std::optional<MapSlot> slot = MapSlotShowing(nd);
    if (slot && RadarWanted(nd.side)) g_RadarSlotReady[*slot] = false;
}
