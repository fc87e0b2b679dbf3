/*
 * Runs all work as std::async futures kept in one list; periodic work is a worker that repeats its
 * pass until Pause() returns false.
 */
#include "platform/real_threads.h"

#include <chrono>
#include <utility>

namespace {

bool HasEnded(const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void RealThreads::StartPeriodic(int pauseMs, Work pass) {
    StartWorker([this, pauseMs, pass = std::move(pass)] {
        do {
            pass();
        } while (Pause(pauseMs));
    });
}

void RealThreads::StartWorker(Work work) {
    const std::lock_guard lock(m_mutex);
    // Ended threads leave the list here, so one-shot workers do not pile up, and destroying their
    // futures does not wait.
    std::erase_if(m_threads, HasEnded);
    m_threads.push_back(std::async(std::launch::async, std::move(work)));
}

void RealThreads::StopAll() {
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_stopRequested.notify_all();
    // A thread may start a worker while it is being waited for.
    while (!m_threads.empty()) {
        // The futures are joined with the mutex free, because the threads need it in Pause() and
        // StartWorker().
        std::vector<std::future<void>> threads = std::exchange(m_threads, {});
        lock.unlock();
        threads.clear();
        lock.lock();
    }
    // Cleared only when no thread is left; periodic threads started later would otherwise end
    // after one pass.
    m_stopping = false;
}

bool RealThreads::Pause(int pauseMs) {
    std::unique_lock lock(m_mutex);
    // The flag is tested before the wait, so a stop requested during a pass is not missed.
    return !m_stopRequested.wait_for(lock, std::chrono::milliseconds(pauseMs), [this] { return m_stopping; });
}
