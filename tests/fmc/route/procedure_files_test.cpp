/*
 * Checks how procedure files are turned into lists of legs with positions, courses and display
 * names. Read writes a text into the navdata folder, has ReadProcedureFile load it for the airport
 * TEST and returns the global list of that type; Departure wraps bare leg fields into one SID for
 * runway 09. Expected ends are given in nautical miles north and east of the TEST threshold. The
 * lists, databases and active route are global, so a new read replaces the previous list of its
 * type.
 */
#include "fmc/route/procedure_files.h"

#include <random>

#include "common/files.h"
#include "common/numeric.h"
#include "fmc/route/leg_geometry.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/nav/database.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "tests/support/cockpit.h"
#include "tests/support/positions.h"

namespace {

using enum ProcedureFileType;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

Texts FixTexts(const ProcedureRef& procedure) {
    Texts texts;
    for (const ProcedureLeg& leg : procedure->legs) texts.push_back(leg.fixText);
    return texts;
}

Texts Headings(ProcedureFileType type) {
    Texts texts;
    for (const ProcedureRef& each : g_ProcedureLists[type])
        texts.push_back(each->ident + "/" + each->runwayOrProcedure);
    return texts;
}

// Beside the sample region there is an airport TEST where there is no variation, with the station ABC on its threshold.
class Procedures : public Cockpit {
protected:
    void SetUp() override {
        Cockpit::SetUp();
        Start();
        // The elevation is the base of the expected climb distances and the altitude expected at a
        // threshold added to an approach.
        g_RunwayDatabase.Add({.airport = "TEST", .runway = "09", .threshold = Nm(0, 0), .elevation = 500});
        g_NavaidDatabase.Add({"ABC", "VORD", Nm(0, 0), "112.00"});
    }

    // Returns the global list itself, so the next read of the same type changes what the caller
    // sees. EXPECT is used because ASSERT macros need a function returning void.
    static const std::vector<ProcedureRef>& Read(ProcedureFileType type, const std::string& file,
                                                 const std::string& text) {
        EXPECT_TRUE(WriteWholeFile("Vyrn/737VE/navdata/" + file, text));
        ReadProcedureFile(type, "TEST");
        return g_ProcedureLists[type];
    }

