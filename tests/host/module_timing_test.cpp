#include "host/module_timing.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

double g_NowUs = 0;

class ModuleTimingTest : public testing::Test {
protected:
    ModuleTimingTest() {
        timing.nowUs = [] { return g_NowUs; };
    }

    host::ModuleTiming timing;
};

// The panel times a run of gauge calls as one, and each gauge call times itself as well.
TEST_F(ModuleTimingTest, ACountWithinACountIsTimedOnce) {
    timing.Count([&] {
        g_NowUs += 100;
        timing.Count([&] { g_NowUs += 20; });
        timing.Count([&] { timing.Count([&] { g_NowUs += 5; }); });
    });
    g_NowUs += 1000; // the host's own work
    timing.Count([&] { g_NowUs += 10; });
    timing.EndTick();
    EXPECT_DOUBLE_EQ(timing.Take().tickMaxUs, 135);
}

TEST_F(ModuleTimingTest, ACallThatThrowsLeavesTheNextCountsTimed) {
    EXPECT_THROW(timing.Count([] { throw std::runtime_error("module fault"); }), std::runtime_error);
    timing.EndTick();
    timing.Count([&] { timing.Count([&] { g_NowUs += 7; }); });
    timing.EndTick();
    EXPECT_DOUBLE_EQ(timing.Take().tickMaxUs, 7);
}

} // namespace
