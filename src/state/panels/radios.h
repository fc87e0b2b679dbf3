#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/switches.h"

// The panels keep no frequency but the ADF standby; all others are the simulator's.

// BCD digits: hundreds, tens and units of kHz in bits 11-0 of the main word; thousands in bits 11-8 and tenths in
// bits 3-0 of the extension word.
inline PerSide<int> g_AdfStandbyMain{};
inline PerSide<int> g_AdfStandbyExt{};

inline PerSide<PushButton> g_NavTestSwitch{};

// The business jets' radio tuning panels and their one ADF panel.

enum class Rtp { Panel1, Panel2, Panel3 };
enum class Radio { Nav1, Nav2, Adf1, Adf2, Comm1, Comm2 };
enum class AdfMode { Adf, Antenna, Off };
enum class AdfTonePosition { Adf1, Off, Adf2 };

inline EnumArray<Rtp, Radio> g_RtpSelectedRadio{Radio::Nav1, Radio::Adf1, Radio::Nav2};
inline EnumArray<Rtp, bool> g_RtpPanelOff{};
inline EnumArray<Rtp, PushButton> g_RtpTestKey{};

inline PerSide<AdfMode> g_AdfModeSelector{};
inline AdfTonePosition g_AdfToneSwitch = AdfTonePosition::Adf1;

// The airliners' VHF and ADF control heads. A transfer switch points to the window with the active frequency.

inline PerSide<Side> g_VhfHeadTransfer{};
inline PerSide<PushButton> g_VhfTestButton{};

inline PerSide<Side> g_AdfHeadTransfer{};
inline PerSide<AdfMode> g_AdfHeadMode{}; // has no OFF
inline PerSide<bool> g_AdfHeadTone{};
