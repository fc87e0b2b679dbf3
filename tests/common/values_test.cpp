/*
 * Pins down the small value helpers: counting, rounding, wrapping, table lookup, caching and text
 * conversion. Many expectations are plain numbers, but the faster or more elaborate routines are
 * compared with a simple reference, such as a walk along the axis or the C library. Those
 * comparisons use the bits of the doubles, because == treats -0 and 0 as equal and a NaN as
 * different from itself.
 */
#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "common/countdown.h"
#include "common/grid.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/recent.h"
#include "common/side.h"
#include "common/text.h"

using testing::ElementsAre;

namespace {

enum class Bus { Transfer1, Transfer2, Standby };
static_assert(kCountOf<Side> == 2 && kCountOf<Bus> == 3, "a name that ends in a digit is still a name");
static_assert(Any(PerSide<bool>{false, true}) && !All(PerSide<bool>{false, true}));

TEST(Countdown, FiresOnceAndThenRestsOrHolds) {
    Countdown resting(2), holding(2);
    // The count of two fires on the second tick. The two further ticks show that neither way of
    // ticking fires again, though only the holding one still reports that it has expired.
    for (bool fires : {false, true, false, false}) {
        EXPECT_EQ(resting.Tick(), fires);
        EXPECT_EQ(holding.TickAndHold(), fires);
    }
    EXPECT_EQ(resting.TicksLeft(), Countdown::kIdle);
    EXPECT_TRUE(holding.Expired());
}

// Fractions are cut towards zero, values beyond int stop at its ends and NaN gives 0. A plain cast
// of the last three values would be undefined behaviour.
TEST(Numeric, ToIntIsDefinedForEveryDouble) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e300), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Numeric, AnglesWrap) {
    EXPECT_EQ(Wrap360(-370), 350);
    // -1e-20 + 360 rounds to exactly 360 in a double, which lies outside the range from 0 up to
    // but not including 360, so it has to come out as 0.
    EXPECT_EQ(Wrap360(-1e-20), 0);
    EXPECT_EQ(Wrap180(350), -10);
    EXPECT_EQ(Wrap180(-190), 170);
}

TEST(Interpolation, CurvesAreLevelOrStraightBeyondTheirEnds) {
    constexpr CurvePoint kCurve[] = {{0, 10}, {10, 20}, {20, 0}};
    EXPECT_EQ(Interpolate(kCurve, 15), 10);
    EXPECT_EQ(Interpolate(kCurve, 25), 0);
    // The last segment falls by 2 for each unit, so five units past its end give 0 - 10.
    // Interpolate holds the end value there instead.
    EXPECT_EQ(Extrapolate(kCurve, 25), -10);
    EXPECT_EQ(Extrapolate(kCurve, -5), 5);
}

// Between the entries, on them, just beside them, beyond both ends, and on none at all; on axes even and uneven.
TEST(Interpolation, ARisingAxisIsPlacedAsWalkingItWould) {
    // The last axis repeats -5, which makes a cell of no width where a careless division would be
    // 0 / 0. The third has even steps and then a jump, which defeats an index computed from the
    // first step alone.
    const std::vector<std::vector<double>> axes = {
        {130, 140, 150, 160, 170}, {2000, 4000}, {0, 2000, 4000, 6000, 43000, 45000}, {-5, -5, 1, 1e9}};
    for (const std::vector<double>& axis : axes) {
        std::vector<double> values = {-INFINITY, -1e300, 0, -0.0, 1e300, INFINITY, double(NAN)};
        for (double entry : axis) {
            for (double beside : {-1.0, -1e-9, 0.0, 1e-9, 0.5, 3.0}) values.push_back(entry + beside);
            // The nearest doubles on either side of an entry catch a cell chosen by a rounded
            // division, which could land one cell off.
            values.push_back(std::nextafter(entry, -INFINITY));
            values.push_back(std::nextafter(entry, INFINITY));
        }
        for (double x : values) {
            const AxisPlace walked = PlaceOnAxis(axis, x);
            const AxisPlace rising = PlaceOnRisingAxis(axis, x);
            EXPECT_EQ(rising.cell, walked.cell) << x;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(rising.fraction), std::bit_cast<std::uint64_t>(walked.fraction))
                << x;
        }
    }
}

// Grids with the same axes, one whose rows differ and one whose columns fall: between the grids, what each grid reads
// is blended.
TEST(Interpolation, AStackOfGridsBlendsWhatItsGridsRead) {
    const std::vector<double> rows = {0, 10, 25};
    const std::vector<double> columns = {1, 2, 4, 8};
    // Dividing by 7 and 11 gives values with no exact binary form, so even a different order of
    // the arithmetic can show in the last bits.
    const auto value = [](double row, double column) { return row * row / 7 + column * 3.3 - row * column / 11; };
    GridStack shared;
    for (double level : {100.0, 200.0, 300.0}) {
        shared.Add(level, Grid(rows, columns, [&](double r, double c) { return value(r, c) * level / 90; }));
    }
    // The copy takes the two odd grids, so the first stack keeps its common axes and both ways of
    // reading are tested.
    GridStack mixed = shared;
    mixed.Add(400, Grid(std::vector<double>{0, 12, 25}, columns, value));
    mixed.Add(500, Grid(rows, std::vector<double>{8, 4, 2, 1}, value)); // falling
    ASSERT_TRUE(shared.sharedAxes);
    ASSERT_FALSE(mixed.sharedAxes);
    ASSERT_FALSE(mixed.grids.back().risingAxes);
    for (const GridStack* stack : {&shared, &mixed}) {
        // The levels lie below, between and above those stored. In the mixed stack, 350 blends a
        // grid on the common axes with one on other rows, and 420 and 480 reach the falling
        // columns.
        for (double level : {50.0, 150.0, 299.0, 350.0, 420.0, 480.0, 600.0}) {
            for (double row : {-3.0, 0.0, 7.5, 10.0, 24.0, 30.0, double(NAN)}) {
                for (double column : {0.5, 1.0, 3.0, 8.0, 9.5}) {
                    const auto walked = [&](const Grid& grid) {
                        return Bilinear(grid.cells, PlaceOnAxis(grid.rows, row), PlaceOnAxis(grid.columns, column));
                    };
                    const AxisPlace place = PlaceOnAxis(stack->levels, level);
                    // Each grid is first read on its own axes and only then blended. The upper
                    // neighbour exists even beyond the last level, because the place names the
                    // lower grid of a pair.
                    const double expected =
                        Blend(walked(stack->grids[place.cell]), walked(stack->grids[place.cell + 1]), place.fraction);
                    const double read = stack->At(level, row, column);
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected))
                        << level << " " << row << " " << column;
                }
            }
        }
    }
}

