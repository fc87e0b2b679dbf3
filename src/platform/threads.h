#pragma once

// The module's own threads. None of them contains a loop with a sleep, so a host can also run them one after another in
// virtual time. They begin without the module lock and take a ModuleLock where they touch shared state.

#include <functional>

class ThreadService {
public:
    using Work = std::function<void()>;

    virtual ~ThreadService() = default;

    virtual void StartPeriodic(int pauseMs, Work pass) = 0;
    virtual void StartWorker(Work work) = 0;
    virtual void StopAll() = 0;
};

// Starts a long-lived thread: a pass, a pause, a pass, until StopThreads().
void StartPeriodicThread(int pauseMs, void (*pass)());

// Starts a one-shot thread. It gets its inputs by value and takes the lock only to publish its result.
void StartWorker(ThreadService::Work work);

// Ends the periodic threads and waits for every worker. The caller must not hold the module lock.
void StopThreads();
