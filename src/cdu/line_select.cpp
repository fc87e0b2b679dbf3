/*
 * Does the scratchpad and screen work behind LineSelect, for the CDU and key of one push.
 */
#include "cdu/line_select.h"

#include "cdu/screen.h"
#include "outputs/fmc_messages.h"

void LineSelect::Reject(std::string_view message) const { PostFmcMessage(cdu, MessageClass::EntryError, message); }

void LineSelect::CopyToScratchpad(std::string_view text) const {
    // Longer text is cut to the scratchpad's length. An empty text is how Accept clears the entry.
    g_Scratchpad[cdu] = text.substr(0, kScratchpadLength);
    g_CduShowMessage[cdu] = false;
}

bool LineSelect::Offers(std::string_view prompt) const {
    return IsLeft() ? RowText().starts_with(prompt) : RowText().ends_with(prompt);
}

std::string LineSelect::RowText() const { return CduRowText(cdu, DataRowOf(key)); }
