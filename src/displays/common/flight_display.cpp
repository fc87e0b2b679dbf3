/*
 * Settles, when a pilot's display is constructed, which units feed it, and reports whether those
 * units work.
 */
#include "displays/common/flight_display.h"

#include "state/panels/transfer.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/instruments.h"

// Members initialise in the order the struct declares them. `inertial` needs `side`, and `air`
// needs `inertial.unit` and `efisSide`, so keep that order.
FlightDisplay::FlightDisplay(Canvas& target, DisplayIndex display, Side controlPanel)
    : canvas(target),
      colors(g_DisplayPalette[display]),
      side(SideOf(display)),
      efisSide(controlPanel),
      inertial(ReadInertial(SourceFor(side, g_IrsTransferSelector))),
      air(ReadAirData(inertial.unit, efisSide)) {}

Side FlightDisplay::Deu() const { return SourceFor(side, g_DisplaysSourceSelector); }
bool FlightDisplay::DeuWorks() const { return !g_DeuInoperative[Deu()]; }
bool FlightDisplay::FmcWorks() const { return !g_FmcInoperative[SourceFor(side, g_FmcTransferSwitch)]; }
bool FlightDisplay::EfisPanelWorks() const { return !g_EfisPanelInoperative[efisSide]; }
