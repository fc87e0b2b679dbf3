#pragma once

#include "common/side.h"
#include "state/panels/audio.h"
#include "state/panels/radios.h"
#include "state/systems/digits.h"

// What the panels of the radios show, and their running tests.

struct RadioWindow {
    Digits<5> digits = BlankDigits<5>();
    bool comPoint = false; // after the third digit, for NAV and COMM
    bool adfPoint = false; // after the fourth
};

// The business jets' radio tuning panels and ADF panel.
inline EnumArray<Rtp, RadioWindow> g_RtpActiveWindow{};
inline EnumArray<Rtp, RadioWindow> g_RtpStandbyWindow{};
inline EnumArray<Rtp, EnumArray<Radio, bool>> g_LampRtpSelect{};
inline EnumArray<Rtp, bool> g_LampRtpOffside{};
inline EnumArray<Rtp, Countdown> g_RtpTestTimer{};
inline PerSide<RadioWindow> g_AdfWindow{};

// The airliners' control heads, as [head][window].
inline PerSide<PerSide<RadioWindow>> g_VhfWindow{};
inline PerSide<PerSide<bool>> g_LampVhfActive{};
inline PerSide<Countdown> g_VhfTestTimer{};
inline PerSide<PerSide<RadioWindow>> g_AdfHeadWindow{};

inline PerSide<RadioWindow> g_NavActiveWindow{};
inline PerSide<RadioWindow> g_NavStandbyWindow{};

inline Digits<4> g_XpdrCodeDigits = BlankDigits<4>();
inline bool g_LampXpdrFail = false;

struct AcpLamps {
    std::array<bool, kAcpTransmitterKeys> transmitter{};
    EnumArray<AcpReceiver, bool> receiver{};
    EnumArray<AcpSharedReceiver, bool> sharedReceiver{};
};

inline EnumArray<Acp, AcpLamps> g_AcpLamps{};
