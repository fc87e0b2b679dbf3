#pragma once

// What the aircraft's configuration says of this airframe, read once the simulator has told its title.
inline bool g_AircraftConfigLoaded = false;

inline double g_MaxGrossWeight = 0;   // kg
inline int g_EngineRating = 0;        // lbf
inline bool g_WingletsFitted = false; // by the flight model; the altitude limits follow this one
inline bool g_WingletModel = false;   // by the visual model; the IDENT page follows this one
inline bool g_EyebrowWindows = false;

// The business jets always have the alternative mode control panel. The companion module reads the number.
enum class McpStyle { Standard = 0, Alternative = 1 };
inline McpStyle g_McpStyle = McpStyle::Standard;
