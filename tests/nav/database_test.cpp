/*
 * Writes navigation data files and a magnetic variation table into a test installation, runs the
 * real loaders on them and checks the global tables, the answers drawn from them and the file
 * problems recorded. Database supplies the file writing on top of Cockpit, and tests that need the
 * running program call Start before they look at messages or flags. A load replaces what its table
 * held, so one test can write and load the same file many times. The tests without that fixture
 * fill the global tables by hand and check lookup order, the runway length filter and the nearest
 * airports.
 */
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "nav/airport_filter.h"
#include "nav/database_files.h"
#include "nav/lookup.h"
#include "nav/magnetic_variation.h"
#include "nav/remembered_courses.h"
#include "state/cdu/page_numbers.h"
#include "state/core/nearby.h"
#include "state/nav/candidates.h"
#include "state/nav/database.h"
#include "state/perf/alternates.h"
#include "state/perf/messages.h"
#include "state/persistence/options.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"
#include "tests/support/positions.h"

namespace {

using testing::ElementsAre;

// Relative to the installation: the file helpers take it as it stands, while a std::filesystem
// call needs ResolvePath first.
const std::string kFolder = "Vyrn/737VE/navdata/";

class Database : public Cockpit {
protected:
    static void Write(const std::string& name, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(WriteWholeFile(kFolder + name, text));
    }

