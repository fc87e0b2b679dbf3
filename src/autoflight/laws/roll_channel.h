#pragma once

// Flies the engaged roll mode, and annunciates it.
void UpdateRollChannel();

// LNAV gives up, on the present heading.
void RevertToHeadingSelect();

// The heading to steer for, so that a turn goes the given way round even where that is the longer one.
double HeadingTurningLeft(double headingDeg);
double HeadingTurningRight(double headingDeg);
