/*
 * Drives the route, legs, departure and arrival, hold and fix pages by keys and compares the
 * screen with the legs that the route then holds. Before activation an entry edits g_ActiveRoute
 * itself; afterwards it goes to g_ModRoute, which EXEC makes active and ERASE drops, so many tests
 * check both the legs and whether a modification is pending. LegNames writes the legs in order,
 * with a bar for each discontinuity. Ambiguous names lead through a selection page, whose waiting
 * entry must survive work on the other CDU.
 */
#include "cdu/tables/route_pages.h"
#include "cdu/keys.h"
#include "common/text.h"
#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/editing.h"
#include "fmc/route/modification.h"
#include "nav/geodesy.h"
#include "nav/lookup.h"
#include "state/cdu/lamps.h"
#include "state/cdu/page_numbers.h"
#include "state/cdu/scratchpad.h"
#include "state/cdu/screen.h"
#include "state/pages/nav_options.h"
#include "state/pages/ref_nav_data.h"
#include "state/panels/efis.h"
#include "state/perf/alternates.h"
#include "state/perf/messages.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/uplinks.h"
#include "state/route/fix_info.h"
#include "state/route/pending_entry.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/engines.h"
#include "state/sim/tokens.h"
#include "state/systems/position.h"
#include "tests/support/cdu.h"
#include "tests/support/routes.h"

namespace {

constexpr char kInvalid[] = "INVALID ENTRY";
constexpr char kUnknown[] = "NOT IN DATA BASE";
constexpr char kNoDelete[] = "INVALID DELETE";
// The eastern of the two places called TWINS, N34°54.0 W093°12.0 on the selection page. The other
// lies at N35°36.0 W096°00.0.
constexpr LatLon kFarTwin{34.9, -93.2};

struct EntryCase {
    const char* entry;
    const char* key;
    const char* shown; // on the scratchpad line
};

class RoutePagesTest : public CduPages {
protected:
    // The usual route is loaded and 1.5 seconds pass, so that tests begin from a settled route and
    // not from its first tick.
    void StartWithRoute() {
        StartWithEnginesRunning();
        LoadUsualRoute();
        RunSeconds(1.5);
    }

    // The entries run in order on the page that is open, and the scratchpad is cleared only after
    // the last, so that its message does not run into the keys that follow.
    void ExpectEntries(std::initializer_list<EntryCase> cases) {
        for (const auto& [entry, key, shown] : cases) EXPECT_EQ(Enter(entry, key), shown) << entry << " on " << key;
        ClearScratchpad();
    }

