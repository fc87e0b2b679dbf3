#pragma once

#include "common/enum_array.h"
#include "state/panels/switches.h"

enum class Acp { Captain, FirstOfficer, Observer };
enum class AcpFilter { Voice, Both, Range };
enum class PushToTalkPosition { Radio, Centre, Interphone };

// Keys are counted from the left and from 0. Only the first two reach the simulator.
inline constexpr int kAcpVhf1 = 0;
inline constexpr int kAcpVhf2 = 1;
inline constexpr int kAcpTransmitterKeys = 10; // the airliners have seven

// The airliners have seven controls in the top row, and no call controls.
enum class AcpReceiver { Vhf1, Vhf2, Vhf3, Top4, Top5, Top6, Top7, Top8, Speaker, Call1, Call2 };

// The receivers that have one state for all three panels.
enum class AcpSharedReceiver { Nav1, Nav2, Adf1, Adf2, Marker };

inline EnumArray<Acp, int> g_AcpTransmitter{};
inline EnumArray<Acp, EnumArray<AcpReceiver, bool>> g_AcpReceiver{};
inline EnumArray<AcpSharedReceiver, bool> g_AcpReceiverShared{};
inline EnumArray<Acp, AcpFilter> g_AcpFilter{AcpFilter::Both, AcpFilter::Both, AcpFilter::Both};
inline EnumArray<Acp, SpringSwitch<PushToTalkPosition::Centre>> g_AcpPushToTalk{};
inline EnumArray<Acp, bool> g_AcpAltNorm{true, true, true}; // true is NORM
inline EnumArray<Acp, bool> g_AcpMaskBoom{};                // airliners only
