#pragma once

#include <string>
#include <vector>

#include "Tool/loads/fs2crew.h"

namespace rigwright {

inline bool g_HighResolutionDisplays = false; // in the 3D cockpit
inline bool g_HighResolutionPending = false;  // chosen in My Fleet, and waiting for Update

// Takes the loads of the installed variants and the resolution from the load file, and returns its FS2Crew mode.
Fs2CrewMode ReadLoadFile();

struct UpdateResult {
    bool anythingNew = false;
    std::vector<std::string> problems; // one for each file that could not be written
};

// The Update button. What could not be written stays marked, for the next try.
UpdateResult WriteSimulatorFiles(Fs2CrewMode fs2Crew);

} // namespace rigwright
