#include "fmc/route/rte_rows.h"

#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "state/route/route.h"

namespace {

bool StandsAlone(const RouteLeg& leg) {
    using enum LegKind;
    return IsOneOf(leg.kind, Discontinuity, Unsettled, Direct, RunwayExtension, ApproachEnd) ||
           (leg.kind == Hold && leg.segment == SegmentSource::ByHand) || leg.IsOpenAirway() ||
           IsDiscontinuity(leg.prev);
}

// An airway entered again after its end fix waits on a row of its own, so that its end continues it from that fix.
RouteLeg* LastOfRow(RouteLeg* first) {
    if (StandsAlone(*first)) return first;
    RouteLeg* last = first;
    while (last->next && last->next->via == first->via && !last->next->IsOpenAirway()) last = last->next;
    return last;
}

} // namespace

bool ContinuesVia(const RouteLeg& leg) { return !StandsAlone(leg) && leg.next && leg.next->via == leg.via; }

std::vector<RteRow> RteRows(RouteList& route) {
    std::vector<RteRow> rows;
    for (RouteLeg* first = route.First(); first; first = rows.back().last->next) {
        rows.push_back({first, LastOfRow(first)});
    }
    return rows;
}

// The airports have the first page, and a free row always follows the last one. The rows are counted as the page
// lists them: counting legs by their VIA would miss the row before an open airway of the same name, and the last
// row would fall off the last page.
int CountRteRows() {
    const auto rows = static_cast<int>(RteRows(ShownRoute()).size());
    return g_RtePageCount = rows / kRteRowsPerPage + 2;
}
