#pragma once

#include "state/core/aircraft_entry.h"
#include "state/persistence/options.h"

// The pictures of the engine display control panel, whose keys depend on the display style and the autoland fit.
enum class EngineControlFace { EfisMap = 0, EfisMapWithCrKey = 1, PfdNd = 2, PfdNdWithCrKey = 3 };

inline EngineControlFace EngineDisplayControlFace() {
    const bool crKey = g_Options.failOperationalAutoland && g_Options.isfd && g_AircraftConfigLoaded;
    if (g_Options.pfdStyle == DisplayStyle::EfisMap) {
        return crKey ? EngineControlFace::EfisMapWithCrKey : EngineControlFace::EfisMap;
    }
    return crKey ? EngineControlFace::PfdNdWithCrKey : EngineControlFace::PfdNd;
}
