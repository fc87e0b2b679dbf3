#pragma once

#include <utility>
#include <vector>

#include "host/services/schedule.h"
#include "platform/threads.h"

namespace host {

// Runs the module's threads on the host's own, at fixed points, so that every run gives the same result.
class SteppedThreads final : public ThreadService {
public:
    explicit SteppedThreads(Schedule& schedule) : m_schedule(schedule) {}

    void StartPeriodic(int pauseMs, Work pass) override {
        m_periodic.push_back(m_schedule.Add(pauseMs, std::move(pass)));
    }

    void StartWorker(Work work) override { m_workers.push_back(std::move(work)); }

    void StopAll() override {
        for (int id : std::exchange(m_periodic, {})) m_schedule.Remove(id);
        FinishWorkers();
    }

    // Runs the waiting workers, and those that they start, to their end.
    void FinishWorkers() {
        while (!m_workers.empty()) {
            for (const Work& work : std::exchange(m_workers, {})) work();
        }
    }

private:
    Schedule& m_schedule;
    std::vector<int> m_periodic;
    std::vector<Work> m_workers;
};

} // namespace host
