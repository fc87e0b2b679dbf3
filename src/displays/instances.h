#pragma once

// A display's gauge is placed once in every window that shows it, and once in the 3D cockpit. The instances differ in
// size, so only one of them at a time gets the picture.

#include "state/displays/display_index.h"

struct GaugeHeader;

// Whether this instance gets the picture. The 3D cockpit's also keeps the display drawn while it is seen from outside.
bool ClaimPicture(DisplayIndex display, const GaugeHeader& instance);

// On every tick, since the render thread may not ask the simulator about its windows.
void SampleDisplayWindows();
