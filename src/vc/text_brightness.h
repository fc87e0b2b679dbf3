#pragma once

// Serves the 3D cockpit's backlighting knobs.
void PollVcTextBrightness();
