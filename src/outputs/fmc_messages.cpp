/*
 * Keeps a queue of texts for each CDU and message class, and keeps the FMC alert light and the
 * show-message flag in step with it. Posting appends to a queue and sets the flag; the deletions
 * shorten the queues and put the light out once no alerting text is left.
 */
#include "outputs/fmc_messages.h"

#include <algorithm>

#include "state/cdu/scratchpad.h"
#include "state/systems/warning_lights.h"

namespace {

// The warning lights keep the FMC light on for as long as an FMC is inoperative.
void ReleaseAlertLight(Side cdu) {
    if (g_FmcMessages[cdu][MessageClass::Alerting].empty() && !g_FmcInopLatch) {
        g_FmcAlertLight[cdu] = FmcAlertLight::Off;
    }
}

} // namespace

std::optional<MessageClass> TopMessageClass(Side cdu) {
    // The order of the enumerators is the ranking: the first class with a text wins.
    for (MessageClass messageClass : kValuesOf<MessageClass>) {
        if (!g_FmcMessages[cdu][messageClass].empty()) return messageClass;
    }
    return std::nullopt;
}

void PostFmcMessage(Side cdu, MessageClass messageClass, std::string_view text) {
    std::vector<std::string>& messages = g_FmcMessages[cdu][messageClass];
    // Cut before the search, so that an overlong text is compared in the form in which it is
    // stored. DeleteFmcMessage cuts the same way.
    text = text.substr(0, kScratchpadLength);
    if (std::ssize(messages) < kMaxMessagesPerClass && std::ranges::find(messages, text) == messages.end()) {
        messages.emplace_back(text);
    }
    // Also reached when the text was a duplicate or the queue was full, so a repeated alert lights
    // the light again.
    if (messageClass == MessageClass::Alerting) g_FmcAlertLight[cdu] = FmcAlertLight::Steady;
    g_CduShowMessage[cdu] = true;
}

void PostFmcMessageToBoth(MessageClass messageClass, std::string_view text) {
    for (Side cdu : kSides) PostFmcMessage(cdu, messageClass, text);
}

void DeleteFmcMessage(MessageClass messageClass, std::string_view text) {
    for (Side cdu : kSides) {
        std::vector<std::string>& messages = g_FmcMessages[cdu][messageClass];
        const bool removed = std::erase(messages, text.substr(0, kScratchpadLength)) > 0;
        if (messageClass == MessageClass::Alerting) ReleaseAlertLight(cdu);
        if (messageClass == MessageClass::Advisory && removed && messages.empty()) g_CduShowMessage[cdu] = false;
    }
}

void DeleteNewestFmcMessage() {
    for (Side cdu : kSides) {
        // Takes the last text of the top class, even if a lower class received one later.
        if (const auto top = TopMessageClass(cdu)) g_FmcMessages[cdu][*top].pop_back();
        ReleaseAlertLight(cdu);
    }
}

void DeleteEntryErrors() {
    for (Side cdu : kSides) {
        if (TopMessageClass(cdu) != MessageClass::EntryError) continue;
        g_FmcMessages[cdu][MessageClass::EntryError].clear();
        g_Scratchpad[cdu].clear();
    }
}
