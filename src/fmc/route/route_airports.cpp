/*
 * Builds the runway tables of airports and keeps the arrival choices and procedure lists in step
 * with them. A new destination gets its table and loses its earlier choices, but the lists are
 * read separately, for the shown route only.
 */
#include "fmc/route/route_airports.h"

#include <algorithm>

#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/procedure_files.h"
#include "state/nav/database.h"
#include "state/route/route_status.h"

RunwayTable RunwaysInDatabaseOrder(std::string_view airport) {
    RunwayTable table;
    for (const RunwayEntry* entry : g_RunwayDatabase.FindAll(airport)) {
        // A full table ends the reading, even if a later entry would only add a second ILS to a
        // runway already in it.
        if (std::ssize(table) == kMaxAirportRunways) break;
        if (const int index = RunwayIndex(table, entry->runway); index >= 0) {
            table[index].secondIlsFrequency = entry->ilsFrequency;
            table[index].secondIlsCourse = entry->ilsCourse;
        } else {
            table.push_back(*entry);
        }
    }
    return table;
}

RunwayTable BuildRunwayTable(std::string_view airport) {
    RunwayTable table = RunwaysInDatabaseOrder(airport);
    // Each runway occurs once by now, so the sorted order is unambiguous.
    std::ranges::sort(table, {}, &RunwayEntry::runway);
    return table;
}

int RunwayIndex(const RunwayTable& table, std::string_view runway) {
    const auto entry = std::ranges::find(table, runway, &RunwayEntry::runway);
    return entry == table.end() ? kNoValue : static_cast<int>(entry - table.begin());
}

void SetDestination(Copy copy, std::string_view airport) {
    g_DestinationRunways[copy] = BuildRunwayTable(airport);
    g_RouteDestination[copy] = airport;
    ClearArrivalChoices(copy, RouteEnd::Destination);
}

void ClearArrivalChoices(Copy copy, RouteEnd end) {
    const ArrivalLists lists = ArrivalListsOf(end);
    for (ProcedureFileType type : {lists.stars, lists.starTransitions, lists.approaches, lists.approachTransitions}) {
        g_ChosenProcedure[copy][type] = nullptr;
    }
    g_ChosenApproachRunway[copy][end] = kNoValue;
}

void ReadRouteProcedures() {
    for (ProcedureFileType type : kValuesOf<ProcedureFileType>) {
        // Relies on the enum's order: six origin types, four destination types, then those of the
        // other airport. The runway tables must be current by now, as a STAR without a runway is
        // listed for the runways in them.
        if (type >= ProcedureFileType::OtherSid) break;
        const auto& airport = type < ProcedureFileType::DestinationStar ? g_RouteOrigin : g_RouteDestination;
        ReadProcedureFile(type, airport[ShownRouteCopy()]);
    }
}
