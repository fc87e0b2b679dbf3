#pragma once

#include "canvas/geometry.h"
#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/displays/nd_layout.h"

class Canvas;

// What the navigation display has chosen for the profile under its map.
struct VsdView {
    DisplayIndex display;
    Side side;
    Side irs;
    Side fmc;
    Rect box;
    NdLayout layout;
    double mapCenterY; // only what lies above it on the map appears in the profile
};

// False when only the failure flag was drawn.
bool DrawVerticalSituationDisplay(Canvas& canvas, const VsdView& view);
