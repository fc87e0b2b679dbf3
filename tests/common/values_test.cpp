#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "common/countdown.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "common/text.h"

using testing::ElementsAre;

namespace {

enum class Bus { Transfer1, Transfer2, Standby };
static_assert(kCountOf<Side> == 2 && kCountOf<Bus> == 3, "a name that ends in a digit is still a name");
static_assert(Any(PerSide<bool>{false, true}) && !All(PerSide<bool>{false, true}));

TEST(Countdown, FiresOnceAndThenRestsOrHolds) {
    Countdown resting(2), holding(2);
    for (bool fires : {false, true, false, false}) {
        EXPECT_EQ(resting.Tick(), fires);
        EXPECT_EQ(holding.TickAndHold(), fires);
    }
    EXPECT_EQ(resting.TicksLeft(), Countdown::kIdle);
    EXPECT_TRUE(holding.Expired());
}

TEST(Numeric, ToIntIsDefinedForEveryDouble) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e300), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Numeric, AnglesWrap) {
    EXPECT_EQ(Wrap360(-370), 350);
    EXPECT_EQ(Wrap360(-1e-20), 0);
    EXPECT_EQ(Wrap180(350), -10);
    EXPECT_EQ(Wrap180(-190), 170);
}

TEST(Interpolation, CurvesAreLevelOrStraightBeyondTheirEnds) {
    constexpr CurvePoint kCurve[] = {{0, 10}, {10, 20}, {20, 0}};
    EXPECT_EQ(Interpolate(kCurve, 15), 10);
    EXPECT_EQ(Interpolate(kCurve, 25), 0);
    EXPECT_EQ(Extrapolate(kCurve, 25), -10);
    EXPECT_EQ(Extrapolate(kCurve, -5), 5);
}

TEST(Text, NumbersAreReadWholeOrFromTheStart) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble(".78"), 0.78);
    for (const char* text : {"", "250B", "+-1", "nan", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_EQ(LeadingInt("250B"), 250);
    EXPECT_EQ(LeadingInt("-99999999999"), INT_MIN);
    EXPECT_EQ(LeadingDouble("INF"), 0);
}

// Bit for bit the double that the C library reads, whatever the number of digits, their sign and what follows them.
TEST(Text, LeadingDoublesAreTheNearest) {
    std::minstd_rand random;
    for (int round = 0; round < 100'000; ++round) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 18);
        const int point = static_cast<int>(random() % (digits + 2));
        for (int digit = 0; digit < digits; ++digit) {
            if (digit == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        text += std::array{"", " 7", "/", "e3", "E-2", "e", ".", "-1"}[random() % 8];
        const double read = LeadingDouble(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)))
            << text;
    }
}

TEST(Text, SplitsAndFormats) {
    EXPECT_THAT(Split("/250", '/'), ElementsAre("", "250"));
    EXPECT_THAT(SplitLines("A\r\n\nB\n"), ElementsAre("A", "", "B"));
    EXPECT_THAT(SplitWords(" A \tBC "), ElementsAre("A", "BC"));
    EXPECT_EQ(Format("%200d", 1), std::string(199, ' ') + "1");
}

} // namespace
