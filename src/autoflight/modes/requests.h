#pragma once

// The sequencer's three axes.

enum class Verdict { Engage, Wait, Drop };

// Each prepares what its requested mode needs if that is to engage.
Verdict JudgeAutothrottleRequest();
Verdict JudgePitchRequest();
Verdict JudgeRollRequest();

// Control wheel steering takes an axis over from a command mode, or from none.
void HandOverToCws(bool fromCommandMode);

// Where the airline allows no control wheel steering on the approach, asking for it disconnects the autopilots.
void AbandonApproach();