    // Pushes the key on that side, "L" or "R", beside which the text stands.
    void Pick(const std::string& text, const std::string& side) {
        // Only the page now shown is searched, so the caller must turn to the right one first. The
        // first match is pressed, and text that is nowhere on offer fails the test without
        // stopping it.
        for (int line = 1; line <= 5; ++line) {
            const std::string key = std::to_string(line) + side;
            if (Data(key) == text) return Cdu(key);
        }
        ADD_FAILURE() << text << " is not on offer";
    }
};

TEST_F(RoutePagesTest, ARouteIsEnteredAndActivatedByKeysAlone) {
    StartWithEnginesRunning();
    Cdu("RTE");
    EXPECT_EQ(Row(0), "      RTE            1/2");
    EXPECT_EQ(Looks(0), "      CCC            www");
    EXPECT_EQ(Looks(2), "XXXXX              XXXXX");
    EXPECT_EQ(Label("3L"), "");

    // An airway is entered before its end. Until FALLS is given at 2R the row shows boxes there,
    // and THEN stands below it in place of a further row.
    Cdu("'KAAA' 1L 'KBBB' 1R '09' 3L NEXT 'CEDAR' 1R 'J10' 2L");
    EXPECT_EQ(Row(3), "          THEN          ");
    EXPECT_EQ(Looks("2R"), "XXXXX");
    Cdu("'FALLS' 2R");
    EXPECT_EQ(Row(2), "DIRECT             CEDAR");
    EXPECT_EQ(Row(4), "J10                FALLS");
    EXPECT_EQ(Row(6), "------            ------");

    Cdu("DEPARR");
    EXPECT_EQ(Row(2), "<DEP      KAAA      ARR>");
    EXPECT_EQ(Row(11), "<DEP     OTHER      ARR>");
    Cdu("1L");
    EXPECT_EQ(Row(0), "   KAAA DEPARTURES   1/1");
    // Each Pick searches the page as the choice before it left it, since a chosen procedure
    // narrows what is offered beside it.
    Pick("ALDER1", "L");
    Pick("CEDAR", "L");
    Cdu("1R");
    EXPECT_EQ(Row(1), " SIDS            RUNWAYS");
    EXPECT_EQ(Row(2), "ALDER1   <SEL> <SEL>  09");
    EXPECT_EQ(Row(4), "CEDAR    <SEL>          ");

    Cdu("DEPARR 2R");
    Pick("GROVE1", "L");
    Pick("FALLS", "L");
    Cdu("1R");
    EXPECT_EQ(Row(3), " TRANS              G/S ");
    EXPECT_EQ(Looks("2R"), "GGWwwwW");
    Pick("IVORY", "R");
    EXPECT_EQ(Row(6), "            <SEL>  IVORY");

    Cdu("6R");
    EXPECT_EQ(Data("6R"), "ACTIVATE>");
    Cdu("6R");
    // The EXEC lamp follows the pending activation on the next tick, not at the key press itself.
    RunTicks(1);
    EXPECT_TRUE(g_CduLampExec[Side::Left]);
    Cdu("EXEC");
    EXPECT_EQ(Title(), "ACT RTE 1/3");
    EXPECT_EQ(Row(12), "<ALTN DEST    PERF INIT>");
    // Typing the route in gives the same legs as the loader that the other tests use, so their
    // starting point is one that a crew can reach.
    EXPECT_EQ(LegNames(g_ActiveRoute), kUsualRouteLegs);

    Cdu("LEGS");
    RunSeconds(1.5);
    EXPECT_EQ(Row(0), "  ACT RTE   LEGS    1/4 ");
    EXPECT_EQ(Looks("1L"), "MMMMMM");
    EXPECT_EQ(Data("5L"), "DOVER");
    EXPECT_EQ(Row(9), " 066°      36NM         ");
    EXPECT_EQ(Row(11), " RNP/ACTUAL-------------");
    Cdu("NEXT NEXT");
    EXPECT_EQ(Label("4R"), "6.0NM GP 3.00°");
}

// An airway entered again after its end fix waits on a row of its own, and its end continues the airway from there.
TEST_F(RoutePagesTest, AnAirwayTakenAgainHasItsOwnRowAndEveryRowCanBeReached) {
    StartWithEnginesRunning();
    // The two positions become WPT01 and WPT02. With CEDAR and the finished J10 they fill four
    // rows, the open J10 takes the fifth, and the empty row needs a third page.
    Cdu("RTE 'KAAA' 1L 'KBBB' 1R NEXT 'N35W097' 1R 'N36W097' 2R 'CEDAR' 3R 'J10' 4L 'ELMER' 4R 'J10' 5L");
    EXPECT_EQ(Row(8), "J10                ELMER");
    EXPECT_EQ(Row(9), "          THEN          ");
    EXPECT_EQ(Data("5L"), "J10");
    EXPECT_EQ(Looks("5R"), "XXXXX");
    EXPECT_EQ(Row(0), "      RTE            2/3");
    Cdu("NEXT");
    EXPECT_EQ(Row(0), "      RTE            3/3");
    EXPECT_EQ(Row(2), "------            ------");

    // The end fix joins both J10 rows into one that ends at FALLS. That frees the fifth row, so
    // the page count falls back to two.
    Cdu("PREV 'FALLS' 5R");
    EXPECT_EQ(LegNames(g_ActiveRoute), "WPT01 WPT02 CEDAR DOVER MID ELMER FALLS");
    EXPECT_EQ(Row(8), "J10                FALLS");
    EXPECT_EQ(Row(0), "      RTE            2/2");
}

// An airway entered on a discontinuity waits for its end fix before it, and the label line below reads whole.
TEST_F(RoutePagesTest, AnAirwayOpenBeforeADiscontinuityLeavesItsLabelLineWhole) {
    StartWithEnginesRunning();
    // WILOW goes in before MID, which leaves a break behind it: CEDAR, J10 to DOVER and WILOW take
    // three rows, and J20 is typed at the fourth, on the break.
    Cdu("RTE 'KAAA' 1L 'KBBB' 1R NEXT 'CEDAR' 1R 'J10' 2L 'MID' 2R LEGS 'WILOW' 3L RTE NEXT 'J20' 4L");
    EXPECT_EQ(Row(7), "          THEN          ");
    EXPECT_EQ(Data("4L"), "J20");
    EXPECT_EQ(Looks("4R"), "XXXXX");
    EXPECT_EQ(Row(9), "-- ROUTE DISCONTINUITY -");
    EXPECT_EQ(Data("5L"), "------");
    EXPECT_EQ(Looks("5R"), "XXXXX");
}

// Ends with the bar, so that a test can append the legs that should follow the discontinuity.
constexpr char kEnRoute[] = "CEDAR DOVER MID ELMER FALLS GROVE HAVEN IVORY | ";

class ApproachRowsTest : public RoutePagesTest {
protected:
    // GROVE1 by FALLS, then ILS 09 without a transition: its first fix behind a discontinuity.
    void EnterRouteToIls09() {
        StartWithEnginesRunning();
        Cdu("RTE 'KAAA' 1L 'KBBB' 1R NEXT 'CEDAR' 1R 'J10' 2L 'FALLS' 2R DEPARR 2R");
        Pick("GROVE1", "L");
        Pick("FALLS", "L");
        Cdu("1R");
        // A failed ASSERT leaves only this helper, so its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(LegNames(g_ActiveRoute), std::string(kEnRoute) + "JUNEE KELLY RW09 (1500) LARCH hold");
    }
};

// The runway ends the approach's row whatever its VIA, and the missed approach starts the next one. The fix before
// the runway is then the end of a row, which a TO entry flies to.
TEST_F(ApproachRowsTest, AnApproachWithoutATransitionShowsItsRunwayOnARowOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(EnterRouteToIls09());

    Cdu("RTE NEXT");
    EXPECT_EQ(Row(10), "DIRECT             JUNEE");
    Cdu("NEXT");
    EXPECT_EQ(Row(0), "      RTE            3/3");
    EXPECT_EQ(Row(2), "I09                KELLY");
    EXPECT_EQ(Row(4), "I09                 RW09");
    EXPECT_EQ(Row(6), "I09                LARCH");
    EXPECT_EQ(Row(8), "------            ------");

    // With an empty scratchpad 2R copies the runway that ends its row. DELETE at 3L then takes the
    // whole missed approach, and the approach ends at RW09.
    EXPECT_EQ(Enter("", "2R"), "RW09");
    EXPECT_EQ(Enter("DELETE", "3L"), "");
    EXPECT_EQ(LegNames(g_ActiveRoute), "CEDAR DOVER MID ELMER FALLS GROVE HAVEN IVORY | JUNEE KELLY RW09");
    Cdu("PREV");
    // Entering KELLY over JUNEE, the end of the fifth row, flies to KELLY instead and drops JUNEE,
    // with the discontinuity kept in front.
    EXPECT_EQ(Enter("KELLY", "5R"), "");
    EXPECT_EQ(LegNames(g_ActiveRoute), "CEDAR DOVER MID ELMER FALLS GROVE HAVEN IVORY | KELLY RW09");
}

// DELETE takes the pressed row and every leg after it of the same VIA: the approach's rows behind the one pressed
// go with it, and the leg after them is flown direct behind a discontinuity.
TEST_F(ApproachRowsTest, DeleteTakesTheRestOfItsViaFromThePressedRow) {
    ASSERT_NO_FATAL_FAILURE(EnterRouteToIls09());
    // The route has to be active, so that each DELETE below falls on a copy which 6L can throw
    // away.
    Cdu("RTE 6R EXEC");
    ASSERT_TRUE(g_RouteActivated);

    // JUNEE is alone under DIRECT, so deleting it takes one leg. KELLY, the runway and the missed
    // approach share I09, so pressing KELLY's row takes all of them, and the runway's row takes
    // all but KELLY.
    const struct {
        const char* page;
        const char* key;
        const char* legs;
    } cases[] = {
        {"NEXT", "5L", "KELLY RW09 (1500) LARCH hold"},
        {"NEXT NEXT", "1L", "JUNEE"},
        {"NEXT NEXT", "2L", "JUNEE KELLY"},
        {"NEXT NEXT", "3L", "JUNEE KELLY RW09"},
    };
    for (const auto& [page, key, legs] : cases) {
        Cdu(std::string("RTE ") + page);
        EXPECT_EQ(Enter("DELETE", key), "") << key;
        EXPECT_EQ(LegNames(g_ModRoute), kEnRoute + std::string(legs)) << key;
        // Erasing returns to the active route, so the cases do not add up. Were the modification
        // still pending, the next case would start from shortened legs, hence the ASSERT.
        Cdu("RTE 6L");
        ASSERT_FALSE(g_RouteModPending);
    }
    Cdu("RTE NEXT");
    EXPECT_EQ(Enter("DELETE", "5L"), "");
    EXPECT_EQ(FindNamedLeg(g_ModRoute, "KELLY")->kind, LegKind::Direct);
    EXPECT_TRUE(FindNamedLeg(g_ModRoute, "KELLY")->marks.insertedWhileActive);
}

// Behind an approach transition's row the runway keeps the VIA of its approach, so DELETE there leaves the runway,
// flown direct and still the end of the approach: another approach chosen then takes the place of its missed approach.
TEST_F(ApproachRowsTest, DeleteOnAnApproachTransitionLeavesTheRunwayTheEndOfTheApproach) {
    ASSERT_NO_FATAL_FAILURE(EnterRouteToIls09());
    // The IVORY transition joins the approach to the arrival, so the bar before JUNEE disappears.
    Pick("IVORY", "R");
    ASSERT_EQ(LegNames(g_ActiveRoute),
              "CEDAR DOVER MID ELMER FALLS GROVE HAVEN IVORY JUNEE KELLY RW09 (1500) LARCH hold");
    Cdu("RTE 6R EXEC RTE NEXT");
    EXPECT_EQ(Row(8), "IVORY.I09          KELLY");

    // IVORY, JUNEE and KELLY share the VIA IVORY.I09 and go together. RW09 has the VIA I09, so it
    // stays, behind a new discontinuity.
    EXPECT_EQ(Enter("DELETE", "4L"), "");
    EXPECT_EQ(LegNames(g_ModRoute), "CEDAR DOVER MID ELMER FALLS GROVE HAVEN | RW09 (1500) LARCH hold");
    // The runway must keep this kind: it marks where the approach ends, which the choice of RNAV
    // 27 below depends on.
    EXPECT_EQ(FindNamedLeg(g_ModRoute, "RW09")->kind, LegKind::ApproachEnd);
    EXPECT_TRUE(FindNamedLeg(g_ModRoute, "RW09")->marks.insertedWhileActive);
    EXPECT_EQ(Row(10), "DIRECT              RW09");
    Cdu("NEXT");
    EXPECT_EQ(Row(2), "I09                LARCH");

    Cdu("DEPARR 2R");
    // RW09 goes together with (1500), LARCH and its hold. The KELLY at the end belongs to the new
    // missed approach, not to the old approach.
    Pick("RNAV 27", "R");
    EXPECT_EQ(LegNames(g_ModRoute),
              "CEDAR DOVER MID ELMER FALLS GROVE HAVEN | SPRUS ROWAN QUILL RW27 (1500) KELLY hold");
}

TEST_F(RoutePagesTest, WrongEntriesLeaveTheRouteUnmodified) {
    StartWithRoute();
    Cdu("RTE");
    // Two kinds of refusal are kept apart: 37 cannot be a runway number at all, while 18 could be
    // one but is not found. An empty scratchpad copies the line and is no error.
    ExpectEntries({{"KZZZ", "1L", kUnknown},
                   {"KAAAA", "1L", kInvalid},
                   {"KB", "1R", kInvalid},
                   {"", "1R", "KBBB"},
                   {"../X", "2L", kInvalid},
                   {"A..B", "2L", kInvalid},
                   {"NOFILE", "2L", kUnknown},
                   {"37", "3L", kInvalid},
                   {"18", "3L", kUnknown},
                   {"DELETE", "3L", kNoDelete},
                   {"ABCDEFGHIJK", "2R", kInvalid},
                   {"VY12", "2R", ""}});
    Cdu("NEXT");
    ExpectEntries({{"DIRECTX", "2L", kInvalid}, {"DELETE", "2R", kNoDelete}, {"ZZZZZ", "2R", kUnknown}});
    Cdu("LEGS");
    ExpectEntries({{"ZZZZZ", "2L", kUnknown}, {"999/", "2R", kInvalid}, {"0.00", "6L", kInvalid}, {"0.5", "6L", ""}});
    EXPECT_EQ(Row(12).substr(0, 6), " 0.50/");
    Cdu("DEPARR");
    ExpectEntries({{"KCC", "6L", kInvalid}, {"KZZZ", "6R", kUnknown}, {"KCCC", "6R", ""}, {"", "1R", ""}});
    EXPECT_EQ(Title(), "KCCC ARRIVALS 1/1");
    EXPECT_EQ(Data("1L"), "-NONE-");
    EXPECT_EQ(Data("6R"), "");
    // Entries that were accepted are covered too: neither the VY12, the 0.5 nor looking up another
    // airport begins a modification.
    EXPECT_FALSE(g_RouteModPending);

    // Only the new destination is marked as changed; the origin beside it keeps its look.
    Cdu("RTE 'KCCC' 1R");
    EXPECT_EQ(Looks(2), "WWWW                RRRR");
}

TEST_F(RoutePagesTest, NoEntryOnAnyKeyDoesHarm) {
    StartWithRoute();
    const PageId pages[] = {RtePage::Waypoints,   LegsPage::Legs,   LegsPage::RteData, DepArrPage::Departures,
                            DepArrPage::Arrivals, PageFamily::Hold, PageFamily::Fix,   InitRefPage::SelectDesiredWpt,
                            DepArrPage::Index,    RtePage::Airports};
    // The second route page is where the legs' rows are, so the keys meet filled lines there.
    g_RtePageNumber[Side::Left] = 2;
    for (PageId page : pages) {
        for (const char* entry : {"", "/", "-", "HOLD AT ", "N99W999", "999999999999999999999999", "A/B/C", "DELETE"}) {
            for (int key = 0; key < 2 * kCduLines; ++key) {
                Open(page);
                // Written directly, the entry skips the typing keys, and the key under test has to
                // cope with it as it stands.
                g_Scratchpad[Side::Left] = entry;
                // The cast relies on the line select keys being the first values of CduKey, two
                // for each line.
                PressCduKey(Side::Left, static_cast<CduKey>(key));
                // Whatever a key copies or leaves behind must still fit the scratchpad line.
                EXPECT_LE(std::ssize(g_Scratchpad[Side::Left]), kScratchpadLength);
            }
        }
        RunTicks(1);
    }
}

TEST_F(RoutePagesTest, ConstraintsAreErasedOrExecuted) {
    StartWithRoute();
    // With the transition altitude at 5000 ft, 6000 and 24,000 read as flight levels, and the 4000
    // entered later reads in feet.
    g_TransitionAltitude.active = 5000;
    Cdu("LEGS '250B/060A240B' 4R");
    EXPECT_EQ(Title(), "MOD RTE LEGS 1/4");
    EXPECT_EQ(Row(8), "CEDAR  250B/FL060AFL240B");
    // Changed values are marked R, while the waypoint and the slash between the values keep their
    // look.
    EXPECT_EQ(Looks(8), "WWWWW  RRRRWRRRRRRRRRRRR");
    Cdu("6L");
    EXPECT_FALSE(Contains(Row(8), "250B"));
    Cdu("'.78/4000' 4R EXEC");
    EXPECT_EQ(Title(), "ACT RTE LEGS 1/4");
    EXPECT_EQ(Row(8), "CEDAR        .780/ 4000 ");
}

TEST_F(RoutePagesTest, ADirectToOffersItsCourseAndAbeamPoints) {
    StartInFlight(10000, 250);
    LoadUsualRoute();
    RunSeconds(1.5);
    // 5L copies that line's waypoint and 1L enters it at the top as a direct-to, which turns 6R
    // into the intercept course. Erasing brings RTE DATA back there.
    Cdu("LEGS 5L 1L");
    EXPECT_EQ(Row(11), "----------------INTC CRS");
    ExpectEntries({{"361", "6R", kInvalid}, {"70", "6R", ""}});
    EXPECT_EQ(Data("6R"), "070°");
    Cdu("6L");
    EXPECT_EQ(Data("6R"), "RTE DATA>");

    Cdu("'DOVER' 1L");
    EXPECT_EQ(Row(10).substr(7), "       ABEAM PTS>");
    // The modified route flies straight to DOVER, however far the waypoint of the route being flown is.
    ASSERT_EQ(g_ModRoute.First()->name, "DOVER");
    const double toDoverNm = GreatCircleDistanceNm(g_PresentPosition, g_ModRoute.First()->fix);
    EXPECT_TRUE(Contains(Row(1), Format(" %.0fNM", toDoverNm))) << Row(1);
    // 5R keeps a point for the waypoint passed over: CED01 stands for CEDAR on the straight line
    // to DOVER.
    Cdu("5R EXEC");
    EXPECT_EQ(Title().substr(0, 12), "ACT RTE LEGS");
    EXPECT_TRUE(Contains(LegNames(g_ActiveRoute), "CED01 DOVER")) << LegNames(g_ActiveRoute);
}

TEST_F(RoutePagesTest, AHoldIsMadeChangedAndExecuted) {
    StartWithRoute();
    // HOLD shows the hold the route has already, the one of the missed approach. From there 6L
    // leads to a new one and, once that is made, 6L erases it.
    Cdu("HOLD");
    EXPECT_EQ(Data("1L"), "LARCH");
    Cdu("6L");
    EXPECT_EQ(Row(11), "--------HOLD AT---------");
    Cdu("'CEDAR' 6L");
    EXPECT_EQ(Title(), "MOD RTE HOLD 1/2");
    Cdu("6L");
    EXPECT_EQ(LegNames(ShownRoute()), kUsualRouteLegs);

    Cdu("HOLD 6L 'CEDAR' 6L");
    // 270 alone lacks the quadrant, and 1260 has 60 minutes. FL120 would be in range later, but is
    // refused here because no cruise altitude is set yet.
    ExpectEntries({{"270", "2L", "INVALID QUAD"},
                   {"NE/0450", "2L", kInvalid},
                   {"SW/045", "2L", ""},
                   {"361", "3L", kInvalid},
                   {"DELETE", "4L", kNoDelete},
                   {"1.2", "4L", ""},
                   {"1260", "3R", kInvalid},
                   {"2359", "3R", ""},
                   {"FL120", "1R", kInvalid}});
    // A hold's altitude may not lie above the cruise altitude, so none is taken before one is entered.
    g_CruiseAltitude.active = 35000;
    // FL360 is above the cruise altitude, and 120A100B asks for at least 12,000 and at most 10,000
    // ft at once.
    ExpectEntries({{"FL360", "1R", kInvalid}, {"120A100B", "1R", kInvalid}, {"220/8000A", "1R", ""}});
    // The quadrant follows from the radial, so the typed SW becomes NE. The inbound course is the
    // reciprocal, 045 + 180 = 225, and in the same way the course 090 below gives radial 270, W.
    EXPECT_EQ(Data("2L"), "NE/045°");
    EXPECT_EQ(Data("3L"), "225°/R TURN");
    Cdu("'090/L' 3L EXEC");
    EXPECT_EQ(Title(), "RTE HOLD 1/2");
    EXPECT_EQ(Row(2), "CEDAR         220/ 8000A");
    EXPECT_EQ(Data("2L"), "W/270°");
    EXPECT_EQ(Row(6), "090°/L TURN        2359Z");
    EXPECT_EQ(Data("4L"), "1.2 MIN");

    g_Reserves.active = 1000;
    // Without fuel flow there is no rate to divide by, and the time stays blank.
    for (const auto& [flowLbPerHour, shown] : {std::pair{0, ""}, {2000, "01+06"}}) {
        for (Token flow : kEngineFuelFlowToken) Hold(flow, flowLbPerHour);
        RunTicks(1);
        // Set after the tick and read straight away, so that the row is built from this figure.
        g_DestinationArrivalPoint.fuel = 2000;
        EXPECT_EQ(Data("4R"), shown);
    }
}

// A key builds its page first, which turns to LEGS once the hold is gone; a handler that finds no hold all the same
// changes nothing and leaves the modification that it began for EXEC or ERASE.
TEST_F(RoutePagesTest, AKeyOnAHoldGoneFromUnderThePageKeepsTheModification) {
    StartWithRoute();
    Cdu("HOLD");
    ASSERT_EQ(Data("1L"), "LARCH");
    ASSERT_FALSE(g_RouteModPending);
    // The route has one hold, so the second page stands for one that is gone. Calling the handler
    // directly skips the page build that would first turn to LEGS.
    g_HoldPageNumber[Side::Left] = 2;
    g_Scratchpad[Side::Left] = "X";
    OnHoldKey({Side::Left, CduKey::L4});
    EXPECT_TRUE(g_RouteModPending);
    EXPECT_EQ(g_Scratchpad[Side::Left], "X");
    EXPECT_TRUE(g_FmcMessages[Side::Left][MessageClass::EntryError].empty());
    EXPECT_EQ(LegNames(g_ModRoute), LegNames(g_ActiveRoute));

    // A radial too long to read is refused before anything is begun.
    ExecuteOrEraseModification(ModEnd::Erase);
    g_Scratchpad[Side::Left] = "NE/0450";
    OnHoldKey({Side::Left, CduKey::L2});
    EXPECT_FALSE(g_RouteModPending);
    EXPECT_THAT(g_FmcMessages[Side::Left][MessageClass::EntryError], testing::ElementsAre(kInvalid));
}

// Before the route is activated an entry edits it directly and begins no modification. One that fails on RTE, LEGS or
// LATERAL OFFSET, or only copies, still ends in an ERASE, which ends a direct-to made meanwhile; a refused HOLD entry
// erases only a modification that it began.
TEST_F(RoutePagesTest, AFailedEntryOnARouteNotYetActivatedEndsADirectToUnlessMadeOnTheHoldPage) {
    StartWithEnginesRunning();
    EnterUsualRoute();
    RunSeconds(1.5);
    ASSERT_FALSE(g_RouteActivated);
    Open(InitRefPage::LateralOffset);
    ASSERT_EQ(Enter("R5", "2L"), "");

    const struct {
        PageId page;
        const char* entry;
        const char* key;
        const char* shown; // null for a copy of the line
        bool endsDirectTo;
    } kEntries[] = {
        {LegsPage::Legs, "999/", "2R", kInvalid, true},
        {LegsPage::Legs, "", "4R", nullptr, true},
        {LegsPage::Legs, "ZZZZZ", "2L", kUnknown, true},
        {RtePage::Waypoints, "", "1L", nullptr, true},
        {InitRefPage::LateralOffset, "ZZZZZ", "3L", "NOT IN FLIGHT PLAN", true},
        {PageFamily::Hold, "361", "3L", kInvalid, false},
        {PageFamily::Hold, "270", "2L", "INVALID QUAD", false},
    };
    // Each pass flies direct to the next waypoint of the route. The unactivated route is edited in
    // place, so those before it are gone, and each name serves once, in route order. There must be
    // one for each entry above.
    const char* const kBroughtUp[] = {"DOVER", "MID", "ELMER", "FALLS", "GROVE", "HAVEN", "IVORY"};
    g_RtePageNumber[Side::Left] = 2;
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        const auto& [page, entry, key, shown, endsDirectTo] = kEntries[i];
        Cdu("LEGS");
        ASSERT_EQ(Enter(kBroughtUp[i], "1L"), "");
        ASSERT_TRUE(g_DirectToPending) << kBroughtUp[i];
        Open(page);
        // A copy puts the line's own text on the scratchpad, so with a null there is nothing fixed
        // to compare.
        const std::string shownAfter = Enter(entry, key);
        if (shown) {
            EXPECT_EQ(shownAfter, shown) << entry << " on " << key;
        }
        EXPECT_EQ(g_DirectToPending, !endsDirectTo) << entry << " on " << key;
        EXPECT_FALSE(g_RouteModPending);
    }
}

