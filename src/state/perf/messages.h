#pragma once

#include <string>
#include <vector>

#include "common/countdown.h"
#include "common/enum_array.h"
#include "common/side.h"

// In order of importance.
enum class MessageClass { Alerting, EntryError, Advisory };

// One CDU's scratchpad messages, oldest first within each class.
using FmcMessageQueue = EnumArray<MessageClass, std::vector<std::string>>;
inline constexpr int kMaxMessagesPerClass = 50;

inline PerSide<FmcMessageQueue> g_FmcMessages{};

enum class FmcAlertLight { Off, Flashing, Steady };
inline PerSide<FmcAlertLight> g_FmcAlertLight{};

// The posted flags of the messages that others than the executive post, clear or look at.
inline bool g_OverspeedDisconnectPosted = false;
inline bool g_VerifyGwAndFuelPosted = false;
inline bool g_UnableCrzAltPosted = false;

inline constexpr int kUnableCrzAltHoldoffTicks = 270;
inline Countdown g_UnableCrzAltHoldoff; // a new cruise altitude waits for fresh predictions before it is judged
