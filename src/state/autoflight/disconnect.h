#pragma once

#include "common/countdown.h"

// The disconnect switches and the warnings that follow a disconnect.

enum class DisconnectLight {
    Off = 0,
    RedFlashing = 1,   // control wheel steering has replaced a command mode, or the speed has run off
    AmberFlashing = 2, // disconnected
};

inline DisconnectLight g_ApDisconnectLight = DisconnectLight::Off;
inline DisconnectLight g_AtDisconnectLight = DisconnectLight::Off;
inline Countdown g_ApDisconnectLightTimer; // paces the flashing
inline Countdown g_AtDisconnectLightTimer;

inline bool g_ApDisconnectWarningActive = false; // the wailer repeats
inline int g_ApDisconnectWailerCount = 0;        // times it has sounded since the disconnect

inline Countdown g_AtDisconnectTicks; // the thrust lever button was just pressed

// The DFCS maintenance test has seen the push that it asked for.
inline bool g_DfcsBiteApDisconnectPushed = false;