    // East positive, by longitude from 0 to 359.
    static void LoadVariation(int (*degreesAt)(int column), int columns = 360) {
        // The grid follows 136 header bytes. Cells run column by column, 181 latitudes to each
        // longitude, so cell / 181 is the column. Fewer than 360 columns make a file that is cut
        // short.
        std::string file(136, '\0');
        for (int cell = 0; cell < columns * 181; ++cell) {
            // A full circle is 65536 units: 10 degrees become 1820, stored low byte first as 1C
            // 07, and -10 degrees become -1820, stored in two's complement as E4 F8.
            const int value = degreesAt(cell / 181) * 65536 / 360;
            file += {static_cast<char>(value), static_cast<char>(value >> 8)};
        }
        ASSERT_TRUE(WriteWholeFile("Scenery/BASE/Scenery/magdec.bgl", file));
        LoadMagVarTable();
    }
};

TEST_F(Database, VariationIsInterpolatedFromAWholeGridOnly) {
    // One column short, the table must be refused as a whole: the variation is 0 even at longitude
    // 0, whose column is present.
    LoadVariation([](int) { return 10; }, 359);
    EXPECT_EQ(MagVarAt({0, 0}), 0);

    // Columns 359 and 0 differ in sign, so a wrong step across the Greenwich meridian would show.
    // The grid is east positive but MagVarAt is west positive: 10 east turns true course 90 into
    // 80. Longitude -0.75 is 359.25, where the grid gives -10 + 0.25 * 20 = -5 and MagVarAt
    // therefore 5.
    LoadVariation([](int column) { return column == 359 ? -10 : 10; });
    EXPECT_NEAR(MagneticCourse({0, 0}, {0, 1}), 80, 0.01);
    EXPECT_NEAR(MagVarAt({20.5, -0.75}), 5, 0.01);
    EXPECT_NEAR(MagVarAt({90, -180}), -10, 0.01);
    EXPECT_EQ(MagVarAt(kNoPosition), 0);
}

// A walk asked again, then with a question more and one less, then cut short, then with one end of each question
// moved, and again after the table changed.
TEST_F(Database, RememberedCoursesAreTheCoursesOfTheVariationTableInForce) {
    // The fixed seed asks the same questions in each run, so a failure can be repeated.
    std::mt19937 random(44);
    std::uniform_real_distribution<double> lat(-89, 89);
    std::uniform_real_distribution<double> lon(-180, 180);
    std::vector<std::pair<LatLon, LatLon>> walk(300);
    for (auto& [from, to] : walk) {
        from = {lat(random), lon(random)};
        to = {lat(random), lon(random)};
    }
    // The one pair with a course known by hand, due east along the equator, for the checks against
    // plain numbers below.
    walk.push_back({{0, 0}, {0, 1}});

    const auto courses = std::make_unique<RememberedCourses>();
    const auto expectSameCourses = [&](std::span<const std::pair<LatLon, LatLon>> questions) {
        courses->Rewind();
        // Exact equality is meant: a remembered course must be the very number a fresh calculation
        // gives, not one close to it.
        for (const auto& [from, to] : questions) ASSERT_EQ(courses->MagneticCourse(from, to), MagneticCourse(from, to));
    };
    // A sawtooth from -20 to 19 that repeats every 40 columns, so that even a small move of an end
    // changes the variation.
    LoadVariation([](int column) { return column % 40 - 20; });
    expectSameCourses(walk);
    expectSameCourses(walk);
    std::vector<std::pair<LatLon, LatLon>> edited = walk;
    // From question 100 to 199 each pair now comes one place early; the pair inserted at 200
    // brings the rest back to their old places.
    edited.erase(edited.begin() + 100);
    edited.insert(edited.begin() + 200, {{1, 2}, {3, 4}});
    expectSameCourses(edited);
    expectSameCourses(std::span(walk).first(150));
    expectSameCourses(walk);
    std::vector<std::pair<LatLon, LatLon>> moved = walk;
    for (std::size_t question = 0; question < moved.size(); ++question) {
        LatLon& end = question % 2 == 0 ? moved[question].second : moved[question].first;
        // The step goes towards longitude 0, which keeps it within -180 to 180. The last pair
        // becomes {0, 0} to {0, 0}, so a course between coinciding places is asked for as well.
        end.lon = end.lon > 0 ? end.lon - 1 : end.lon + 1;
    }
    expectSameCourses(moved);
    expectSameCourses(walk);
    // Column 0 holds -20, which is 20 west, so true course 90 becomes 110.
    EXPECT_NEAR(MagneticCourse({0, 0}, {0, 1}), 110, 0.01);

    // The same RememberedCourses object lives on across this load, so answers kept from the old
    // table must not come back.
    LoadVariation([](int) { return 10; });
    expectSameCourses(walk);
    EXPECT_NEAR(MagneticCourse({0, 0}, {0, 1}), 80, 0.01);
}

TEST_F(Database, DecodesTheColumns) {
    // Fields are found by column and may touch, as -122.500000 and 114.30 do. The frequency takes
    // six characters in one record and seven in the other, and the letter is still read behind it.
    // The comment and the blank line give no record, but ;TWO does in spite of its semicolon.
    Write("wpNavAID.txt",
          ";comment\r\n"
          "ONE                     AB   VORD  7.123456-122.500000114.30H\r\n\r\n"
          ";TWO                    1CD  NDB  -7.123456  -2.5000001120.00N\r\n");
    ASSERT_TRUE(LoadNavaids());
    ASSERT_EQ(g_NavaidDatabase.size(), 2u);
    EXPECT_THAT(g_NavaidDatabase[0], testing::FieldsAre("AB", "VORD", LatLon{7.123456, -122.5}, "114.30", 'H'));
    EXPECT_THAT(g_NavaidDatabase[1], testing::FieldsAre("1CD", "NDB", LatLon{-7.123456, -2.5}, "1120.00", 'N'));

    // The elevation behind this common part comes as -0012, -01240 and 00433: the width varies and
    // leading zeros do not make it octal, which would turn 00433 into 283.
    const std::string runway = "FIELD                   EHAM18R12467183-52.360000   4.710000110.10184";
    Write("wpNavAPT.txt", runway + "-0012\r\n" + runway + "-01240\r\n" + runway + "00433\r\n");
    ASSERT_TRUE(LoadRunways());
    EXPECT_THAT(g_RunwayDatabase[0],
                testing::FieldsAre("EHAM", "18R", 12467, 183, LatLon{-52.36, 4.71}, "110.10", 184, "", 0, -12));
    EXPECT_EQ(g_RunwayDatabase[1].elevation, -1240);
    EXPECT_EQ(g_RunwayDatabase[2].elevation, 433);

    // Rows of one airway form a piece only while they stand together. B2 interrupts A1, so SIX
    // starts a second piece instead of becoming the third fix of the first.
    Write("wpNavRTE.txt", "A1 10 ONE 1 2\r\nA1 20 TWO 3 4\r\nB2 1 ONE 1 2\r\nA1 30 SIX 5 -6.5\r\n");
    ASSERT_TRUE(LoadAirways());
    const auto pieces = g_AirwayDatabase.FindAll("A1");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->fixes.size(), 2u);
    EXPECT_EQ(pieces[1]->fixes[0].position, (LatLon{5, -6.5}));
}

