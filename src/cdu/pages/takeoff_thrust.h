#pragma once

#include <optional>
#include <string>

#include "cdu/cdu_text.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/sim/flight.h"

// What IDENT, N1 LIMIT and TAKEOFF REF say about the takeoff thrust.

// N1 LIMIT offers the takeoff ratings until the thrust reduction height, and the in-flight limits above it.
inline bool N1LimitIsForTakeoff() { return OnGround() || g_ThrustReductionAltitude > RadioHeightFt(); }

// In thousands of lbf, as the engine's ratings are known. Nothing for an engine that is not listed.
std::optional<int> ListedThrustK(TakeoffThrust thrust);

// "26K", or "27K BUMP". Empty for the bump of an engine that is not listed.
std::string ThrustName(TakeoffThrust thrust);

bool HasTakeoffN1();

// Of the selected thrust: "26K N1", or "RED 24K N1" at an assumed temperature.
std::string TakeoffN1Label();

// " 94.1/ 94.1"
std::string N1PairText(const PerSide<double>& n1Percent);

// In the crew's unit; empty without an assumed temperature.
std::string AssumedTemperatureFigure();

// The slash that follows the assumed temperature, the takeoff OAT and its unit.
CduText TakeoffOatText(bool small);

// The OAT is the sensor's, and the crew is not meant to enter one.
bool TakeoffOatIsAutomatic();
