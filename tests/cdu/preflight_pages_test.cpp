/*
 * Drives the CDU's initialisation and reference pages by key presses and checks the rows, the
 * scratchpad line and the shared globals that result. A test puts the aircraft on the ground or in
 * flight, opens a page, and mostly hands a table of entries to Expect, which types them in turn.
 * Expect resets nothing between rows, so a row may rely on what an earlier one left, and moving it
 * can change what a later one shows. Looks gives one letter per column: capitals for large
 * characters, lower case for small ones, and X for a box that asks for an entry.
 */
#include <cmath>

#include "cdu/keys.h"
#include "cdu/line_keys.h"
#include "cdu/position_text.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/perf/n1_limits.h"
#include "state/cdu/scratchpad.h"
#include "state/core/aircraft_entry.h"
#include "state/core/aircraft_position.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/irs.h"
#include "state/perf/approach.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/fuel.h"
#include "state/systems/irs.h"
#include "systems/adiru_faults.h"
#include "tests/support/cdu.h"
#include "tests/support/routes.h"

namespace {

constexpr char kInvalid[] = "INVALID ENTRY";

class Preflight : public CduPages {
protected:
    // What the scratchpad line says after an entry, and how the key's row then starts or ends.
    struct Case {
        const char* key;
        const char* entry;
        const char* message;
        // Left out, this is an empty string, which every row starts and ends with, so the row is
        // then not judged at all.
        const char* shown = "";
    };

    // With '*' for a degree sign.
    std::string AsciiRow(int number) {
        // The sign takes two bytes in UTF-8. Put as one character, it makes string positions agree
        // with screen columns, which the fixed-width comparisons need.
        constexpr std::string_view kDegree = "\u00b0";
        std::string row = Row(number);
        while (Contains(row, kDegree)) row.replace(row.find(kDegree), kDegree.size(), "*");
        return row;
    }

    void Expect(std::initializer_list<Case> cases) {
        for (const auto& [key, entry, message, shown] : cases) {
            SCOPED_TRACE(std::string(entry) + " at " + key);
            EXPECT_EQ(Enter(entry, key), message);
            // Data lines stand on the even rows with their labels above them, so 4R is on row 8. A
            // left key's text must begin the row and a right key's must end it.
            const std::string row = AsciiRow(2 * (key[0] - '0'));
            EXPECT_TRUE(key[1] == 'L' ? row.starts_with(shown) : row.ends_with(shown)) << '[' << row << ']';
        }
    }

    // Sets both units to Nav at the aircraft's own position without running an alignment. The
    // ticks then let the code that reads these globals take them up before a test opens a page.
    void StartAligned() {
        StartWithEnginesRunning();
        g_IrsModeSelector.Fill(IrsModePosition::Nav);
        g_IrsState.Fill(IrsState::Nav);
        g_IrsPosition.Fill(g_AircraftPosition);
        RunTicks(5);
    }

    // Zeroes the tanks, then puts the whole load in the left one. The token counts gallons: 8000
    // kg is 17,637 lb, which is then divided by the fuel's weight per gallon. The two ticks carry
    // the held values into the state that the pages read.
    void HoldFuel(double kg) {
        for (Tank tank : kValuesOf<Tank>) Hold(kTankQuantityToken[tank], 0);
        Hold(Token::LeftTankGallons, kg / kKgPerLb / FuelWeightLbPerGallon());
        RunTicks(2);
    }

