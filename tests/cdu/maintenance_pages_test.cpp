/*
 * Walks the maintenance pages behind the INIT/REF INDEX by their keys and compares the rows they
 * show with state that the tests set. Two helpers try pages and keys in bulk, for the tests that
 * search the whole tree and look for prompts without an answer; the others follow one test or page
 * each. Countdowns move only as ticks run, so those tests alternate key scripts with RunSeconds or
 * RunTicks. State changed by hand comes after StartAt, which starts the aircraft.
 */
#include <algorithm>
#include <set>

#include "cdu/keys.h"
#include "cdu/maintenance/bite_page.h"
#include "cdu/screen.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/mcp.h"
#include "state/core/aircraft_entry.h"
#include "state/core/aircraft_position.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/pages/fault_lists.h"
#include "state/pages/perf_factors.h"
#include "state/panels/engines.h"
#include "state/perf/ground_tests.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/fire_protection.h"
#include "state/systems/hydraulics.h"
#include "state/systems/irs.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/position.h"
#include "tests/support/cdu.h"
#include "tests/support/displays.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class MaintPages : public CduPages {
protected:
    // From the INIT/REF INDEX, by keys.
    void StartAt(const std::string& keys) {
        StartWithEnginesRunning();
        Open(InitRefPage::Index);
        // The 6R put in front opens the MAINT BITE INDEX, so StartAt("") ends there and each
        // test's keys count from that page.
        Cdu("6R " + keys);
    }

    // Without the blanks at its end.
    std::string Text(int row) {
        const std::string text = Row(row);
        // On a blank row nothing is found, and npos + 1 wraps to 0, which gives an empty text.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    static int Shown() { return ShownPage(Side::Left).subPage; }

    // Pushes the key up to four times, with OK typed and every test's time run out, until the page changes. A page
    // key may first be pushed, to reach a key of another sheet of the page.
    static int PageBehind(int page, CduKey key, CduKey pageKey = CduKey::NextPage, int pageKeyPushes = 0) {
        ShowPage(Side::Left, {PageFamily::InitRef, page});
        // Stops as soon as a page key leads to another page; otherwise the line key would be tried
        // on the wrong one.
        for (int push = 0; push < pageKeyPushes && Shown() == page; ++push) PressCduKey(Side::Left, pageKey);
        for (int push = 0; push < 4 && Shown() == page; ++push) {
            // Typed again before every push, since an earlier push may have used up the entry.
            g_Scratchpad[Side::Left] = "OK";
            g_EecSortCountdown.Stop();
            g_ActuatorTestCountdown = {};
            g_IgniterTestPhase.Fill(IgniterTestPhase::Ended);
            PressCduKey(Side::Left, key);
        }
        // A key that leads nowhere gives back the page itself, which callers can tell from a new
        // one.
        return Shown();
    }

    // On the sheet that the page key, pushed so often, has brought up; none where it has brought up another page.
    static std::vector<std::string> DeadPrompts(const BitePage& page, int nextPagePushes) {
        ShowPage(Side::Left, page.id);
        for (int push = 0; push < nextPagePushes; ++push) PressCduKey(Side::Left, CduKey::NextPage);
        if (ShownPage(Side::Left) != PageId(page.id)) return {};
        // No tick has run since the page was opened, so it is built here to fill the line texts
        // read below.
        BuildCduPage(Side::Left);
        std::vector<std::string> dead;
        for (CduKey key : kValuesOf<CduKey>) {
            // The line select keys come first in CduKey and R6 is the last of them, so the same
            // index also finds the line's text.
            if (key > CduKey::R6) break;
            const std::string& prompt = g_CduDataLineText[Side::Left][Index(key)];
            // A move answers a prompt only if it opens a page or does something, and only while
            // its condition holds; one without a condition holds at any time.
            const bool answered = std::ranges::any_of(page.moves, [key](const BiteMove& move) {
                return move.key == key && (move.next || move.action) &&
                       (!move.shownWhile || move.shownWhile(Side::Left));
            });
            if ((prompt.starts_with('<') || prompt.ends_with('>')) && !answered) dead.push_back(prompt);
        }
        return dead;
    }
};

