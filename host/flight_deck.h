#pragma once

#include "canvas/image.h"
#include "host/simulator.h"

namespace host {

// The captain's side in one picture: the mode control panel over the PFD, the ND and the engine display, and the CDU
// beside them. Half a second passes.
Image FlightDeckPicture(Simulator& simulator);

} // namespace host