// Three questions in turn, so that each is forgotten and asked again; then -0 and 0, which a reciprocal tells apart,
// and a NaN, which is asked each time.
TEST(RecentAnswers, GiveWhatTheFunctionGivesForTheSameBits) {
    RecentAnswers recent;
    int asked = 0;
    const auto reciprocal = [&](double x) {
        ++asked;
        return 1 / x;
    };
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (double x : {2.0, 4.0, 2.0, 4.0, 4.0, 5.0, 2.0, -0.0, 0.0, -0.0}) {
        EXPECT_EQ(bits(recent.Of(x, reciprocal)), bits(1 / x)) << x;
    }
    // Six calls mean that two answers are kept. 2 and 4 are asked once and then remembered, 5
    // pushes out 2, and 2 is asked again; -0 and 0 are asked separately, and the final -0 is still
    // there.
    EXPECT_EQ(asked, 6);
    EXPECT_TRUE(std::isnan(recent.Of(NAN, reciprocal)));
    EXPECT_TRUE(std::isnan(recent.Of(NAN, reciprocal)));
    EXPECT_EQ(asked, 8);
}

TEST(Text, NumbersAreReadWholeOrFromTheStart) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble(".78"), 0.78);
    // The whole text must be one finite number, so a trailing letter, a double sign, nan and an
    // overflow all give no value. The Leading functions below stop at the first foreign character
    // instead, clamp, or fall back to 0.
    for (const char* text : {"", "250B", "+-1", "nan", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_EQ(LeadingInt("250B"), 250);
    EXPECT_EQ(LeadingInt("-99999999999"), INT_MIN);
    EXPECT_EQ(LeadingDouble("INF"), 0);
}

// Bit for bit the double that the C library reads, whatever the number of digits, their sign and what follows them.
TEST(Text, LeadingDoublesAreTheNearest) {
    // The generator starts from its default seed, so each run tries the same texts and a failure
    // can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 100'000; ++round) {
        std::string text = random() % 3 == 0 ? "-" : "";
        // Up to 18 digits go past 2^53, about 9.0e15, beyond which not every whole number fits a
        // double and rounding has to be right.
        const int digits = 1 + static_cast<int>(random() % 18);
        // A point at 0 gives a text such as .5; at digits or digits + 1 the loop never reaches it
        // and the number stays whole.
        const int point = static_cast<int>(random() % (digits + 2));
        for (int digit = 0; digit < digits; ++digit) {
            if (digit == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        // e3 and E-2 belong to the number, but a bare e does not and must end it without spoiling
        // what came before.
        text += std::array{"", " 7", "/", "e3", "E-2", "e", ".", "-1"}[random() % 8];
        const double read = LeadingDouble(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)))
            << text;
    }
}

TEST(Text, SplitsAndFormats) {
    EXPECT_THAT(Split("/250", '/'), ElementsAre("", "250"));
    // An empty line in the middle is kept, but the final line end does not start another one.
    EXPECT_THAT(SplitLines("A\r\n\nB\n"), ElementsAre("A", "", "B"));
    EXPECT_THAT(SplitWords(" A \tBC "), ElementsAre("A", "BC"));
    // The 200 characters must arrive uncut, however the formatter sizes its buffer.
    EXPECT_EQ(Format("%200d", 1), std::string(199, ' ') + "1");
}

TEST(Text, AFigureThatRoundsToZeroHasNoMinus) {
    // Removing the minus must not narrow the field: %03.0f of -0.3 would print -00 and has to
    // become 000, and a format with + shows +0. The neighbours that round to a real negative, such
    // as -0.06, keep their sign.
    const struct {
        const char* format;
        double value;
        const char* text;
    } kCases[] = {
        {"%.1f", -0.0, "0.0"},    {"%.1f", -0.04, "0.0"},    {"%.1f", -0.06, "-0.1"}, {"%.0f", -0.4, "0"},
        {"%.0f", -0.6, "-1"},     {"%4.0f", -0.2, "   0"},   {"%03.0f", -0.3, "000"}, {"%+.0f", -0.3, "+0"},
        {"%+.1f", 0.0, "+0.0"},   {"%+.0f", -2, "-2"},       {"%.0f", 0.4, "0"},      {"GP%.1f", -0.01, "GP0.0"},
        {"%.2f", -0.004, "0.00"}, {"%.2f", -0.006, "-0.01"},
    };
    for (const auto& [format, value, text] : kCases)
        EXPECT_EQ(FormatFigure(format, value), text) << format << " " << value;
}

} // namespace
