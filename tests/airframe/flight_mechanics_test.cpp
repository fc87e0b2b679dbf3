#include <gtest/gtest.h>

#include <cfenv>

#include "airframe/flight_mechanics.h"

namespace {

// At rest, the share of the energy that goes into speed is the limit of a quotient that is 0/0 there.
TEST(FlightMechanics, AnAircraftAtRestNeedsNoEnergyForSpeed) {
    std::feclearexcept(FE_INVALID);
    EXPECT_DOUBLE_EQ(ClimbAccelerationFactor(0, {0}), 1);
    EXPECT_NEAR(ClimbAccelerationFactor(1e-3, {0}), 1, 1e-9);
    EXPECT_GT(ClimbAccelerationFactor(250, {10000}), 1);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
}

// The lapse term goes at the tropopause; which side 36089 ft itself lies on is the caller's to say.
TEST(FlightMechanics, TheTropopauseItselfLiesWhereTheCallerPutsIt) {
    constexpr double kTasKt = 460;
    constexpr double kStepFt = 1e-6;
    const auto factorAt = [](double altitudeFt, TropopauseBoundary boundary) {
        return ClimbAccelerationFactor(kTasKt, {altitudeFt}, boundary);
    };
    for (TropopauseBoundary boundary : {TropopauseBoundary::Below, TropopauseBoundary::AtOrBelow}) {
        const double below = factorAt(kTropopauseFt - kStepFt, boundary);
        const double above = factorAt(kTropopauseFt + kStepFt, boundary);
        ASSERT_GT(above - below, 0.05) << "the lapse term makes a step there";
        const double at = factorAt(kTropopauseFt, boundary);
        EXPECT_NEAR(at, boundary == TropopauseBoundary::AtOrBelow ? below : above, 1e-6);
    }
}

} // namespace
