/*
 * Moves between pages from the index and the ident page, changing no flight data itself except
 * through what OpenAlternateDests does.
 */
#include "cdu/tables/preflight_pages.h"

using enum CduKey;

void OnInitRefIndexKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return select.Show(InitRefPage::Ident);
        case L2: return select.Show(InitRefPage::PosInit);
        case L3: return select.Show(InitRefPage::PerfInit);
        case L4: return select.Show(InitRefPage::TakeoffRef1);
        case L5: return select.Show(InitRefPage::ApproachRef);
        case L6: return select.Show(InitRefPage::LateralOffset);
        case R1: return select.Show(InitRefPage::RefNavData);
        case R3: return OpenAlternateDests(select);
        case R5:
            // Without the prompt on its row, 5R does nothing.
            if (select.Offers("UG>")) select.Show(DebugPage::Index);
            return;
        // 6R has two meanings: maintenance while that prompt is shown, otherwise nav status.
        case R6: return select.Show(select.Offers("MAINT>") ? InitRefPage::MaintBiteIndex : InitRefPage::NavStatus);
        default: return;
    }
}

void OnIdentKey(const LineSelect& select) {
    if (select.key == L6) select.Show(InitRefPage::Index);
    if (select.key == R6) select.Show(InitRefPage::PosInit);
}
