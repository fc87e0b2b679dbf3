#pragma once

#include "common/countdown.h"
#include "state/route/route_leg.h"

inline bool g_PredictionRestartRequest = false;   // start a new run on the next tick
inline bool g_PredictionRecomputeRequest = false; // the run rebuilds the descent profile too

inline void RequestNewPredictions() { g_PredictionRestartRequest = g_PredictionRecomputeRequest = true; }

inline Countdown g_InitialPassCountdown{36}; // to the first run
inline int g_PredictionTickCounter = 0;      // since the last full recomputation
inline bool g_FollowUpRunCredit = false;     // one more run starts when this one ends
inline bool g_PredictionStartPending = false;
inline bool g_PredictionRunActive = false;
inline bool g_DescentTableBuilt = false; // by this run
inline int g_PredictionStepSetting = 0;  // from the companion module; higher takes longer steps, and fewer per tick

// The simulated aircraft, as far as the N1 limits follow it.
inline LegPhase g_PredPhase = LegPhase::Climb;
inline int g_PredCruiseAltitude = 0; // ft, raised by step climbs
inline double g_PredWeight = 0;      // kg

inline int g_StepNowHold = 0;             // ticks for which a step-now point is kept
inline bool g_UnableNextAltitude = false; // the active waypoint's altitude constraint will be missed
