#pragma once

#include "canvas/image.h"
#include "common/enum_array.h"
#include "state/displays/display_index.h"

// The display units that can show a map with a terrain or radar picture under it.
enum class MapSlot { CaptainInboard, FirstOfficerInboard, LowerDu };

inline constexpr EnumArray<MapSlot, DisplayIndex> kMapSlotDisplay{DisplayIndex::NdCaptain, DisplayIndex::NdFirstOfficer,
                                                                  DisplayIndex::LowerDu};

// The last pictures that the workers finished, 427 by 412 and transparent where there is nothing; null before the
// first.
inline EnumArray<MapSlot, SharedImage> g_TerrainPicture{};
inline EnumArray<MapSlot, SharedImage> g_RadarPicture{};

// Set with a new radar picture and cleared by the navigation display when it has shown it. None is drawn meanwhile.
inline EnumArray<MapSlot, bool> g_RadarSlotReady{};
