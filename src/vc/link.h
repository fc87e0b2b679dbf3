#pragma once

#include <vector>

#include "vc/vc_panel.h"

// Panels whose switches and lamps are written on the same update.
using VcGroup = std::vector<VcPanel>;

// Those of this variant, in the order in which they take their turns.
std::vector<VcGroup>& VcGroups();

// One update of the link to the 3D cockpit: performs its clicks, and writes what is due.
void UpdateVcLink();
