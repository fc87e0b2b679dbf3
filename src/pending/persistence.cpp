#include "persistence/aircraft_options.h"
#include "persistence/startup_presets.h"
#include "persistence/state_files.h"

void LoadAircraftOptions() {}
void SaveAircraftOptions() {}
void DeriveStandbyStyle() {}
void ApplySingleEfis(int) {}

void ApplyColdAndDarkPreset() {}
void ApplyNormalPreset() {}

bool SaveStateFile(std::string_view, StateFileKind) { return false; }
bool LoadStateFile(std::optional<Side>, std::string_view, StateFileKind) { return false; }
void LoadAutoSave() {}
void SaveAutoSave() {}
