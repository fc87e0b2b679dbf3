#include "autoflight/laws/target_pitch.h"
#include "state/autoflight/pitch.h"
#include "state/cdu/page.h"
#include "state/cdu/scratchpad.h"
#include "state/perf/perf_init.h"
#include "tests/support/autoflight.h"

namespace {

using enum CommandId;

// Climbing in LVL CHG on the flight directors alone, frozen in place, with the FMC's gross weight known.
class SpeedOnThrust : public AutoflightAtRest {
protected:
    void SetUp() override {
        AutoflightAtRest::SetUp();
        Cruise(8000, 250);
        Flight().frozen = true;
        g_GrossWeight.active = 60000;
        FlightDirectorsOn();
        g_McpAltitude = 20000;
        Press(McpLvlChg);
        ASSERT_EQ(g_PitchMode, PitchMode::LevelChange);
    }
};

// The climb that the thrust leaves, and what a go-around needs, are the FMC gross weight's, whatever landing weight
// the crew has put on APPROACH REF.
TEST_F(SpeedOnThrust, TheClimbIsWorkedOutForTheGrossWeightNotTheApproachWeight) {
    const double pitchDeg = g_PitchTarget;
    const PerSide<double> goAroundN1 = ReducedGoAroundN1();

    ShowPage(Side::Left, InitRefPage::ApproachRef);
    g_Scratchpad[Side::Left] = "40.0";
    Cdu("1L");
    ASSERT_EQ(Scratchpad(), "");
    RunTicks(2);
    EXPECT_NEAR(g_PitchTarget, pitchDeg, 1e-9);
    for (Side engine : kSides) EXPECT_EQ(ReducedGoAroundN1()[engine], goAroundN1[engine]);

    g_GrossWeight.active = 40000;
    RunTicks(2);
    EXPECT_GT(g_PitchTarget, pitchDeg + 0.5);
    EXPECT_LT(ReducedGoAroundN1()[Side::Left], goAroundN1[Side::Left]);
}

} // namespace