TEST_F(RoutePagesTest, HoldsOffTheRouteAndAtThePresentPosition) {
    StartInFlight(10000, 250);
    LoadUsualRoute();
    Cdu("HOLD 6L");
    // The line holds 24 characters, so HOLD AT and the crossing lose their final 0. The hold can
    // still be made from it at 3L.
    EXPECT_EQ(Enter("TULIP090/MAPLE180", "6L"), "HOLD AT TULIP090/MAPLE18");
    Cdu("3L");
    EXPECT_EQ(Title(), "MOD RTE HOLD 1/2");

    // 6R takes the present position in place of a named fix. The hold is active once it is the
    // route's first leg, and 6R with EXEC then arms its exit.
    Cdu("6L HOLD 6L 6R EXEC");
    EXPECT_EQ(Data("1L"), "PPOS");
    RunUntil([] { return g_ActiveRoute.First()->kind == LegKind::Hold; }, 10);
    EXPECT_EQ(Title(), "ACT RTE HOLD 1/2");
    EXPECT_EQ(Looks("1L"), "MMMM");
    Cdu("6R EXEC");
    EXPECT_EQ(Data("6R"), "EXIT ARMED>");
}

TEST_F(RoutePagesTest, StepMovesTheMapCentreThroughTheRoute) {
    StartWithRoute();
    // 6R steps through the route only while the map is in plan mode.
    g_EfisMode[Side::Left] = EfisMode::Plan;
    // Five legs fill a page. Six steps from the first leg reach the seventh, ELMER, on the second
    // row of page 2, and the page turns along.
    Cdu("LEGS 6R 6R 6R 6R 6R 6R");
    EXPECT_EQ(Row(4).substr(0, 13), "ELMER   <CTR>");
    // Once the pages have been turned by hand, the step goes by the page shown: after ELMER it
    // would have marked FALLS, on the third row.
    Cdu("PREV PREV 6R");
    EXPECT_EQ(Row(4).substr(8, 5), "<CTR>");
    Cdu("6R");
    EXPECT_EQ(Title(), "ACT RTE LEGS 1/4");
}

