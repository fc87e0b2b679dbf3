#pragma once

// What the terrain and the radar pictures have in common.

#include <optional>
#include <utility>
#include <vector>

#include "canvas/canvas.h"
#include "nav/map_projection.h"
#include "state/displays/palettes.h"
#include "state/overlays/map_pictures.h"
#include "state/panels/display_select.h"
#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "state/systems/irs.h"

// A map that needs a picture, as it is now. A worker may keep it.
struct MapTarget {
    MapSlot slot;
    Side side;
    NdLayout layout;
    bool centred;
    MapGeometry map;
    DisplayPalette colors;
};

// The maps that follow the side's controls.
std::vector<MapTarget> MapTargetsOf(Side side);
// False when the display has been switched away while its picture was drawn.
bool IsStillShown(const MapTarget& target);

bool AnyMapSurface();

inline double SelectedRangeNm(Side side) { return 5 << g_EfisRangeIndex[side]; }

// The top of an expanded map's picture, so many degrees to either side.
Path ExpandedMapTop(const MapGeometry& map, double halfAngleDeg);

// Whether the aircraft has a position, and is that far from an earlier one or had none then.
bool HasMovedFrom(LatLon earlier, double distanceNm);

// The switches and failures that decide where a side's map is shown and how. Both pilots' selectors and every map
// display's brightness count alike, so that a picture is redrawn for the display that has just come to show it, or
// in its new colours, also while the aircraft stands still.
struct MapSettings {
    static MapSettings Of(Side side);
    bool operator==(const MapSettings&) const = default;

    DisplayStyle style;
    PerSide<MainPanelDu> mainPanels;
    LowerDu lowerDu;
    Transfer controlPanel;
    Transfer irsTransfer;
    PerSide<IrsState> irs;
    EnumArray<DisplayIndex, bool> inoperative;
    EnumArray<MapSlot, double> brightness;
    EnumArray<MapSlot, bool> surfaces;
    EfisMode mode;
    int rangeIndex;
    bool centred;
    bool vsd;
};

// True when a value is not what it was at the last call.
template <typename T>
bool HasChanged(T& last, const T& now) {
    return std::exchange(last, now) != now;
}

// Where the aircraft was, and which way the map was turned, when a picture was begun.
struct PicturePose {
    static PicturePose Of(Side side);
    bool IsOutdated(Side side, double toleranceNm) const;

    LatLon position;
    double mapUp = 0;
};
