#include <algorithm>
#include <cfenv>
#include <functional>
#include <span>
#include <vector>

#include "common/bisect.h"
#include "nav/air_data.h"
#include "nav/map_projection.h"
#include "state/core/nd_data.h"
#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/support/positions.h"

namespace {

TEST(Geodesy, MeasuresDistancesAndCourses) {
    struct Case {
        LatLon from, to;
        double distanceNm, course;
    };
    const Case cases[] = {{{0, 0}, {0, 1}, 60, 90},          {{0, 1}, {0, 0}, 60, 270},   {{10, 5}, {11, 5}, 60, 360},
                          {{0, 179.5}, {0, -179.5}, 60, 90}, {{90, 0}, {89, 7}, 60, 180}, {{-90, 0}, {-89, 7}, 60, 360},
                          {{0, 0}, {0, 0.001}, 0.06, 90},    {{47, 8}, {47, 8}, 0, 0}};
    for (const auto& [from, to, distanceNm, course] : cases) {
        SCOPED_TRACE(testing::PrintToString(from));
        EXPECT_NEAR(GreatCircleDistanceNm(from, to), distanceNm, 1e-6);
        EXPECT_NEAR(InitialCourse(from, to), course, 1e-3);
    }
    EXPECT_NEAR(DestinationPoint({0, 179.5}, 90, 60).lon, -179.5, 1e-9);
    EXPECT_TRUE(IsValidPosition(DestinationPoint({89, 0}, 90, 60)));
    EXPECT_TRUE(IsValidPosition(DestinationPoint({89, 0}, 360, 60)));
}

// The maps measure from their centre to every place with it, and must put each exactly where the two alone would.
TEST(Geodesy, MeasuringFromOnePlaceGivesExactlyWhatEachMeasureGives) {
    const LatLon froms[] = {{0, 0}, {47, 8}, {89.99995, 3}, {-90, 0}, {-33.9, 151.2}, {35.004, -96.99}};
    for (const LatLon from : froms) {
        const GreatCirclesFrom measures(from);
        for (const LatLon by :
             {LatLon{0, 0}, LatLon{0.0004, -0.001}, LatLon{1.3, 2.7}, LatLon{-25, 140}, LatLon{-60, -170}}) {
            const LatLon to{std::clamp(from.lat + by.lat, -90.0, 90.0), from.lon + by.lon};
            SCOPED_TRACE(testing::PrintToString(from) + " to " + testing::PrintToString(to));
            const GreatCirclesFrom::Way way = measures.To(to);
            EXPECT_EQ(way.distanceNm, GreatCircleDistanceNm(from, to));
            EXPECT_EQ(way.trueCourse, InitialCourse(from, to));
        }
    }
}

TEST(Geodesy, RoundingNeverGivesNaN) {
    for (double lat = -90; lat <= 90; lat += 0.37) {
        EXPECT_NEAR(GreatCircleDistanceNm({lat, 10}, {-lat, -170}), 10800, 0.01);
        EXPECT_NEAR(GreatCircleDistanceNm({lat, 180}, {lat, -180}), 0, 0.01);
        EXPECT_NEAR(AlongTrackDistanceNm({0, 0}, {0, 1}, {lat / 100, 0}), 0, 0.01);
    }
}

TEST(Geodesy, FindsCrossingsOnlyAhead) {
    EXPECT_THAT(CourseIntersection(Nm(0, 0), 90, Nm(10, 20), 180), IsAt(Nm(0, 20)));
    EXPECT_EQ(CourseIntersection(Nm(0, 0), 270, Nm(10, 20), 180), kNoPosition);
    EXPECT_NEAR(CourseIntersection({0, 0}, 30, {1, -0.1}, 120).lat, 0.71, 0.01);

    EXPECT_THAT(TrackCircleIntersection(Nm(0, 0), Nm(0, 30), Nm(3, 10), 5), IsAt(Nm(0, 6)));
    EXPECT_THAT(TrackCircleIntersection(Nm(0, 9), Nm(0, 30), Nm(3, 10), 5), IsAt(Nm(0, 14)));
    EXPECT_EQ(TrackCircleIntersection(Nm(0, 0), Nm(0, 5), Nm(3, 10), 5), kNoPosition);
    EXPECT_EQ(TrackCircleIntersection(Nm(0, 0), Nm(0, 30), Nm(6, 10), 5), kNoPosition);

    EXPECT_NEAR(CrossTrackDistanceNm(Nm(0, 0), Nm(0, 30), Nm(-2, 10)), 2, 1e-3);
    EXPECT_NEAR(AlongTrackDistanceNm(Nm(0, 0), Nm(0, 30), Nm(-2, -0.3)), 0.3, 1e-3);
}

// A NaN would reach a key event as 0, so an impossible triangle must be found before its sines go out of range.
TEST(Geodesy, AnImpossibleCrossingIsNoPositionWithoutANaN) {
    std::feclearexcept(FE_INVALID);
    for (double course1 = 0; course1 < 360; course1 += 7.5) {
        for (double course2 = 0; course2 < 360; course2 += 7.5) {
            const LatLon crossing = CourseIntersection({0, 0}, course1, {20, 150}, course2);
            EXPECT_TRUE(crossing == kNoPosition || IsValidPosition(crossing)) << course1 << " " << course2;
        }
    }
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
}

TEST(AirData, FollowsTheStandardAtmosphere) {
    EXPECT_DOUBLE_EQ(IsaPressure(0), 1013.25);
    EXPECT_NEAR(IsaPressure(40000), 187.5, 0.1);
    EXPECT_NEAR(IsaTemperature(40000), -56.5, 0.01);
    EXPECT_NEAR(AltitudeForPressurePsi(10.917), 8000, 25);

    EXPECT_NEAR(ForecastTemperature(LegPhase::Cruise, 0), 15, 1e-9);
    g_IsaDeviation.active = 7;
    EXPECT_NEAR(ForecastTemperature(LegPhase::Cruise, 0), 22, 1e-9);
    EXPECT_NEAR(ForecastTemperature(LegPhase::Descent, 0), 15, 1e-9);
}

TEST(AirData, ConvertsSpeedsByItsTables) {
    const double pressure = 16 * 1013.25 * std::pow(1 - 20000 / 145366.45, 1 / 0.190284);
    EXPECT_NEAR(CasToTas(250, {0, std::nullopt, pressure}), 330.7, 1e-6);
    EXPECT_NEAR(CasToTas(250, {0, IsaTemperature(20000) + 10, pressure}), 337.2, 1e-6);
    EXPECT_NEAR(CasToTas(120, {0, std::nullopt, pressure}), 176.9 - 13.2, 1e-6);
    EXPECT_NEAR(CasToMach(250, {0, std::nullopt, pressure}), 330.7 / 614.2, 1e-3);

    for (double altitudeFt = 0; altitudeFt < 42000; altitudeFt += 1500) {
        EXPECT_GT(CasToTas(280, {altitudeFt + 1500}), CasToTas(280, {altitudeFt}));
        EXPECT_NEAR(TasToCas(CasToTas(263, {altitudeFt}), {altitudeFt}), 263, 0.2);
        EXPECT_NEAR(MachToCas(CasToMach(263, {altitudeFt}), {altitudeFt}), 263, 0.2);
    }
    EXPECT_NEAR(TasToCas(2000, {}), 399.8, 0.01);
}

// Four airs take turns, as many as are remembered, and now and then a fifth pushes one out. The Mach numbers creep up
// by less than the searches resolve.
TEST(AirData, ARememberedMachSearchEndsWhereAFreshOneWould) {
    const Air airs[] = {{35000}, {35000, -40.0}, {35000, -40.0, 3800.0}, {-0.0}, {12000}};
    int asked = 0;
    for (double mach = 0.7; mach < 0.71; mach += 0.00002) {
        for (const Air& air : std::span(airs).first(++asked % 7 ? 4 : 5)) {
            const double freshKt = Bisect(0, 400, [&](double casKt) { return mach > CasToMach(casKt, air); });
            ASSERT_EQ(MachToCas(mach, air), freshKt) << mach << " at " << air.altitudeFt << " ft";
        }
    }
    EXPECT_EQ(MachToCas(NAN, {35000}), Bisect(0, 400, [](double) { return false; }));
}

// Airs that differ in one value each, and speeds that differ a little: asked in another order, each gives what it gave.
TEST(AirData, AConversionDependsOnNothingAskedBefore) {
    const Air airs[] = {{20000}, {20000, -30.0}, {20000, -25.0}, {20000, -30.0, 7000.0}, {20000.5, -30.0}};
    const double speedsKt[] = {250, 250.001, 320};
    const auto at = [&](std::size_t air, std::size_t speed) { return 2 * (air * std::size(speedsKt) + speed); };
    std::vector<double> firstAnswers(at(std::size(airs), 0));
    for (std::size_t air = 0; air < std::size(airs); ++air) {
        for (std::size_t speed = 0; speed < std::size(speedsKt); ++speed) {
            firstAnswers[at(air, speed)] = CasToTas(speedsKt[speed], airs[air]);
            firstAnswers[at(air, speed) + 1] = CasToMach(speedsKt[speed], airs[air]);
        }
    }
    for (std::size_t speed = std::size(speedsKt); speed-- > 0;) {
        for (std::size_t air = std::size(airs); air-- > 0;) {
            EXPECT_EQ(CasToMach(speedsKt[speed], airs[air]), firstAnswers[at(air, speed) + 1]) << air << " " << speed;
            EXPECT_EQ(CasToTas(speedsKt[speed], airs[air]), firstAnswers[at(air, speed)]) << air << " " << speed;
        }
    }
}

// One converter gives for each air what the conversions give, also one placed afresh, and for the air of its pressure
// at other temperatures, which shares its look into the tables.
TEST(AirData, ASpeedConvertedInTwoAirsAtOnceIsWhatEachConversionGives) {
    const double pressure = 16 * IsaPressure(23000);
    const Air airs[] = {{23000, -31.0, pressure}, {23000, -16.0, pressure}, {23000, -16.0, pressure + 1},
                        {23000, -16.0},           {23000.5, -16.0},         {-0.0}};
    for (const Air& here : airs) {
        for (const double temperatureC : {-31.0, -16.0, 7.5}) {
            const Air there{here.altitudeFt, temperatureC, here.pressure16thHpa};
            for (const double casKt : {0.0, 131.0, 287.25, 450.0}) {
                const auto [atHere, atThere] = SpeedConverter(here).TasAndMachHereAndAt(temperatureC, casKt);
                EXPECT_EQ(atHere.tasKt, CasToTas(casKt, here));
                EXPECT_EQ(atHere.machNumber, CasToMach(casKt, here));
                EXPECT_EQ(atThere.tasKt, CasToTas(casKt, there));
                EXPECT_EQ(atThere.machNumber, CasToMach(casKt, there));
                const ConvertedSpeed afresh = SpeedConverter::Afresh(here).TasAndMach(casKt);
                EXPECT_EQ(afresh.tasKt, atHere.tasKt);
                EXPECT_EQ(afresh.machNumber, atHere.machNumber);
            }
        }
    }
}

// The speeds lie on the middles of the search's cells, just beside them and between; the airs reach past the tables
// in height and temperature, and to the edges of those in which one conversion decides.
TEST(AirData, ASpeedIsSlowerThanAMachNumberWhereTheSearchForItsSpeedSaysSo) {
    std::vector<double> speedsKt = {-5, 0, 0.1953125, 60, 399.8046875, 400, 450, INFINITY, NAN};
    for (double middleKt = 0.1953125; middleKt < 400; middleKt += 0.390625 * 37) {
        for (double besideKt : {-1e-9, 0.0, 1e-9, 0.1}) speedsKt.push_back(middleKt + besideKt);
    }
    const double machs[] = {0.2, 0.45, 0.6, 0.7, 0.78, 0.82, 0.9, NAN};
    for (double altitudeFt = -3000; altitudeFt <= 52000; altitudeFt += 2750) {
        for (double isaDeviationC : {-60.0, -49.0, -20.0, 0.0, 15.0, 49.0, 60.0, 600.0}) {
            const double temperatureC = IsaTemperature(altitudeFt) + isaDeviationC;
            for (const Air& air : {Air{altitudeFt, temperatureC},
                                   Air{altitudeFt, temperatureC, 16 * IsaPressure(altitudeFt)}, Air{altitudeFt}}) {
                const SpeedConverter converter = SpeedConverter::Afresh(air);
                for (double mach : machs) {
                    for (double casKt : speedsKt) {
                        const bool slower = casKt < MachToCas(mach, air);
                        ASSERT_EQ(IsSlowerThanMach(casKt, mach, air), slower)
                            << casKt << " kt, M" << mach << " at " << altitudeFt << " ft, ISA " << isaDeviationC;
                        ASSERT_EQ(IsSlowerThanMach(casKt, mach, air, converter), slower);
                    }
                }
            }
        }
    }
}

// The speeds whose TAS or Mach number is asked for lie on the edges of the search's cells, just beside them and
// between, and beyond both ends; the airs reach past the tables in height and temperature. Each Mach number is asked
// again a little above and below, so that a search remembered from one answers the next only where it should.
TEST(AirData, ASearchForASpeedEndsWhereTheHalvingsWould) {
    const double cellKt = 400.0 / 1024;
    for (double altitudeFt = -3000; altitudeFt <= 52000; altitudeFt += 5500) {
        for (double isaDeviationC : {-60.0, -49.0, 0.0, 21.0, 49.0, 60.0, 600.0}) {
            const double temperatureC = IsaTemperature(altitudeFt) + isaDeviationC;
            for (const Air& air : {Air{altitudeFt, temperatureC},
                                   Air{altitudeFt, temperatureC, 16 * IsaPressure(altitudeFt)}, Air{altitudeFt}}) {
                std::vector<double> speedsKt = {-5, 0, 400, 450, 1e6};
                for (double edgeKt = cellKt; edgeKt < 400; edgeKt += cellKt * 29) {
                    for (double besideKt : {-0.01, 0.0, 0.01, cellKt / 2}) speedsKt.push_back(edgeKt + besideKt);
                }
                // The next number below, the number itself, the next above.
                const auto beside = [](double x, int towards) {
                    return towards == 0 ? x : std::nextafter(x, towards * INFINITY);
                };
                for (double casKt : speedsKt) {
                    for (int towards : {-1, 0, 1}) {
                        const double tasKt = beside(CasToTas(casKt, air), towards);
                        ASSERT_EQ(TasToCas(tasKt, air),
                                  Bisect(0, 400, [&](double kt) { return tasKt > CasToTas(kt, air); }))
                            << tasKt << " kt TAS at " << altitudeFt << " ft, ISA " << isaDeviationC;
                        const double mach = beside(CasToMach(casKt, air), towards);
                        ASSERT_EQ(MachToCas(mach, air),
                                  Bisect(0, 400, [&](double kt) { return mach > CasToMach(kt, air); }))
                            << "M" << mach << " at " << altitudeFt << " ft, ISA " << isaDeviationC;
                    }
                }
            }
        }
    }
    for (double speed : {-double(INFINITY), double(INFINITY), double(NAN)}) {
        EXPECT_EQ(TasToCas(speed, {35000}), Bisect(0, 400, [&](double kt) { return speed > CasToTas(kt, {35000}); }));
        EXPECT_EQ(MachToCas(speed, {35000}), Bisect(0, 400, [&](double kt) { return speed > CasToMach(kt, {35000}); }));
    }
}

// A search that walks to its cell, and a speed told slower than a Mach number from one conversion, stand on the TAS
// and the Mach number rising from each edge of the search's cells to the next wherever the speeds stay in their order.
// Between two of the tables' heights, and between two temperatures, that rise is a blend of the rises at them: the
// airs at the tables' heights, at the ends of that order and at the standard temperature bound it everywhere. A rise
// of a tenth of a knot leaves no room for the rounding of the blends to turn it round.
TEST(AirData, TheSpeedsRiseFromEdgeToEdgeWhereverTheyStayInTheirOrder) {
    constexpr double kClearRiseKt = 0.1;
    const double cellKt = 400.0 / 1024;
    std::vector<double> altitudesFt = {1, 43999};
    for (double rowFt = 2000; rowFt <= 42000; rowFt += 2000) altitudesFt.push_back(rowFt);
    for (double altitudeFt : altitudesFt) {
        const double isaC = IsaTemperature(PressureAltitudeFt(IsaPressure(altitudeFt)));
        for (double isaDeviationC : {-49.999, 0.0, 49.999}) {
            const SpeedConverter converter = SpeedConverter::Afresh({altitudeFt, isaC + isaDeviationC});
            ASSERT_TRUE(converter.InOrderlyAir()) << altitudeFt << " ft, ISA " << isaDeviationC;
            for (int edge = 1; edge + 1 < 1024; ++edge) {
                const double lowKt = edge * cellKt;
                const double highKt = lowKt + cellKt;
                ASSERT_GT(converter.Tas(highKt) - converter.Tas(lowKt), kClearRiseKt)
                    << lowKt << " kt at " << altitudeFt << " ft, ISA " << isaDeviationC;
                ASSERT_GT(converter.Mach(highKt), converter.Mach(lowKt));
            }
        }
    }
}

TEST(Bisection, NotesTheQuantitiesThatDecidedItsTurns) {
    const auto square = [](double x) { return x * x; };
    const SettledBisection settled = BisectNoting(0, 2, 2, square);
    EXPECT_EQ(settled.answer, Bisect(0, 2, [&](double x) { return 2 > square(x); }));
    EXPECT_LT(settled.aboveQuantity, 2);
    EXPECT_GE(settled.notAboveQuantity, 2);
    EXPECT_LT(settled.notAboveQuantity - settled.aboveQuantity, 0.01);
    EXPECT_TRUE(settled.Holds(2) && settled.Holds(settled.notAboveQuantity));
    EXPECT_FALSE(settled.Holds(settled.aboveQuantity) || settled.Holds(NAN));
}

// Quantities that rise, that stay level over stretches, and that rise in steps; values on the quantities at the edges
// of the cells, beside them, beyond both ends and none; guesses anywhere, also outside the range.
TEST(Bisection, AWalkFromAGuessEndsAndNotesAsTheHalvingsWould) {
    const auto same = [](const SettledBisection& a, const SettledBisection& b) {
        return a.answer == b.answer && a.aboveQuantity == b.aboveQuantity && a.notAboveQuantity == b.notAboveQuantity;
    };
    for (const double high : {400.0, 1.0, 2.0}) {
        const double cell = high / 1024;
        const std::function<double(double)> quantities[] = {[](double x) { return x * x; },
                                                            [&](double x) { return std::floor(x / (7 * cell)); },
                                                            [&](double x) { return std::max(x, high / 3) - 0.1; }};
        for (const auto& quantity : quantities) {
            std::vector<double> values = {-1, 1e9, -INFINITY, INFINITY, NAN};
            for (int edge = 0; edge <= 1024; edge += 37) {
                const double atEdge = quantity(edge * cell);
                for (double value : {std::nextafter(atEdge, -INFINITY), atEdge, std::nextafter(atEdge, INFINITY)})
                    values.push_back(value);
            }
            for (const double value : values) {
                const SettledBisection halved = BisectNoting(0, high, value, quantity);
                for (const double guess : {-high, 0.0, cell * 3.5, halved.answer - 9 * cell, halved.answer,
                                           halved.answer + 11 * cell, high, 2 * high, double(NAN)}) {
                    ASSERT_TRUE(same(WalkNoting(high, value, guess, quantity), halved))
                        << "up to " << high << ": " << value << " from " << guess;
                }
            }
        }
    }
}

// Only a broken simulator reports no pressure or less, which lies at the top of the tables, or air below absolute
// zero, which carries no sound.
TEST(AirData, ImpossibleAirComputesNoNaN) {
    std::feclearexcept(FE_INVALID);
    EXPECT_DOUBLE_EQ(CasToTas(250, {0, std::nullopt, -16}), CasToTas(250, {0, std::nullopt, 0}));
    EXPECT_GT(CasToTas(250, {0, std::nullopt, -16}), CasToTas(250, {40000}));
    EXPECT_TRUE(std::isfinite(CasToTas(250, {0, -20000.0})));
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
}

MATCHER_P2(IsPoint, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 0.01; }

class Projection : public testing::Test {
protected:
    Projection() {
        g_PresentPosition = Nm(0, 0);
        g_NdMapUp[Side::Left] = g_IrsTrack = 90;
        g_EfisRangeIndex[Side::Left] = 2; // 20 nm
    }