TEST_F(RoutePagesTest, RteDataTakesAWindAndOffersTheUplink) {
    options.acars = 1;
    StartWithRoute();
    Cdu("LEGS 6R");
    // Listed counts from 0, so 4 is the fifth leg. It is made a cruise leg because a wind is taken
    // only there: the same entry stays on the scratchpad at 1R.
    RouteLeg& dover = *g_ActiveRoute.Listed(4);
    dover.phase = LegPhase::Cruise;
    EXPECT_EQ(Row(10), "DOVER    ----Z  ---°/---");
    EXPECT_EQ(Row(12), "<LEGS           REQUEST>");
    ExpectEntries({{"005/45", "1R", "005/45"}, {"005/45", "5R", ""}});
    EXPECT_EQ(Looks(10).substr(16), "RRRRR RR");
    // With an uplink ready, LOAD replaces LEGS, and REQUEST loses its arrow.
    g_CrzWindUplinkState[Side::Left] = UplinkState::Ready;
    EXPECT_EQ(Row(12), "<LOAD           REQUEST ");
}

TEST_F(RoutePagesTest, ArrivalsListApproachesAndThenRunways) {
    StartWithRoute();
    Cdu("DEPARR 2R");
    EXPECT_EQ(Row(0), "   KBBB ARRIVALS     1/2");
    EXPECT_EQ(Row(2).substr(0, 12), "GROVE1 <ACT>");
    EXPECT_EQ(Label("4R"), "RUNWAYS");
    Cdu("NEXT");
    EXPECT_EQ(Row(1), " STARS           RUNWAYS");
    // A runway chosen by itself offers an extension and a path angle, which take the lines freed
    // by the runways no longer listed.
    Pick("27", "R");
    EXPECT_EQ(Row(2).substr(12), "<SEL>     27");
    EXPECT_EQ(Label("3R"), "RWY EXT");
    EXPECT_EQ(Label("4R"), "FPA");
    Cdu("6L");
    EXPECT_EQ(LegNames(ShownRoute()), kUsualRouteLegs);
}

