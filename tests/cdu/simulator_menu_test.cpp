/*
 * Works the simulator's own CDU menu as a pilot would, by key presses and scratchpad entries, and
 * compares what the screen then shows with the global state behind it. The fixture restarts each
 * route at the menu and can walk a whole list, so tests can cover lists without naming each page.
 * Presses come first, then ticks or seconds where the systems need time to react, then the checks.
 * Values in options are set before the aircraft starts; g_Options is what the running aircraft
 * uses and what the pages change.
 */
#include <set>

#include "cdu/pages/cds_faults.h"
#include "common/ini.h"
#include "common/option_table.h"
#include "common/text.h"
#include "persistence/aircraft_entry.h"
#include "state/autoflight/law_gains.h"
#include "state/cdu/page.h"
#include "state/core/aircraft_entry.h"
#include "state/external/shared_state_block.h"
#include "state/pages/debug_pages.h"
#include "state/pages/fault_lists.h"
#include "state/pages/pushback.h"
#include "state/panels/control_stand.h"
#include "state/persistence/options.h"
#include "state/systems/bleed_air.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "state/systems/fuel.h"
#include "state/systems/ground_support.h"
#include "systems/failure_catalogue.h"
#include "systems/failures.h"
#include "tests/support/cdu.h"
#include "variants/names.h"
#include "variants/profiles.h"

