/*
 * Handles the line keys of the list of alternates and of its detail page. A single flag chooses
 * between the nearest airports and the entered alternates, and either page can switch it with 6R.
 * Opening the list or switching it loads the airports first and then computes the figures.
 */
#include "fmc/perf/alternates.h"
#include "cdu/lsk/select_desired_wpt.h"
#include "cdu/tables/preflight_pages.h"
#include "nav/airport_filter.h"
#include "state/pages/alternate_pages.h"

using enum CduKey;

namespace {

void RefreshAlternates() {
    LoadNearestAirportsAsAlternates();
    ComputeAlternateDestinations();
}

void SwitchLists() {
    g_NearestAirportsShown = !g_NearestAirportsShown;
    RefreshAlternates();
}

void EnterAlternate(const LineSelect& select) {
    // Lines can be changed only while the nearest airports are not shown.
    if (g_NearestAirportsShown || select.IsEmpty()) return;
    if (select.TakeDelete()) {
        // Empties this line alone; the alternates below it do not move up.
        g_AlternateDestinations[select.Line()] = {};
    } else if (const CandidateEntry* place = TakePlace(select, SearchType::All, SelectPurpose::Alternate)) {
        SetAlternate(select.Line(), *place);
    }
}

void ToggleVia(AlternateEntry& alternate) {
    // An empty line has no routing to switch.
    if (alternate.ident.empty()) return;
    alternate.viaDestination = !alternate.viaDestination;
    ComputeAlternateDestinations();
}

} // namespace

void OpenAlternateDests(const LineSelect& select) {
    select.Show(InitRefPage::AlternateDests);
    RefreshAlternates();
}

void OnAlternateDestsKey(const LineSelect& select) {
    if (select.key == L6) return select.Show(InitRefPage::Index);
    if (select.key == R6) return SwitchLists();
    if (select.IsLeft()) return EnterAlternate(select);
    g_AlternateDetail[select.cdu] = select.Line() + 1;
    select.Show(InitRefPage::AlternateDetail);
}

void OnAlternateDetailKey(const LineSelect& select) {
    if (select.key == L5) ToggleVia(ShownAlternate(select.cdu));
    if (select.key == L6) select.Show(InitRefPage::AlternateDests);
    if (select.key == R6) SwitchLists();
}