// A runway chosen without an approach has its glide path once its angle is entered, and none before.
TEST_F(RoutePagesTest, ARunwayWithoutAnApproachShowsAGlidePathOnceItsAngleIsEntered) {
    StartWithEnginesRunning();
    Cdu("RTE 'KAAA' 1L 'KBBB' 1R DEPARR 2R NEXT");
    Pick("27", "R");
    // The right CDU watches the legs while the left stays on the arrivals page, where the angle is
    // entered at 4R.
    Open(LegsPage::Legs, Side::Right);
    ASSERT_EQ(Data("1L", Side::Right), "RW27");
    EXPECT_FALSE(Contains(Label("1R", Side::Right), "GP")) << Label("1R", Side::Right);
    ASSERT_EQ(Label("4R"), "FPA");
    EXPECT_EQ(Enter("3.2", "4R"), "");
    EXPECT_TRUE(Label("1R", Side::Right).ends_with("NM GP 3.20°")) << Label("1R", Side::Right);
}

// The page last turned to belongs to the other list, which may be shorter.
TEST_F(RoutePagesTest, AnotherAirportsProceduresOpenOnTheirFirstPage) {
    StartWithRoute();
    Cdu("DEPARR 2R NEXT");
    EXPECT_EQ(Title(), "KBBB ARRIVALS 2/2");
    // KAAA has a single page of arrivals, so staying on page 2 would point past the end of its
    // list.
    Cdu("6L 'KAAA' 6R");
    EXPECT_EQ(Title(), "KAAA ARRIVALS 1/1");
}

