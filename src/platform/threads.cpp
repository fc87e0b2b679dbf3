/*
 * Hands work to whichever ThreadService is bound, wrapped so that an exception is reported and
 * ends only that pass or worker.
 */
#include "platform/threads.h"

#include <utility>

#include "platform/module_lock.h"
#include "platform/services.h"

namespace {

ThreadService::Work WithoutExceptions(ThreadService::Work work) {
    // The closure owns the work, since it may run after the caller has returned.
    return [work = std::move(work)] {
        try {
            work();
        } catch (...) {
            ReportCurrentException();
        }
    };
}

} // namespace

void StartPeriodicThread(int pauseMs, void (*pass)()) {
    BoundServices().threads->StartPeriodic(pauseMs, WithoutExceptions(pass));
}

void StartWorker(ThreadService::Work work) { BoundServices().threads->StartWorker(WithoutExceptions(std::move(work))); }

void StopThreads() { BoundServices().threads->StopAll(); }
