/*
 * Checks the CDU's text in both directions: values turned into the characters and colours of
 * screen cells, and typed entries turned back into numbers. The writer test goes through a
 * PageWriter into the shared screen and reads whole 24-cell rows back from it. The other tests
 * call the formatters and parsers directly, without a page. Some formatters and parsers take their
 * units from g_Options at the moment of the call, so the order of assignments and expectations
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "cdu/entries.h"
#include "cdu/fields.h"
#include "cdu/page_writer.h"
#include "cdu/position_text.h"
#include "cdu/screen.h"
#include "state/route/route_leg.h"

namespace {

// An optional equals this only when it is empty, so a parser that answered 0 for a bad entry would
// still fail the comparison.
constexpr auto kRejected = std::nullopt;

TEST(CduWriter, TextsAreCutAtTheEdgesOfTheirRow) {
    const PageWriter page{Side::Right};
    // Columns count from 0, so text from column 20 has four cells left and only ABCD fits.
    page.Left(1, "ABCDEFGHIJ", 20);
    // Right takes the column of the last character: Z lands in 1, Y in 0 and X falls off the left
    // edge.
    page.Right(1, "XYZ", 1);
    // A right-hand text anchored beyond column 23 is dropped whole. Were it merely cut, LOS would
    // overwrite the BCD already there.
    page.Right(1, "LOST", 24);
    page.Left(2, "ABCD", -2);
    // A data text is both drawn on the screen and kept by key; on this side R1 has index 6 and row
    // 2.
    page.Data(CduKey::R1, "RTE>");

    EXPECT_EQ(CduRowText(Side::Right, 1), "YZ                  ABCD");
    EXPECT_EQ(CduRowText(Side::Right, 2), "CD                  RTE>");
    EXPECT_EQ(g_CduDataLineText[Side::Right][6], "RTE>");
    EXPECT_EQ(CduRowText(Side::Left, 1), std::string(24, ' '));
}

TEST(CduWriter, DegreeSignsFollowTheColourAndBoxesDoNot) {
    // Cells 0 to 2 hold the digits, 3 the degree sign, 4 the box made from # and 5 the point. Sign
    // and box both read as spaces in Plain, so only their colours tell them apart. The outer
    // Reverse replaces Magenta.
    const CduText text = Reverse(Magenta(CourseText(5) + Boxes("#.")));
    EXPECT_EQ(text.Plain(), "005  .");
    EXPECT_EQ(text.cells[0].colour, CduColourCode::Reverse);
    EXPECT_EQ(text.cells[3].colour, CduColourCode::ReverseDegree);
    EXPECT_EQ(text.cells[4].colour, CduColourCode::Box);
    EXPECT_EQ(Magenta(DegreeSign()).cells[0].colour, CduColourCode::MagentaDegree);
}

TEST(CduFields, ValuesTakeTheirUsualForms) {
    EXPECT_EQ(SpeedText(0.78), ".780");
    EXPECT_EQ(SpeedText(279.6), "280");
    EXPECT_EQ(DistanceText(9.94).Plain(), "9.9NM");
    // One decimal is shown below ten, but 9.96 would round to 10.0, so the form must be chosen
    // with the rounding in mind.
    EXPECT_EQ(DistanceFigure(9.96), "10");
    EXPECT_EQ(WindText(5, 7).Plain(), "005 /  7");
    // A negative direction or speed means no value and gives dashes, while 0 would be a real wind.
    EXPECT_EQ(WindText(-1, -1).Plain(), "--- /---");
    // Tenths round, 17 s being 0.28 of a minute; whole minutes on the next line are cut, so 57 s
    // do not raise 0905 to 0906.
    EXPECT_EQ(TimeFigure(9 * 3600 + 5 * 60 + 17, TimeFormat::Tenths), "0905.3");
    EXPECT_EQ(TimeFigure(9 * 3600 + 5 * 60 + 57, TimeFormat::Minutes), "0905");
    EXPECT_EQ(TimeFigure(86397, TimeFormat::Tenths), "0000.0");
    EXPECT_EQ(TimeFigure(86400 + 61, TimeFormat::Seconds), "0001:01");
    // Midnight itself is the end of the day; the route pages' tenths already start the next one there.
    EXPECT_EQ(TimeFigure(86400, TimeFormat::Minutes), "2400");
    EXPECT_EQ(TimeFigure(86400, TimeFormat::Seconds), "2400:00");
    EXPECT_EQ(TimeFigure(86400, TimeFormat::Tenths), "0000.0");
    EXPECT_EQ(TimeFigure(86400, TimeFormat::TenthsTo2400), "2400.0");
    // Only exactly 86400 shows as 2400.0. Three seconds earlier, 59.95 minutes round up across
    // midnight and give 0000.0.
    EXPECT_EQ(TimeFigure(86397, TimeFormat::TenthsTo2400), "0000.0");
    EXPECT_EQ(TimeFigure(86400 + 17, TimeFormat::TenthsTo2400), "0000.3");
    EXPECT_EQ(TimeFigure(0, TimeFormat::Minutes), "0000");

    RouteLeg leg;
    EXPECT_EQ(SpeedConstraintText(leg), "---");
    leg.speedKnots = 210;
    leg.speedType = SpeedType::AtOrBelow;
    EXPECT_EQ(SpeedConstraintText(leg), "210B");
}

TEST(CduFields, WeightsAndTemperaturesFollowTheCrewsUnits) {
    EXPECT_EQ(WeightText(70000), "70.0");
    g_Options.unit = UnitSystem::Us;
    EXPECT_EQ(WeightText(70000), "154.3");
    // The factor is 2.2046 lb to the kilogram: 150000 / 2.2046 = 68039.55. A longer factor such as
    // 2.20462 gives about 68038.9 and misses the tolerance.
    EXPECT_NEAR(ParseWeightKg("150", kAircraftWeightForms, {30000, 90000}).value(), 68039.55, 0.01);
    EXPECT_EQ(TemperatureText(10).Plain(), "10 C");
    const auto deviation = [](double degreesC) {
        return TemperatureText(degreesC, TemperatureKind::Deviation, TemperatureScale::Celsius).Plain();
    };
    EXPECT_EQ(deviation(-0.3), "0 C"); // just below zero, without a minus
    EXPECT_EQ(deviation(-0.6), "-1 C");
    g_Options.oatAlwaysCelsius = 0;
    EXPECT_EQ(TemperatureText(10).Plain(), "50 F");
    // A deviation is a difference, so it is scaled by 1.8 without the 32 that turns an absolute 10
    // C into 50 F.
    EXPECT_EQ(TemperatureText(10, TemperatureKind::Deviation).Plain(), "18 F");
}

TEST(CduEntries, Altitudes) {
    for (const char* entry : {"FL350", "350", "35000"}) EXPECT_EQ(ParseAltitudeFt(entry), 35000) << entry;
    for (const char* entry : {"", "FL", "FL3500", "350000", "35A", "-50"})
        EXPECT_FALSE(ParseAltitudeFt(entry)) << entry;

    // Two digits are hundreds of feet here. The FL prefix lifts both the minimum of two digits and
    // the ceiling, which is why 5 and 450 fail while FL5 and FL450 pass.
    constexpr AltitudeRule kTransition{.fewestDigits = 2, .maxFt = 44999, .flIsUnlimited = true};
    EXPECT_EQ(ParseAltitudeFt("18", kTransition), 1800);
    EXPECT_EQ(ParseAltitudeFt("5", kTransition), kRejected);
    EXPECT_EQ(ParseAltitudeFt("FL5", kTransition), 500);
    EXPECT_EQ(ParseAltitudeFt("450", kTransition), kRejected);
    EXPECT_EQ(ParseAltitudeFt("FL450", kTransition), 45000);
}

TEST(CduEntries, SpeedsTemperaturesWindsAndTimes) {
    constexpr Limits kKnots{110, 335};
    constexpr Limits kMach{0.25, 0.809};
    EXPECT_EQ(ParseSpeedKt("335", kKnots), 335);
    EXPECT_EQ(ParseMach(".809", kMach), 0.809);
    // Each entry goes to both parsers, so neither may accept the other's form. Besides the values
    // out of range, .7801 has a digit too many and a lone point has none.
    for (const char* entry : {"336", "90", ".81", ".7801", "."}) {
        EXPECT_FALSE(ParseSpeedKt(entry, kKnots)) << entry;
        EXPECT_FALSE(ParseMach(entry, kMach)) << entry;
    }

    EXPECT_EQ(ParseTemperatureC("-40F", TemperatureKind::Absolute), -40);
    EXPECT_EQ(ParseTemperatureC("+8C", TemperatureKind::Absolute), 8);
    EXPECT_EQ(ParseTemperatureC("9F", TemperatureKind::Deviation), 5);
    // Without a letter the entry is read in the scale passed last: (50 - 32) / 1.8 = 10.
    EXPECT_EQ(ParseTemperatureC("50", TemperatureKind::Absolute, {}, TemperatureScale::Fahrenheit), 10);
    for (const char* entry : {"45", "C", "5CF", "1.5"}) {
        EXPECT_FALSE(ParseTemperatureC(entry, TemperatureKind::Deviation, {-44, 44})) << entry;
    }

    EXPECT_TRUE(ParseWind("360/5").IsWhole());
    EXPECT_EQ(ParseWind("361/35").directionDeg, kRejected);
    EXPECT_EQ(ParseWind("40").speedKt, 40);

    // The decimal is a tenth of a minute: 9 * 3600 + 5 * 60 + 18 = 32718.
    EXPECT_EQ(ParseTimeOfDay("0905.3"), 32718);
    EXPECT_EQ(ParseTimeOfDay("235959"), 86399);
    EXPECT_EQ(ParseTimeOfDay("2400"), kRejected);
    EXPECT_EQ(ParseRnpNm("0.01"), 0.01);
    EXPECT_EQ(ParseRnpNm("0.00"), kRejected);
}

TEST(CduPositions, RoundingCarriesIntoTheDegrees) {
    EXPECT_EQ(FormatLatLonSpaced({-33.5, 0}), "S33 30.0 E000 00.0");
    // 0.99999 of a degree is 59.9994 minutes, which rounds to 60.0 and must show as the next
    // degree, never as 60 minutes.
    EXPECT_EQ(FormatLatLonCompact({9.99999, -99.999999}), "N10 00.0W100 00.0");
    EXPECT_EQ(SpacedPositionText({47.5, 8.5}).cells[13].colour, CduColourCode::Degree);
}

TEST(CduPositions, AnEntryHasExactlyFifteenCharacters) {
    const LatLon position = ParsePosition(CompactLatLonText("N47 27.5 W122 18.5")).value();
    EXPECT_NEAR(position.lat, 47.458333, 1e-6);
    EXPECT_NEAR(position.lon, -122.308333, 1e-6);
    // Only the form is judged, not the range: 99 degrees 75 minutes passes. The rejected entries
    // have 14 characters, 16 characters and a wrong letter.
    EXPECT_TRUE(IsValidLatLonEntry("S9975.0E19999.9"));
    for (const char* entry : {"N472.5W12218.5", "N4727.5W12218.5 ", "X4727.5W12218.5"}) {
        EXPECT_FALSE(IsValidLatLonEntry(entry)) << entry;
    }
}

} // namespace