// GROVE1 has no runway of its own, so it serves all four of KBBB.
TEST_F(RoutePagesTest, AChosenStarLeadsToEveryRunwayThatItServes) {
    StartWithEnginesRunning();
    Cdu("RTE 'KAAA' 1L 'KBBB' 1R DEPARR 2R");
    Pick("GROVE1", "L");
    EXPECT_EQ(Title(), "KBBB ARRIVALS 1/2");
    EXPECT_EQ(Data("5R"), "18");
    // The runways start on the lower lines of the first page and go on over here. Choosing 27
    // drops the others, and one page is enough again.
    Cdu("NEXT");
    EXPECT_EQ(Row(1), "                 RUNWAYS");
    EXPECT_EQ(Data("1R"), "27");
    EXPECT_EQ(Data("2R"), "36");
    Cdu("1R");
    EXPECT_EQ(Title(), "KBBB ARRIVALS 1/1");
    EXPECT_EQ(Row(2), "GROVE1 <SEL><SEL>     27");
}

// As at an airport whose runways the navigation data names otherwise: ALDER1 from four more, 09 and 04 unknown.
TEST_F(RoutePagesTest, EveryVariantOfAChosenSidHasALineThatCanBeReached) {
    StartWithEnginesRunning();
    Cdu("RTE 'KAAA' 1L 'KBBB' 1R DEPARR 1L");
    // Removing the airport's runway 09 leaves the SID's own variant for 09 without a match.
    std::erase_if(g_OriginRunways.active, [](const RunwayEntry& entry) { return entry.runway == "09"; });
    const Procedure alder = *FindProcedure(ProcedureFileType::OriginSid, "ALDER1");
    for (const char* runway : {"04", "13", "22", "31"}) {
        Procedure variant = alder;
        variant.runwayOrProcedure = runway;
        g_ProcedureLists[ProcedureFileType::OriginSid].push_back(std::make_shared<const Procedure>(variant));
        // 04 is left out of the airport's runways on purpose. The std::string makes this a
        // comparison of the text and not of two pointers.
        if (runway != std::string("04")) g_OriginRunways.active.push_back({.airport = "KAAA", .runway = runway});
    }
    Pick("ALDER1", "L");
    EXPECT_EQ(Title(), "KAAA DEPARTURES 1/2");
    EXPECT_EQ(Row(1), " SIDS                   ");
    EXPECT_EQ(Row(2), "ALDER1   <SEL>          ");
    // The six variants are 09, 27, 04, 13, 22 and 31. Those for 09 and 04 keep their lines but
    // stay blank, so 27 is at 2R, 13 at 4R, and 31 falls to the second page.
    EXPECT_EQ(Data("2R"), "27");
    EXPECT_EQ(Data("3R"), "");
    EXPECT_EQ(Data("4R"), "13");
    Cdu("NEXT");
    EXPECT_EQ(Label("1R"), "RUNWAYS");
    EXPECT_EQ(Data("1R"), "31");
}

