#pragma once

#include "state/panels/radios.h"
#include "state/systems/equipment/radios.h"

// What the radio panels' controls and their windows both need to know.

constexpr Side SideOf(Radio radio) {
    return IsOneOf(radio, Radio::Nav1, Radio::Adf1, Radio::Comm1) ? Side::Left : Side::Right;
}
constexpr bool IsNav(Radio radio) { return IsOneOf(radio, Radio::Nav1, Radio::Nav2); }
constexpr bool IsAdf(Radio radio) { return IsOneOf(radio, Radio::Adf1, Radio::Adf2); }

inline bool RtpOn(Rtp panel) { return !g_RtpPanelOff[panel] && !g_RtpFailed[panel]; }
inline bool VhfAvailable(Side radio) { return !g_VhfUnpowered[radio] && !g_VhfFailed[radio]; }

// The two standby words as five digits, thousands to tenths of a kHz, like the active frequency.
inline int AdfStandbyBcd(Side radio) {
    const int extension = g_AdfStandbyExt[radio];
    return (extension & 0xF00) << 8 | (g_AdfStandbyMain[radio] & 0xFFF) << 4 | (extension & 0xF);
}

inline void SetAdfStandby(Side radio, int bcd) {
    g_AdfStandbyMain[radio] = bcd >> 4 & 0xFFF;
    g_AdfStandbyExt[radio] = (bcd >> 8 & 0xF00) | (bcd & 0xF);
}
