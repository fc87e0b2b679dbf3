#pragma once

#include "cdu/line_select.h"
#include "fmc/route/entries.h"
#include "state/route/route_status.h"

// An entry that fails leaves no modification of its own behind, and never erases one that was pending before it. Make
// the guard before the entry touches the route; at the end of its scope it erases what the entry began unless the entry
// was accepted. An entry that began nothing erases nothing: an ERASE would still restart the RTA check.
class RouteEntryGuard {
public:
    explicit RouteEntryGuard(const LineSelect& select) : m_select(select) {}
    RouteEntryGuard(const RouteEntryGuard&) = delete;
    RouteEntryGuard& operator=(const RouteEntryGuard&) = delete;
    ~RouteEntryGuard();

    // Empties the scratchpad and keeps the modification.
    void Accept();
    // Keeps the modification and leaves the scratchpad as it is.
    void Keep() { m_keep = true; }

private:
    LineSelect m_select;
    bool m_keep = g_RouteModPending;
};

// Runs one of the route entries of fmc/route/entries.h on the key's line, under the guard, and tells the crew its
// result.
void MakeRouteEntry(const LineSelect& select, RouteEntryResult (*entry)(Side cdu, int line));
