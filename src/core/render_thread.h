#pragma once

#include "canvas/canvas.h"
#include "state/displays/display_index.h"

// It runs until StopThreads().
void StartDisplayRenderThread();

// One pass of that thread. Besides the pictures it keeps the cross-track deviation, the CDU pages and the legs' shown
// courses up to date, so it is needed even when no display can be seen. The caller must not hold the module lock.
void RunRenderPass();

// What a display shows now. Called under the module lock.
Canvas RecordDisplay(DisplayIndex display);