TEST_F(MaintPages, KeysReachEveryPageButDfcsAutothrottleAndTheEecSteps) {
    StartAt("");
    std::set<int> reached{Shown()};
    // A search with a list of pages still to try. A page is put on it only when it is first
    // reached, so the search ends even though pages lead back to each other.
    for (std::vector<int> open{Shown()}; !open.empty();) {
        const int page = open.back();
        open.pop_back();
        for (CduKey key : kValuesOf<CduKey>) {
            if (key > CduKey::R6) continue;
            // Whether or not the sheets wrap around, some number of pushes of one page key or the other reaches each.
            for (CduKey pageKey : {CduKey::NextPage, CduKey::PrevPage}) {
                // Up to six pushes reach the last sheet of the longest page seen here, the display
                // test with its seven.
                for (int pushes = 0; pushes < 7; ++pushes) {
                    const int next = PageBehind(page, key, pageKey, pushes);
                    // The INIT/REF INDEX is neither counted nor searched, so the search does not
                    // go on from there into the other pages it offers.
                    if (next != Index(InitRefPage::Index) && reached.insert(next).second) open.push_back(next);
                }
            }
        }
    }
    std::set<int> expected{170, 171, 175, 176, 177, 178, 179, 180, 181, 204, 208, 210};
    // Both ends belong to each range: 36 + 22 + 19 = 77 pages, and 89 with the twelve single ones.
    for (const auto& [first, last] : {std::pair{17, 52}, {74, 95}, {101, 119}}) {
        for (int page = first; page <= last; ++page) expected.insert(page);
    }
    EXPECT_EQ(reached, expected);
}

TEST_F(MaintPages, EveryPageExistsOnceAndOnlyTheKnownPromptsAreDead) {
    StartAt("");
    std::set<InitRefPage> ids;
    std::set<std::string> dead;
    for (const BitePage& page : BitePages()) {
        // The set drops repeated ids, so it matches the length of the list below only if no page
        // is entered twice.
        ids.insert(page.id);
        if (page.id == InitRefPage::DfcsLruReplace) continue;
        for (int pushes = 0; pushes < 7; ++pushes)
            std::ranges::copy(DeadPrompts(page, pushes), std::inserter(dead, dead.end()));
    }
    EXPECT_EQ(BitePages().size(), 103u);
    EXPECT_EQ(ids.size(), 103u);
    // The "<INDEX" is that of the second sheet of the FQIS BITE INDEX.
    EXPECT_THAT(dead, UnorderedElementsAre("<DFCS", "<A/T", "APU>", "CROSSLOAD>", "<H/W CONFIG", "<ERASE FAULT HISTORY",
                                           "<INDEX"));
}

TEST_F(MaintPages, APageCounterOutOfItsRangeLeavesThePageBareOrShowsItsLastSheet) {
    StartAt("");
    const auto body = [this] {
        std::string texts;
        // Leaves out the title rows above and the prompt row below, which stay filled even when
        // the sheet is out of range.
        for (int row = 2; row < 12; ++row) texts += Trim(Row(row));
        return texts;
    };
    using enum InitRefPage;
    // The counter is a reference, so setting it below changes the page's own global.
    struct Bare {
        InitRefPage page;
        PerSide<int>& counter;
        const char* number;
    };
    for (const auto& [page, counter, number] : {Bare{AdirsMaintCodes, g_AdirsMaintCodesPage, "5/4"},
                                                {FmcsAnalogDiscretes, g_AnalogDiscPage, "5/4"},
                                                {FmcsSensorStatus, g_SensorStatusPage, "3/2"},
                                                {FmcsFixedOutputs, g_FixedOutputsPage, "3/2"},
                                                {FqisIndex, g_FqisIndexPage, "3/2"}}) {
        // std::stoi stops at the slash: "5/4" sets the counter to 5, one past the last of four
        // sheets, and the same text is then looked for on the screen.
        counter[Side::Left] = std::stoi(number);
        Open(page);
        // Some pages carry their number in the first row and others in the second, so both are
        // searched.
        EXPECT_THAT(Row(0) + Row(1), HasSubstr(number)) << Title();
        EXPECT_EQ(body(), "") << Title();
        EXPECT_EQ(Data("6L"), "<INDEX") << Title();
    }

    // The display test has seven sheets; on an eighth even the title and the prompts are missing.
    g_CduDisplayTestPage[Side::Left] = 8;
    Open(CduDisplayTest);
    for (int row = 0; row <= 12; ++row) EXPECT_EQ(Trim(Row(row)), "") << row;

    // These two pages show the contents of their last sheet, although the number above them is out
    // of range.
    g_DfcsLruReplacePage[Side::Left] = 3;
    Open(DfcsLruReplace);
    EXPECT_THAT(Row(1), HasSubstr("3/2"));
    EXPECT_EQ(Data("1L"), "<MMR/ILS");
    // The number shown is not the counter itself: 4 appears as 3/2.
    g_AtConfigPage[Side::Left] = 4;
    Open(AtConfig);
    EXPECT_THAT(Row(0), HasSubstr("3/2"));
    EXPECT_EQ(Trim(Row(3)), "FMC LNAV");
}

