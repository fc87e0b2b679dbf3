#pragma once

#include <utility>

#include "platform/module_lock.h"
#include "platform/threads.h"

// Knows whether the workers started through it have ended. It must outlive them, and is used under the module lock.
class WorkerSlot {
public:
    bool Busy() const { return m_running > 0; }

    // `work` runs without the lock, on what it has captured. `publish` is given its result, under the lock.
    template <typename Work, typename Publish>
    void Start(Work work, Publish publish) {
        StartWorker([this, work = std::move(work), publish = std::move(publish)] {
            const Ending ending{*this};
            const auto result = work();
            const ModuleLock lock;
            publish(result);
        });
        ++m_running;
    }

private:
    struct Ending {
        ~Ending() {
            const ModuleLock lock;
            --slot.m_running;
        }
        WorkerSlot& slot;
    };

    int m_running = 0;
};
