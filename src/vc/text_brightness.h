#pragma once

#include <string>

#include "state/vc/text_brightness.h"

// "VC_Text_Flood_Bright": the gauge that paints the light, and the stem of its variables.
std::string TextLightName(TextLight light);

void RegisterVcTextBrightness();

// Serves the 3D cockpit's backlighting knobs.
void PollVcTextBrightness();