TEST_F(MaintPages, AdirsNeedsOneUnitPowered) {
    StartAt("");
    // Each unit has two supplies. With all four lost 4L stays on the index, and a single supply
    // given back to one unit opens the page.
    g_AdiruPowerALost = g_AdiruPowerBLost = {true, true};
    EXPECT_EQ(PageBehind(Shown(), CduKey::L4), Index(InitRefPage::MaintBiteIndex));
    g_AdiruPowerBLost[Side::Right] = false;
    EXPECT_EQ(PageBehind(Shown(), CduKey::L4), Index(InitRefPage::AdirsIndex));
}

TEST_F(MaintPages, InertialTestEndsInItsValuesAndHoldsThemUntilStopped) {
    StartAt("4L 3L NEXT NEXT");
    EXPECT_EQ(Title(), "ADIRS L+R BITE 3/3");
    EXPECT_EQ(Text(6), "WIND DIR TRU 0-5\u00B0"); // calm, less the variation, written over "000"
    // Shown is wind less variation, without bringing it into 0 to 360: 350 + 20 = 370. Differences
    // of 0.3 either way round to 000 without a minus, and 5 - 6 = -1 covers the last two places of
    // "000", giving "0-1".
    for (const auto& [windDeg, variationDeg, text] : {std::tuple{350.0, -20.0, "370"},
                                                      {12.0, 5.0, "007"},
                                                      {5.3, 5.0, "000"},
                                                      {5.0, 5.3, "000"},
                                                      {5.0, 6.0, "0-1"}}) {
        Sim(Token::WindDirection).value = windDeg;
        Sim(Token::MagneticVariation).value = variationDeg;
        EXPECT_EQ(Text(6), "WIND DIR TRU " + std::string(text) + "\u00B0") << windDeg << " " << variationDeg;
    }
    g_IrsMixedPosition = g_AircraftPosition = {47.53, -122.31};
    EXPECT_EQ(Text(7), "PPOS LAT     N47.5\u00B0");
    EXPECT_EQ(Text(8), "PPOS LONG   W122.3\u00B0");

    // Both units have to be navigating before the test is started on the L+R page.
    g_IrsState = {IrsState::Nav, IrsState::Nav};
    Cdu("5L");
    EXPECT_EQ(g_IrsTestPhase[Side::Right], AdiruTestPhase::Starting);
    EXPECT_EQ(Text(10), "              TEST STOP>");
    // The flags show after three seconds, and the fixed test values stand after sixteen.
    RunSeconds(3);
    EXPECT_EQ(g_IrsTestPhase[Side::Left], AdiruTestPhase::FlagsShown);
    RunSeconds(13);
    EXPECT_EQ(Text(3), "GND  SPD     200KT");
    EXPECT_EQ(Text(6), "WIND DIR TRU 030\u00B0");
    EXPECT_EQ(Text(8), "PPOS LONG    N22.5\u00B0");
    // Stopping the test gives the live values back, and the sheet before it shows them too.
    Cdu("5R PREV");
    EXPECT_EQ(Text(5), "ROLL ANG      0\u00B0");
    // The sign is turned over and the angle brought to the short way round: 350 shows as 10, and
    // 10 as -10.
    Sim(Token::IndicatorBank).value = 350; // ten degrees to the right
    EXPECT_EQ(Text(5), "ROLL ANG     10\u00B0");
    Sim(Token::IndicatorBank).value = 10;
    EXPECT_EQ(Text(5), "ROLL ANG    -10\u00B0");
    Sim(Token::IndicatorPitch).value = 0.3; // a little nose down rounds to zero, without a minus
    EXPECT_EQ(Text(4), "PITCH ANG     0\u00B0");
    EXPECT_EQ(Text(10), "<TEST START");
    Cdu("6L");
    EXPECT_EQ(Title(), "ADIRS BITE");
}

