#pragma once

// A path descent becomes a speed descent while it is too fast, and a level change when it is too slow.
void ProtectDescentSpeed();

// Tells a descent that needs thrust from one that holds its speed at idle.
void CountDescentSpeedTicks();

// Brings the levers back to idle as a VNAV descent begins.
void RetardForVnavDescent();
