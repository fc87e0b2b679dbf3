/*
 * Steps the clock from one due entry to the next, so that each piece of work finds its own due
 * time in NowMs().
 */
#include "host/services/schedule.h"

#include <algorithm>
#include <utility>

namespace host {

int Schedule::Add(int periodMs, std::function<void()> work) {
    m_entries[++m_lastId] = {periodMs, m_nowMs + periodMs, std::move(work)};
    return m_lastId;
}

void Schedule::AdvanceTo(int64_t timeMs) {
    while (!m_entries.empty()) {
        // Of entries due at the same time, the one with the lowest id goes first.
        Entry& next = std::ranges::min_element(m_entries, {}, [](const auto& e) { return e.second.dueMs; })->second;
        if (next.dueMs > timeMs) break;
        m_nowMs = next.dueMs;
        // Done before the work runs, since the reference dangles once the work removes its entry.
        next.dueMs += next.periodMs;
        const std::function<void()> work = next.work; // it may remove its own entry
        work();
    }
    m_nowMs = timeMs;
}

} // namespace host