TEST_F(MaintPages, AirDataTestSoundsTheClackerAndNeedsLowSpeed) {
    StartAt("4L 1L 3L 3L NEXT");
    g_IrsState = {IrsState::Nav, IrsState::Nav};
    Cdu("5L");
    // The clacker sounds from the start of the test, before any values are shown. Only the left
    // unit was chosen, so the right one's countdown stays idle.
    EXPECT_TRUE(IsPlaying(Sound::Overspeed));
    EXPECT_TRUE(g_AdrGroundTestCountdown[Side::Right].Idle());
    Cdu("5R");
    EXPECT_FALSE(IsPlaying(Sound::Overspeed));

    Cdu("5L");
    RunSeconds(8);
    EXPECT_EQ(Text(3), "ALT      10000FT");
    EXPECT_EQ(Text(7), "SAT       31.2\u00B0C");
    // Held rather than set once, so that the speed is still there when the ticks have run.
    Hold(Token::GroundSpeed, 13); // 25 kt
    RunTicks(2);
    EXPECT_EQ(Text(10), " TEST INOP");
    // The speed takes the prompt off this sheet but does not end the test: the sheet before still
    // offers to stop it.
    Cdu("PREV");
    EXPECT_EQ(Data("5R"), "TEST STOP>");
}

TEST_F(MaintPages, SensorStatusTellsFailedSilentAndTestedUnitsApart) {
    StartAt("1L 2L 3L");
    EXPECT_EQ(Title(), "FMC-R SENSOR STATUS 1/2");
    g_VorTestTimer[Side::Left].Start(1);
    g_AdiruStatus = {UnitStatus::Unpowered, UnitStatus::Failed};
    g_NavTestIsIls[Side::Right] = true;
    // The unit counts as tested only while its timer stands at 495 or more: one tick later it
    // reads OK, although the timer is still running.
    g_IlsTestTimer[Side::Right].Start(495);
    EXPECT_EQ(Text(2), "VOR      TEST       OK");
    EXPECT_EQ(Text(6), "ADIRS    FAIL      ----");
    EXPECT_EQ(Text(7), "MMR       OK       TEST");
    EXPECT_EQ(Text(11), "CLOCK    ----       OK");
    g_IlsTestTimer[Side::Right].Tick();
    EXPECT_EQ(Text(7), "MMR       OK        OK");

    Cdu("NEXT");
    g_FmcInoperative = {true, true};
    // Both computers are out of order, but only the one with power reports FAIL; the other gives
    // no answer at all, shown as dashes.
    g_FmcPowered = {true, false};
    EXPECT_EQ(Text(7), "FMC      FAIL      ----");
}

TEST_F(MaintPages, FixedOutputsStepThroughTheThrustModes) {
    StartAt("1L 1L 5L");
    EXPECT_EQ(Text(5), "TMA \"CRZ\"         ON");
    // After four seconds the test has passed on to the next thrust mode: CRZ goes off and TO comes
    // on.
    RunSeconds(4);
    EXPECT_EQ(Text(5), "TMA \"CRZ\"         OFF");
    EXPECT_EQ(Text(9), "    \"TO\"          ON");
    Cdu("NEXT");
    EXPECT_EQ(Text(8), "AA  \"FMC\" ALERT    ON");
    // Leaving the page has to end the self-test, or the outputs would go on stepping behind
    // another page.
    Cdu("6L");
    EXPECT_EQ(g_CduSelfTestPhase, SelfTestPhase::Idle);
}

