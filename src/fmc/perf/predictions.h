#pragma once

// A prediction run flies the active route from the present position to its end, spread over several ticks. The parts
// that it is made of are in prediction/.

// False when there can be no predictions now.
bool StartPredictionRun();
// Flies a few more steps, and clears g_PredictionRunActive at the end of the route.
void ContinuePredictionRun();