TEST_F(RoutePagesTest, AFixTakesEffectAtOnceInEveryForm) {
    StartWithRoute();
    Cdu("FIX");
    EXPECT_EQ(Row(0), "      FIX INFO      1/6 ");
    // A computed place is named after the fix it starts from plus a number, and a position after
    // its whole degrees. A plain fix, or text already that short, keeps its own name.
    const std::pair<const char*, const char*> forms[] = {
        {"CEDAR/-5", "CEDAR01"}, {"CEDAR", "CEDAR"},         {"N3530.5W09618.3", "N35W096"}, {"N99W999", "N99W999"},
        {"TAC330/10", "TAC01"},  {"AAA090/MID200", "AAA01"}, {"RW09330.7/5", "RW01"},        {"TAC", "TAC"}};
    for (const auto& [entry, label] : forms) {
        EXPECT_EQ(Enter(entry, "1L"), "") << entry;
        EXPECT_EQ(Trim(Row(2).substr(0, 8)), label);
    }
    EXPECT_FALSE(g_RouteModPending);
    ExpectEntries({{"TAC361/10", "1L", kInvalid},
                   {"ZZZ", "1L", kInvalid},
                   {"90", "2L", kInvalid},
                   {"400/10", "3L", kInvalid},
                   {"055/30.5", "2L", ""},
                   {"", "2L", "N3439.1W09439.8"}});
    // The radial 400 was refused, but the distance after the slash was taken all the same.
    EXPECT_EQ(Data("3L"), "---/10");

    Cdu("5L");
    EXPECT_EQ(Label("5L"), "ABEAM");
    // DELETE clears the abeam line and yet stays on the scratchpad.
    EXPECT_EQ(Enter("DELETE", "5L"), "DELETE");
    EXPECT_EQ(Data("5L"), "<ABM");

    Hold(Token::ZuluHour, 12);
    Hold(Token::ZuluMinute, 0);
    Hold(Token::ZuluSecond, 0);
    RunTicks(1);
    FixInfoRadial& line = g_FixInfo[0].entries[0];
    // The arrival time counts seconds from now: 1230 s is 20.5 minutes, which after the held 12:00
    // gives 1220.5. The altitude rounds to tens, 12345 to 12350.
    line = {.radial = 45, .distance = 30, .distanceEntered = true, .distanceToGo = 150, .eta = 1230, .altitude = 12345};
    EXPECT_EQ(Row(4), "045/30  1220.5 150 12350");
    EXPECT_EQ(Looks(4), "wwwWWW  WWWWWW WWW wwwww");
    // A distance of four digits needs the column of the tenth, so the time is rounded to whole
    // minutes, 1220.5 to 1221.
    line.distanceToGo = 1200;
    EXPECT_EQ(Row(4), "045/30  1221  1200 12350");
}

// A fix on the route is its own abeam point: no distance, and north as its true bearing, which the variation must
// not turn into a radial below 000.
TEST_F(RoutePagesTest, TheAbeamRadialOfAFixOnTheRouteIsACompassBearing) {
    StartWithRoute();
    Cdu("FIX 'CEDAR' 1L 5L");
    const FixInfoRadial& abeam = g_FixInfo[0].abeam;
    EXPECT_NEAR(abeam.distance, 0, 0.01);
    EXPECT_GE(abeam.radial, 0);
    EXPECT_LT(abeam.radial, 360);
    const std::string shown = Data("5L");
    // The slash in the fourth column proves that the radial has exactly three characters, which
    // are then checked to be digits.
    EXPECT_EQ(shown.substr(3), "/0") << shown;
    EXPECT_EQ(shown.substr(0, 3).find_first_not_of("0123456789"), std::string::npos) << shown;
}

TEST_F(RoutePagesTest, AnAmbiguousNameIsChosenFromEveryRoutePage) {
    StartWithRoute();
    Cdu("FIX 'TWINS' 1L");
    EXPECT_EQ(Row(0), " SELECT DESIRED WPT  1/1");
    EXPECT_EQ(Row(3), "TWINS WPT               ");
    EXPECT_EQ(Row(4), "       N34°54.0W093°12.0");
    // Only two places are listed, so 3L chooses nothing and the page stays. Either side's key
    // takes a line, here 2R.
    Cdu("3L 2R");
    EXPECT_EQ(g_FixInfo[0].position, kFarTwin);
    Cdu("'TWINS090/10' 1L 2L");
    EXPECT_NEAR(GreatCircleDistanceNm(g_FixInfo[0].position, kFarTwin), 10, 0.1);
    // Both halves are ambiguous, so the page asks twice, first for the 090 and then for the 355.
    // With 5 degrees of east variation, 355 is true north, so the crossing lies on the far twin's
    // meridian.
    Cdu("'TWINS090/TWINS355' 1L 1L");
    EXPECT_EQ(Title(), "SELECT DESIRED WPT 1/1");
    Cdu("2L");
    EXPECT_EQ(Title(), "FIX INFO 1/6");
    EXPECT_NEAR(g_FixInfo[0].position.lon, kFarTwin.lon, 0.01);

    Cdu("LEGS 'TWINS' 5L 2L");
    EXPECT_EQ(Data("5L"), "TWINS");
    EXPECT_EQ(g_ModRoute.Listed(4)->fix, kFarTwin);
    Cdu("NEXT");
    // The chosen place was not on the route, so what came after DOVER is cut off behind a
    // discontinuity.
    EXPECT_EQ(Looks("1L"), "XXXXX");
    EXPECT_EQ(Row(3), "-- ROUTE DISCONTINUITY -");
    Cdu("LEGS");

    Cdu("6L HOLD 6L 'TWINS' 6L 1L");
    EXPECT_EQ(Scratchpad(), "HOLD AT TWINS");
    Cdu("3L");
    EXPECT_EQ(Data("1L"), "TWINS");

    Cdu("6L RTE NEXT 'TWINS' 3R 1L");
    EXPECT_EQ(Title().substr(0, 9), "MOD RTE 2");
    EXPECT_TRUE(Contains(LegNames(g_ModRoute), "TWINS"));

    Cdu("6L 'TWINS' 3R");
    // The legs disappear while the choice is waiting. Choosing then has to report an error, as the
    // row that it was meant for no longer exists.
    g_ModRoute.Clear();
    g_ActiveRoute.Clear();
    Cdu("1L");
    EXPECT_EQ(Scratchpad(), kInvalid);
}

