#pragma once

// False when there can be no predictions now.
bool StartPredictionRun();
// Flies a few more steps, and clears g_PredictionRunActive at the end of the route.
void ContinuePredictionRun();
