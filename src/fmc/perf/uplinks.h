#pragma once

#include <string>

#include "common/side.h"
#include "state/perf/uplinks.h"

// The REQUEST and LOAD prompts of RTE DATA and DES FORECASTS.
void StartUplink(Side cdu, UplinkKind kind);
void LoadUplink(Side cdu, UplinkKind kind);

// Moves both uplinks on by one tick.
void RequestWindUplink();

// The active cruise altitude as "CRZ WIND FL350 UPLINK" names it.
std::string CruiseLevelText();
