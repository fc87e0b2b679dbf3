/*
 * Runs the maintenance pages from data: a BitePage holds its texts, its moves and optional drawing
 * functions, and one builder and one key handler serve them all. The pages are gathered once, from
 * the menu defined here and the lists of the units. Both shared functions find the current page by
 * the sub-page that the CDU shows.
 */
#include <algorithm>

#include "cdu/maintenance/bite_page.h"
#include "cdu/page_table.h"
#include "state/systems/equipment/air_data.h"

using enum CduKey;

namespace {

void OpenAdirs(const LineSelect& select) {
    // The index stays shut only while AdiruBothPowersLost holds for every side; one unit with
    // power is enough to open it.
    if (!std::ranges::all_of(kSides, AdiruBothPowersLost)) select.Show(InitRefPage::AdirsIndex);
}

BitePage MaintBiteIndex() {
    return {.id = InitRefPage::MaintBiteIndex,
            .texts = {{0, 2, "MAINT BITE INDEX"}, EndingAt(0, 22, Small("1/1"))},
            .moves = {{L1, "<FMCS", InitRefPage::FmcsIndex},
                      {L2, "<DFCS"},
                      {L3, "<A/T"},
                      {L4, "<ADIRS", kStay, OpenAdirs},
                      {L5, "<CDS", InitRefPage::CdsIndex},
                      {R1, "ENGINE>", InitRefPage::EngineIndex},
                      {R2, "APU>"},
                      {R3, "FQIS>", InitRefPage::FqisIndex},
                      BackTo(InitRefPage::Index)}};
}

std::vector<BitePage> CollectBitePages() {
    std::vector<BitePage> pages{MaintBiteIndex()};
    for (const auto& unit : {AdirsBitePages(), AdirsTestPages(), FmcsBitePages(), FmcsStatusPages(), FmcsConfigPages(),
                             CduBitePages(), CduTestPages(), DfcsBitePages(), AutothrottleBitePages(), FqisBitePages(),
                             CdsBitePages(), EngineBitePages(), EngineTestPages()}) {
        pages.insert(pages.end(), unit.begin(), unit.end());
    }
    return pages;
}

const BitePage& ShownBitePage(Side cdu) {
    // The result is dereferenced without a test for the end, so call this only while the CDU shows
    // a page from BitePages().
    return *std::ranges::find(BitePages(), static_cast<InitRefPage>(ShownPage(cdu).subPage), &BitePage::id);
}

bool IsShown(const BiteMove& move, Side cdu) { return !move.shownWhile || move.shownWhile(cdu); }

void BuildBitePage(const PageWriter& page) {
    const BitePage& shown = ShownBitePage(page.cdu);
    if (shown.heading) shown.heading(page);
    Write(page, shown.texts);
    for (const BiteMove& move : shown.moves) {
        if (IsShown(move, page.cdu)) page.Data(move.key, move.prompt);
    }
    if (shown.live) shown.live(page);
}

void OnBiteKey(const LineSelect& select) {
    for (const BiteMove& move : ShownBitePage(select.cdu).moves) {
        // A hidden move is passed over, so several moves can share a key and the first one in
        // force takes it. With actsUnseen a move works even while its prompt is hidden.
        if (move.key != select.key || !(move.actsUnseen || IsShown(move, select.cdu))) continue;
        // The action runs while this page is still the one shown; the move to the next page comes
        // after it.
        if (move.action) move.action(select);
        if (move.next) select.Show(*move.next);
        return;
    }
}

} // namespace

const std::vector<BitePage>& BitePages() {
    // Built on the first call and kept, so the references that ShownBitePage returns stay valid.
    static const std::vector<BitePage> pages = CollectBitePages();
    return pages;
}

std::vector<CduPage> MaintenancePages() {
    std::vector<CduPage> pages;
    for (const BitePage& page : BitePages()) pages.push_back({page.id, BuildBitePage, OnBiteKey});
    return pages;
}
