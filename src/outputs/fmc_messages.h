#pragma once

#include <string_view>

#include "common/side.h"
#include "state/perf/messages.h"

// A text that is already waiting is not queued again. An alerting one lights the FMC light.
void PostFmcMessage(Side cdu, MessageClass messageClass, std::string_view text);
void PostFmcMessageToBoth(MessageClass messageClass, std::string_view text);

// The deletions all work on both CDUs.
void DeleteFmcMessage(MessageClass messageClass, std::string_view text);
void DeleteNewestFmcMessage();

// Together with the entry that caused them; an alerting message keeps them.
void DeleteEntryErrors();
