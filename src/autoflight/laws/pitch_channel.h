#pragma once

// Flies the engaged pitch mode, and annunciates it.
void UpdatePitchChannel();
