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

} // namespace

// A leg that stands alone also ends the row before it: the runway closes its approach's row and the missed approach
// starts the next, and an airway entered again after its end fix waits on a row of its own, so that its end
// continues it from that fix.
bool ContinuesVia(const RouteLeg& leg) {
    return !StandsAlone(leg) && leg.next && !StandsAlone(*leg.next) && leg.next->via == leg.via;
}

std::vector<RteRow> RteRows(RouteList& route) {
    std::vector<RteRow> rows;
    for (RouteLeg* first = route.First(); first; first = rows.back().last->next) {
        RouteLeg* last = first;
        while (ContinuesVia(*last)) last = last->next;
        rows.push_back({first, last});
    }
    return rows;
}

// The airports have the first page, and a free row always follows the last one. The rows are counted as the page
// lists them: counting legs by their VIA would miss the row before a leg of the same VIA that stands alone (an open
// airway, a runway), and the last row would fall off the last page.
int CountRteRows() {
    const auto rows = static_cast<int>(RteRows(ShownRoute()).size());
    return g_RtePageCount = rows / kRteRowsPerPage + 2;
}
