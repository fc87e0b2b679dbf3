/*
 * Holds the performance tables to reference figures and to rules that must hold between their
 * cells. Small factories fix all the arguments of a lookup but one and return a Reader, so that
 * tables with different signatures can be checked by one loop or compared rating against rating.
 * Later tests sweep the variants for ordered takeoff speeds and for thrust enough at the optimum
 * altitude, and ask for cruise Mach numbers in two orders. The cruise functions take the cost
 * index, and some of them the variant and engine rating, from globals, which must be set before
 * the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ranges>
#include <vector>

#include "airframe/aerodynamics.h"
#include "airframe/altitude_lines.h"
#include "airframe/cruise_tables.h"
#include "airframe/engine_model.h"
#include "airframe/field_tables.h"
#include "airframe/n1_tables.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/n1_limits.h"
#include "state/core/aircraft_entry.h"
#include "state/perf/perf_init.h"
#include "variants/airframes.h"
#include "variants/profiles.h"

namespace {

using Values = std::vector<double>;
using Reader = std::function<double(double)>;

// The Reader captures its arguments by value, so it stays valid after the factory has returned;
// this goes for the other factories too.
Reader Takeoff(int rating, double oatC) {
    return [=](double ft) { return TabulatedTakeoffN1(rating, oatC, ft, PackLoad::Normal, AntiIce::Off); };
}
Reader Climb(int rating, double tatC) {
    return [=](double ft) { return TabulatedClimbN1(rating, tatC, ft, AntiIce::Off); };
}
Reader GoAround(int rating, double tatC) {
    return [=](double ft) { return TabulatedGoAroundN1(rating, tatC, ft, PackLoad::Normal, 110); };
}
// Unlike the other N1 readers, this one fixes the altitude and is read along the temperature.
Reader Continuous(int rating, double ft) {
    return [=](double tatC) { return TabulatedContinuousN1(rating, tatC, ft, 240, AntiIce::Off); };
}
Reader Econ(double ft, int costIndex) {
    return [=](double lb) { return TabulatedEconMach(lb, ft, costIndex); };
}
Reader Drag(double kt, double ft) {
    return [=](double lb) { return CleanDragLbf(kVariantBBJ3, ft, kt, lb); };
}
// Takes the lookup itself as a parameter, so the low and high speed limits share one reader.
Reader Buffet(double (*mach)(const VariantProfile&, double, double), double ft) {
    return [=](double lb) { return mach(kVariantBBJ3, ft, lb); };
}
// Weights are in kilograms here, while the drag, buffet and economy readers take pounds.
Reader Speed(VSpeed speed, bool wet) {
    return [=](double kg) {
        return TakeoffSpeedKt(kVariantBBJ3, speed, {.weightKg = kg, .wet = wet, .altitudeFt = -2000});
    };
}

TEST(AirframeTables, EveryReferenceCellComesOutExactly) {
    // Both ends are included: thirteen altitudes, for the thirteen figures in the full takeoff
    // rows.
    const Values low = EvenSteps{-2000, 10000, 1000}.ToAxis();
    const Values climb{0, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 37000, 41000};
    // Eleven weights. The row that expects the same Mach number at all of them writes Values(11,
    // .805) with parentheses; in braces that would be a list of two numbers.
    const Values lb = EvenSteps{80000, 180000, 10000}.ToAxis();
    const Values kg = EvenSteps{40000, 90000, 5000}.ToAxis();
    // The drag rows are read at these two weights. From 45000 to 50000 ft they expect the same
    // pair, 11549 and 14552, as drag no longer changes with altitude there.
    const Values ends{95000, 186000};
    const struct {
        Reader read;
        Values at;
        // One figure for each entry of the points read, in the same order. A list too short makes
        // at() throw instead of reading past its end.
        Values expected;
    } rows[] = {
        {Takeoff(22700, 15), low, {89.3, 90.4, 91.6, 92.2, 92.8, 93.6, 94.3, 94.8, 95.3, 95.9, 96.1, 95.9, 95.5}},
        {Takeoff(22700, 30), low, {91.5, 92.6, 93.8, 93.9, 94, 94, 94.1, 94, 93.9, 93.7, 93.4, 93.3, 93.2}},
        {Takeoff(26400, 15), low, {95.2, 96.5, 98, 98.6, 99.2, 99.5, 99.8, 100.1, 100.5, 100.9, 101.1, 101.1, 101.1}},
        {Takeoff(27300, 15),
         low,
         {97, 98.5, 100.5, 100.8, 101.1, 101.3, 101.6, 101.8, 102.1, 102.4, 102.5, 102, 101.3}},
        {Takeoff(24200, 15), {10000, 11000, 12000, 13000, 14000, 14500}, {98.5, 98.4, 98.3, 98.2, 98.1, 98}},
        {Takeoff(20600, 15), {0}, {89.6}},
        {Climb(22700, 15), climb, {89.1, 91.5, 93.9, 95.1, 95.8, 96.2, 96, 95.4, 94.9, 93.9}},
        {Climb(26400, -25), climb, {84.3, 86.8, 89.4, 92.2, 94.7, 96.4, 97.9, 100, 100.5, 100.1}},
        {Climb(20600, 15), {0}, {86.1}},
        {GoAround(22700, 15), {-2000}, {89}},
        {GoAround(22700, 15),
         EvenSteps{0, 10000, 1000}.ToAxis(),
         {91.1, 91.8, 92.5, 93.2, 93.9, 94.5, 95, 95.6, 96.2, 96.8, 96.5}},
        {Continuous(22700, 35000),
         EvenSteps{-55, 0, 5}.ToAxis(),
         {94.3, 95.2, 96.1, 97, 97.9, 98.7, 99.6, 100.1, 99.4, 98.8, 97.9, 96.9}},
        {Econ(10000, 0), lb, {.345, .365, .385, .405, .425, .440, .458, .475, .490, .504, .515}},
        {Econ(10000, 80), lb, {.600, .610, .615, .622, .630, .635, .644, .650, .655, .661, .670}},
        {Econ(29000, 150), lb, Values(11, .805)},
        {Econ(35000, 0), lb, {.580, .605, .625, .664, .693, .717, .738, .755, .766, .773, .773}},
        {Econ(35000, 100), lb, {.803, .803, .803, .803, .802, .802, .801, .798, .794, .795, .794}},
        {Econ(35000, 250), lb, {.818, .818, .818, .817, .816, .813, .812, .808, .806, .800, .796}},
        {Econ(41000, 0), lb, {.640, .692, .724, .750, .767, .774, .772, .769, .766, .763, .760}},
        {Econ(41000, 200), lb, {.823, .822, .818, .814, .808, .802, .796, .793, .790, .787, .784}},
        {Drag(130, 0), ends, {7485, 17873}},
        {Drag(250, 0), ends, {10083, 14206}},
        {Drag(250, 20000), ends, {9380, 13312}},
        {Drag(250, 40000), ends, {8954, 12073}},
        {Drag(250, 45000), ends, {11549, 14552}},
        {Drag(250, 50000), ends, {11549, 14552}},
        {Drag(340, 0), ends, {15824, 17985}},
        {Drag(340, 40000), ends, {27371, 28889}},
        {Buffet(LowSpeedBuffetMach, 20000), {80000, 190000}, {.31, .51}},
        {Buffet(LowSpeedBuffetMach, 41000), {80000, 190000}, {.54, .81}},
        {Buffet(HighSpeedBuffetMach, 20000), {80000, 190000}, {.725, .725}},
        {Buffet(HighSpeedBuffetMach, 26000), {80000, 190000}, {.81, .81}},
        {Buffet(HighSpeedBuffetMach, 33400), {190000}, {.775}},
        {Buffet(HighSpeedBuffetMach, 41000), {120000, 130000, 140000}, {.81, .795, .775}},
        {Speed(VSpeed::V1, false), kg, {106, 113, 120, 127, 134, 140, 146, 152, 157, 162, 167}},
        {Speed(VSpeed::Vr, false), kg, {106, 114, 122, 129, 136, 143, 149, 155, 160, 165, 169}},
        {Speed(VSpeed::V2, false), kg, {125, 131, 137, 143, 148, 153, 158, 162, 167, 171, 176}},
        {Speed(VSpeed::V1, true), kg, {95, 103, 111, 118, 125, 132, 138, 144, 150, 156, 162}},
    };
    // The loop must bind by reference: the message finds the row's number from its address within
    // the array.
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.at.size(); ++i) {
            EXPECT_NEAR(row.read(row.at[i]), row.expected.at(i), 1e-6) << "row " << &row - rows << " at " << row.at[i];
        }
    }
}

TEST(AirframeTables, LookupsKeepToTheirRowsAndEdges) {
    // Whole cells are compared exactly; the optimum altitude below falls between cells and gets a
    // tolerance.
    EXPECT_EQ(VrefKt(kVariantBBJ3, 40000, 30, true), 120);
    EXPECT_EQ(VrefKt(kVariantBBJ3, 40000, 25, false), 130);
    EXPECT_EQ(VrefKt(kVariant600, 74000, 40, false), 149);
    EXPECT_EQ(TakeoffTrimUnits(kVariant700, 53000, 21), 5.5);
    EXPECT_EQ(HoldingSpeedKt(70000, 0), 173);
    EXPECT_EQ(EngineOutCruiseSpeed(100000, 25000), 199);
    EXPECT_EQ(EngineOutCruiseSpeed(180000, 35000), 274);
    EXPECT_EQ(EconClimbSpeedKt(70000, 200), 324);
    EXPECT_NEAR(OptimumAltitudeFt(BodyLength::Long, false, 150000, 100), 36230.3, 0.1);

    // Starts from the wet V1 of 95 kt that the reference rows give at 40000 kg and -2000 ft, so
    // that what remains is the work of slope and wind.
    const auto v1 = [](double slope, double windKt) {
        return TakeoffSpeedKt(
            kVariantBBJ3, VSpeed::V1,
            {.weightKg = 40000, .wet = true, .altitudeFt = -2000, .slopePercent = slope, .headwindKt = windKt});
    };
    // The two corrections add up to 3.5 kt, which makes 98.5.
    EXPECT_NEAR(v1(9.9, 15), 95 + 2 + 1.5, 1e-9);
}

TEST(AirframeTables, EachDerateStepAddsWhatTheWeightCallsFor) {
    const struct {
        VSpeed speed;
        double kg;
        int steps;
        // Signed, since a derate raises V1 and Vr but lowers V2. For V1 a step adds 1 kt at 40000
        // kg, 1.5 at 52500 and 3 at 90000, where two steps add 6.
        double addedKt;
    } cases[] = {
        {VSpeed::V1, 40000, 1, 1}, {VSpeed::V1, 52500, 1, 1.5}, {VSpeed::V1, 90000, 1, 3},  {VSpeed::V1, 90000, 2, 6},
        {VSpeed::Vr, 40000, 1, 1}, {VSpeed::Vr, 90000, 1, 2},   {VSpeed::V2, 40000, 1, -1}, {VSpeed::V2, 90000, 2, -2},
    };
    for (const auto& c : cases) {
        // Both sets of conditions are alike but for the derate, so the speed from the table
        // cancels in the difference and the added knots are left.
        const TakeoffConditions full{.weightKg = c.kg, .flaps = 5};
        TakeoffConditions derated = full;
        derated.derateSteps = c.steps;
        EXPECT_NEAR(TakeoffSpeedKt(kVariantBBJ3, c.speed, derated) - TakeoffSpeedKt(kVariantBBJ3, c.speed, full),
                    c.addedKt, 1e-9)
            << "speed " << static_cast<int>(c.speed) << " at " << c.kg << " kg, " << c.steps << " steps";
    }
}

TEST(AirframeTables, N1RisesWithTheRating) {
    const int ratings[] = {19500, 20600, 22700, 24200, 26400, 27300};
    for (std::size_t i = 1; i < std::size(ratings); ++i) {
        // Steps of 10 degrees and 2000 ft are exact in floating point, so the loops do reach 40
        // degrees and 40000 ft.
        for (double celsius = -40; celsius <= 40; celsius += 10) {
            for (double ft = 0; ft <= 40000; ft += 2000) {
                // Serves the factories that take a rating and a temperature and are read by
                // altitude. Continuous has these the other way round and is therefore written out
                // below.
                const auto rises = [&](auto table) {
                    return table(ratings[i], celsius)(ft) > table(ratings[i - 1], celsius)(ft);
                };
                // Takeoff is compared up to 14000 ft and go-around up to 10000 ft; above that the
                // comparison is passed over, while climb and continuous are held to it at every
                // altitude.
                EXPECT_TRUE(rises(Climb) && (ft > 14000 || rises(Takeoff)) && (ft > 10000 || rises(GoAround)) &&
                            Continuous(ratings[i], ft)(celsius) > Continuous(ratings[i - 1], ft)(celsius))
                    << ratings[i] << " at " << celsius << " deg C and " << ft << " ft";
            }
        }
    }
}

TEST(AirframeTables, EveryVariantHasOrderedTakeoffSpeeds) {
    for (const VariantProfile* variant : kVariants) {
        // Each variant is read at the weights of its own table.
        for (double kg : variant->airframe->takeoffWeightsKg.ToAxis()) {
            for (int flaps : {1, 5, 10, 15, 25}) {
                const auto kt = [&](VSpeed speed) {
                    return TakeoffSpeedKt(*variant, speed, {.weightKg = kg, .flaps = flaps});
                };
                // Equal speeds are allowed: the dry reference rows have V1 and Vr both at 106 kt
                // for 40000 kg.
                EXPECT_LE(kt(VSpeed::V1), kt(VSpeed::Vr)) << variant->shortName << " " << kg;
                EXPECT_LE(kt(VSpeed::Vr), kt(VSpeed::V2)) << variant->shortName << " " << kg;
            }
        }
    }
}

TEST(AirframeTables, EveryVariantCanCruiseAtItsOptimumAltitude) {
    g_CostIndex.active = 40;
    for (const VariantProfile* variant : kVariants) {
        g_Variant = variant;
        // The rating belongs to the variant and has to change with it, or the thrust limit would
        // be that of another engine.
        g_EngineRating = variant->otherThrustLb;
        for (double klb : variant->airframe->dragWeightsKlb.ToAxis()) {
            SCOPED_TRACE(std::string(variant->shortName) + " at " + std::to_string(klb));
            const double kg = klb * 1000 * kKgPerLb;
            const double optimumFt = SearchMaxAltitude(kg, 0, AltitudeLimit::Optimum, false);
            // The optimum has to lie below the maximum, except at the ceiling, which cuts off
            // both.
            EXPECT_TRUE(optimumFt == kCeilingFt || optimumFt < SearchMaxAltitude(kg, 0, AltitudeLimit::Maximum, false));

            const Air air{optimumFt};
            // The limit, the thrust and the drag all take calibrated airspeed, so the cruise Mach
            // number is converted once and the three are compared at one and the same speed.
            const double casKt = MachToCas(EconCruiseMach(kg, optimumFt), air);
            // The thrust is that of one engine, hence the factor of two. The drag takes pounds,
            // where the searches above took kilograms.
            EXPECT_GT(2 * ComputeNetThrust(ClimbN1Limit(casKt, air), casKt, air),
                      CleanDragLbf(*variant, optimumFt, casKt, klb * 1000));
        }
    }
}

// Low down both speeds are held to the same VMO margin, high up to MMO's; in another order, each gives what it gave.
TEST(AirframeTables, ACruiseMachDependsOnNothingAskedBefore) {
    const double altitudesFt[] = {15000, 20000, 31000, 37000};
    // Two of the weights are half a kilogram apart, so that an answer kept for one and given for
    // the other would show.
    const double weightsKg[] = {50000, 50000.5, 70000};
    const int costIndices[] = {0, 200};
    std::vector<double> firstAnswers;
    // Sets the cost index before either speed is computed, so no call sees the one left by the
    // call before.
    const auto ask = [&](int costIndex, double kg, double ft) {
        g_CostIndex.active = costIndex;
        return std::array{EconCruiseMach(kg, ft), LongRangeCruiseMach(kg, ft)};
    };
    for (int costIndex : costIndices) {
        for (double kg : weightsKg) {
            for (double ft : altitudesFt) {
                const auto [econ, longRange] = ask(costIndex, kg, ft);
                firstAnswers.push_back(econ);
                firstAnswers.push_back(longRange);
            }
        }
    }
    // The first pass leaves 48 answers, in pairs of economy and long range. The second walks all
    // three lists backwards, so stepping down by two from the end meets the matching pair: first
    // 46 and 47, for cost index 200, 70000 kg and 37000 ft.
    std::size_t answer = firstAnswers.size();
    for (int costIndex : costIndices | std::views::reverse) {
        for (double kg : weightsKg | std::views::reverse) {
            for (double ft : altitudesFt | std::views::reverse) {
                const auto [econ, longRange] = ask(costIndex, kg, ft);
                answer -= 2;
                EXPECT_EQ(econ, firstAnswers[answer]) << costIndex << " " << kg << " " << ft;
                EXPECT_EQ(longRange, firstAnswers[answer + 1]) << costIndex << " " << kg << " " << ft;
            }
        }
    }
    // Entries 0 and 2 are the economy speeds at 15000 and 20000 ft; were they equal, the
    // comparisons above would prove little.
    EXPECT_NE(firstAnswers[0], firstAnswers[2]); // the altitudes are told apart
}

} // namespace
