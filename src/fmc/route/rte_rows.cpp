#include "fmc/route/rte_rows.h"

#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "state/route/route.h"

bool EndsRteRow(const RouteLeg& leg) {
    using enum LegKind;
    const bool standsAlone = IsOneOf(leg.kind, Discontinuity, Unsettled, Direct, RunwayExtension, Runway) ||
                             (leg.kind == Hold && leg.segment == SegmentSource::ByHand) || leg.IsOpenAirway() ||
                             IsDiscontinuity(leg.prev);
    return standsAlone || !leg.next || leg.next->via != leg.via;
}

std::vector<RteRow> RteRows(RouteList& route) {
    std::vector<RteRow> rows;
    RouteLeg* first = route.First();
    for (RouteLeg& leg : route) {
        if (EndsRteRow(leg)) rows.push_back({std::exchange(first, leg.next), &leg});
    }
    return rows;
}

// The airports have the first page, and a free row always follows the last one.
int CountRteRows() { return g_RtePageCount = static_cast<int>(RteRows(ShownRoute()).size()) / kRteRowsPerPage + 2; }
