#pragma once

// The pitch modes of TO/GA: an attitude first, then a speed.

void FlyTakeoffPitch();
void FlyGoAroundPitch();