    static Point Project(LatLon position, NdLayout layout = NdLayout::Full) {
        return ProjectToNdPixel(DisplayIndex::NdCaptain, position, Side::Left, layout);
    }
};

TEST_F(Projection, PutsTheRangeOnTheRing) {
    EXPECT_THAT(Project(Nm(0, 20)), IsPoint(213, 42));
    EXPECT_THAT(Project(kNoPosition), IsPoint(213, 329));
    EXPECT_THAT(Project(Nm(-20, 0), NdLayout::MapLeft), IsPoint(380, 315));
    g_EfisCenter[Side::Left] = true;
    EXPECT_THAT(Project(Nm(0, 10)), IsPoint(213, 77));
    g_EfisMode[Side::Left] = EfisMode::Vor;
    EXPECT_DOUBLE_EQ(NmToNdPixels(10, Side::Left, NdLayout::MapRight), 95);
}

TEST_F(Projection, LiftsOnlyASmallMapWithANavigatingIrsAboveTheVsd) {
    g_EfisCenter[Side::Left] = g_EfisVsd[Side::Left] = true;
    g_IrsState[Side::Right] = IrsState::Nav;
    EXPECT_THAT(Project(Nm(0, 0), NdLayout::MapRight), IsPoint(297, 175));
    EXPECT_THAT(Project(Nm(0, 0)), IsPoint(213, 225));
    g_IrsTransferSelector = Transfer::BothOnLeft;
    EXPECT_THAT(Project(Nm(0, 0), NdLayout::MapRight), IsPoint(297, 215));
}

TEST_F(Projection, PlanCentresOnTheSteppedWaypointButLeavesTheAircraftsPlaneAlone) {
    g_EfisMode[Side::Left] = EfisMode::Plan;
    g_ActiveRoute.Append({}).kind = LegKind::Airway;
    g_ActiveRoute.Append({}).fix = Nm(0, 10);
    g_ActiveRoute.Append({}).fix = Nm(0, 30);
    g_LegsStepLine[Side::Left] = 1;
    EXPECT_THAT(Project(Nm(10, 30)), IsPoint(213, 32));
    g_LegsStepLine[Side::Left] = 2;
    EXPECT_THAT(Project(Nm(0, 0)), IsPoint(213, 209));

    const Point point = ProjectToNdPixelFromAircraft(DisplayIndex::NdCaptain, Nm(4, 7), Side::Left, NdLayout::Full);
    EXPECT_THAT(NdPixelToPosition(point), IsAt(Nm(4, 7)));
}

} // namespace
