#pragma once

#include "cdu/line_select.h"
#include "fmc/route/entries.h"
#include "state/route/route_status.h"

// Which failed entries end in an ERASE. The RTE, LEGS and LATERAL OFFSET pages erase after every failed entry that
// found nothing pending, whether or not it began a modification; the HOLD page erases only a modification that its
// entry began, so that an entry which began nothing leaves the RTA check and a direct-to as they were.
enum class EraseRule { WhenNothingWasPending, WhatTheEntryBegan };

// An entry that fails leaves no modification of its own behind, and never erases one that was pending before it. Make
// the guard before the entry touches the route; at the end of its scope it erases by its rule unless the entry was
// accepted.
class RouteEntryGuard {
public:
    explicit RouteEntryGuard(const LineSelect& select, EraseRule rule = EraseRule::WhenNothingWasPending)
        : m_select(select), m_rule(rule) {}
    RouteEntryGuard(const RouteEntryGuard&) = delete;
    RouteEntryGuard& operator=(const RouteEntryGuard&) = delete;
    ~RouteEntryGuard();

    // Empties the scratchpad and keeps the modification.
    void Accept();
    // Keeps the modification and leaves the scratchpad as it is.
    void Keep() { m_keep = true; }

private:
    LineSelect m_select;
    EraseRule m_rule;
    bool m_keep = g_RouteModPending;
};

// Runs one of the route entries of fmc/route/entries.h on the key's line, under the guard, and tells the crew its
// result.
void MakeRouteEntry(const LineSelect& select, RouteEntryResult (*entry)(Side cdu, int line));
