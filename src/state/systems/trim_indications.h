#pragma once

// The stabiliser trim cutout switches, as the trim motors see them.
inline bool g_StabCutoutMainActive = false;

inline bool g_LampStabOutOfTrim = false;
inline double g_RudderTrimIndication = 0; // the needle, -72 to 72
