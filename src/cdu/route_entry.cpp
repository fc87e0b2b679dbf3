/*
 * Runs a route entry under a guard and turns its result into a message or an acceptance.
 */
#include "cdu/route_entry.h"

#include "fmc/route/modification.h"

RouteEntryGuard::~RouteEntryGuard() {
    // m_keep starts as g_RouteModPending, so a modification that was there first outlives a failed
    // entry.
    if (m_keep || (m_rule == EraseRule::WhatTheEntryBegan && !g_RouteModPending)) return;
    ExecuteOrEraseModification(ModEnd::Erase);
}

void RouteEntryGuard::Accept() {
    m_select.Accept();
    m_keep = true;
}

void MakeRouteEntry(const LineSelect& select, RouteEntryResult (*entry)(Side cdu, int line)) {
    RouteEntryGuard guard(select);
    switch (entry(select.cdu, select.Line())) {
        case RouteEntryResult::Accepted: return guard.Accept();
        case RouteEntryResult::InvalidEntry: return select.Reject(kInvalidEntry);
        case RouteEntryResult::NotInDatabase: return select.Reject(kNotInDatabase);
        case RouteEntryResult::InvalidDelete: return select.Reject(kInvalidDelete);
        // Neither result reaches Accept, so the guard still erases when nothing was pending before
        // the entry.
        case RouteEntryResult::NothingToDo:
        case RouteEntryResult::Copied: return;
    }
}
