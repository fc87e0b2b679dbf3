/*
 * Checks that exceptions are stopped in guarded calls and in workers and end up in the host's list
 * of faults, that error boxes wait for their guard, and that stopping real threads waits for their
 * work. The first two tests run on the simulated host of Cockpit, the last on threads of its own.
 */
#include "platform/module_lock.h"

#include <atomic>
#include <future>
#include <stdexcept>

#include "platform/real_threads.h"
#include "tests/support/cockpit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int Halve(int number) {
    if (number % 2 != 0) throw std::runtime_error("odd");
    return number / 2;
}

TEST_F(Cockpit, NoExceptionLeavesAnEntryOrAWorker) {
    Load();
    EXPECT_EQ(Guarded<Halve>(8), 4);
    EXPECT_EQ(Guarded<Halve>(7), 0);
    StartWorker([] { throw std::runtime_error("from a worker"); });
    RunTicks(1);
    EXPECT_THAT(Host().process.TakeFaults(), ElementsAre("odd", "from a worker"));
}

TEST_F(Cockpit, AnErrorBoxWaitsForTheOutermostGuard) {
    Load();
    RunGuarded([&] {
        RunGuarded([] { QueueMessageBox(BoxIcon::Error, "Title", "Text"); });
        EXPECT_THAT(Host().desktop.ErrorBoxes(), IsEmpty());
    });
    EXPECT_THAT(Host().desktop.ErrorBoxes(), ElementsAre("Title: Text"));
}

TEST(RealThreads, StoppingCutsAPauseShortAndWaitsForWorkersOfWorkers) {
    constexpr int kOneHourMs = 3'600'000;
    RealThreads threads;
    std::atomic<int> done = 0;
    threads.StartPeriodic(kOneHourMs, [&] { ++done; });
    threads.StartWorker([&] { threads.StartWorker([&] { ++done; }); });
    threads.StopAll();
    EXPECT_EQ(done, 2);

    std::promise<void> thirdPass;
    threads.StartPeriodic(1, [&] {
        // done stands at 2 before this starts, so the third pass makes it 5. Only equality will
        // do, because passes go on until StopAll and a second set_value would throw.
        if (++done == 5) thirdPass.set_value();
    });
    thirdPass.get_future().wait();
    threads.StopAll();
}

} // namespace
