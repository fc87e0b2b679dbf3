#pragma once

#include <optional>
#include <string_view>

#include "common/side.h"
#include "state/perf/messages.h"

// The most important class of which the CDU holds a message.
std::optional<MessageClass> TopMessageClass(Side cdu);
inline bool HasFmcMessage(Side cdu) { return TopMessageClass(cdu).has_value(); }

// A text that is already waiting is not queued again. An alerting one lights the FMC light.
void PostFmcMessage(Side cdu, MessageClass messageClass, std::string_view text);
void PostFmcMessageToBoth(MessageClass messageClass, std::string_view text);

// The deletions all work on both CDUs.
void DeleteFmcMessage(MessageClass messageClass, std::string_view text);
void DeleteNewestFmcMessage();

// Together with the entry that caused them; an alerting message keeps them.
void DeleteEntryErrors();