TEST_F(MaintPages, RatingsAndDriftAreWorkedOut) {
    StartAt("1L 1L 1R");
    // Shown in whole thousands, so 24200 reads 24K; the reduced and the bump rating are derived
    // from the same number.
    g_EngineRating = 24200;
    EXPECT_THAT((std::vector{Text(8), Text(10), Text(11)}),
                ElementsAre("         FULL        24K", "         TO-2        19K", "         BUMP        26K"));

    Cdu("6L 4R");
    g_IrsState = {IrsState::Nav, IrsState::Nav};
    // One sixtieth of a degree of latitude is one nautical mile of error.
    g_IrsPosition.Fill({g_AircraftPosition.lat + 1 / 60.0, g_AircraftPosition.lon});
    // One mile in half an hour is 2.0 NM/HR. The same mile after a single tick would be an
    // enormous rate, which is held at 99.9.
    g_IrsNavTicks = {Minutes(30), 1};
    EXPECT_EQ(Text(4), " 2.0NM/HR");
    EXPECT_EQ(Text(8), "99.9NM/HR");
}

TEST_F(MaintPages, PerfFactorsTakeEntriesOnlyOnceArmed) {
    StartAt("1L 1L 3R");
    // Until the page is armed an entry is not taken and stays in the scratchpad. Only ARM itself
    // arms it; ARMS stays there too.
    EXPECT_EQ(Enter("1.5", "2L"), "1.5");
    EXPECT_EQ(Enter("ARMS", "6R"), "ARMS");
    EXPECT_EQ(Enter("ARM", "6R"), "");

    // Each row is key, entry and the text then shown. The shown form is made uniform: a sign and
    // one decimal for the first two lines, and no leading zeros in whole numbers.
    const char* const taken[][3] = {{"2L", "-1.5", "-1.5"},  {"3L", "+2", "+2.0"}, {"3L", "-0", "+0.0"},
                                    {"4L", "1.3", "1.30"},   {"5L", "20", "20"},   {"5L", "00", "0"},
                                    {"3R", "DELETE", "100"}, {"4R", "050", "50"},  {"5R", "500", "500"}};
    for (const auto& [key, entry, shown] : taken) {
        EXPECT_EQ(Enter(entry, key), "") << entry;
        EXPECT_EQ(Data(key), shown);
    }
    // Entered in percent but kept as a fraction: -1.5 / 100.
    EXPECT_DOUBLE_EQ(g_DragFactor, -0.015);
    // Mostly just past what is taken above: 1.4 after 1.3, 21 after 20, 501 after 500. Form counts
    // too: 50 is refused where 050 is taken, and 0 where 00 is.
    const char* const refused[][2] = {{"2L", "10"}, {"4L", "1.25"}, {"4L", "1.4"}, {"5L", "0"},
                                      {"5L", "21"}, {"4R", "50"},   {"5R", "501"}};
    for (const auto& [key, entry] : refused) EXPECT_EQ(Enter(entry, key), "INVALID ENTRY") << entry;

    // Leaving the page disarms it, so the factors have to be armed again after coming back.
    Cdu("6L 3R");
    EXPECT_EQ(Data("6R"), "---");
}

TEST_F(MaintPages, KeyTestsMarkTheKeysPushed) {
    StartAt("1L 1L 2L 5L ' 0' FIX");
    EXPECT_EQ(Text(3), "1L N1  FIX   ABCDE    1R");
    // Looks gives one letter for each cell under the text of the same row: R for a key already
    // pushed, shown in reverse, and W for the others.
    EXPECT_EQ(Looks(3), "WW WW  RRR   WWWWW    WW");
    EXPECT_EQ(Text(8), "6L   .0+     Z D/C    6R");
    // The pushed blank shows as a reversed empty cell between the Z and D/C.
    EXPECT_EQ(Looks(8), "WW   WRW     WRWWW    WW");
    // The first 6L only marks the key; the second leaves the page, which also takes the echoed key
    // from the scratchpad.
    Cdu("6L 6L");
    EXPECT_EQ(Scratchpad(), "");

    Cdu("6L 5R 2L '2' 1L");
    EXPECT_EQ(Looks(3), " WW  WWW                ");
    EXPECT_EQ(Looks(5), "RR           WWWWW    WW");
    EXPECT_EQ(Text(6), "2L 123       KLMNO    2R");
    EXPECT_EQ(Looks(6), "WW WRW       WWWWW    WW");
}

