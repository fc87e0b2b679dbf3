#pragma once

// Modes that end by themselves.

void EndTakeoffAndGoAround();
void EndModesWithoutGuidance();
void EndModesOfFailedFmc();

// What a mode has noted for itself, once it is over or has been replaced.
void EndHeadingSelectTurn();
void FollowSelectedAltitude();
