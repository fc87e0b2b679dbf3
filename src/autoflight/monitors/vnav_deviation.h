#pragma once

// The height above the VNAV path: filtered once for the guidance, and again for the displays.
void UpdateVnavPathDeviation();
void SmoothShownPathDeviation();

// Takes a first reading as the descent begins.
void StartVnavPathDeviation();

void ForgetVnavPathDeviation();