    void FlyThePreflight(const std::string& zeroFuelWeight, const std::string& grossWeight);
};

// Goes from MENU to the completed preflight by keys alone. The gross weight must be the typed zero
// fuel weight plus the 8000 kg held: 50.0 + 8.0 = 58.0, or 110.2 + 17.6 = 127.8 in thousands of
// pounds.
void Preflight::FlyThePreflight(const std::string& zeroFuelWeight, const std::string& grossWeight) {
    StartAligned();
    HoldFuel(8000);
    LoadUsualRoute();
    // Quoted text is typed and bare words are keys pressed, so the first 3L opens the page and the
    // second enters the weight.
    Cdu("MENU 1L 6L 3L '" + zeroFuelWeight + "' 3L '2.5' 4L '35' 5L '250' 1R");
    EXPECT_EQ(Row(2).substr(0, 6), grossWeight + "/");
    EXPECT_EQ(Data("1R"), "FL250");
    Cdu("6R");
    EXPECT_EQ(Title(), "N1 LIMIT 1/1");
    Cdu("6R '5' 1L '22.5' 3L");
    EXPECT_EQ(Row(7), "-----PRE-FLT STATUS-----");
    EXPECT_EQ(Data("5L"), "<PERF INIT");
    // The speeds on offer are small until their own keys take them. The status line turns to
    // COMPLETE only after that and the EXEC.
    EXPECT_EQ(Looks("1R"), "www");
    Cdu("1R 2R 3R EXEC");
    for (const char* key : {"1R", "2R", "3R"}) EXPECT_EQ(Looks(key), "WWW");
    EXPECT_EQ(Row(7), "-----PRE-FLT COMPLETE---");
    // The state is in kilograms whichever unit is shown. 110.2 thousand pounds is 49,986 kg,
    // giving 57,986 with the fuel, so the tolerance has to cover the rounding of the entry.
    EXPECT_NEAR(g_GrossWeight.active, 58000, 30);
    Cdu("6L 3L");
    EXPECT_EQ(Row(0), "  ACT PERF INIT     1/2 ");
}

TEST_F(Preflight, ThePreflightCompletesInKilograms) { FlyThePreflight("50.0", " 58.0"); }

TEST_F(Preflight, ThePreflightCompletesInPounds) {
    options.unit = UnitSystem::Us;
    FlyThePreflight("110.2", "127.8");
}

TEST_F(Preflight, TheReferenceAirportGivesTheIrsItsPosition) {
    StartWithEnginesRunning();
    // The units are left aligning and without a position, unlike in StartAligned, so that they
    // still ask for one.
    g_IrsModeSelector.Fill(IrsModePosition::Nav);
    g_IrsState.Fill(IrsState::Aligning);
    Cdu("MENU 1L");
    EXPECT_EQ(Title(), "IDENT");
    EXPECT_TRUE(Data("1L").starts_with("737-800"));
    Cdu("6R");
    EXPECT_EQ(Looks(8), "      XXXWXXWX XXXXWXXWX");
    Expect({{"2L", "KZZZ", "NOT IN DATA BASE", "----"}, {"2L", "KAA", kInvalid}, {"4R", "N35W097", kInvalid}});

    // Both positions lie more than a degree north of the aircraft, which stands near N35 W097. The
    // first is shown without a message, and the second brings the message; afterwards a fault is
    // recorded and the left unit has not reached Nav.
    Expect({{"4R", "N3700.0W09700.0", "", "N37*00.0 W097*00.0"}, {"4R", "N3630.0W09700.0", "ENTER IRS POSITION"}});
    RunTicks(5);
    EXPECT_TRUE(HasBiteFault(Side::Right, AdiruFault::AlignFault));
    EXPECT_NE(g_IrsState[Side::Left], IrsState::Nav);

    // 2R copies the reference airport's position to the scratchpad in the form that 4R accepts,
    // and entering it there brings both units to Nav.
    Cdu("'KAAA' 2L 2R");
    EXPECT_TRUE(IsValidLatLonEntry(Scratchpad()));
    Cdu("4R");
    for (Side irs : kSides) EXPECT_EQ(g_IrsState[irs], IrsState::Nav);
    Cdu("6R");
    EXPECT_EQ(ShownPage(Side::Left), PageId(RtePage::Airports));
    // The reference airport comes along on the scratchpad, ready to be entered on the route page.
    EXPECT_EQ(Scratchpad(), "KAAA");

    Open(InitRefPage::PosShift);
    Expect({{"4L", "0", kInvalid}, {"4L", "0.3", "", " 0.30/"}});
}

TEST_F(Preflight, PerfInitAndItsLimitsJudgeTheirEntries) {
    StartAligned();
    HoldFuel(8000);
    Open(InitRefPage::PerfInit);
    // In a row such as \" 60.0/25.0%\" the CG and its percent sign take the five columns from 6
    // on.
    const auto cgLooks = [&] { return Looks(2).substr(6, 5); };
    EXPECT_EQ(cgLooks(), "wwwww"); // the CG taken from the aircraft
    // Pairs of rows pin the limits from both sides, as with 80 refused and 79.9 taken. The 18F at
    // 3R is a difference of temperature, so it converts without the offset of 32: 18 / 1.8 = 10
    // degrees C.
    Expect({{"3L", "80", kInvalid},
            {"3L", "30", kInvalid},
            {"3L", "DELETE", kInvalid},
            {"3L", "79.9", "", " 79.9"},
            {"3L", "50", ""},
            {"4L", "DELETE", ""},
            {"4L", "2", "", " 2.0"},
            {"5L", "501", kInvalid},
            {"5L", "0", "", "  0"},
            {"2R", "35", kInvalid},
            {"2R", "005/7", "", "005*/  7"},
            {"3R", "45", kInvalid},
            {"3R", "18F", "", "18*F 10*C"}});
    EXPECT_FALSE(g_PerfInitModPending);

    // 37,480 ft reads as FL375 in the message. FL380 brings that message, while FL375 is taken
    // below without one, although it is 20 ft above the figure set here.
    g_MaxAltitude = 37480;
    Expect({{"1R", "FL380", "MAX ALT FL375"}});
    EXPECT_EQ(Data("6L"), "<ERASE");
    // At 4R a temperature is entered, not a difference, so the 32 counts: (-40 - 32) / 1.8 = -40.
    // Deleting the manual fuel at 2L brings back the 8.0 held in the tanks.
    Expect({{"1R", "35", "", " 3500"},
            {"1R", "375", "", "FL375"},
            {"4R", "-40F", "", "-40*F-40*C"},
            {"5R", "450", kInvalid},
            {"5R", "44999", "", "44999"},
            {"1L", "9/25", kInvalid},
            {"1L", "60/25", "", " 60.0/25.0%"},
            {"2L", "166", kInvalid},
            {"2L", "/7.0", "", "---.-/ 7.0MAN"},
            {"2L", "DELETE", "", "---.-/ 8.0 "}});
    Cdu("EXEC");
    // 4L took a DELETE earlier in this test, but once the values are executed it is refused there
    // and at 1R.
    Expect({{"4L", "DELETE", "INVALID DELETE"}, {"1R", "DELETE", "INVALID DELETE"}});

    // The cruise CG is large as the crew entered it, and small once it is the aircraft's own again.
    EXPECT_EQ(cgLooks(), "WWWWW");
    // DELETE at 1L takes away the entered CG only; the weight of 60.0 stays.
    Expect({{"1L", "DELETE", "", " 60.0/"}});
    EXPECT_EQ(cgLooks(), "wwwww");

    Open(InitRefPage::PerfLimits);
    EXPECT_EQ(Row(3), " MIN SPD --CLB-- MAX SPD");
    // A speed or a Mach number may be given alone, and the other half keeps its value: .78 leaves
    // the 100 and 320 leaves the .820. Only the half that was typed turns large.
    Expect({{"1L", "4", kInvalid, "  30 SEC"},
            {"1L", "12", "", "  12"},
            {"3L", ".78", "", "100/.780"},
            {"3L", "090", kInvalid},
            {"3L", "345/", kInvalid},
            {"2R", "320", "", "320/.820"}});
    EXPECT_EQ(Looks("2R"), "WWWWwwww");
    // 6L takes the entries back, so the 320 at 2R is 340 again.
    Cdu("6L");
    EXPECT_EQ(Row(4), "100/.400        340/.820");
}

// A T/C OAT typed before the cruise altitude has no ISA deviation yet to go with it; it waits for that altitude.
TEST_F(Preflight, AToCOatTypedBeforeTheCruiseAltitudeWaitsForIt) {
    StartAligned();
    Open(InitRefPage::PerfInit);
    // -30 degrees C is -22 degrees F. The ticks that follow must not overwrite the entry while
    // there is no cruise altitude.
    Expect({{"4R", "-30", "", "-22*F-30*C"}});
    RunTicks(5);
    EXPECT_TRUE(AsciiRow(8).ends_with("-22*F-30*C")) << AsciiRow(8);

    Expect({{"1R", "FL250", "", "FL250"}}); // ISA there is -34.53 deg C
    for (bool executed : {false, true}) {
        SCOPED_TRACE(executed ? "executed" : "modified");
        RunTicks(2);
        // -30 - (-34.53) = 4.53 degrees C, shown as 5, and 4.53 x 1.8 = 8.2 degrees F, shown as 8.
        // Both must read the same before and after the first EXEC.
        EXPECT_TRUE(AsciiRow(6).ends_with(" 8*F  5*C")) << AsciiRow(6);
        EXPECT_TRUE(AsciiRow(8).ends_with("-22*F-30*C")) << AsciiRow(8);
        Cdu("EXEC");
    }
    EXPECT_NEAR(g_IsaDeviation.active, 4.53, 0.01);
    EXPECT_DOUBLE_EQ(g_CruiseOat.active, -30);
}

TEST_F(Preflight, N1LimitSelectsTheTakeoffThrust) {
    StartAligned();
    g_EngineRating = 26400;
    Open(PageFamily::N1Limit);
    // Either side of the slash can be entered alone. 104F is (104 - 32) / 1.8 = 40 degrees C, and
    // the +15 entered before it stays.
    Expect({{"1L", "74", kInvalid}, {"1L", "/15", "", "----/ +15*C"}, {"1L", "104F", "", "  40/ +15*C"}});
    // A change of thrust needs entered speeds to delete. The first press of 4L reports the
    // deletion, and the 5L after it has none left to report.
    g_TakeoffSpeedEntered.Fill(true);
    Expect({{"4L", "", "TAKEOFF SPEEDS DELETED", "<TO-2 <ACT> <SEL> CLB-2>"}});
    EXPECT_EQ(Label("1R"), "RED 22K N1");
    Expect({{"5L", "", "", "<TO-B <ACT>"}, {"1L", "DELETE", "", "----/"}});
    EXPECT_EQ(Label("1R"), "27K BUMP N1");
    g_EngineRating = 24000;
    EXPECT_EQ(Label("4L"), "19K DERATE");
}

TEST_F(Preflight, N1LimitSelectsTheModeInFlight) {
    StartInFlight(10000, 250);
    Open(PageFamily::N1Limit);
    // A second press on a chosen climb reduction takes it back: the last 6R leaves CLB-2 without
    // its <SEL>.
    Expect({{"3L", "", "", "<CON  <ACT>"},
            {"6L", "", "", "<CLB-1 <SEL>"},
            {"6R", "", "", " <SEL> CLB-2>"},
            {"6R", "", "", "      CLB-2>"}});
    EXPECT_EQ(Row(11), "------REDUCED CLB-------");
}

// The cruise limit is the one that the autothrottle and the engine display have in CRZ, and it stays under CLB and
// CON, also where the continuous limit is the lower of the two.
TEST_F(Preflight, N1LimitListsTheCruiseLimitThatTheEnginesHave) {
    // Records whether one of the cases has the continuous limit more than 0.5 under the climb
    // limit. Without this the test could pass while never trying the situation it is for.
    bool continuousBelowClimb = false;
    for (auto [altitudeFt, casKt] : {std::pair{25000.0, 320.0}, {35000.0, 250.0}, {12000.0, 280.0}}) {
        SCOPED_TRACE(altitudeFt);
        StartInFlight(altitudeFt, casKt);
        Open(PageFamily::N1Limit);
        Expect({{"5L", "", "", "<CRZ  <ACT>"}});
        // The mode chosen at 5L reaches the engines' limit and reference only on a tick.
        RunTicks(1);
        ASSERT_EQ(g_N1LimitModeCode, N1LimitModeCode::Cruise);
        const double limit = g_N1LimitEngine[Side::Left];
        EXPECT_NEAR(g_N1Reference[Side::Left], limit, 0.05);
        EXPECT_TRUE(Row(10).ends_with(Format("%.1f/%5.1f", limit, limit))) << '[' << Row(10) << ']';
        // The cruise limit stays at least one point under the lower of the two others; the 0.05
        // allows for rounding.
        EXPECT_LE(limit, std::min(g_ClimbN1Reduced, g_ConN1Limit) - 1 + 0.05);
        continuousBelowClimb |= g_ConN1Limit < ClimbN1Limit(casKt, AmbientAir()) - 0.5;
    }
    EXPECT_TRUE(continuousBelowClimb) << "no case where the continuous limit caps the climb limit";
}

TEST_F(Preflight, TakeoffRefJudgesItsEntries) {
    StartAligned();
    Open(InitRefPage::TakeoffRef1);
    // The 145 has to come before the flaps: it is the entered speed that changing the flaps to 15
    // then deletes.
    Expect({{"1L", "2", kInvalid},
            {"1R", "245", kInvalid, "---"},
            {"1R", "145", "", "145"},
            {"1L", "15", "TAKEOFF SPEEDS DELETED", "15"},
            {"3L", "60", kInvalid, "--.-%"}});
    Hold(Token::StabiliserTrim, Radians(5));
    RunTicks(1);
    Expect({{"3L", "59.9", "", "59.9%"}});
    // Comparing with the whole list also proves that the accepted 59.9 sent a single event.
    EXPECT_EQ(TakeSent(KeyEvent::TrimAxis), std::vector{-4095});

    Open(InitRefPage::TakeoffRef2);
    // A heading of 360 reads 000, and D2 changes the slope while the 090 stays. 5R leaves its
    // entry on the scratchpad until 6R has been pressed, so the 40 is taken where the 30 was not.
    Expect({{"1L", "270", kInvalid},
            {"1L", "360/5", "", "000*/  5"},
            {"2L", "12", kInvalid},
            {"2L", "U1.5/090", "", "U1.5%/090"},
            {"2L", "D2", "", "D2.0%/090"},
            {"4L", "399", kInvalid},
            {"4L", "400", "", " 400AGL"},
            {"5L", "799", kInvalid, "1500AGL    CLB"},
            {"2R", "71/", kInvalid},
            {"2R", "25C", kInvalid},
            {"2R", "40/25", "", "40*/ +25*C"},
            {"5R", "30", "30"},
            {"6R", "", ""},
            {"5R", "40", "", "4000AGL"},
            {"5R", "DELETE", "INVALID DELETE"},
            {"1R", "", "", "DRY/WET/SK-R>"}});
    EXPECT_EQ(Looks("1R"), "wwwWGGGWwwwwW");
    EXPECT_EQ(Row(11), "-----------------CUTBACK");
}

TEST_F(Preflight, ApproachRefShowsTheLandingAndTakesAVref) {
    StartAligned();
    LoadUsualRoute();
    Open(InitRefPage::ApproachRef);
    EXPECT_EQ(Label("3L"), "KBBB09");
    EXPECT_TRUE(Row(7).starts_with(" ILS 09 /CRS")) << Row(7);
    EXPECT_TRUE(Row(8).starts_with("110.30/0")) << Row(8);
    Expect({{"1L", "280", kInvalid}, {"1L", "60", "", "60.0"}});
    // The two presses of 2R leave flaps 30 and its speed as the chosen VREF.
    Cdu("2R 2R");
    EXPECT_EQ(g_VrefFlaps, 30);
    EXPECT_TRUE(AsciiRow(4).ends_with("30*   " + std::to_string(g_SelectedVref) + "KT")) << Row(4);
    // Empty at 5R, the scratchpad gets the wind correction as a bare 5, without the sign, zero and
    // unit of the row.
    Expect({{"4R", "20/140", kInvalid},
            {"4R", "15/140", "", "15/140"},
            {"4R", "DELETE", "", "--/---"},
            {"5R", "21", kInvalid},
            {"5R", "", "5", "+05KT"},
            {"5R", "+20", "", "+20KT"},
            {"5L", "", ""}});
    EXPECT_EQ(Looks("5L"), "WwwWGGG");
}

TEST_F(Preflight, AnOffsetModifiesTheRouteAndARefusedEntryDoesNot) {
    StartAligned();
    LoadUsualRoute();
    Open(InitRefPage::LateralOffset);
    Expect({{"2L", "R100", kInvalid, "---"},
            {"2L", "L", kInvalid},
            {"2L", "12R", "", "R12.0"},
            {"2L", "L2.5", "", "L2.5"}});
    EXPECT_EQ(Looks("2L"), "RRRR");
    Cdu("EXEC");
    // None of these may begin a modification. An end waypoint without a start is not judged, and
    // its name just stays on the scratchpad.
    Expect({{"3L", "OAKEN", "NOT IN FLIGHT PLAN"}, {"3L", "RW09", "NO OFFSET AT LEG RW09"}, {"4L", "ELMER", "ELMER"}});
    EXPECT_FALSE(g_RouteModPending);
    // DOVER comes before MID on the route, so an offset from MID cannot end there; ELMER comes
    // after it.
    Expect({{"3L", "MID", "", "MID"}, {"4L", "DOVER", "INVALID OFFSET", "------"}, {"4L", "ELMER", "", "ELMER"}});
    Cdu("6L");
    EXPECT_EQ(Data("4L"), "------");
}

TEST_F(Preflight, AnOffsetLeftWithoutARouteAsksForItsStartWaypoint) {
    StartAligned();
    // The globals are set directly because no sequence of entries on this page leaves an offset
    // without a route to carry it. The start then shows boxes and the end only dashes.
    g_LateralOffset.active = 2;
    g_OffsetStartWaypoint.active = "MID";
    Open(InitRefPage::LateralOffset);
    EXPECT_EQ(Looks("3L"), "XXXXX");
    EXPECT_EQ(Data("4L"), "------");
}

TEST_F(Preflight, AlternatesAreEnteredAndFlownDirectOrByTheDestination) {
    StartAligned();
    LoadUsualRoute();
    Open(InitRefPage::Index);
    Cdu("3R");
    Expect({{"1L", "KZZZ", "NOT IN DATA BASE", "-----"}, {"2L", "KCCC", "", "KCCC  D"}});
    // The second alternate has page 3. 5L changes its routing from direct, the D in the list, to a
    // missed approach at the destination, so the leg is labelled KBBB-KCCC.
    Cdu("2R 5L");
    EXPECT_EQ(Title(), "ALTERNATE DESTS 3/6");
    EXPECT_TRUE(Row(2).starts_with("KCCC   MISAPP"));
    EXPECT_EQ(Label("3R"), "KBBB-KCCC");
    Cdu("6L 6R");
    EXPECT_EQ(Title(), "NEAREST AIRPORTS 1/6");
    Expect({{"2L", "KCCC", "KCCC"}});
}

TEST_F(Preflight, RefNavDataLooksUpOnePlaceAfterAnother) {
    StartAligned();
    Open(InitRefPage::RefNavData);
    // The runway belongs to the airport at 2L. A different airport clears it, but entering KBBB
    // again keeps RW18. A runway may be typed without RW or its leading zero.
    Expect({{"1L", "NOONE", "NOT IN DATA BASE"},
            {"1L", "ALDER", "", "ALDER"},
            {"1L", "BIRCH", "NOT IN DATA BASE", "ALDER"}, // once a place is shown, 1L takes a runway
            {"1L", "DELETE", "", "-----"},
            {"1L", "BIRCH", "", "BIRCH"},
            {"2L", "KCCC", "", "KCCC"},
            {"1L", "09", "NOT IN DATA BASE"},
            {"1L", "RW4L", "", "RW04L"},
            {"1L", "4L", "", "RW04L"},
            {"1L", "RW044", "NOT IN DATA BASE"},
            {"2L", "KBBB", ""}});
    EXPECT_EQ(Data("1L"), "-----");
    Expect({{"1L", "18", "", "RW18"}, {"2L", "KBBB", "", "KBBB"}});
    EXPECT_EQ(Data("1L"), "RW18"); // with its own length, not that of the airport's first runway
    EXPECT_TRUE(Row(10).ends_with("7500FT2286M")) << Row(10);
    // Two places are called TWINS, so 1L leads to a choice, and 2L picks the second.
    Expect({{"2L", "DELETE", "", "----"}, {"1L", "TWINS", ""}});
    Cdu("2L");
    EXPECT_EQ(Data("1L"), "TWINS");
}

TEST_F(Preflight, TakeoffRefLeadsToTheMissingDeparture) {
    StartAligned();
    EnterAirports("KAAA", "KBBB");
    Open(InitRefPage::TakeoffRef1);
    EXPECT_EQ(Data("4R"), "ROUTE>");
    Cdu("5R");
    EXPECT_TRUE(Title().starts_with("KAAA DEPARTURES")) << Title();
}

TEST_F(Preflight, NoEntryDoesHarm) {
    using enum InitRefPage;
    StartAligned();
    LoadUsualRoute();
    const PageId pages[] = {Index,       Ident,          PosInit,        PosRef,
                            PosShift,    PerfInit,       PerfLimits,     PageFamily::N1Limit,
                            TakeoffRef1, TakeoffRef2,    ApproachRef,    LateralOffset,
                            RefNavData,  AlternateDests, AlternateDetail};
    for (const char* entry :
         {"", "/", "//", ".", "-", "FL", "RW", "0", "999", "-999/", "999999999999999999999999", "DELETE"}) {
        for (PageId page : pages) {
            for (int line = 0; line < kCduLines; ++line) {
                for (CduKey key : {LeftKey(line), RightKey(line)}) {
                    // The key before may have led elsewhere, so the page is opened again for every
                    // key. Writing the scratchpad directly skips the typing keys and whatever they
                    // would refuse.
                    Open(page);
                    g_Scratchpad[Side::Left] = entry;
                    PressCduKey(Side::Left, key);
                }
            }
        }
        // One EXEC for each entry puts into effect whatever the keys of all the pages left pending
        // together. The legs must come through this unchanged.
        Cdu("EXEC");
    }
    EXPECT_EQ(LegNames(g_ActiveRoute), kUsualRouteLegs);
    EXPECT_TRUE(std::isfinite(g_GrossWeight.active));
}

} // namespace

