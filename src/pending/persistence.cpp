/*
 * Reads and writes no files: saving and loading report false, and the autosave functions do
 * nothing.
 */
#include "persistence/state_files.h"

bool SaveStateFile(std::string_view, StateFileKind) { return false; }
bool LoadStateFile(std::optional<Side>, std::string_view, StateFileKind) { return false; }
void LoadAutoSave() {}
void SaveAutoSave() {}
