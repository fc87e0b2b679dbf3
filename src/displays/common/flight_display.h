#pragma once

#include "canvas/canvas.h"
#include "displays/common/readings.h"
#include "state/displays/palettes.h"

// A pilot's flight instruments while they are drawn: the canvas, and the sources that the transfer switches give him.
struct FlightDisplay {
    FlightDisplay(Canvas& target, DisplayIndex display, Side controlPanel);
    // For an instrument that has no setting on the EFIS control panel.
    FlightDisplay(Canvas& target, DisplayIndex display) : FlightDisplay(target, display, SideOf(display)) {}

    Canvas& canvas;
    const DisplayPalette& colors;
    Side side;
    Side efisSide; // the control panel, and with it the altimeter and the radio altimeter
    InertialReadings inertial;
    AirDataReadings air;

    Side Deu() const;
    bool DeuWorks() const;
    bool FmcWorks() const;
    bool EfisPanelWorks() const;
};
