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

} // namespace