TEST_F(MaintPages, DisplayAndColourTests) {
    StartAt("1L 1L 5R 4L NEXT NEXT");
    EXPECT_EQ(Text(0), "----CDU-DSPLY-TEST--3/7-");
    EXPECT_EQ(Text(3), "PQRSTUVWXYZ[\\]^_` !\"#$%&");
    std::string looks;
    // The second cell of each row from 1 to 12, joined downwards, so that one string checks the
    // look of all twelve.
    for (int row = 1; row <= 12; ++row) looks += Looks(row)[1];
    EXPECT_EQ(looks, "GGgggGGGggGG");

    Cdu("6L 3L 3L");
    EXPECT_EQ(g_CduTestPattern[Side::Left], CduTestPattern::Blue);
    // 6L first ends the pattern that covers the screen and stays on the page, so the title can be
    // seen again.
    Cdu("1R 6L");
    EXPECT_EQ(g_CduTestPattern[Side::Left], CduTestPattern::None);
    EXPECT_EQ(Title(), "CDU COLOR TEST 1/1");
}

TEST_F(MaintPages, DfcsIsLeftOnlyInTheExitConfiguration) {
    StartAt("");
    Open(InitRefPage::DfcsSelfTest);
    // One computer missing also fails the cross channel test, which needs both.
    g_FccUnavailable[Side::Right] = true;
    EXPECT_THAT((std::vector{Text(5), Text(7), Text(9)}),
                ElementsAre("*FCC-A SELFTEST PASS", "*FCC-B SELFTEST FAIL", "*CROSS CHANNEL TEST FAIL"));
    Cdu("6R 5L 3L");
    EXPECT_EQ(Data("3R"), "18HCXD");
    Cdu("6L 6L");
    // The conditions for leaving are met one after another: the disconnect alone is not enough,
    // nor is taking the hydraulic pressure away while the fire test still runs. Only when its
    // timer has stopped does 6L lead out.
    g_DfcsBiteApDisconnectPushed = true;
    EXPECT_EQ(PageBehind(Shown(), CduKey::L6), Index(InitRefPage::DfcsSetupIncorrect));
    g_HydPressurised = {};
    g_FireTestTimer.Start(18);
    EXPECT_EQ(PageBehind(Index(InitRefPage::DfcsEndOfBite), CduKey::L6), Index(InitRefPage::DfcsSetupIncorrect));
    g_FireTestTimer.Stop();
    EXPECT_EQ(PageBehind(Index(InitRefPage::DfcsEndOfBite), CduKey::L6), Index(InitRefPage::MaintBiteIndex));
}

TEST_F(MaintPages, AutothrottleTestNeedsItsSetUpAndDisarms) {
    StartAt("");
    Open(InitRefPage::AtIndex);
    Cdu("1L 6R");
    EXPECT_EQ(Text(3), "  TEST SETUP INCORRECT");
    // The set-up the test asks for: the autothrottle armed, both start levers at their default
    // value and both start switches at continuous.
    g_AtArmSwitch = true;
    g_StartLever = {};
    g_EngineStartSwitch.Fill(EngineStartPosition::Continuous);
    PressCduKey(Side::Left, CduKey::R6);
    // The test still shows as running at tick 450 and gives its result at 451. The arm switch has
    // dropped by then.
    RunTicks(450);
    EXPECT_FALSE(g_AtArmSwitch);
    EXPECT_EQ(Text(5), "    TEST IN PROGRESS");
    RunTicks(1);
    EXPECT_EQ(Text(5), "       NO FAULTS");
}

TEST_F(MaintPages, FqisMonitorsTheTanksAndRunsItsGroundTest) {
    // An option, so it is chosen before StartAt starts the aircraft.
    options.unit = UnitSystem::Metric;
    StartAt("3R 5L");
    // Pounds per gallon become kilograms per litre: 6.7 x 0.4536 / 3.785 = 0.803.
    Hold(Token::FuelWeightPerGallon, 6.7);
    RunTicks(1);
    EXPECT_EQ(Text(11), " 0.803   0.803   0.803");
    Hold(Token::FuelWeightPerGallon, 0);
    RunTicks(1);
    EXPECT_EQ(Text(8), "     0       0       0") << "no volume without a density";
    Cdu("NEXT");
    g_TankQuantity = {49, 50, 3000};
    EXPECT_EQ(Text(9), " 394.83 1190.40  830.62");

    Cdu("6L 3L 6R 6L");
    EXPECT_EQ(Text(5), "      IN PROGRESS");
    RunSeconds(35);
    EXPECT_EQ(Text(7), "         PASS");
    Cdu("6L NEXT 6L 1L");
    EXPECT_EQ(ShownPage(Side::Left), InitRefPage::FqisEraseHistory);
}

