#pragma once

#include <optional>
#include <string_view>

#include "common/side.h"

enum class StateFileKind {
    AutoSave,   // panels, FMC and route, written at shutdown and loaded at the next start
    FlightPlan, // the route alone; company routes are such files
    PanelState, // as the automatic save, under a name of the user's
};

// Names have neither folder nor extension.

// False if the file could not be written; an older file of that name is then untouched.
bool SaveStateFile(std::string_view name, StateFileKind kind);

// False if there is no such file. The outcome is also posted on the CDU, if one asked.
bool LoadStateFile(std::optional<Side> cdu, std::string_view name, StateFileKind kind);

// The variant's automatic save. It is written only if its load has been tried, so that a session that ends before its
// first tick does not overwrite it.
void LoadAutoSave();
void SaveAutoSave();