TEST_F(Database, ABadRecordEndsTheLoadAndKeepsThoseBefore) {
    const std::string good = "KAAA 34.998691 -96.981758\r\n";
    // A small letter in the identifier, a latitude beyond 90 and a line that is cut off. The good
    // record behind each must not be loaded, and the size stays 1 because each load starts from an
    // empty table.
    for (const char* bad : {"KaAA 34.998691 -96.981758\r\n", "KBBB 94.998691 -96.981758\r\n", "KBBB 34.9\r\n"}) {
        Write("airports.dat", good + bad + good);
        EXPECT_FALSE(LoadAirports()) << bad;
        EXPECT_EQ(g_AirportDatabase.size(), 1u);
    }

    std::string tooMany;
    // This makes 20,001 records, one more than the table takes. They all share one identifier, so
    // duplicates count towards the limit.
    for (int i = 0; i <= 20'000; ++i) tooMany += good;
    Write("airports.dat", tooMany);
    EXPECT_FALSE(LoadAirports());
    EXPECT_EQ(g_AirportDatabase.size(), 20'000u);

    // Without CR LF the text is not split into a comment and a record, so the load fails.
    Write("airports.dat", ";line feeds only\nKAAA 34.998691 -96.981758\n");
    EXPECT_FALSE(LoadAirports());
    Write("wpNavRTE.txt", " 1 ONE 1 2\r\n");
    EXPECT_FALSE(LoadAirways());
}

// The crew sees only DATA BASE INVALID; the stand-in tells which file and line made it so, and why.
TEST_F(Database, NamesTheFileAndLineThatMadeItInvalid) {
    Start();
    const std::string good = "KAAA 34.998691 -96.981758\r\n";
    const auto wide = [](std::string_view text) { // UTF-16 without its byte-order mark
        std::string units;
        for (const char c : text) units += {c, '\0'};
        return units;
    };
    const struct {
        std::string text;
        std::string where;
    } kCases[] = {
        {";one\r\n" + good + "KBB 1\r\n" + good, "airports.dat, line 3: it is too short"},
        {"\xEF\xBB\xBF" + good, "airports.dat, line 1: it begins with a byte-order mark"},
        {wide(good), "airports.dat: it is UTF-16 text"},
        {good + good + ";x\n" + good.substr(0, 25) + "\n", "airports.dat, line 3: its lines end with LF alone"},
    };
    for (const auto& [text, where] : kCases) {
        Write("airports.dat", text);
        EXPECT_FALSE(LoadAirports());
        // Exactly one problem is expected in each round, so taking the problems must also clear
        // them.
        EXPECT_THAT(Host().process.TakeFileProblems(), ElementsAre(testing::HasSubstr(where))) << where;
    }
    // A byte-order mark is the reason only where it made line 1 data or unreadable; otherwise it is told of apart.
    const std::string mark = "\xEF\xBB\xBF";
    const auto apart = [](const std::string& fileName) {
        return testing::EndsWith(fileName +
                                 ": it begins with a byte-order mark, which is read as the first characters "
                                 "of line 1");
    };
    const struct {
        std::string fileName;
        std::string text;
        bool (*load)();
        std::vector<testing::Matcher<const std::string&>> problems;
    } kMarks[] = {
        {"wpNavAID.txt",
         mark + ";a comment\r\n",
         LoadNavaids,
         {testing::HasSubstr("wpNavAID.txt, line 1: it begins with a byte-order mark")}},
        {"wpNavAPT.txt",
         mark + "\r\n",
         LoadRunways,
         {testing::HasSubstr("wpNavAPT.txt, line 1: it begins with a byte-order mark")}},
        {"airports.dat",
         mark + good.substr(0, 25) + "\n",
         LoadAirports,
         {apart("airports.dat"), testing::HasSubstr("airports.dat, line 1: its lines end with LF alone")}},
        {"wpNavFIX.txt",
         mark + "KBB 1\r\n",
         LoadFixes,
         {apart("wpNavFIX.txt"), testing::HasSubstr("wpNavFIX.txt, line 1: it is too short")}},
        {"wpNavRTE.txt",
         mark + "A1 10 ONE 1\r\n",
         LoadAirways,
         {apart("wpNavRTE.txt"), testing::HasSubstr("wpNavRTE.txt, line 1: it has fewer")}},
    };
    for (const auto& [fileName, text, load, problems] : kMarks) {
        Write(fileName, text);
        EXPECT_FALSE(load());
        EXPECT_THAT(Host().process.TakeFileProblems(), testing::ElementsAreArray(problems)) << fileName;
    }
    Write("airports.dat", good);
    EXPECT_TRUE(LoadAirports());
    EXPECT_THAT(Host().process.TakeFileProblems(), testing::IsEmpty());

    // The file has to go first, since a directory cannot be made under a name that is taken.
    // Opening then meets something that exists but cannot be read.
    RemoveFromInstallation(kFolder + "wpNavFIX.txt");
    ASSERT_TRUE(std::filesystem::create_directory(ResolvePath(kFolder + "wpNavFIX.txt")));
    EXPECT_FALSE(LoadFixes());
    EXPECT_THAT(Host().process.TakeFileProblems(),
                ElementsAre(testing::EndsWith("wpNavFIX.txt: it is not a file that can be read")));
    Write("wpNavRTE.txt", "A1 10 ONE 1 2\r\nA1 20 TWO\r\n");
    EXPECT_FALSE(LoadAirways());
    EXPECT_THAT(Host().process.TakeFileProblems(),
                ElementsAre(testing::HasSubstr("wpNavRTE.txt, line 2: it has fewer")));
}

TEST_F(Database, SurvivesCutAndGarbledFiles) {
    const std::pair<std::string, bool (*)()> loaders[] = {{"wpNavAID.txt", LoadNavaids},
                                                          {"airports.dat", LoadAirports},
                                                          {"wpNavAPT.txt", LoadRunways},
                                                          {"wpNavFIX.txt", LoadFixes},
                                                          {"wpNavRTE.txt", LoadAirways}};
    std::minstd_rand random;
    for (const auto& [name, load] : loaders) {
        const std::string whole = ReadWholeFile(kFolder + name).value();
        for (std::size_t length = 60; length < 160; ++length) {
            std::string text = whole.substr(0, length) + "\r\n" + whole.substr(length);
            // One byte anywhere is overwritten, on top of the line broken near the start. The
            // damage may still leave a loadable file, so the result of load is not checked; it
            // only has to return.
            text[random() % text.size()] = static_cast<char>(random());
            Write(name, text);
            load();
        }
        // The undamaged file must load again, which shows that no failed load spoils the next, and
        // it is back in place when the loop ends.
        Write(name, whole);
        EXPECT_TRUE(load()) << name;
    }
}

// However the file falls into the pieces in which it is read, with a line's CR and LF apart or a long line's end far
// off, every line reads as it would alone.
TEST_F(Database, ReadsEveryLineOfALongFileWhereverItsPiecesEnd) {
    constexpr int kFixes = 300;
    // Two letters are unique up to 676 fixes: 0 is AA, 27 is BB and 299 is LN.
    const auto identOf = [](int fix) {
        return std::string{static_cast<char>('A' + fix / 26 % 26), static_cast<char>('A' + fix % 26)};
    };
    std::string fixes;
    for (int fix = 0; fix < kFixes; ++fix) {
        // Quarters and halves of a degree are exact in binary and in six decimals, which allows
        // the positions to be compared with EXPECT_EQ.
        fixes += Format("%-29s%10.6f%11.6f", identOf(fix).c_str(), fix * 0.25 - 37, 100 - fix * 0.5);
        // Every seventh line gets a tail of up to 354 digits that must not change the longitude
        // before it.
        if (fix % 7 == 0) fixes += std::string(60 + fix, '9');
        fixes += "\r\n";
    }
    // The columns take 50 characters and CR LF two. Shifting by up to 412 exceeds the longest
    // line, 406, so a piece's end passes over every place in a line.
    const std::size_t longestLine = 60 + kFixes + 52;
    for (std::size_t shift = 0; shift <= longestLine; ++shift) {
        Write("wpNavFIX.txt", ";" + std::string(shift, '-') + "\r\n" + fixes);
        ASSERT_TRUE(LoadFixes()) << shift;
        ASSERT_EQ(g_FixDatabase.size(), std::size_t{kFixes}) << shift;
        for (int fix = 0; fix < kFixes; fix += 13) {
            EXPECT_THAT(g_FixDatabase.FindAll(identOf(fix)), ElementsAre(&g_FixDatabase[fix])) << shift;
            EXPECT_EQ(g_FixDatabase[fix].position, (LatLon{fix * 0.25 - 37, 100 - fix * 0.5})) << shift;
        }
    }
}

TEST_F(Database, WithoutTheRunwayFileWhatWasLoadedStaysUsable) {
    RemoveFromInstallation(kFolder + "wpNavAPT.txt");
    Start();
    for (const Side cdu : kSides) {
        EXPECT_THAT(g_FmcMessages[cdu][MessageClass::Alerting], testing::Contains("DATA BASE INVALID"));
    }
    // MID and KBBB are still found and ALDER is not, so a lookup must cope with a database that is
    // only partly filled.
    EXPECT_TRUE(FindByIdent(Side::Left, "MID", kNoPosition));
    EXPECT_TRUE(FindByIdent(Side::Left, "KBBB", kNoPosition));
    EXPECT_FALSE(FindByIdent(Side::Left, "ALDER", kNoPosition));
}

TEST(Lookup, ListsTheNearestFirstAndEqualsInTableOrder) {
    // The second fix is the nearest at 5 nm and leads although it was added later. The other three
    // tie at 10 nm and come as airport, navaid, fix.
    g_FixDatabase.Add({"SAME", Nm(0, 10)});
    g_FixDatabase.Add({"SAME", Nm(0, 5)});
    g_NavaidDatabase.Add({"SAME", "VOR", Nm(0, 10), "114.30"});
    g_AirportDatabase.Add({"SAME", false, Nm(0, 10)});
    g_RunwayDatabase.Add({.airport = "SAME", .length = 9000, .elevation = 433});
    g_RunwayDatabase.Add({.airport = "SAME", .length = 5000, .elevation = 400});

    ASSERT_TRUE(FindByIdent(Side::Right, "SAME", Nm(0, 0)));
    using enum CandidateSource;
    const auto from = [](CandidateSource source) { return testing::Field(&CandidateEntry::source, source); };
    EXPECT_THAT(g_Candidates, ElementsAre(from(Fix), from(Airport), from(Navaid), from(Fix)));
    EXPECT_EQ(g_Candidates[1].runwayLengthFt, 9000);

    ASSERT_TRUE(FindByIdentAll(Side::Right, "SAME", Nm(0, 0), SearchType::Navaids));
    EXPECT_THAT(g_Candidates, ElementsAre(from(Navaid)));

    // Added farthest first, so the list must be sorted before it is cut: of 400 fixes the nearest
    // 300 stay, which fill 50 pages of six.
    for (int north = 400; north > 0; --north) g_FixDatabase.Add({"MANY", Nm(north, 0)});
    ASSERT_TRUE(FindByIdent(Side::Right, "MANY", Nm(0, 0)));
    EXPECT_NEAR(g_Candidates.back().distanceNm, 300, 0.01);
    EXPECT_EQ(g_SelectWptPageCount[Side::Right], 50);
}

TEST(Lookup, ByPlaceAgreesWithAScanAtThePolesAndTheDateLine) {
    // Both steps are exact in binary, so the loops reach 90, -90 and 180. Longitudes -180 and 180
    // are the same meridian, and each pole is entered 145 times.
    for (double lat = 90; lat >= -90; lat -= 1.5) {
        for (double lon = -180; lon <= 180; lon += 2.5) g_FixDatabase.Add({"GRID", {lat, lon}});
    }
    // 670 nm is about 11.2 degrees: the circle reaches over the pole from 88, ends just short of
    // it from 78, and crosses the date line from 179 and -179.5.
    for (const LatLon centre : {LatLon{0, 0}, {65, 179}, {-40, -179.5}, {88, 30}, {-90, 0}, {78, -100}}) {
        std::vector<const FixRecord*> scanned;
        for (const FixRecord& fix : g_FixDatabase) {
            if (GreatCircleDistanceNm(centre, fix.position) < 670) scanned.push_back(&fix);
        }
        // Comparing pointers demands the same records in table order, not merely equal positions.
        EXPECT_EQ(PlacesWithin(g_FixDatabase, centre, 670), scanned);
    }
}

TEST_F(Database, TheFilterFollowsTheMinimumLength) {
    options.airportFilterRunwayFt = 3000;
    Start();
    EXPECT_FALSE(g_AirportDatabase.Find("KDDD")->shown);
    EXPECT_TRUE(g_AirportDatabase.Find("KCCC")->shown);

    // Switching the filter off does not by itself recompute the flags; the changed minimum does.
    // KDDD then shows although 20000 is far above the 3000 that hid it, because the filter is off
    // by now.
    g_Options.airportFilter = 0;
    RunTicks(1);
    EXPECT_FALSE(g_AirportDatabase.Find("KDDD")->shown);
    g_Options.airportFilterRunwayFt = 20000;
    RunTicks(1);
    EXPECT_TRUE(g_AirportDatabase.Find("KDDD")->shown);
}

// Runways of one airport need not stand together, and only the first airport of an identifier is marked.
TEST(AirportFilter, MarksTheFirstAirportOfEachRunwayLongerThanTheMinimum) {
    for (const char* ident : {"LONG", "EXACT", "LONG", "BARE"}) g_AirportDatabase.Add({ident, false, Nm(0, 0)});
    g_RunwayDatabase.Add({.airport = "LONG", .length = 3000});
    g_RunwayDatabase.Add({.airport = "EXACT", .length = 3500});
    g_RunwayDatabase.Add({.airport = "LONG", .length = 3501});
    const auto shown = [] {
        std::vector<bool> flags;
        for (const AirportRecord& airport : g_AirportDatabase) flags.push_back(airport.shown);
        return flags;
    };

    // The runway must be longer than the minimum, not equal: 3501 marks LONG and 3500 does not
    // mark EXACT until the minimum falls to 3499. The second LONG stays unmarked throughout.
    g_Options.airportFilterRunwayFt = 3500;
    UpdateAirportRunwayFilter();
    EXPECT_THAT(shown(), ElementsAre(true, false, false, false));
    g_Options.airportFilterRunwayFt = 3499;
    UpdateAirportRunwayFilter();
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false));

    // LONG and EXACT lose their marks at 5000, so each update must also clear flags set by an
    // earlier one.
    g_RunwayDatabase.Add({.airport = "BARE", .length = 9000});
    g_Options.airportFilterRunwayFt = 5000;
    UpdateAirportRunwayFilter();
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
}

TEST(NearestAirports, AreTheShownOnesNearestFirst) {
    g_PresentPosition = Nm(0, 0);
    g_NdAirports = {{"FAR", true, Nm(0, 30)}, {"TINY", false, Nm(0, 1)}, {"NEAR", true, Nm(0, 10)}};
    // Only two airports are shown, so slot 3 is not written and keeps its old entry. TINY is
    // nearest at 1 nm but not shown, and must not take slot 0.
    g_NearestAirports[3].ident = "OLD";
    LoadNearestAirportsAsAlternates();
    EXPECT_EQ(g_NearestAirports[0].ident, "NEAR");
    EXPECT_EQ(g_NearestAirports[1].ident, "FAR");
    EXPECT_EQ(g_NearestAirports[3].ident, "OLD");
}

} // namespace