TEST_F(RoutePagesTest, AHoldCrossingListsItsSecondPlaceFromWhereTheRouteNowEnds) {
    StartWithRoute();
    // The places are sorted by distance from a reference point, and the list for the second half
    // is sorted anew when the first is chosen, so what changes in between counts.
    Cdu("HOLD 6L 'TWINS090/TWINS355' 6L");
    EXPECT_EQ(Title(), "SELECT DESIRED WPT 1/1");
    EXPECT_EQ(Row(2), "       N34°54.0W093°12.0"); // nearest the route's end in the east

    Cdu("RTE 'KAAA' 1L", Side::Right); // a new route, still empty
    Cdu("1L");
    EXPECT_EQ(Title(), "SELECT DESIRED WPT 1/1");
    EXPECT_EQ(Row(2), "       N35°36.0W096°00.0"); // now nearest the aircraft at KAAA
}

TEST_F(RoutePagesTest, AFixCrossingListsItsSecondPlaceFromWhereTheAircraftNowIs) {
    StartWithEnginesRunning();
    Cdu("FIX 'TWINS090/TWINS355' 1L");
    EXPECT_EQ(Title(), "SELECT DESIRED WPT 1/1");
    EXPECT_EQ(Row(2), "       N35°36.0W096°00.0"); // nearest the aircraft at KAAA

    // The tokens count 40007000 units of latitude and 2^48 units of longitude to the full circle,
    // so each angle is first divided by 360.
    Hold(Token::Latitude, 35.25 / 360 * 40007000); // towed to KBBB while the page waits
    Hold(Token::Longitude, -92.0 / 360 * 0x1p48);
    // Gives the aircraft's position time to follow the tokens before the next list is sorted.
    RunSeconds(2);
    Cdu("1L");
    EXPECT_EQ(Title(), "SELECT DESIRED WPT 1/1");
    EXPECT_EQ(Row(2), "       N34°54.0W093°12.0"); // now nearest the aircraft at KBBB
}

TEST_F(RoutePagesTest, AChoiceWaitingOnOneCduKeepsItsEntryWhileTheOtherWorks) {
    StartWithRoute();
    Cdu("LEGS 'TWINS' 5L");
    // The right CDU makes a complete entry of its own while the left waits; the left's 2L must
    // still place the far TWINS in the route.
    Cdu("FIX 'N35W095' 1L", Side::Right);
    Cdu("2L");
    EXPECT_EQ(Data("5L"), "TWINS");
    EXPECT_EQ(g_ModRoute.Listed(4)->fix, kFarTwin);

    Cdu("FIX 'TWINS090/10' 1L");
    Cdu("LEGS 1L", Side::Right); // copies the first waypoint's name
    Cdu("2L");
    EXPECT_EQ(Title(), "FIX INFO 1/6");
    EXPECT_EQ(g_FixInfo[0].fixName, "TWINS090/10");
    EXPECT_NEAR(GreatCircleDistanceNm(g_FixInfo[0].position, kFarTwin), 10, 0.1);

    Cdu("FIX 'TWINS180/10' 1L"); // the FIX key turns to the second page
    // The name copied on the right just before has to go, or the next typed text would be added to
    // it.
    ClearScratchpad(Side::Right);
    // A refused entry must leave the left's waiting choice alone just as an accepted one does.
    Cdu("'N95W095' 5L", Side::Right); // refused, with nothing looked up
    EXPECT_EQ(Row(13, Side::Right), "INVALID ENTRY           ");
    Cdu("2L");
    EXPECT_EQ(Title(), "FIX INFO 2/6");
    EXPECT_EQ(g_FixInfo[1].fixName, "TWINS180/10");
    EXPECT_NEAR(GreatCircleDistanceNm(g_FixInfo[1].position, kFarTwin), 10, 0.1);
}

TEST_F(RoutePagesTest, AChosenPlaceReachesTheReferencePages) {
    StartWithEnginesRunning();
    // Sets up by hand what an ambiguous entry leaves behind, the places found and the purpose they
    // are for, so that each purpose can be tried without its own page. L1 then takes the first
    // place.
    const auto choose = [this](const char* ident, SelectPurpose purpose, int line) {
        FindByIdent(Side::Left, ident, kNoPosition);
        g_PendingEntry = {.purpose = purpose, .line = line};
        Open(InitRefPage::SelectDesiredWpt);
        PressCduKey(Side::Left, CduKey::L1);
    };
    g_RefNavData[Side::Left] = {.airportIdent = "KBBB", .runwayIdent = "18"};
    choose("KAAA", SelectPurpose::RefNavData, 0);
    // The runway 18 belonged to KBBB, so choosing another airport clears it.
    EXPECT_EQ(Data("1L"), "-----");
    EXPECT_EQ(Row(6), "N34°59.9       W096°58.9");
    EXPECT_EQ(Data("4R"), "1200FT");
    g_RefNavData[Side::Left].runwayIdent = "09";
    // 9000 ft x 0.3048 = 2743 m.
    g_RefNavData[Side::Left].runwayLengthFt = 9000;
    EXPECT_EQ(Row(10), "E  5°        9000FT2743M");

    choose("BBB", SelectPurpose::NavInhibit, 2);
    EXPECT_EQ(g_NavInhibit[NavInhibitSlot::VorLeft].ident, "BBB");
    choose("KCCC", SelectPurpose::Alternate, 2);
    EXPECT_EQ(g_AlternateDestinations[2].ident, "KCCC");
    EXPECT_EQ(ShownPage(Side::Left), InitRefPage::AlternateDests);
}

} // namespace
