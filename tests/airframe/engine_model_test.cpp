/*
 * Checks the engine model against figures worked out by hand, and its two forms against each
 * other: the free functions, which take speed and air with every call, and EngineAtSpeed, which is
 * built for one speed and one air. Both read the aircraft from the global g_Variant, so a test
 * sets it before it computes speeds or thrust. Comparisons between the two forms, or between one
 * call and its repeat, are exact; those with hand-worked figures allow a tolerance.
 */
#include "airframe/engine_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "common/bisect.h"
#include "variants/profiles.h"

namespace {

// Pressure is counted in sixteenths of a hectopascal, so 1013.25 hPa is 16212.
constexpr Air kSeaLevel{.altitudeFt = 0, .temperatureC = 15, .pressure16thHpa = 1013.25 * 16};

// The air data is calibrated, not exact: even Mach 0 is not quite 0 kt.
double CasAtMach(double mach, const Air& air = kSeaLevel) {
    double casKt = 0;
    // Inverts CasToMach by stepping the speed by the Mach error times 660, near the knots in Mach
    // 1 at sea level, so that the error shrinks with each step. In thinner air a knot is worth
    // more Mach and the steps overshoot, but they still close in.
    for (int i = 0; i < 20; ++i) casKt += (mach - CasToMach(casKt, air)) * 660;
    return casKt;
}

TEST(EngineModel, GivesTheTabulatedSpeedsAndThrustAtSeaLevel) {
    const double atRest = CasAtMach(0);
    g_Variant = &kVariant800;
    EXPECT_NEAR(ComputeN2(0, atRest, kSeaLevel), 59, 1e-6);
    EXPECT_NEAR(ComputeN1(0, atRest, kSeaLevel), 20.04, 0.01);
    EXPECT_NEAR(ComputeN1(1, atRest, kSeaLevel), 104.77, 0.01);
    // A lever below zero counts by its magnitude.
    EXPECT_EQ(ComputeN1(-0.5, atRest, kSeaLevel), ComputeN1(0.5, atRest, kSeaLevel));
    EXPECT_NEAR(ComputeN1(0.5, atRest, kSeaLevel), 47.675, 0.001);
    EXPECT_NEAR(ComputeNetThrust(105, atRest, kSeaLevel), 27300, 0.01);

    // The same calls now answer for another aircraft, as the variant is looked up when they are
    // made.
    g_Variant = &kVariant700;
    EXPECT_NEAR(ComputeN1(0.5, atRest, kSeaLevel), 57.64, 0.001);
    EXPECT_NEAR(ComputeNetThrust(105, atRest, kSeaLevel), 1.1 * 26400, 0.01);
}

// The 737-800's tables give two figures to a digit more than the other long bodies' do.
TEST(EngineModel, The800CarriesTwoFiguresToMoreDigits) {
    // The speed comes from an iteration, so the Mach number is read back from it: the expected
    // values then use the number the model itself will see, not a nominal 0.9.
    const double casKt = CasAtMach(0.9);
    const double mach = CasToMach(casKt, kSeaLevel);
    // At sea level and 15 degrees the inlet's temperature ratio is the ram factor alone, and the N2 table is read in
    // its sea-level columns.
    const double ram = 1 + 0.2 * mach * mach;
    // Runs from 71 at rest to the given value at Mach 0.9; the root of the ram factor turns the
    // corrected speed into the real one. At Mach 0.9 that is 1.07796 x 72.402924, or 78.05.
    const auto n2 = [&](double fastAtThirdLever) {
        return std::sqrt(ram) * (71 + (fastAtThirdLever - 71) * mach / 0.9);
    };
    g_Variant = &kVariant900;
    // The two variants' answers lie only about 4e-6 apart here, so the tolerance has to stay far
    // below that.
    EXPECT_NEAR(ComputeN2(0.3, casKt, kSeaLevel), n2(72.40292), 1e-9);
    const double thrustLb = ComputeNetThrust(32 * std::sqrt(ram), casKt, kSeaLevel);

    g_Variant = &kVariant800;
    EXPECT_NEAR(ComputeN2(0.3, casKt, kSeaLevel), n2(72.402924), 1e-9);
    // Between Mach 0.5 and 0.9 the fraction lies on the line between those columns; the ram drag is the same.
    const double moreLb = 0.000002 * (mach - 0.5) / 0.4 * 27300 * std::pow(ram, 3.5);
    // At Mach 0.9 the difference is about 0.09 lb.
    EXPECT_NEAR(ComputeNetThrust(32 * std::sqrt(ram), casKt, kSeaLevel) - thrustLb, moreLb, 1e-6);
}

// Each air its own, whichever came before.
TEST(EngineModel, ThinnerAirMovesTheN2TableTowardsItsCeiling) {
    g_Variant = &kVariant800;
    const Air fl200{.altitudeFt = 20000};
    // With the altitude alone given, the standard atmosphere supplies the rest: theta is 0.8625,
    // the way to the ceiling 0.0545, and the N2 expected 0.9287 x 60.46, about 56.15.
    const double theta = 1 - 20000 / 145442.0;
    const double towardsCeiling = (1 / std::pow(theta, 5.255876) - 1) / 21.57;
    // The second round asks for sea level straight after the thinner air, which would show a value
    // carried over.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(ComputeN2(0, CasAtMach(0), kSeaLevel), 59, 1e-6);
        EXPECT_NEAR(ComputeN2(0, CasAtMach(0, fl200), fl200), std::sqrt(theta) * (59 + 26.7 * towardsCeiling), 0.02);
    }
}

