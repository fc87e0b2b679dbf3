#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/side.h"

enum class StateFileKind {
    AutoSave,   // panels, FMC and route, written at shutdown and loaded at the next start
    FlightPlan, // the route alone; company routes are such files
    PanelState, // as the automatic save, under a name of the user's
};

constexpr bool HoldsPanels(StateFileKind kind) { return kind != StateFileKind::FlightPlan; }

inline constexpr std::size_t kMaxStateFileNameLength = 12; // as entered on a CDU
inline constexpr char kStateFileDone[] = "DONE";

// Names have neither folder nor extension.
std::string StateFilePath(std::string_view name, StateFileKind kind);

// False if the file could not be written; an older file of that name is then untouched.
bool SaveStateFile(std::string_view name, StateFileKind kind);

// False, and nothing changes, if there is no such file or it is cut short before its legs. The outcome is also posted
// on the CDU, if one asked.
bool LoadStateFile(std::optional<Side> cdu, std::string_view name, StateFileKind kind);

// The variant's automatic save. It is written only if its load has been tried, so that a session that ends before its
// first tick does not overwrite it.
void LoadAutoSave();
void SaveAutoSave();
