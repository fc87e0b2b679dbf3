#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>

namespace host {

// The host's clock, and the work that comes round at a period of its own. Only NowMs() is for other threads.
class Schedule {
public:
    // Returns an id above 0. The work is first due one period from now.
    int Add(int periodMs, std::function<void()> work);
    void Remove(int id) { m_entries.erase(id); }

    // Does all that falls due until then, in the order of time.
    void AdvanceTo(int64_t timeMs);
    int64_t NowMs() const { return m_nowMs; }

    bool Empty() const { return m_entries.empty(); }

private:
    struct Entry {
        int periodMs;
        int64_t dueMs;
        std::function<void()> work;
    };

    std::map<int, Entry> m_entries;
    int m_lastId = 0;
    std::atomic<int64_t> m_nowMs = 0;
};

} // namespace host