TEST(EngineModel, AnEngineServesOnlyItsOwnSpeedAndAir) {
    const EngineAtSpeed engine(250, {.altitudeFt = 35000, .temperatureC = -50, .pressure16thHpa = 3800});
    EXPECT_TRUE(engine.Serves(250, {.altitudeFt = 35000, .temperatureC = -50, .pressure16thHpa = 3800}));
    // Each case departs from the engine's own conditions in one thing, if only by half a knot or
    // one foot, or by leaving out the temperature or the pressure.
    for (const auto& [casKt, air] : {std::pair(250.5, Air{35000, -50, 3800}), std::pair(250.0, Air{35001, -50, 3800}),
                                     std::pair(250.0, Air{35000, -49, 3800}), std::pair(250.0, Air{35000, {}, 3800}),
                                     std::pair(250.0, Air{35000, -50, 3801}), std::pair(250.0, Air{35000, -50})}) {
        EXPECT_FALSE(engine.Serves(casKt, air)) << casKt << " kt at " << air.altitudeFt << " ft";
    }
}

TEST(EngineModel, RamDragTakesItsShareAtSpeed) {
    g_Variant = &kVariant800;
    // Mach 0.5 and a corrected N1 of 90: 0.96 x 27300 x 1.1862 gross, less 11480 of ram drag.
    EXPECT_NEAR(ComputeNetThrust(90 * 1.024695, CasAtMach(0.5), kSeaLevel), 31088 - 11480, 30);
}

TEST(EngineModel, FindsTheLeverForAnN1) {
    g_Variant = &kVariant800;
    const Air cruise{.altitudeFt = 37000};
    EXPECT_NEAR(SolveLeverForN1(ComputeN1(0.7, 250, cruise), 250, cruise), 0.7, 1.0 / 2048);
    // N1s out of reach give the middle of the first or last 1/1024 of the lever's travel, not 0 or
    // 1; for the same reason a lever found is good to 1/2048.
    EXPECT_EQ(SolveLeverForN1(5, 0, kSeaLevel), 1.0 / 2048);
    EXPECT_EQ(SolveLeverForN1(150, 0, kSeaLevel), 2047.0 / 2048);
}

TEST(EngineModel, AnEngineAtOneSpeedGivesWhatTheFunctionsGive) {
    const Air airs[] = {kSeaLevel,
                        {.altitudeFt = 8000, .temperatureC = 25},
                        {.altitudeFt = 37000},
                        {.altitudeFt = 41000, .temperatureC = -60, .pressure16thHpa = 170 * 16}};
    for (const VariantProfile* variant : {&kVariant800, &kVariant700}) {
        g_Variant = variant;
        for (const Air& air : airs) {
            for (const double casKt : {0.0, 140.0, 287.5}) {
                SCOPED_TRACE(testing::Message() << air.altitudeFt << " ft, " << casKt << " kt");
                const EngineAtSpeed engine(casKt, air);
                const ConvertedSpeed converted = SpeedConverter(air).TasAndMach(casKt);
                EXPECT_EQ(converted.tasKt, CasToTas(casKt, air));
                EXPECT_EQ(converted.machNumber, CasToMach(casKt, air));
                // Handing over a Mach number already converted must change nothing, to the last
                // bit.
                const EngineAtSpeed atMach(casKt, air, converted.machNumber);
                for (const double lever : {0.0, 0.01, 0.35, 1.0}) {
                    EXPECT_EQ(engine.N1(lever), ComputeN1(lever, casKt, air));
                    EXPECT_EQ(atMach.N1(lever), ComputeN1(lever, casKt, air));
                }
                for (const double n1 : {0.0, 31.7, 88.0, 104.0}) {
                    EXPECT_EQ(engine.NetThrust(n1), ComputeNetThrust(n1, casKt, air));
                    EXPECT_EQ(atMach.NetThrust(n1), ComputeNetThrust(n1, casKt, air));
                }
                // Neighbouring thrusts come in a row, and 3502 only after 50000, so that an answer
                // leaning on the search before it would differ from the fresh bisection below.
                for (const double thrustLbf : {-2000.0, 3500.0, 3500.5, 3501.0, 3503.0, 12000.0, 50000.0, 3502.0}) {
                    const double lever = Bisect(0, 1, [&](double lever) {
                        return ComputeNetThrust(ComputeN1(lever, casKt, air), casKt, air) < thrustLbf;
                    });
                    EXPECT_EQ(engine.N1ForThrust(thrustLbf), ComputeN1(lever, casKt, air));
                }
            }
        }
    }
}

// Airs of one pressure at two temperatures, and pressures a sixteenth of a hectopascal apart: in another order, the
// engine gives what it gave.
TEST(EngineModel, AnEngineInAnAirDependsOnNothingAskedBefore) {
    g_Variant = &kVariant800;
    const Air airs[] = {
        {30000, -40.0, 4000.0}, {30000, -35.0, 4000.0}, {30000, -40.0, 4001.0}, {30000, -40.0}, {5000, 10.0, 13000.0}};
    std::vector<double> firstAnswers;
    for (const Air& air : airs) firstAnswers.push_back(ComputeN1(0.01, 250, air));
    // The index is unsigned: testing it before the decrement ends the loop after 0 without
    // wrapping round.
    for (std::size_t air = std::size(airs); air-- > 0;) {
        EXPECT_EQ(ComputeN1(0.01, 250, airs[air]), firstAnswers[air]) << air;
    }
    EXPECT_NE(firstAnswers[0], firstAnswers[2]); // the pressures are told apart
}

} // namespace