TEST_F(Preflight, SetIrsPosAndHdgServeOnlyTheUnitsThatAskForThem) {
    StartWithEnginesRunning();
    g_IrsModeSelector.Fill(IrsModePosition::Nav);
    Open(InitRefPage::PosInit);
    // Builds an entry a given number of degrees away from the aircraft, in the compact form that
    // can be typed.
    const auto entryAt = [](double northDeg, double eastDeg) {
        return CompactLatLonText(
            FormatLatLonSpaced({g_AircraftPosition.lat + northDeg, g_AircraftPosition.lon + eastDeg}));
    };

    // A unit that has its position already judges a second one at once.
    g_IrsState = {IrsState::AligningWithPosition, IrsState::Off};
    g_IrsPosition.Fill(kNoPosition);
    g_IrsAlignCountdown[Side::Left].Start(Minutes(5));
    Enter(entryAt(1.5, 0), "4R");
    EXPECT_TRUE(HasBiteFault(Side::Left, AdiruFault::AlignFault));
    EXPECT_EQ(g_IrsState, (PerSide<IrsState>{IrsState::AligningWithPosition, IrsState::Off}));

    // One unit now waits for a position. Half a degree off is accepted and brings it to Nav; after
    // that neither unit asks, so the next entry stays on the scratchpad, unjudged.
    g_IrsState = {IrsState::AwaitingPosition, IrsState::Nav};
    EXPECT_EQ(Enter(entryAt(0.5, -0.5), "4R"), "");
    EXPECT_EQ(g_IrsState[Side::Left], IrsState::Nav);
    EXPECT_EQ(Enter(entryAt(1.5, 0), "4R"), entryAt(1.5, 0));

    g_IrsState = {IrsState::Attitude, IrsState::Nav};
    RunTicks(1);
    // The heading needs three digits, and 360 is stored and shown as 000. It stays in view for two
    // seconds before the dashes return.
    Expect({{"5R", "361", kInvalid}, {"5R", "36", kInvalid}, {"5R", "360", "", "000*"}});
    EXPECT_EQ(g_IrsEnteredHeading, 0);
    RunTicks(Seconds(2) + 1);
    EXPECT_TRUE(AsciiRow(10).ends_with("---*")) << Row(10);
}
