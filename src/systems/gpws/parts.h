#pragma once

// The steps of UpdateEgpws().

#include "state/overlays/terrain.h"
#include "state/sim/sounds.h"
#include "state/systems/gpws.h"

// Follows take-offs and go-arounds, which decide between the modes.
void TrackGpwsFlightPhase();
// The first seconds after a lift-off or TO/GA.
bool InInitialClimb();
// The most urgent alert of the basic modes, the bank angle and the windshear.
GpwsAlert DetectGpwsAlert();

// A beam is received, but its needle is close to full scale.
bool FarOffGlideSlope();

void FindReferenceRunway();
// Marks every cell of the local terrain grid, and gives the worst.
TerrainHazard LookAheadForTerrain();

void RunVoicePauses();
void EndVoicePauses();
void VoiceAlert(GpwsAlert alert, GpwsAlert previous);

// Whether the options ask for that callout. A sound that has no option is always fitted.
bool CalloutFitted(Sound sound);
void RunCalloutLockouts();
// True when a height with a callout has been passed.
bool CallOutHeights();

void UpdateGpwsSelfTest();