TEST_F(MaintPages, DeuSelfTestGoesThroughItsScreens) {
    StartAt("5L 1L 3L 1L 6R");
    // Starts from empty fault lists, so that the self-test can pass.
    g_CdsFaults = {};
    EXPECT_EQ(Text(1), "    SELF-TEST MENU  1/1");
    RunSeconds(5);
    Cdu("6L");
    EXPECT_EQ(Text(1), "      SELF-TEST     1/1");
    EXPECT_EQ(Text(4), "   OR DEU 1 BITE INOP");
    RunSeconds(5);
    Cdu("6L 1L 6R"); // does not begin it anew
    RunSeconds(20);
    EXPECT_EQ(Text(6), "         PASSED");
    EXPECT_EQ(Text(8), "   *** CAUTION ***");
    // An empty fault is enough: the prompt on the last row depends on there being one, not on what
    // it says.
    g_CdsFaults[Side::Left].emplace_back();
    RunSeconds(20);
    EXPECT_EQ(Text(8), "");
    EXPECT_EQ(Text(12), "<INDEX           FAULTS>");
}

TEST_F(MaintPages, LoopAndOpticalTestsTakeOverTheDisplaysUntilTheirPagesAreLeft) {
    StartAt("5L 2L 3L 2L 2L");
    // The test's text is looked for in the picture of the captain's display itself, not on the CDU
    // that started it.
    EXPECT_TRUE(ShowsText(PictureOf(DisplayIndex::PfdCaptain), "LOB"));
    Cdu("6L 3L 1L");
    EXPECT_FALSE(ShowsText(PictureOf(DisplayIndex::PfdCaptain), "LOB"));
    EXPECT_EQ(g_DuOpticalTestPattern[Side::Right], DuOpticalTestPattern::Red);
    EXPECT_GT(ColorAt(PictureOf(DisplayIndex::UpperDu), {200, 101}).r, 245);
    // Leaving the page is what takes the pattern off the displays, so the field must be back at
    // None.
    Cdu("6L");
    EXPECT_EQ(g_DuOpticalTestPattern[Side::Right], DuOpticalTestPattern::None);
}

TEST_F(MaintPages, EecSortsItsFaultsAndTestsItsLights) {
    StartAt("1R 2L");
    EXPECT_EQ(Text(6), "   INITIALIZING EEC 2");
    RunSeconds(5);
    Cdu("6L");
    EXPECT_EQ(Text(3), "      EEC SORTING");
    RunSeconds(45);
    EXPECT_EQ(Data("4L"), "<GROUND TESTS");

    // Opened directly, yet it still names engine 2, because the engine chosen by the earlier keys
    // is kept apart from the page.
    Open(InitRefPage::EecTestLightsOff);
    EXPECT_EQ(Text(5), "  FOR ENGINE 2:");
    Cdu("6R");
    RunSeconds(30);
    EXPECT_EQ(Text(10), "  OIL FILTER BYP   :  ON");
    Cdu("6R");
    RunSeconds(30);
    EXPECT_EQ(Text(3), "         PASSED");
}

TEST_F(MaintPages, ReverserTestAsksForOkOnce) {
    StartAt("1R 1L 4L 2L 6R 6R");
    EXPECT_EQ(Text(9), "- TYPE OK");
    // An empty scratchpad shows that OK was taken; the pushes after it go on without asking again.
    EXPECT_EQ(Enter("OK", "6R"), "");
    EXPECT_EQ(Text(5), "THRUST LEVER IS BLOCKED");
    Cdu("6R 6R");
    EXPECT_EQ(Data("6R"), "TEST RESULTS>");
    Cdu("6R");
    EXPECT_EQ(Text(3), "         PASSED");
}

