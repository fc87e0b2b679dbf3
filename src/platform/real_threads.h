#pragma once

#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

#include "platform/threads.h"

// Threads of the operating system.
class RealThreads final : public ThreadService {
public:
    ~RealThreads() override { StopAll(); }

    void StartPeriodic(int pauseMs, Work pass) override;
    void StartWorker(Work work) override;
    void StopAll() override;

private:
    // False when the pause was cut short by StopAll().
    bool Pause(int pauseMs);

    std::mutex m_mutex;
    std::condition_variable m_stopRequested;
    bool m_stopping = false;
    std::vector<std::future<void>> m_threads; // destroying one joins its thread
};
