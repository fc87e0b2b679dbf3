#pragma once

// What surrounds the pitch and roll laws: unloads a deflected elevator onto the stabiliser, trims nose up for the
// flare, and keeps the servos ready while they do not fly.
void UpdateServosAndTrim();

void ResetAutoTrim();
