#pragma once

// The IRS display unit.

// The cue lights of the ENT and CLR keys.
void UpdateIsduKeyLights();
void UpdateIsduWindows();

// Drops what has been typed.
void CloseIsduEntry();
