#pragma once

#include "state/perf/profile.h"

// A step of a new profile starts with the smoothed target that its place had in the old one.
void ClearProfile();
void AppendToProfile(const PredictionPoint& step);

// Whether that step, which is not the table's first, is the last one flown on its leg.
inline bool EndsAtItsFix(int index) { return g_PredictionTable[index].tag != g_PredictionTable[index - 1].tag; }

// Lowers the step's target to the DES page's speed restriction, when that applies at the altitude.
void ObeyDescentRestriction(PredictionPoint& step, double altitudeFt);

// Finds where the descent begins to slow down.
void PlaceDescentSpeedPoints();

// Gives the steps of a speed change the target that the change leads to.
void SmoothPredictedSpeeds();

void CopyPredictedSpeedsToLegs();