TEST_F(MaintPages, ActuatorsTestRunsOnBothChannels) {
    StartAt("1R 1L 4L 3L 6R 'OK' 6R");
    // Pushed directly, with no ticks after it, so the full 105 seconds are still on the screen.
    PressCduKey(Side::Left, CduKey::R6);
    EXPECT_EQ(Text(6), "TIME REMAINING  :105 SEC");
    RunSeconds(15);
    EXPECT_EQ(Text(6), "TIME REMAINING  : 90 SEC");
    EXPECT_EQ(Text(7), "DEMAND CLOSED   : 15 SEC");
    // After 45 seconds in all the test has gone over to channel B, and the demand time counts
    // again from its own start.
    RunSeconds(30);
    EXPECT_EQ(Text(4), " CH B TEST IN PROGRESS");
    EXPECT_EQ(Text(7), "DEMAND OPEN     : 15 SEC");
    Cdu("6R");
    RunSeconds(45);
    EXPECT_EQ(Text(4), "- START SWITCH: OFF");
    Cdu("6R");
    EXPECT_EQ(Text(2), "  ACTUATORS TEST PASSED");
}

TEST_F(MaintPages, IgniterTestRunsOnOneChannelOrBoth) {
    // Three rows in one string, so each check covers them together. With no channel energized row
    // 4 is blank, and the string starts with the bar.
    const auto screen = [this] { return Text(4) + "|" + Text(6) + "|" + Text(7); };
    // Steps by the countdown of the engine under test, not by time, so a change can be pinned to a
    // single tick.
    const auto runTo = [this](int ticksLeft) {
        while (g_IgniterTestCountdown[g_BiteEngine[Side::Left]].TicksLeft() > ticksLeft) RunTicks(1);
    };
    StartAt("1R 1L 4L 5L 6R 'OK' 6R");
    EXPECT_EQ(screen(), " ENERGIZED BY EEC CH A|TIME REMAINING  : 25 SEC|R IGNITER IS ON : 10 SEC");
    // At 18 ticks a second the 25 seconds are 450 ticks. The igniter is on for the first 10, until
    // 270 are left, then off for 5, until 180 are left, and on again through channel B.
    runTo(271);
    EXPECT_THAT(screen(), HasSubstr("IGNITER IS ON"));
    runTo(270);
    EXPECT_EQ(screen(), "|TIME REMAINING  : 25 SEC|R IGNITER IS OFF:  5 SEC");
    // The time remaining follows later than the igniter: it still reads 25 at 270 ticks left and
    // has changed to 15 by 251.
    runTo(251);
    EXPECT_EQ(screen(), "|TIME REMAINING  : 15 SEC|R IGNITER IS OFF:  5 SEC");
    runTo(181);
    EXPECT_THAT(screen(), HasSubstr("IGNITER IS OFF"));
    runTo(180);
    EXPECT_EQ(screen(), " ENERGIZED BY EEC CH B|TIME REMAINING  : 15 SEC|R IGNITER IS ON : 10 SEC");
    runTo(161);
    EXPECT_EQ(screen(), " ENERGIZED BY EEC CH B|TIME REMAINING  : 10 SEC|R IGNITER IS ON : 10 SEC");
    // 161 ticks are just under nine seconds, so eleven run past the end of the test.
    RunSeconds(11);
    EXPECT_EQ(Text(12), "<END TEST   REPEAT TEST>");

    Open(InitRefPage::EngineIndex);
    Cdu("4L 4L 4L 6R 'OK' 6R");
    EXPECT_THAT(screen(), HasSubstr(": 15 SEC|L IGNITER IS ON"));
    // One channel takes 15 seconds, or 270 ticks. After 10 seconds on, the igniter goes off with
    // 90 left, and the time shown follows one tick later.
    runTo(91);
    EXPECT_THAT(screen(), HasSubstr("L IGNITER IS ON"));
    runTo(90);
    EXPECT_THAT(screen(), HasSubstr(": 15 SEC|L IGNITER IS OFF"));
    runTo(89);
    EXPECT_THAT(screen(), HasSubstr(":  5 SEC|L IGNITER IS OFF"));
    // The countdown is still running, so leaving now reports an unfinished test instead of a
    // result.
    Cdu("6L");
    EXPECT_EQ(Text(4), "   TEST NOT COMPLETED");
}

} // namespace
