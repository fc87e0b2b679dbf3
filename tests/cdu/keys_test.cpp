/*
 * Pushes CDU keys and checks what they do to scratchpads, messages, lamps and the page shown.
 * Tests on the CduPages fixture start the simulated aircraft and let ticks pass, for delays, held
 * keys and drawn rows; the plain CduKeys tests set the global state by hand and call PressCduKey
 * through Press. Most of that state is kept per side, so many tests also check that the other CDU
 * was left alone. Within a test the steps build on each other, so their order matters.
 */
#include "cdu/keys.h"

#include "cdu/route_entry.h"
#include "cdu/screen.h"

#include "fmc/route/modification.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/flight_phase.h"
#include "state/cdu/lamps.h"
#include "state/cdu/page_numbers.h"
#include "state/cdu/scratchpad.h"
#include "state/pages/bite_pages.h"
#include "state/pages/fault_lists.h"
#include "state/pages/menu_pages.h"
#include "state/panels/efis.h"
#include "state/panels/lights.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/perf/rta.h"
#include "state/perf/takeoff.h"
#include "state/sim/tokens.h"
#include "state/systems/irs.h"
#include "tests/support/cdu.h"

namespace {

using enum CduKey;
constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

// Runs no ticks between the keys, so a test sees just what the pushes themselves did.
void Press(std::initializer_list<CduKey> keys, Side cdu = kLeft) {
    for (CduKey key : keys) PressCduKey(cdu, key);
}

TEST_F(CduPages, TypingGoesToThatCdusScratchpadOnly) {
    StartWithEnginesRunning();
    Cdu("'KSEA'");
    EXPECT_EQ(Scratchpad(), "KSEA");
    EXPECT_EQ(Scratchpad(kRight), "");

    // The second push of plus-minus changes the sign that the first one wrote instead of adding
    // another, so seven keys leave six characters.
    Press({Digit1, Digit0, Dot, Slash, Space, PlusMinus, PlusMinus}, kRight);
    EXPECT_EQ(g_Scratchpad[kRight], "10./ +");
    Cdu("DEL", kRight);
    EXPECT_EQ(Scratchpad(kRight), "DELETE");

    // The line is full at 24 characters. The sign change is refused as well, although it would not
    // make the entry longer.
    g_Scratchpad[kLeft] = std::string(23, 'A') + '-';
    Press({B, PlusMinus});
    EXPECT_EQ(g_Scratchpad[kLeft], std::string(23, 'A') + '-');
}

TEST_F(CduPages, DelayedKeysActTogetherNineTicksAfterTheLastAndTenAtMost) {
    options.cduEntryDelay = 1;
    StartWithEnginesRunning();
    Press({K, S});
    RunTicks(8);
    // These come before the ninth tick and start the wait again for K and S too. Ten keys are
    // held, K, S, E and seven times A, so Y and Z are lost.
    Press({E, A, A, A, A, A, A, A, Y, Z, Prog});
    EXPECT_EQ(ShownPage(kLeft), ProgPage::Progress1) << "a page key overtakes them";
    // Eight ticks after the last key nothing has been typed; the ninth brings all ten characters
    // at once.
    RunTicks(8);
    EXPECT_EQ(g_Scratchpad[kLeft], "");
    RunTicks(1);
    EXPECT_EQ(g_Scratchpad[kLeft], "KSEAAAAAAA");
}

TEST_F(CduPages, WithDelayedEntryAPageChangeBlanksThatScreenForTwelveTicks) {
    options.cduEntryDelay = 1;
    StartWithEnginesRunning();
    // A reference into the companion's block, so the check at the end reads the value as it is
    // then, not as it was here.
    const auto& lit = Host().companion.CduScreens().screenLit;
    Press({Prog});
    // The blanking need not begin on the push itself, so the test first waits for its start and
    // only then counts its ticks.
    RunUntil([] { return g_CduBlankCountdown[kLeft].Running(); });
    EXPECT_EQ(RunUntil([] { return !g_CduBlankCountdown[kLeft].Running(); }), 12);
    EXPECT_FALSE(g_CduBlankCountdown[kRight].Running());

    Cdu("MENU");
    EXPECT_EQ(lit[0], 0);
}

TEST_F(CduPages, ClrTakesOneCharacterAndWhenHeldAllOfThem) {
    StartWithEnginesRunning();
    Cdu("'ABCDE' CLR CLR");
    EXPECT_EQ(Scratchpad(), "ABC");

    // Two press events without a release: the first takes the C, the second counts as the key
    // being held and takes nothing yet.
    Send(CommandId::Cdu1Clr);
    Send(CommandId::Cdu1Clr);
    EXPECT_EQ(g_Scratchpad[kLeft], "AB");
    RunTicks(16); // the release never came
    // After the pause the first event is a new push and takes the B. The nine after it are repeats
    // without effect, and the eleventh event in a row empties the line. Had the two earlier events
    // still counted, it would have been empty already.
    for (int event = 1; event <= 10; ++event) Send(CommandId::Cdu1Clr);
    EXPECT_EQ(g_Scratchpad[kLeft], "A");
    Send(CommandId::Cdu1Clr);
    EXPECT_EQ(g_Scratchpad[kLeft], "");
}

TEST_F(CduPages, MessagesCoverTheEntryInOrderOfImportanceUntilCleared) {
    StartWithEnginesRunning();
    ClearScratchpad();
    Cdu("'ABC'");
    PostFmcMessage(kLeft, MessageClass::Alerting, "FIRST");
    // Posted after FIRST but shown before it, so the order among alerts is not simply that of
    // their posting. The screen also shows " C" with a degree sign.
    PostFmcMessage(kLeft, MessageClass::Alerting, "TAI ON ABOVE 10 C");
    PostFmcMessage(kLeft, MessageClass::Advisory, "ADVICE");
    // The same message posted twice is kept once: a single CLR leads from ADVICE to the entry
    // below.
    PostFmcMessage(kLeft, MessageClass::Advisory, "ADVICE");
    EXPECT_EQ(g_FmcAlertLight[kLeft], FmcAlertLight::Steady);
    Cdu("");
    EXPECT_EQ(Scratchpad(), "TAI ON ABOVE 10\u00B0C");
    EXPECT_TRUE(g_CduLampMsg[kLeft]);

    for (const char* next : {"FIRST", "ADVICE", "ABC"}) {
        Cdu("CLR");
        EXPECT_EQ(Scratchpad(), next);
    }
    EXPECT_EQ(g_FmcAlertLight[kLeft], FmcAlertLight::Off);
    EXPECT_FALSE(g_CduLampMsg[kLeft]);
}

TEST(CduKeys, TypingClearsEntryErrorsOnBothCdusUnlessAnAlertStands) {
    g_Scratchpad = {"LEFT", "RIGHT"};
    PostFmcMessageToBoth(MessageClass::EntryError, "INVALID ENTRY");
    // The first character replaces the rejected LEFT instead of following it, and the rejected
    // entry on the other side goes with its message.
    Press({A});
    EXPECT_EQ(g_Scratchpad[kLeft], "A");
    EXPECT_EQ(g_Scratchpad[kRight], "");
    EXPECT_FALSE(HasFmcMessage(kRight));

    PostFmcMessage(kLeft, MessageClass::EntryError, "INVALID ENTRY");
    PostFmcMessage(kLeft, MessageClass::Alerting, "ALERT");
    // With an alert standing the entry error stays in its list. B still replaces the old A, and C
    // then follows B, so the line starts afresh only once.
    Press({B, C});
    EXPECT_EQ(g_Scratchpad[kLeft], "BC");
    EXPECT_EQ(g_FmcMessages[kLeft][MessageClass::EntryError].size(), 1u);
}

TEST(CduKeys, KeyTestEchoesAndMarksKeysAndTheSecond6LPasses) {
    ShowPage(kRight, InitRefPage::FmcsKeyTest);
    // The second push of A takes its mark away again, while LEGS is echoed by name and does not
    // open its page.
    Press({A, A, Legs}, kRight);
    EXPECT_EQ(g_Scratchpad[kRight], "\"LEGS\" KEY PUSHED");
    EXPECT_EQ(ShownPage(kRight), InitRefPage::FmcsKeyTest);
    EXPECT_FALSE(g_CduKeyMarks[kRight][A]);
    EXPECT_TRUE(g_CduKeyMarks[kRight][Legs]);
    EXPECT_FALSE(g_CduKeyMarks[kLeft][Legs]);
    // The second 6L does not take back the mark as a second A does; it goes through to the page.
    Press({L6, L6}, kRight);
    EXPECT_TRUE(g_CduKeyMarks[kRight][L6]);
}

TEST(CduKeys, InitRefOpensThePageThatIsNeededNext) {
    const auto opened = [] {
        Press({InitRef});
        return ShownPage(kLeft);
    };
    g_IrsState = {IrsState::Nav, IrsState::Aligning};
    EXPECT_EQ(opened(), InitRefPage::PosInit);
    // One unit still without a position is enough to ask for POS INIT. Once both have one the
    // answer depends on being in the air or on the ground.
    g_IrsState[kRight] = IrsState::AligningWithPosition;
    EXPECT_EQ(opened(), InitRefPage::ApproachRef);
    Sim(Token::OnGround).value = 1;
    EXPECT_EQ(opened(), InitRefPage::PerfInit);
    g_GrossWeight.active = 60000;
    g_ZeroFuelWeight.active = 50000;
    // A zero here counts as entered: with the weights and the cruise altitude it completes PERF
    // INIT, and the key moves on to the takeoff page.
    g_Reserves.active = g_CostIndex.active = 0;
    g_CruiseAltitude.active = 35000;
    EXPECT_EQ(opened(), InitRefPage::TakeoffRef1);
    g_TakeoffFlaps = 5;
    EXPECT_EQ(opened(), InitRefPage::PerfInit);
}

TEST(CduKeys, ALevelChangeInCruiseIsOnTheCrzPage) {
    g_FlightPhase = FlightPhase::Cruise;
    g_CruisePageMode.active = CruisePageMode::Climb;
    Press({Clb});
    EXPECT_EQ(ShownPage(kLeft), PageFamily::Crz);
    Press({Des});
    EXPECT_EQ(ShownPage(kLeft), DesPage::Des);
}

TEST(CduKeys, PagesStepInRings) {
    struct Step {
        PageId from;
        CduKey key;
        PageId to;
    };
    // PREV on a first page goes round to the last and NEXT on the last to the first; IDENT and DES
    // are alone in their rings and stay.
    for (const Step& step : {
             Step{InitRefPage::PosInit, PrevPage, InitRefPage::PosShift},
             Step{InitRefPage::PosShift, NextPage, InitRefPage::PosInit},
             Step{InitRefPage::PerfInit, PrevPage, InitRefPage::PerfLimits},
             Step{InitRefPage::AlternateDests, PrevPage, InitRefPage::AlternateDetail},
             Step{InitRefPage::AlternateDetail, NextPage, InitRefPage::AlternateDests},
             Step{InitRefPage::Ident, NextPage, InitRefPage::Ident},
             Step{ProgPage::Progress1, PrevPage, ProgPage::Rnp},
             Step{DesPage::Des, NextPage, DesPage::Des},
         }) {
        ShowPage(kLeft, step.from);
        Press({step.key});
        EXPECT_EQ(ShownPage(kLeft), step.to) << step.from.subPage;
    }

    // RTE always starts at the first page: PREV from there wraps to 3, NEXT gives 2. Two more
    // pushes go to 3 and round to the airports page.
    g_RtePageCount = 3;
    Press({Rte, PrevPage});
    EXPECT_EQ(g_RtePageNumber[kLeft], 3);
    Press({Rte, NextPage});
    EXPECT_EQ(g_RtePageNumber[kLeft], 2);
    Press({NextPage, NextPage});
    EXPECT_EQ(ShownPage(kLeft), RtePage::Airports);

    // The first push opens page 1 and each further one steps on, so three pushes end on page 3.
    Press({Fix, Fix, Fix});
    EXPECT_EQ(g_FixPageNumber[kLeft], 3);

    ShowPage(kLeft, MenuPage::StyleCategory);
    g_StyleCategory[kLeft] = StyleCategory::Gpws;
    Press({PrevPage});
    EXPECT_EQ(g_StyleCategoryPage[kLeft], 4);

    ShowPage(kLeft, InitRefPage::CdsCurrentStatus);
    // The fault shown belongs to the selected DEU's side, here the right, not to the CDU on which
    // the key is pushed.
    g_CdsSelectedDeu[kLeft] = kRight;
    Press({PrevPage});
    // The position counts from zero. An empty list must leave it at 0, and with five faults PREV
    // wraps from 0 to 4.
    EXPECT_EQ(g_CdsFaultShown[kRight], 0);
    g_CdsFaults[kRight].resize(5);
    Press({PrevPage});
    EXPECT_EQ(g_CdsFaultShown[kRight], 4);
}

TEST(CduKeys, TurningALegsPageMovesOnlyThatSidesPlanMap) {
    g_EfisMode = {EfisMode::Plan, EfisMode::Plan};
    g_LegsStepLine = {2, 2};
    g_LegsPageCount[kRight] = 3;
    Press({Legs, NextPage}, kRight);
    EXPECT_EQ(g_LegsPageNumber[kRight], 2);
    // Both maps are in plan mode, but only the step line of the side that turned its page goes
    // back to 0.
    EXPECT_EQ(g_LegsStepLine, (PerSide<int>{2, 0}));
}

TEST(CduKeys, ALineSelectKeyTestsThePageThatTheKeyBeforeItOpened) {
    // No tick runs between the keys, so 5L itself has to bring the prompts up to date with the
    // MENU page. That page has <DFDAU at 3L and SIMU> at 6R; <ACARS is missing because its option
    // is not set here.
    Press({Menu, L5});
    EXPECT_TRUE((LineSelect{kLeft, R6}.Offers("MU>")));
    EXPECT_TRUE((LineSelect{kLeft, L3}.Offers("<DF")));
    EXPECT_FALSE((LineSelect{kLeft, L2}.Offers("<AC")));
}

TEST(CduKeys, ARejectedRouteEntryStaysUnderItsMessageAndKeepsAnEarlierModification) {
    g_RouteModPending = true;
    g_Scratchpad[kLeft] = "NOWHERE";
    MakeRouteEntry({kLeft, L2}, [](Side, int) { return RouteEntryResult::NotInDatabase; });
    EXPECT_TRUE(g_RouteModPending);
    EXPECT_EQ(g_Scratchpad[kLeft], "NOWHERE");
    EXPECT_THAT(g_FmcMessages[kLeft][MessageClass::EntryError], testing::ElementsAre("NOT IN DATA BASE"));
    EXPECT_FALSE(HasFmcMessage(kRight));
}

TEST(CduKeys, ARouteEntryKeepsTheModificationThatItBeganOnlyWhenAccepted) {
    g_RouteActivated = true;
    // The refused entry has to come first: the accepted one leaves its modification pending, which
    // would spoil the other case.
    for (bool accepted : {false, true}) {
        {
            // The guard settles the matter when it goes out of scope, so the result is checked
            // after the closing brace.
            RouteEntryGuard guard({kLeft, L1});
            BeginModification(kLeft);
            if (accepted) guard.Accept();
        }
        EXPECT_EQ(g_RouteModPending, accepted);
    }
}

// Before a route is activated an entry begins no modification. A failed one on the route pages still ends in an ERASE,
// which restarts the RTA check and ends a direct-to; one on the HOLD page erases only what it began, so nothing.
TEST(CduKeys, AFailedRouteEntryThatBeganNothingErasesByItsPagesRule) {
    for (const auto& [rule, erased] :
         {std::pair{EraseRule::WhenNothingWasPending, true}, {EraseRule::WhatTheEntryBegan, false}}) {
        // Set anew in each round, because the erasing case changes both. An erase restarts the
        // check at 90 ticks; without one the 5 ticks stay.
        g_RtaCheckCountdown.Start(5);
        g_DirectToPending = true;
        { RouteEntryGuard guard({kLeft, L1}, rule); }
        EXPECT_EQ(g_RtaCheckCountdown.TicksLeft(), erased ? 90 : 5);
        EXPECT_EQ(g_DirectToPending, !erased);
    }
}

TEST_F(CduPages, MenuLeadsToTheFmcAndToTheSimulatorsPages) {
    options.acars = 1;
    StartWithEnginesRunning();
    Cdu("MENU");
    EXPECT_EQ(Row(0), "          MENU          ");
    EXPECT_EQ(Row(2), "<FMC    <ACT>           ");
    EXPECT_EQ(Row(4), "<ACARS  <ACT>           ");
    EXPECT_EQ(Data("3L"), "<DFDAU");
    EXPECT_EQ(Data("3R"), "");
    EXPECT_EQ(Data("6R"), "SIMU>");
    EXPECT_EQ(Looks("6R"), "GGGGG");

    // 6R takes nothing from the scratchpad here: the entry is still there after the page has
    // changed.
    EXPECT_EQ(Enter("KEPT", "6R"), "KEPT");
    EXPECT_EQ(ShownPage(kLeft), MenuPage::SimuMenu);
    Cdu("MENU 1L");
    EXPECT_EQ(ShownPage(kLeft), InitRefPage::Ident);
}

TEST_F(CduPages, TheLightsTestLightsEveryLamp) {
    StartWithEnginesRunning();
    g_LightsTestSwitch = LightsTestPosition::Test;
    Cdu("");
    const CduScreenBlock& block = Host().companion.CduScreens();
    // Index 1 is the right CDU, so the test switch is seen to reach the side on which no key was
    // used.
    for (const auto* lamp : {block.msgLamp, block.execLamp, block.callLamp, block.ofstLamp}) EXPECT_EQ(lamp[1], 1);
    EXPECT_TRUE(All(g_CduLampFail));
    EXPECT_EQ(block.valid, 1);
}

} // namespace
