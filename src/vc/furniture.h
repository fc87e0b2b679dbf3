#pragma once

#include "vc/vc_panel.h"

// What moves only in the 3D cockpit: seats, armrests, sliding windows and their handles, the stowing of the yokes, and
// the head-up display's combiner.
void AddFurniture(VcPanel& panel);
void MoveFurniture();
