#pragma once

#include "common/side.h"
#include "state/systems/anti_ice.h"

// What the panels share with the textures of the 3D cockpit.

inline constexpr EnumArray<Probe, const char*> kProbeLegends{"CAPT\nPITOT",   "L ELEV\nPITOT", "L ALPHA\nVANE",
                                                             "TEMP\nPROBE",   "F/O\nPITOT",    "R ELEV\nPITOT",
                                                             "R ALPHA\nVANE", "AUX\nPITOT"};

bool FmcLightLit(Side pilot);
