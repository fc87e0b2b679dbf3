#pragma once

#include <algorithm>

#include "state/perf/prediction_run.h"
#include "state/route/route_leg.h"

// The aircraft that a run flies. Its phase, weight and cruise altitude are in state/, where the N1 limits see them.

inline double g_PredAltitude = 0;      // ft
inline double g_PredCas = 0;           // kt
inline double g_PredElapsed = 0;       // s since the start of the run
inline double g_PredDistanceFlown = 0; // nm

inline LegTag g_PredLeg = LegTag::None;        // none once the last fix is passed
inline bool g_PredLegIsHold = false;           // a hold has the tag of its fix
inline bool g_PredDirectToDestination = false; // from there on to the runway
inline double g_PredDistanceToLeg = 0;         // nm to the leg's fix, or to the runway

inline void NotePredictedLeg(const RouteLeg* leg) {
    g_PredLeg = leg ? leg->tag : LegTag::None;
    g_PredLegIsHold = leg && leg->kind == LegKind::Hold;
}

// Begun early and still below the path, the descent goes down at a gentle rate as VNAV flies it, and levels off,
// until the path has come down to the aircraft.
inline bool g_PredEarlyDescent = false;

enum class LevelChange { None, Climb, Descent };
inline LevelChange g_PredCruiseLevelChange = LevelChange::None;

inline double g_OriginElevation = 0; // ft
inline double g_LandingElevation = 0;

// The descent is looked for only this close to the end of the route.
inline constexpr double kDescentHorizonNm = 350;

// A run takes this many steps a tick, less the step setting.
inline constexpr int kMostStepsPerTick = 30;

// It comes from another program, and must leave at least one step.
inline int StepSetting() { return std::clamp(g_PredictionStepSetting, 0, kMostStepsPerTick - 1); }

// Starts a climb or a descent when the cruise is too far from where it should be.
inline void NoticeLevelChange(double targetFt) {
    constexpr double kToleranceFt = 200;
    if (g_PredAltitude < targetFt - kToleranceFt) g_PredCruiseLevelChange = LevelChange::Climb;
    if (g_PredAltitude > targetFt + kToleranceFt) g_PredCruiseLevelChange = LevelChange::Descent;
}