namespace {

using enum Side;

class SimulatorMenu : public CduPages {
protected:
    // MENU 6R comes first, so a route does not depend on the page that the step before it left
    // open.
    void GoTo(const std::string& keysFromSimuMenu) { Cdu("MENU 6R " + keysFromSimuMenu); }
    // Leading blanks stay, so expected strings also pin down the starting column. For a blank row
    // find_last_not_of gives npos, which plus 1 wraps to 0, and the result is empty.
    std::string Text(int row) {
        const std::string text = Row(row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // Opens each prompt of a list, on all its pages, and comes back.
    template <typename Visit>
    void ForEachListed(Visit visit) {
        // The walk ends when NEXT comes round to this title again. Pages of one list therefore
        // need titles that differ, while a list of one page is left after a single pass.
        const std::string first = Title();
        do {
            const std::string list = Title();
            for (const char* key : {"1L", "2L", "3L", "4L", "5L"}) {
                // Read before the press, as afterwards the key's line belongs to the page that was
                // opened.
                const std::string prompt = Data(key);
                Cdu(key);
                // An unchanged title means that the key opened nothing. The press has still been
                // made, and the line is passed over without a visit.
                if (Title() == list) continue;
                visit(prompt);
                Cdu("6L");
                // The visitor has to leave a page from which 6L leads back here. A failed ASSERT
                // ends this walk but not the test that called it.
                ASSERT_EQ(Title(), list);
            }
            Cdu("NEXT");
        } while (Title() != first);
    }
};

TEST_F(SimulatorMenu, EveryTopicOpensAndReturns) {
    StartWithEnginesRunning();
    const std::pair<const char*, const char*> topics[] = {{"1L", "FAILURE MENU"},
                                                          {"2L", "SAVE AS"},
                                                          {"3L", "LOAD"},
                                                          {"4L", "PANEL STYLE 1/2"},
                                                          {"5L", "NEXT STARTUP STATE"},
                                                          {"1R", "PUSHBACK"},
                                                          {"2R", "MISCELLANEOUS 1/1"},
                                                          {"3R", "GRD SUPPORT 1/2"},
                                                          {"4R", "REFUEL"}};
    Cdu("MENU 6R");
    for (const auto& [key, title] : topics) {
        Cdu(key);
        EXPECT_EQ(Title(), title);
        EXPECT_EQ(Row(11), std::string(24, '-'));
        EXPECT_EQ(Text(12), "<RETURN");
        Cdu("6L");
        EXPECT_EQ(Text(0), "    737-800 MENU");
    }

    GoTo("2L 'GATE' 2L 4R");
    EXPECT_EQ(Scratchpad(), "DONE");
    // Without this, the DONE of the save could pass for that of the load.
    ClearScratchpad();
    GoTo("3L 'GATE' 2L 4R");
    EXPECT_EQ(Scratchpad(), "DONE");
}

TEST_F(SimulatorMenu, AFailureIsArmedBeginsShowsInTheCdsListAndIsCleared) {
    StartWithEnginesRunning();
    RunSeconds(2);
    GoTo("1L 1L NEXT 1R NEXT NEXT");
    EXPECT_EQ(Row(0), "  INSTRUMENT FAILURE 3/4");
    Cdu("2L");
    EXPECT_EQ(Text(0), "    CAPT PFD FAILURE");
    EXPECT_EQ(Text(2), "OFF       <SEL>");
    EXPECT_EQ(Looks("2L"), "WWXXXwwww");
    // The delay is in whole minutes of at most three digits: four digits, a letter, a sign and a
    // decimal point are each refused. Leading zeros are accepted, so 007 below becomes 7 minutes.
    for (const char* entry : {"1000", "5A", "-5", "1.5"}) EXPECT_EQ(Enter(entry, "2L"), "INVALID ENTRY");
    EXPECT_EQ(Enter("007", "2L"), "");
    EXPECT_EQ(Text(4), "IN  7MINS <SEL>");
    // An armed failure has not begun. It takes the delay of 0 below, and a few ticks, to bring it
    // about.
    EXPECT_FALSE(IsFailed(Failure::CaptPfd));
    Enter("0", "2L");
    RunTicks(3);
    EXPECT_TRUE(g_DisplayInoperative[DisplayIndex::PfdCaptain]);

    Open(InitRefPage::CdsIndex);
    Cdu("1L 1L");
    EXPECT_EQ(Text(1), "   CURRENT STATUS   1/2");
    EXPECT_EQ(Text(2), "31-67110");
    EXPECT_EQ(Text(4), "NO DU-LOB DATA");
    EXPECT_EQ(Text(5), "*SUSPECTED LRU(S)*");
    EXPECT_EQ(Text(7), "    WIRING");
    Cdu("NEXT");
    EXPECT_EQ(Text(4), "DU-LOB FAIL");

    // One NEXT fewer than on the first way here, because the list of systems reopens at the page
    // it was left on. The closing 1L picks the OFF line.
    GoTo("1L 1L 1R NEXT NEXT 2L 1L");
    RunTicks(2);
    Open(InitRefPage::CdsIndex);
    Cdu("1L 1L");
    EXPECT_EQ(Text(6), "       NO FAULTS");
}

TEST_F(SimulatorMenu, TheListsReachEveryFailureThatIsFitted) {
    // Without an ISFD its failure cannot be armed, which the catalogue check below relies on.
    options.isfd = 0;
    StartWithEnginesRunning();
    GoTo("1L 1L");
    // Ten lists open from the first page and three from the second. After NEXT the page is kept,
    // so the last two need no NEXT of their own.
    for (std::string keys : {"1L", "2L", "3L", "4L", "5L", "1R", "2R", "3R", "4R", "5R", "NEXT 1L", "2L", "1R"}) {
        Cdu(keys);
        ForEachListed([&](const std::string& prompt) {
            EXPECT_EQ("<" + Title(), prompt);
            // The longest delay that is accepted, so the failure stays armed and does not begin
            // during the walk.
            Enter("999", "2L");
        });
        Cdu("6L");
    }
    for (const FailureEntry& entry : FailureCatalogue()) {
        // Works both ways: a fitted failure that no list reaches is still idle here, and an
        // unfitted one that could be armed is not.
        EXPECT_EQ(g_Failures[entry.failure].arming.Idle(), IsOneOf(entry.failure, Failure::Hud, Failure::Isfd));
    }

    Cdu("1R PREV");
    EXPECT_EQ(Data("3L"), "<HUD FAILURE(BBJ ONLY)");
    EXPECT_EQ(Data("4L"), "<ISFD(UNAVAILABLE)");
    // 6R clears the failures of the list on show and no others: TCAS goes idle while GPS, from
    // another list, stays armed. Two levels up, 3L clears GPS as well.
    EXPECT_EQ(Enter("", "6R"), "DONE");
    EXPECT_TRUE(g_Failures[Failure::Tcas].arming.Idle());
    EXPECT_FALSE(g_Failures[Failure::Gps].arming.Idle());
    Cdu("6L 6L");
    EXPECT_EQ(Enter("", "3L"), "DONE");
    EXPECT_TRUE(g_Failures[Failure::Gps].arming.Idle());
    EXPECT_EQ(Enter("", "2L"), "RANDOM FAILURES HAVE SET");
}

// A HUD failure in an aircraft without a HUD would have nothing to show.
TEST_F(SimulatorMenu, RandomFailuresLeaveTheIsfdAloneAndTheHudWhereNoneIsFitted) {
    for (const VariantProfile* variant : {&kVariant800, &kVariantBBJ}) {
        UseVariant(*variant);
        ClearAllFailures();
        // Many rounds, so that a failure open to the draw is all but certain to come up. TCAS
        // shows that the draw does arm failures, without which the idle checks would prove
        // nothing.
        for (int round = 0; round < 60; ++round) ArmRandomFailures();
        EXPECT_FALSE(g_Failures[Failure::Tcas].arming.Idle()) << variant->shortName;
        EXPECT_TRUE(g_Failures[Failure::Isfd].arming.Idle()) << variant->shortName;
        EXPECT_EQ(g_Failures[Failure::Hud].arming.Idle(), !variant->hudAlwaysFitted) << variant->shortName;
    }
}

TEST_F(SimulatorMenu, ADeuListsAtMost31FaultsAndNoneWithoutPower) {
    StartColdAndDark();
    RunSeconds(2);
    g_DeuPowered = {true, false}; // all else is dead
    for (Side deu : kSides) UpdateCdsFaults(deu);
    // An ASSERT, because back() on an empty list is undefined. The code of the last entry then
    // shows where the list was cut off.
    ASSERT_EQ(g_CdsFaults[Left].size(), 31u);
    EXPECT_EQ(g_CdsFaults[Left].back().ataCode, "31-60011");
    EXPECT_TRUE(g_CdsFaults[Right].empty());
}

TEST_F(SimulatorMenu, EveryOptionPageChangesAnOptionOfItsOwnAndShutdownSavesThem) {
    options.isfd = 1;
    options.isfdRmi = 1; // so that the ISFD stays, which FAIL-OP needs
    StartWithEnginesRunning();
    g_McpStyle = McpStyle::Alternative;
    const auto markedLine = [&] {
        for (int line = 1; line <= 4; ++line) {
            if (Contains(Row(2 * line), "<SEL>")) return line;
        }
        return 0;
    };
    int pages = 0;
    std::set<std::string_view> changed;
    GoTo("4L");
    // The outer walk goes through the groups of options, the inner one through the pages of each
    // group. The inner walk ends on the title it began with, so the outer 6L still leads back.
    ForEachListed([&](const std::string&) {
        ForEachListed([&](const std::string& prompt) {
            SCOPED_TRACE(prompt);
            const StyleOptions before = g_Options;
            // Picks a line that is not yet marked: from 1, 3 or 4 it goes to 2, and from 2 to 1,
            // or to 3 on the APP ALT REST page.
            const int other = markedLine() == 2 ? (prompt == "<APP ALT REST" ? 3 : 1) : 2;
            Cdu(prompt == "<ACARS" ? "1L" : Format("%dL", other));
            const StyleOptions after = g_Options;
            // The delay page has just changed this, and it would otherwise act on the presses that
            // follow. The copy in after is already taken, so the change still counts.
            g_Options.cduEntryDelay = 0;
            if (!IsOneOf(prompt, "<ACARS", "<CDU DATA ENTRY")) {
                EXPECT_EQ(markedLine(), other);
            }
            EXPECT_NE(after, before);
            for (const OptionRow& row : OptionTable()) {
                if (row.get(after) == row.get(before)) continue;
                // insert reports false for a key that is already in the set, so two pages that
                // change the same option fail here.
                EXPECT_TRUE(changed.insert(row.key).second) << row.key;
                EXPECT_EQ(Host().companion.Main().optionWords[row.blockWord], row.get(after));
            }
            ++pages;
        });
    });
    // The walk silently passes over a prompt that does not open, so the count is what reveals a
    // lost page.
    EXPECT_EQ(pages, 79);

    GoTo("5L 1L 6L 2R 2L 2L");
    EXPECT_EQ(Text(4), "<HIDE            <SEL>");
    EXPECT_EQ(g_Options.foSeat, 0);
    EXPECT_EQ(g_Options.startupState, StartupState::ColdAndDark);
    // Copied before shutdown, so that the file is compared with the choices as they stood in
    // flight.
    const StyleOptions chosen = g_Options;
    ShutDown();
    const IniFile saved = IniFile::Load(*FindOptionFile(IniFile::Load(AircraftConfigPath()), 0));
    for (const OptionRow& row : OptionTable()) {
        EXPECT_EQ(LeadingInt(saved.Get(kOptionSection, row.key)), row.get(chosen)) << row.key;
    }
}

TEST_F(SimulatorMenu, TheOptionPagesThatDoMore) {
    StartWithEnginesRunning();
    // A marker value: the entries below must leave this word of the shared block as it is.
    Host().companion.Main().optionWords[FindOption("GPWS_Sensitivity")->blockWord] = 77;
    GoTo("4L NEXT 1L 1L");
    EXPECT_EQ(Enter("12345", "3L"), "INVALID ENTRY");
    EXPECT_EQ(Enter("45", "3L"), "");
    EXPECT_EQ(Text(6), "<CUSTOM 45 SEC    <SEL>");
    EXPECT_EQ(Host().companion.Main().optionWords[FindOption("GPWS_Sensitivity")->blockWord], 77);

    GoTo("4L 1L 5L 3L 1L");
    EXPECT_EQ(g_StandbyStyle, StandbyStyle::Dials);
    EXPECT_EQ(g_Options.isfdRmi, 1);
    // The standby dials have just been chosen in place of the ISFD, so FAIL-OP is no longer on
    // offer.
    GoTo("4L 2L PREV 2L");
    EXPECT_EQ(Data("2L"), "<FAIL-OP (UNAVAILABLE)");

    g_Options.acars = 0;
    g_Options.acarsWeather = static_cast<AcarsWeatherSource>(5);
    GoTo("4L NEXT 3L PREV 3L 2L");
    EXPECT_EQ(Text(4), "");
    Cdu("1L");
    EXPECT_EQ(Looks(4), "wwwwwwwwWwwwwwwwwWGGGGG ");
    Cdu("2L");
    EXPECT_EQ(g_Options.acarsWeather, AcarsWeatherSource::Connector);
}

TEST_F(SimulatorMenu, TheTugReleasesTheBrakeAndStopsForAChangedSetting) {
    options.unit = UnitSystem::Us;
    StartWithEnginesRunning();
    RunSeconds(3);
    GoTo("1R");
    EXPECT_EQ(Text(2), " 98 FT");
    EXPECT_EQ(Enter("22", "1L"), "INVALID ENTRY");
    EXPECT_EQ(Enter("23", "1L"), "");
    // Entered in feet but held in metres: 23 x 0.3048 = 7.0104. The 22 refused above would be 6.71
    // m.
    EXPECT_NEAR(g_PushbackLength, 7.01, 0.001);
    for (const char* entry : {"91", "090"}) EXPECT_EQ(Enter(entry, "3L"), "INVALID ENTRY");
    EXPECT_EQ(Enter("9", "3L"), "");

    EXPECT_EQ(Data("4R"), "START NOW");
    EXPECT_TRUE(SimParkingBrakeSet());
    Cdu("4R");
    RunTicks(2);
    EXPECT_FALSE(g_ParkingBrakeLever);
    EXPECT_EQ(Data("4R"), "STOP NOW");
    // A new direction during the push stops the tug, and 4R must offer the start again.
    Cdu("2L");
    RunTicks(2);
    EXPECT_EQ(Data("2L"), "LEFT");
    EXPECT_EQ(Data("4R"), "START NOW");
}

TEST_F(SimulatorMenu, TheGroundCrewServesAParkedAircraftOnly) {
    StartWithEnginesRunning();
    RunSeconds(3);
    GoTo("3R 1L 2L");
    EXPECT_EQ(Text(4), "<CONNECT         <SEL>");
    EXPECT_TRUE(g_GroundPowerAvailable);
    EXPECT_EQ(Host().companion.Main().groundSupport.groundPower, 1);

    g_IdgConnected[Right] = false;
    g_ApuFireBottle.charge = 0;
    g_ApuFireBottle.full = false;
    Cdu("6L 3L 2L 6L NEXT 3L 2L");
    EXPECT_TRUE(g_IdgConnected[Right]);
    // The text takes up all 24 columns, hence the cut last word.
    EXPECT_EQ(Row(2), "<EXTINGUISHER NEED REFIL");
    Cdu("1L");
    EXPECT_EQ(Text(2), "<EXTINGUISHER FULL");

    // The crew go by the brake itself: a lever set without the brake holding does not do.
    Hold(Token::ParkingBrake, 0);
    RunTicks(2);
    EXPECT_TRUE(g_ParkingBrakeLever);
    GoTo("3R 4L");
    EXPECT_EQ(Text(2), "UNAVAILABLE");
    EXPECT_EQ(Text(4), "");
    // Pressed although its line is blank: a key without a prompt must not connect anything.
    Cdu("2L");
    EXPECT_FALSE(g_GroundAirAvailable);
    EXPECT_FALSE(g_GroundAirConnected);
}

TEST_F(SimulatorMenu, ATankIsFilledToTheDesiredQuantity) {
    StartWithEnginesRunning();
    GoTo("4R 4L");
    EXPECT_EQ(Title(), "REFUEL");
    // With no quantity entered yet, 3R must not start the flow.
    Cdu("3L 3R");
    EXPECT_EQ(Row(6), "--.--             ON/OFF");
    EXPECT_FALSE(g_RefuelActive[Tank::Centre]);
    // In turn: just above the 13.06 accepted later, no digit before the point, no point in four
    // digits, and three decimals.
    for (const char* entry : {"13.07", ".5", "1234", "3.915"}) EXPECT_EQ(Enter(entry, "3L"), "INVALID ENTRY");
    Enter("2.01", "3L");
    EXPECT_EQ(g_RefuelTarget[Tank::Centre], 2010);
    g_Options.unit = UnitSystem::Us;
    Enter("10", "3L");
    // Entries are in thousands of the chosen unit and the target is in kilograms. 10 stands for
    // 10000 lb, or 4535.9 kg, and the fraction is dropped, not rounded.
    EXPECT_EQ(g_RefuelTarget[Tank::Centre], 4535);
    g_Options.unit = UnitSystem::Metric;

    Enter("13.06", "3L");
    const double beforeKg = TankKg(Tank::Centre);
    Cdu("3R");
    RunSeconds(5);
    EXPECT_GT(TankKg(Tank::Centre), beforeKg + 30);
}

TEST_F(SimulatorMenu, DebugHasNoEntryButTunesTheLawsOnceOpen) {
    StartWithEnginesRunning();
    Open(InitRefPage::Index);
    Cdu("5R");
    EXPECT_EQ(ShownPage(Left), PageId(InitRefPage::Index));

    Open(DebugPage::Index);
    Cdu("1L");
    // Discards what was sent so far, so that the checks below see nothing but the events of the
    // two entries.
    TakeSentEvents();
    EXPECT_EQ(Enter("150", "1L"), "INVALID ENTRY");
    EXPECT_TRUE(TakeSent(KeyEvent::Thrust2Set).empty());
    Enter("5", "1L");
    EXPECT_EQ(TakeSent(KeyEvent::Thrust2Set), std::vector{819});

    Cdu("6L 2L 5L");
    EXPECT_EQ(Text(0), "   GSHold TEST");
    Enter("7", "2L");
    EXPECT_EQ(Data("2L"), "-0.00900");
    EXPECT_EQ(Data("1R"), "7");
    // This and the next value lie on either side of -0.0005, where rounding to three decimals
    // changes from zero to -0.001.
    g_FlightPathLawTarget = -0.0004;
    EXPECT_EQ(Data("3R"), "0.000") << "a reading that rounds to zero has no minus";
    g_FlightPathLawTarget = -0.0006;
    EXPECT_EQ(Data("3R"), "-0.001");
    Enter("", "4L");
    EXPECT_EQ(g_PathGains.integral, 0);
    Cdu("1L");
    EXPECT_EQ(g_PitchTestActive, PitchLawTest::GsHold);
    EXPECT_EQ(Looks("1L"), "WWWWwww");
    Cdu("1L 6L PREV 1L");
    EXPECT_EQ(g_PitchTestActive, PitchLawTest::None);
    EXPECT_EQ(Text(0), "DME ARC TEST"); // unlike the pitch laws', from the first column
    EXPECT_EQ(Data("4L"), "");
}

} // namespace
