/*
 * Finds which map displays follow one side's controls, and tells when a picture made for them is
 * out of date. LayoutShowing reads the selectors and failures afresh at each call, so that
 * MapTargetsOf can hand out a snapshot and IsStillShown can later hold it against the present
 * state. MapSettings and PicturePose are snapshots as well, one of the switches and one of the
 * aircraft's place and the map's direction, for comparison with later values.
 */
#include "displays/overlays/map_slots.h"

#include <algorithm>
#include <cmath>

#include "nav/geodesy.h"
#include "state/core/nd_data.h"
#include "state/displays/surfaces.h"
#include "state/panels/brightness.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/position.h"

namespace {

constexpr double kMapUpToleranceDeg = 0.15;
constexpr double kExpandedMargin = 20; // inside the compass arc

std::optional<NdLayout> LayoutShowing(MapSlot slot, Side side) {
    // A display belongs to one pilot but may be switched to the other side's controls, so it is
    // the source, not the owner, that must match the side asked for.
    const Side pilot = SideOf(kMapSlotDisplay[slot]);
    if (SourceFor(pilot, g_DisplayControlPanelSource) != side || g_DisplayInoperative[kOutboardDu[pilot]])
        return std::nullopt;

    const bool fullSize = g_Options.pfdStyle == DisplayStyle::PfdNd;
    // The lower display can show a map only in the full-size style; the other slots depend on
    // their own pilot's selector.
    const bool selected = slot == MapSlot::LowerDu ? fullSize && g_LowerDuSelector == LowerDu::Nd
                                                   : g_MainPanelDuSelector[pilot] == MainPanelDu::Normal;
    if (!selected) return std::nullopt;
    if (fullSize) return NdLayout::Full;
    return pilot == Side::Left ? NdLayout::MapRight : NdLayout::MapLeft;
}

} // namespace

std::vector<MapTarget> MapTargetsOf(Side side) {
    std::vector<MapTarget> targets;
    for (MapSlot slot : kValuesOf<MapSlot>) {
        const std::optional<NdLayout> layout = LayoutShowing(slot, side);
        if (!layout) continue;
        const DisplayIndex display = kMapSlotDisplay[slot];
        // The map's own geometry, lift above the profile included, so that a picture lies where its map does.
        const MapGeometry map = MapGeometryOf(display, side, *layout, AircraftMapFormat(side));
        targets.push_back({slot, side, *layout, g_EfisCenter[side], map, g_DisplayPalette[display]});
    }
    return targets;
}

// No layout at all is unequal to any layout, so a display that went off and one that changed its
// layout both give false.
bool IsStillShown(const MapTarget& target) { return LayoutShowing(target.slot, target.side) == target.layout; }

bool AnyMapSurface() {
    return std::ranges::any_of(kMapSlotDisplay, [](DisplayIndex display) { return g_DisplaySurface[display].created; });
}

// Straight up is 270 degrees here: a half angle of 53 starts the arc at 217 and sweeps 106.
Path ExpandedMapTop(const MapGeometry& map, double halfAngleDeg) {
    return Arc(map.centre, map.radius - kExpandedMargin, 270 - halfAngleDeg, 2 * halfAngleDeg);
}

// While the present position is invalid this is false, whatever the earlier one was.
bool HasMovedFrom(LatLon earlier, double distanceNm) {
    return IsValidPosition(g_PresentPosition) &&
           (!IsValidPosition(earlier) || GreatCircleDistanceNm(g_PresentPosition, earlier) > distanceNm);
}

MapSettings MapSettings::Of(Side side) {
    MapSettings settings{
        .style = g_Options.pfdStyle,
        .mainPanels = g_MainPanelDuSelector,
        .lowerDu = g_LowerDuSelector,
        .controlPanel = g_DisplayControlPanelSource,
        .irsTransfer = g_IrsTransferSelector,
        .irs = g_IrsState,
        .inoperative = g_DisplayInoperative,
        .brightness = {},
        .surfaces = {},
        .mode = g_EfisMode[side],
        .rangeIndex = g_EfisRangeIndex[side],
        .centred = g_EfisCenter[side],
        .vsd = g_EfisVsd[side],
    };
    for (MapSlot slot : kValuesOf<MapSlot>) {
        settings.brightness[slot] = g_DisplayBrightness[kMapSlotDisplay[slot]];
        settings.surfaces[slot] = g_DisplaySurface[kMapSlotDisplay[slot]].created;
    }
    return settings;
}

PicturePose PicturePose::Of(Side side) { return {g_PresentPosition, g_NdMapUp[side]}; }

bool PicturePose::IsOutdated(Side side, double toleranceNm) const {
    return HasMovedFrom(position, toleranceNm) || std::abs(g_NdMapUp[side] - mapUp) > kMapUpToleranceDeg;
}
