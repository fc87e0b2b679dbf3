#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "displays/common/flight_display.h"
#include "state/autoflight/fma.h"

// The flight mode annunciator, which the two display styles arrange differently. A new mode is boxed for a while.

struct ModeColumn {
    Rect changeBox;
    double x;
    double armedX = 0;
};

struct CwsAnnunciation {
    Rect changeBox;
    Point at;
};

struct ModeColumns {
    ModeColumn thrust;
    ModeColumn roll;
    ModeColumn pitch;
    CwsAnnunciation cwsRoll;
    CwsAnnunciation cwsPitch;
};
void DrawModeColumns(const FlightDisplay& display, const ModeColumns& columns);

double EngagedModeY();

struct StatusAnnunciation {
    AfdsStatus status;
    std::string_view text;
    Rect changeBox;
    double x;
    std::string_view textAbove = {};
};

struct StatusColumn {
    std::span<const StatusAnnunciation> annunciations;
    double y;
    double textSize;
    Point land2LeftTip; // of the two arrowheads that point at LAND 2
    Point land2RightTip;
};
void DrawAutopilotStatus(const FlightDisplay& display, const StatusColumn& column);

struct MarkerIndication {
    std::string_view text;
    Color color;
};
// None between the beacons, and between the flashes over one.
std::optional<MarkerIndication> ShownMarker(const DisplayPalette& colors);
