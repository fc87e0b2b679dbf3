/*
 * Draws the list from which the crew picks one of several places with the same ident, taking the
 * page of g_Candidates that this CDU has selected.
 */
#include "cdu/pages/select_desired_wpt.h"

#include "cdu/fields.h"
#include "cdu/line_keys.h"
#include "cdu/tables/route_pages.h"

namespace {

void WriteCandidate(const PageWriter& page, int line, const CandidateEntry& place) {
    const int labelRow = LabelRowOf(LeftKey(line));
    page.Right(labelRow, Small(place.ident), 4);
    // A fix is labelled "WPT"; any other source shows its navaid type.
    page.Left(labelRow, Small(place.source == CandidateSource::Fix ? "WPT" : place.navaidType), 6);
    page.Data(LeftKey(line), place.frequency);
    page.Data(RightKey(line), CompactPositionText(place.position));
}

} // namespace

void BuildSelectDesiredWpt(const PageWriter& page) {
    page.Title("SELECT DESIRED WPT", 1);
    page.PageNumber(g_SelectWptPage[page.cdu], g_SelectWptPageCount[page.cdu]);
    for (int line = 0; line < kCandidatesPerPage; ++line) {
        const int index = CandidateOnLine(page.cdu, line);
        // The last page may be only partly filled, so its indices can run past the list and have
        // to be tested before use.
        if (index < std::ssize(g_Candidates)) WriteCandidate(page, line, g_Candidates[index]);
    }
}