    // Each line from its third field on.
    static ProcedureRef Departure(const Texts& legs) {
        std::string text;
        for (const std::string& leg : legs) text += "ONE1,09," + leg + "\r\n";
        return Read(OriginSid, "SIDS/TEST.sid", text).at(0);
    }
};

// As the active route, each leg either runs along its course or is an arc that begins at the fix before it.
void ExpectFlyable(const Procedure& procedure) {
    g_ActiveRoute.Clear();
    for (const ProcedureLeg& coded : procedure.legs) {
        RouteLeg& leg = g_ActiveRoute.Append({});
        // Copies the coding part only; name, fix and shown course are filled in separately, all
        // before the geometry is computed.
        static_cast<LegCoding&>(leg) = coded;
        leg.name = coded.fixText;
        leg.fix = coded.position;
        leg.shownCourse = coded.course;
    }
    ComputeLegGeometry();

    // Starts at the second leg because course and radius are checked against the fix before. A
    // failed ASSERT leaves only this function, so the caller goes on to the next procedure.
    for (const RouteLeg* leg = g_ActiveRoute.First()->next; leg; leg = leg->next) {
        SCOPED_TRACE(procedure.name + " " + leg->name);
        ASSERT_TRUE(leg->HasFix() && leg->prev->HasFix());
        if (leg->pathType == PathType::GreatCircle) {
            // MagneticCourse can be negative, so the difference is wrapped: -3 against 357 counts
            // as 0, not 360.
            EXPECT_NEAR(Wrap180(MagneticCourse(leg->prev->fix, leg->fix) - leg->course), 0, 5);
        } else if (leg->pathType != PathType::ProcedureHold) {
            const double radiusNm = leg->pathType == PathType::DmeArc ? leg->distance : leg->turnRadius;
            EXPECT_NEAR(GreatCircleDistanceNm(leg->turnCentre, leg->prev->fix), radiusNm, 0.05);
            // A fixed course must have become a great circle by now; one that lands in this branch
            // is an error.
            EXPECT_NE(leg->pathType, PathType::FixedCourse);
        }
    }
}

TEST_F(Procedures, AllOfTheSampleRegionCanBeFlown) {
    std::size_t legCount = 0;
    for (const char* airport : {"KAAA", "KBBB", "KCCC"}) {
        for (const ProcedureFileType type : kValuesOf<ProcedureFileType>) {
            // Relies on the declaration order of the types: those before OtherSid are skipped.
            if (type < OtherSid) continue;
            ReadProcedureFile(type, airport);
            for (const ProcedureRef& procedure : g_ProcedureLists[type]) {
                ExpectFlyable(*procedure);
                legCount += procedure->legs.size();
            }
        }
    }
    EXPECT_EQ(legCount, 58u); // the lines of the files, and the threshold that D09 lacks
}

TEST_F(Procedures, ConditionalLegsGetTheirEndsAndTexts) {
    g_TransitionAltitude.active = 5000;
    struct Case {
        Texts lines;
        const char* text; // of the first leg
        LatLon end;
    };
    const std::string toFix = "FIX,0.166667,0.333333,0,0,,0,0,,0,,,0,,,,,,,"; // 10 nm north, 20 east
    // Altitude ends assume a climb of 750 ft per nm from the runway: (8000 - 500) / 750 = 10 nm.
    // Above the transition altitude of 5000 the text is a flight level. A station may be given by
    // frequency, 112 finding ABC, and 105 nm shows as 05. A vector runs 5 nm unless its intercept
    // course meets the leg: 45 into FIX crosses it 10 nm east, while 270 runs parallel and never
    // does.
    const Case cases[] = {{{",,,0,0,90,1,0,,0,,,1,2996,,,,,,"}, "(3000)", Nm(0, 3.33)},
                          {{",,,0,0,90,1,0,,0,,,1,8000,,,,,,"}, "(FL80)", Nm(0, 10)},
                          {{",,,0,0,90,1,0,,0,,,2,,,12,,,ABC,"}, "(ABC-12)", Nm(0, 12)},
                          {{",,,0,0,90,1,0,,0,,,2,,,105,,,112,"}, "(05-ABC)", Nm(0, 105)},
                          {{",,,0,0,90,1,0,,0,,,4,,,,,,,", toFix}, "(VECTOR)", Nm(0, 5)},
                          {{",,,0,0,90,1,0,,0,,,4,,,,,45,,", toFix}, "(VECTOR)", Nm(0, 10)},
                          {{",,,0,0,90,1,0,,0,,,4,,,,,270,,", toFix}, "(VECTOR)", Nm(0, 5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        const ProcedureLeg leg = Departure(c.lines)->legs[0];
        EXPECT_EQ(leg.fixText, c.text);
        EXPECT_THAT(leg.position, IsAt(c.end));
    }

    const std::string start = "START,0.166667,0,0,0,,0,0,,0,,,0,,,,,,,";
    // From 10 nm north, course 90 meets the 45 radial of ABC at 10 nm east. Next, course 135 meets
    // the 45 course into FIX at 10 nm east of the origin. An unknown station leaves no position.
    EXPECT_THAT(Departure({start, ",,,0,0,90,1,0,,0,,,2,,45,,,,ABC,"})->legs[1].position, IsAt(Nm(10, 10)));
    EXPECT_THAT(Departure({start, ",,,0,0,135,1,0,,0,,,3,,,,45,,,", toFix})->legs[1].position, IsAt(Nm(0, 10)));
    EXPECT_EQ(Departure({start, ",,,0,0,90,1,0,,0,,,2,,45,,,,NONE,"})->legs[1].position, kNoPosition);
}

// A course that the variation takes past north is a course, not a sign that none could be worked out.
TEST_F(Procedures, AComputedCourseStaysWithinACircle) {
    std::string variation(136, '\0');
    const int eastFiveDeg = 5 * 65536 / 360;
    // Each cell is 16 bits, low byte first, with 65536 to the full circle, so 5 degrees is 910.
    // All cells are equal, so their order does not matter.
    for (int cell = 0; cell < 360 * 181; ++cell)
        variation += {static_cast<char>(eastFiveDeg), static_cast<char>(eastFiveDeg >> 8)};
    ASSERT_TRUE(WriteWholeFile("Scenery/BASE/Scenery/magdec.bgl", variation));
    LoadMagVarTable();

    // The true course is about 1.7 degrees; less 5 of variation it is -3.3, stored as 356.7.
    const ProcedureRef sid = Departure({"A,0,0,0,0,,0,0,,0,,,0,,,,,,,", "B,1,0.03,0,0,,0,0,,0,,,0,,,,,,,"});
    EXPECT_NEAR(sid->legs[1].course, 360 + MagneticCourse({0, 0}, {1, 0.03}), 0.01);
    EXPECT_LT(MagneticCourse({0, 0}, {1, 0.03}), 0); // what the course would be without the wrap
}

TEST_F(Procedures, ArcsGetTheirEndsAndNames) {
    const std::string start = "START,0.208333,0,0,0,90,0,0,,0,,,0,,,,,,,";
    // The letter stands for the distance: 12.5 rounds to 13, the 13th letter M. Clockwise from
    // north to the 90 radial is a right turn that ends heading 180.
    const ProcedureLeg dme = Departure({start, ",,,0,3,,0,0,,0,,,0,,90,12.5,,,ABC,"})->legs[1];
    EXPECT_EQ(dme.fixText, "D090M");
    EXPECT_THAT(dme.position, IsAt(Nm(0, 12.5)));
    EXPECT_EQ(dme.turnDirection, TurnDirection::Right);
    EXPECT_NEAR(dme.course, 180, 0.01);
    EXPECT_EQ(dme.refNavaid, "112.00");

    const ProcedureLeg tooClose = Departure({start, ",,,0,3,,0,0,,0,,,0,,90,0.4,,,ABC,"})->legs[1];
    EXPECT_EQ(tooClose.position, kNoPosition);
    EXPECT_EQ(tooClose.refNavaid + tooClose.refIdent, "");

    // A left turn of radius 3 from course 90 has its centre 3 nm north of START and ends level
    // with it, 3 nm east.
    EXPECT_THAT(Departure({start, "END,,,0,4,L360,0,0,,0,,,0,,,3,,,,"})->legs[1].position, IsAt(Nm(15.5, 3)));

    // 30 is past the 26 letters, so the name uses station and distance; repeats get a letter and
    // the last stays bare.
    const std::string wide = ",,,0,3,,0,0,,0,,,2,,90,30,,,ABC,";
    EXPECT_THAT(FixTexts(Departure({start, wide, wide, wide})), ElementsAre("START", "ABC30A", "ABC30B", "ABC30"));

    // The short straight leg out to the 15 nm arc is not kept; START becomes a fly-over fix
    // instead.
    const ProcedureRef joined =
        Departure({start, ",,,0,0,360,1,0,,0,,,2,,,15,,,ABC,", ",,,0,3,,0,0,,0,,,2,,90,15,,,ABC,"});
    EXPECT_THAT(FixTexts(joined), ElementsAre("START", "D090O"));
    EXPECT_TRUE(joined->legs[0].flyOver);
}

TEST_F(Procedures, ApproachesAreNamedSortedAndEndAtTheRunway) {
    std::string text;
    for (const char* name : {"S09", "R09LZ", "D09", "S27", "R09-Y", "I09", "VDM-A"}) {
        text += std::string(name) + ",09,RW37,0,-0.1,0,0,,0,0,,0,,,0,,,,,,,\r\n";
    }
    const ProcedureRef ils = Read(DestinationApproach, "STARS/TEST.app", text).at(0);
    // S09 comes first in the file but last in the list, after D09 with the same heading.
    EXPECT_THAT(Headings(DestinationApproach), ElementsAre("ILS 09/09", "RNAVY 09/09", "RNAVZ 09L/09", "VDM-A/09",
                                                           "VOR 27/09", "VORD 09/09", "VORD 09/09"));
    EXPECT_EQ(g_ProcedureLists[DestinationApproach].back()->name, "S09");
    // RW37 is beyond the highest runway number, 36, so it stays an ordinary fix and the threshold
    // is added after it.
    EXPECT_THAT(FixTexts(ils), ElementsAre("RW37", "RW09"));
    EXPECT_EQ(ils->legs[1].altUpper, 500);

    g_ChosenProcedure.active[DestinationApproach] = ils;
    // The path leads back to the file just written, so the empty list means the name itself is
    // refused. The chosen approach outlives the list until FreeProcedureList drops it.
    ReadProcedureFile(DestinationApproach, "../STARS/TEST");
    EXPECT_THAT(Headings(DestinationApproach), testing::IsEmpty());
    EXPECT_EQ(ChosenApproach(RouteEnd::Destination)->name, "I09");
    FreeProcedureList(DestinationApproach);
    EXPECT_FALSE(IsLandingChosen(RouteEnd::Destination));
}

// A line with odd characters in its numbers is still a leg; only lines short of fields are lost.
TEST_F(Procedures, AStarWithoutRunwayServesAllAndOnlyShortLinesAreLost) {
    g_DestinationRunways.active = {{.runway = "07L"}, {}, {.runway = "25R"}};
    // With a runway field, even an empty one, a line has 22 fields; the first line leaves it out
    // and has 21. CUT1 names a runway but has 21, so it is dropped.
    const auto& stars = Read(DestinationStar, "STARS/TEST.star",
                             "ALL1,ONE,1,1,0,0,123L,0,1,B250,3,9000,-50,0,,,,,,,\r\n"
                             "ALL1,SHORT,1,1,0\r\n"
                             "ALL1,,ODD,1,1,0,0,,0,0,2X50,12,,,0,4x0,-5,1.5NM,,,,\r\n"
                             "ALL1,,TWO,1,2,0,0,,0,0,,0,,,0,,,,,,,\r\n"
                             "CUT1,09,CUT,1,2,0,0,,0,0,,0,,,0,,,,,,");
    // One copy is made for each destination runway, and the empty middle entry is skipped.
    ASSERT_THAT(Headings(DestinationStar), ElementsAre("ALL1/07L", "ALL1/25R"));
    EXPECT_THAT(FixTexts(stars[1]), ElementsAre("ONE", "ODD", "TWO"));
    const ProcedureLeg& leg = stars[1]->legs[0];
    EXPECT_EQ(std::tie(leg.course, leg.turnDirection, leg.speedKnots, leg.speedType, leg.altLower),
              std::tuple(123, TurnDirection::Left, 250, SpeedType::AtOrBelow, -50));
    const ProcedureLeg& odd = stars[1]->legs[1];
    // A speed keeps its digits, 2X50 giving 250, while other numbers stop at the first odd
    // character, 4x0 giving 4. Altitude type 12 is out of range and becomes None.
    EXPECT_EQ(std::tie(odd.speedKnots, odd.altType, odd.conditionAltitude, odd.radial, odd.distance),
              std::tuple(250, AltType::None, 4, -5, 1.5));
}

TEST_F(Procedures, GarbledFilesLeaveNoLegHalfPlaced) {
    const std::string whole = ReadWholeFile("Vyrn/737VE/navdata/SIDS/KAAA.sid").value();
    // The default seed repeats the same sequence on every run, so a failure can be reproduced.
    std::minstd_rand random;
    for (int round = 0; round < 200; ++round) {
        std::string text = whole.substr(random() % whole.size());
        // 11 is the number of characters in the literal and must change with it.
        for (int i = 0; i < 12; ++i) text[random() % text.size()] = "01234e9,-\n\xFF"[random() % 11];
        for (const ProcedureRef& procedure : Read(OriginSid, "SIDS/TEST.sid", text)) {
            for (const ProcedureLeg& leg : procedure->legs) {
                // One infinite or NaN term makes the whole sum non-finite, so a single check
                // covers all three.
                EXPECT_TRUE(std::isfinite(leg.position.lat + leg.position.lon + leg.course)) << text;
            }
        }
    }
}

} // namespace
