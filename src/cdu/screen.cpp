/*
 * Rebuilds one CDU's screen from nothing. The blank for a page change is decided first, then the
 * old cells and data lines are cleared, the scratchpad line is written, and the page's own builder
 * runs last.
 */
#include "cdu/screen.h"

#include "cdu/page_table.h"
#include "outputs/fmc_messages.h"
#include "state/cdu/scratchpad.h"
#include "state/persistence/options.h"

namespace {

constexpr int kPageChangeBlankTicks = 12;

PerSide<PageId> g_LastBuiltPage{InitRefPage::Index, InitRefPage::Index};

void BlankOnPageChange(Side cdu) {
    const PageId page = ShownPage(cdu);
    if (g_Options.cduEntryDelay && page != g_LastBuiltPage[cdu] && page.family != PageFamily::Debug) {
        g_CduBlankCountdown[cdu].Start(kPageChangeBlankTicks);
    }
    // Noted even when no blank was started, so that switching the option on later does not blank a
    // page that is already up.
    g_LastBuiltPage[cdu] = page;
}

CduText ScratchpadLine(Side cdu) {
    if (ShownPage(cdu) == InitRefPage::CduDefaults) return "      DEFAULTS";
    if (!ScratchpadShowsMessage(cdu)) return g_Scratchpad[cdu];

    // ScratchpadShowsMessage has just found a message for this CDU, which this dereference and the
    // back() below rely on.
    const MessageClass messageClass = *TopMessageClass(cdu);
    const std::string& message = g_FmcMessages[cdu][messageClass].back();
    if (messageClass == MessageClass::Alerting && message == "TAI ON ABOVE 10 C") {
        return "TAI ON ABOVE 10" + DegreeSign() + "C";
    }
    return message;
}

} // namespace

void BuildCduPage(Side cdu) {
    BlankOnPageChange(cdu);
    g_CduScreen[cdu] = {};
    g_CduDataLineText[cdu] = {};

    const PageWriter writer{cdu};
    writer.Left(kCduScratchpadRow, ScratchpadLine(cdu));
    // A page that is not in the table leaves the scratchpad line alone on the screen.
    if (const CduPage* page = FindCduPage(ShownPage(cdu))) page->build(writer);
}

bool ScratchpadShowsMessage(Side cdu) {
    return HasFmcMessage(cdu) && (g_Scratchpad[cdu].empty() || g_CduShowMessage[cdu]);
}

std::string CduRowText(Side cdu, int row) {
    std::string text;
    for (const CduCell& cell : g_CduScreen[cdu][row]) text += cell.character;
    return text;
}
