#include <cmath>

#include "autoflight/laws/pitch_laws.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/servos.h"
#include "tests/support/autoflight.h"

namespace {

using enum CommandId;

constexpr double kAltimeterReadsHighFt = 200;

// In cruise, with every altimeter reading higher than the aircraft flies, as a setting above the standard one gives.
class AltitudeHold : public AutoflightAtRest {
protected:
    void SetUp() override {
        AutoflightAtRest::SetUp();
        Cruise(8000, 250);
        for (const char* altimeter :
             {"Indicated Altitude", "Indicated Altitude:1", "Indicated Altitude:2", "Indicated Altitude:3"})
            Hold(altimeter, Flight().altitudeFt + kAltimeterReadsHighFt);
        RunTicks(2);
        FlightDirectorsOn();
    }
};

TEST_F(AltitudeHold, TheBarsAreLevelAtTheAltitudeThatTheAltimeterShows) {
    Press(McpAltHold);
    ASSERT_EQ(g_PitchMode, PitchMode::AltitudeHold);
    RunSeconds(2);
    EXPECT_NEAR(g_PitchTarget, 0, 0.05);
}

// Just below the altitude and still climbing fast, the law takes half as much again of a step, however far the
// altimeter puts the aircraft from it.
TEST_F(AltitudeHold, AFastClimbIsCaughtWithWiderStepsJustBelowTheAltitude) {
    Press(McpCmdA);
    Flight().verticalSpeedFpm = 3500;
    RunSeconds(2);
    ASSERT_FALSE(g_ServoFastRate);

    constexpr double kNarrowStepDeg = 0.04;
    for (double belowFt : {50, 150}) {
        SCOPED_TRACE(belowFt);
        g_ElevatorCommand = 0;
        AltitudeHoldLaw(AltitudeFt() + belowFt);
        EXPECT_NEAR(std::abs(g_ElevatorCommand), belowFt < 100 ? 1.5 * kNarrowStepDeg : kNarrowStepDeg, 1e-9);
    }
}

// In a turn the gains grow as the aircraft nears the altitude, and how near it is goes by its own altitude: with the
// altimeter reading the same, the law steers harder at the altitude itself than 180 ft below it.
TEST_F(AltitudeHold, InATurnTheGainsGrowNearTheAltitudeThatTheAircraftFlies) {
    Press(McpCmdA);
    Flight().frozen = true;
    Flight().bankDeg = 20;
    RunTicks(2);
    const double heldFt = std::trunc(MasterAltitudeFt()) - 20;
    const auto step = [heldFt] {
        g_ElevatorCommand = 0;
        AltitudeHoldLaw(heldFt);
        return std::abs(g_ElevatorCommand);
    };
    const double farDeg = step();
    Flight().altitudeFt = heldFt;
    RunTicks(1);
    ASSERT_NEAR(MasterAltitudeFt(), heldFt + 20, 1);
    EXPECT_GT(step(), 1.2 * farDeg) << farDeg;
}

} // namespace
