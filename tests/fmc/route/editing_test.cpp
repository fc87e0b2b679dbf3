/*
 * Presses CDU route keys through the real key handlers and compares the resulting legs, written
 * out by LegNames as one line of text, with the expected route. In that text "|" is a
 * discontinuity and "J20>" an airway with no end fix yet. The handlers work on global state: the
 * scratchpad and page numbers go in, and the legs come out in g_ActiveRoute or, while a
 * modification is pending, in g_ModRoute. On a route still being built an entry shows in
 * g_ActiveRoute at once; after LoadUsualRoute it waits for ExecuteOrEraseModification. The last
 * test runs thousands of random edits and checks the structure of the leg list after each one.
 */
#include <functional>
#include <random>

#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/place_lookup.h"
#include "fmc/route/procedure_checks.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_lists.h"
#include "nav/air_data.h"
#include "state/cdu/page.h"
#include "state/cdu/scratchpad.h"
#include "state/cdu/screen.h"
#include "state/nav/candidates.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"
#include "tests/support/fixture_files.h"
#include "tests/support/positions.h"
#include "tests/support/routes.h"

namespace {

using enum RouteEntryResult;
using testing::HasSubstr;

constexpr Side kCdu = Side::Left;
// The fixture puts the aircraft here, so this is also where the tests expect the FROM record of
// the usual route and of a direct-to.
constexpr LatLon kThreshold{35, -97};

// Rows and legs count from 0 through all the pages.
RouteEntryResult Push(RouteEntryResult (*key)(Side, int), const std::string& entry, int number) {
    // The handlers take their text from the scratchpad, so it has to be filled before the key is
    // pressed.
    g_Scratchpad[kCdu] = entry;
    g_RtePageNumber[kCdu] = 2 + number / 5;
    g_LegsPageNumber[kCdu] = 1 + number / 5;
    return key(kCdu, number % 5);
}

RouteEntryResult Via(const std::string& entry, int row) { return Push(SelectRteViaLine, entry, row); }
RouteEntryResult To(const std::string& entry, int row) { return Push(EditRouteDeleteDirect, entry, row); }
RouteEntryResult Legs(const std::string& entry, int leg) { return Push(SelectLegsLine, entry, leg); }
RouteEntryResult Constrain(const std::string& entry, int leg) { return Push(EnterLegConstraint, entry, leg); }
// Looks in the route on display, which is the modified one while an edit is pending. The result is
// dereferenced at once, so the name has to be in that route.
RouteLeg& Leg(const char* name) { return *FindNamedLeg(ShownRoute(), name); }

// MID and WILOW, a discontinuity, and ELMER.
void EnterRouteWithAGap() {
    // WILOW is typed on ELMER's line, so it goes in before ELMER, and the path from WILOW onwards
    // is left open. The route has to be empty beforehand. A failed ASSERT returns only from this
    // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    To("MID", 0);
    To("ELMER", 1);
    Legs("WILOW", 1);
    ASSERT_EQ(LegNames(g_ActiveRoute), "MID WILOW | ELMER");
}

class RouteEditing : public Cockpit {
protected:
    void SetUp() override {
        Cockpit::SetUp();
        Start();
        // Every test starts with the aircraft on the threshold, pointing and tracking east. Tests
        // that need another position or speed set it themselves afterwards.
        g_PresentPosition = kThreshold;
        g_IrsTrack = g_IrsHeading = 90;
    }
};

TEST_F(RouteEditing, TheUsualRouteJoinsItsProceduresWithoutGaps) {
    LoadUsualRoute();
    ASSERT_EQ(LegNames(g_ActiveRoute), kUsualRouteLegs);
    EXPECT_THAT(g_ActiveRoute.from->fix, IsAt(kThreshold));
    // A SID or STAR is named before its transition, but an approach transition before its
    // approach, as in IVORY.I09.
    EXPECT_EQ(Leg("CEDAR").via, "ALDER1.CEDAR");
    EXPECT_EQ(Leg("HAVEN").via, "GROVE1.FALLS");
    EXPECT_EQ(Leg("KELLY").via, "IVORY.I09");
    EXPECT_EQ(Leg("RW09").kind, LegKind::ApproachEnd);
    EXPECT_EQ(Leg("LARCH").kind, LegKind::MissedApproach);
    EXPECT_EQ(g_ActiveRoute.Last()->hold->inboundCourse, 255);
    EXPECT_NEAR(Leg("DOVER").course, 66.1, 0.3);
}

TEST_F(RouteEditing, AnEditIsUndoneByEraseAndKeptByExec) {
    // Each edit is paired with a piece of the route it should give. Numbers refer to the usual
    // route, where leg 3 is CEDAR, leg 4 DOVER, leg 5 MID, and row 1 is DOVER's. A fix already
    // further down the route drops the legs before it (ELMER on leg 4 removes DOVER and MID),
    // while a new fix goes in before the line and leaves a discontinuity.
    const std::pair<std::function<void()>, const char*> edits[] = {
        {[] { Legs("DELETE", 5); }, "DOVER | ELMER"},
        {[] { Legs("ELMER", 4); }, "CEDAR ELMER"},
        {[] { Legs("WILOW", 5); }, "DOVER WILOW | MID"},
        {[] { Legs("MID/-10", 5); }, "DOVER MID01 MID"},
        {[] { Legs("BBB270/20.5", 5); }, "DOVER BBB01 | MID"},
        {[] { Legs("AAA090/MID180", 5); }, "DOVER AAA01 | MID"},
        {[] { Legs("N3530.0W095", 5); }, "DOVER WPT01 | MID"},
        {[] { Legs("RW09/-3", 13); }, "KELLY RW001 RW09"},
        {[] { Via("DELETE", 1); }, "CEDAR | FALLS"},
        {[] { To("VIOLA", 1); }, "CEDAR VIOLA | DOVER"},
        {[] { To("ELMER", 1); }, "CEDAR ELMER FALLS"},
        {[] { EnterHoldAt(kCdu, "MID"); }, "MID hold ELMER"},
        {[] { OpenProcedures(DepArrView::OriginDepartures), PickRunway("27"); }, "WESTY SOUTH BIRCH BIRCH CEDAR"},
        {[] { OpenProcedures(DepArrView::DestinationArrivals), PickProcedure("PINES2"); }, "ELMER | PINES OAKEN | IV"},
        {[] { OpenProcedures(DepArrView::DestinationArrivals), PickRunway("R27"); }, "| SPRUS ROWAN QUILL RW27"},
    };
    for (const auto& [edit, legs] : edits) {
        // A fresh load for each edit, because the previous one was executed into the active route.
        LoadUsualRoute();
        edit();
        ASSERT_TRUE(g_RouteModPending) << legs;
        ExecuteOrEraseModification(ModEnd::Erase);
        EXPECT_EQ(LegNames(g_ActiveRoute), kUsualRouteLegs) << legs;
        // The same edit can be repeated with the same line numbers, since the erase has just been
        // shown to restore the route.
        edit();
        ExecuteOrEraseModification(ModEnd::Execute);
        // Only the surroundings of the edit are compared; the rest of the long route is left out
        // of the table.
        EXPECT_THAT(LegNames(g_ActiveRoute), HasSubstr(legs));
    }
}

TEST_F(RouteEditing, AirwaysAreFlownEitherWayAndChangedWhereTheyCross) {
    // With no row 0 there is nothing for row 1 to follow. In the same way an airway is refused on
    // row 0, where no fix stands before it to start from.
    EXPECT_EQ(To("FALLS", 1), InvalidEntry);
    EXPECT_EQ(To("FALLS", 0), Accepted);
    EXPECT_EQ(To("CEDAR", 2), NothingToDo);
    EXPECT_EQ(Via("J10", 0), InvalidEntry);
    EXPECT_EQ(Via("V5", 1), NotInDatabase);
    EXPECT_EQ(Via("J10", 1), Accepted);
    EXPECT_EQ(Via("V5", 2), InvalidEntry);
    // J20 ends the open J10 where the two cross, at MID, and the fixes on the way are filled in.
    // FALLS, ELMER, MID is the reverse of the order in the usual route.
    EXPECT_EQ(Via("J20", 2), Accepted);
    EXPECT_EQ(LegNames(g_ActiveRoute), "FALLS ELMER MID J20>");
    // CEDAR cannot close J20, so the airway stays open until PINES, which brings in WILOW on the
    // way.
    EXPECT_EQ(To("CEDAR", 2), NotInDatabase);
    EXPECT_EQ(To("PINES", 2), Accepted);
    // Latitude 95 and longitude 200 are both outside the globe.
    EXPECT_EQ(To("N95W200", 3), InvalidEntry);
    EXPECT_EQ(To("N4723.4W00832.1", 3), Accepted);
    EXPECT_EQ(LegNames(g_ActiveRoute), "FALLS ELMER MID WILOW PINES WPT01");
    // Minutes are divided by 60: 47 + 23.4/60 = 47.39 and 8 + 32.1/60 = 8.535, negative for west.
    EXPECT_THAT(Leg("WPT01").fix, IsAt({47.39, -8.535}));
    // The value counts pages. FALLS, J10 to MID, J20 to PINES and WPT01 are four rows, the free
    // row makes five, and these fill one page after RTE page 1.
    EXPECT_EQ(CountRteRows(), 2);
}

// An airway entered again after its end fix starts a row of its own, and the row it follows still counts: with five
// rows the page of the free sixth one is there.
TEST_F(RouteEditing, TheRowBeforeAnAirwayEnteredAgainCountsTowardsThePages) {
    for (const auto& [entry, row] : {std::pair{"PINES", 0}, {"WILOW", 1}, {"FALLS", 2}}) {
        ASSERT_EQ(To(entry, row), Accepted) << entry;
    }
    // The rows are now PINES, WILOW, FALLS, J10 to MID and, after the next airway entry, the open
    // J10. The free sixth row needs a second page of rows, hence 3 pages with RTE page 1. ELMER is
    // filled in by the airway and takes no row.
    ASSERT_EQ(Via("J10", 3), Accepted);
    ASSERT_EQ(To("MID", 3), Accepted);
    ASSERT_EQ(Via("J10", 4), Accepted);
    ASSERT_EQ(LegNames(g_ActiveRoute), "PINES WILOW FALLS ELMER MID J10>");
    EXPECT_EQ(CountRteRows(), 3);
}

// No row is left without a fix: an airway that is still open goes with the row that it starts from, or gives way to
// another airway from there, and a discontinuity stays one.
TEST_F(RouteEditing, ARowThatGoesTakesItsOpenAirwayAndLeavesOneDiscontinuity) {
    To("MID", 0);
    EXPECT_EQ(Via("J10", 1), Accepted);
    EXPECT_EQ(Via("J20", 1), Accepted);
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID J20>");
    // Deleting MID has to take J20 with it, because an open airway cannot stand without the fix it
    // starts from.
    EXPECT_EQ(Via("DELETE", 0), Accepted);
    EXPECT_EQ(LegNames(g_ActiveRoute), "");

    ASSERT_NO_FATAL_FAILURE(EnterRouteWithAGap());
    // Row 1 is WILOW, with a discontinuity already behind it. Its removal opens a gap in the same
    // place, and the two must become one.
    EXPECT_EQ(Via("DELETE", 1), Accepted);
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID | ELMER");
}

TEST_F(RouteEditing, AnAmbiguousPlaceWaitsForTheCrewButNotForALegThatIsGone) {
    LoadUsualRoute();
    // The entry is accepted although nothing is inserted yet: the selection page opens and
    // g_PendingEntry remembers the leg to insert after, here CEDAR.
    EXPECT_EQ(To("TWINS", 1), Accepted);
    EXPECT_EQ(ShownPage(kCdu), PageId(InitRefPage::SelectDesiredWpt));
    EXPECT_TRUE(InsertSelectedWaypoint(kCdu, 0, g_PendingEntry.insertAfter));
    EXPECT_THAT(Leg("TWINS").fix, IsAt({35.6, -96}));
    // Leg 3 is CEDAR, the leg that the pending entry refers to. With it gone the insertion has to
    // be refused rather than land somewhere else.
    Legs("DELETE", 3);
    EXPECT_FALSE(InsertSelectedWaypoint(kCdu, 0, g_PendingEntry.insertAfter));

    EXPECT_EQ(EnterHoldAt(kCdu, "TWINS355/60"), HoldAtResult::Ambiguous);
    // The lookup goes on from the chosen candidate and applies the bearing and distance that were
    // typed. The result is over 130 nm east of the TWINS taken above, so candidate 0 is not the
    // same place in both lookups.
    EXPECT_THAT(ResumePlaceLookup(kCdu, g_Candidates[0].position).position, IsAt({35.9, -93.2}));
}

// A hold entered by hand has the name and tag of its fix, and a row of its own. A waypoint entered on that row goes
// between the two, one entered on the next row after the hold, whether its identifier has one place or several.
TEST_F(RouteEditing, AWaypointEnteredByAHoldTakesThePlaceThatItsRowGives) {
    // The rows before each entry are MID, its hold and ELMER. Once WILOW stands between the fix
    // and the hold, the leg that was written as "hold" is written as MID.
    const struct {
        const char* entry;
        int row;
        const char* legs;
    } kCases[] = {
        {"WILOW", 1, "MID WILOW | MID ELMER"},
        {"TWINS", 1, "MID TWINS | MID ELMER"},
        {"WILOW", 2, "MID hold WILOW | ELMER"},
        {"TWINS", 2, "MID hold TWINS | ELMER"},
    };
    for (const auto& [entry, row, legs] : kCases) {
        g_ActiveRoute.Clear();
        To("MID", 0);
        To("ELMER", 1);
        ASSERT_EQ(EnterHoldAt(kCdu, "MID"), HoldAtResult::Done);
        ASSERT_EQ(LegNames(g_ActiveRoute), "MID hold ELMER");
        ASSERT_EQ(To(entry, row), Accepted) << entry;
        // TWINS has several places and opens the selection page, while WILOW goes straight in.
        // Both ways must end in the same position in the list.
        if (ShownPage(kCdu) == PageId(InitRefPage::SelectDesiredWpt)) {
            ASSERT_TRUE(InsertSelectedWaypoint(kCdu, 0, g_PendingEntry.insertAfter)) << entry;
        }
        EXPECT_EQ(LegNames(g_ActiveRoute), legs) << entry << " on row " << row;
    }
}

// An airway opened after a fix leaves the path of the leg that follows as it was; where an open airway gives way to
// another, the leg after the new one has lost its path too.
TEST_F(RouteEditing, TheLegAfterANewAirwayKeepsItsPathUnlessTheAirwayChanges) {
    To("FALLS", 0);
    To("DOVER", 1);
    // A value planted to tell the two cases apart: it survives when an airway is opened before the
    // leg and is reset when that airway is replaced.
    Leg("DOVER").pathType = PathType::FixedCourse;
    ASSERT_EQ(Via("J10", 1), Accepted);
    ASSERT_EQ(LegNames(g_ActiveRoute), "FALLS J10> DOVER");
    EXPECT_EQ(Leg("DOVER").kind, LegKind::Unsettled);
    EXPECT_EQ(Leg("DOVER").pathType, PathType::FixedCourse);

    // Row 2 is DOVER's, behind the open J10. J10 therefore ends at the crossing MID, and DOVER now
    // follows J20.
    ASSERT_EQ(Via("J20", 2), Accepted);
    ASSERT_EQ(LegNames(g_ActiveRoute), "FALLS ELMER MID J20> DOVER");
    EXPECT_EQ(Leg("DOVER").pathType, PathType::Unset);
}

TEST_F(RouteEditing, ADirectToStartsAtTheAircraftAndCanKeepAbeamPoints) {
    LoadUsualRoute();
    EXPECT_EQ(Legs("DELETE", 0), InvalidDelete);
    // Typing a later fix on the first LEGS line makes a direct-to, with the legs before MID
    // dropped and the FROM record at the aircraft.
    Legs("MID", 0);
    EXPECT_TRUE(g_DirectToPending);
    EXPECT_THAT(g_ModRoute.from->fix, IsAt(kThreshold));
    EXPECT_NEAR(Leg("MID").course, 74.6, 0.3);

    ASSERT_TRUE(CanCreateAbeamPoints());
    // Each bypassed waypoint gives one point on the direct path, named from its first three
    // letters and a number, in route order.
    CreateAbeamPoints();
    EXPECT_THAT(LegNames(g_ModRoute), testing::StartsWith("ALD01 BIR01 CED01 DOV01 MID"));
    EXPECT_EQ(Leg("BIR01").altLower, 8000);

    // With the present position off, the FROM record is placed so that the entered course of 120
    // leads from it to ALD01.
    g_DirectToFromPresentPosition = false;
    Leg("ALD01").course = 120;
    CreateDirectToFromRecord();
    EXPECT_NEAR(MagneticCourse(g_ModRoute.from->fix, Leg("ALD01").fix), 120, 0.1);
}

TEST_F(RouteEditing, AbeamPointsOfWaypointsThatBeginAlikeGetNumbersOfTheirOwn) {
    LoadUsualRoute();
    // ALDEN shares its first three letters with ALDER, so the second abeam point must take the
    // next number, ALD02.
    Leg("BIRCH").ident = "ALDEN";
    Legs("MID", 0);
    CreateAbeamPoints();
    EXPECT_THAT(LegNames(g_ModRoute), testing::StartsWith("ALD01 ALD02 CED01 DOV01 MID"));
}

TEST_F(RouteEditing, AHoldOffTheRouteWaitsForItsLine) {
    LoadUsualRoute();
    EXPECT_EQ(EnterHoldAt(kCdu, "N95W200"), HoldAtResult::InvalidEntry);
    EXPECT_EQ(EnterHoldAt(kCdu, "AAA361/5"), HoldAtResult::InvalidEntry);
    // WILOW is not in the route, so "Done" means only that the hold is remembered and announced in
    // the scratchpad. The route changes when a line is picked and InsertHold runs.
    EXPECT_EQ(EnterHoldAt(kCdu, "WILOW"), HoldAtResult::Done);
    EXPECT_EQ(g_Scratchpad[kCdu], "HOLD AT WILOW");
    // Listed(5) is MID, so the fix and its hold go in before it, with a discontinuity behind them.
    // The hold is flown inbound on the course of the leg to WILOW.
    InsertHold(kCdu, BeginRouteEdit(kCdu).Listed(5), g_HoldAtText, g_HoldAtPosition);
    EXPECT_THAT(LegNames(g_ModRoute), HasSubstr("DOVER WILOW hold | MID"));
    EXPECT_EQ(Leg("WILOW").next->hold->inboundCourse, Leg("WILOW").course);
    // The usual route already ends in a hold; the new one makes the second page.
    EXPECT_EQ(g_HoldPageCount[kCdu], 2);
}

TEST_F(RouteEditing, ConstraintsReadBackAsTheyCanBeTyped) {
    LoadUsualRoute();
    g_TransitionAltitude.active = 18000;
    // The order matters, because each entry works on what the one before left. Three digits are a
    // flight level, while 0350 stays 350 ft. ".78A/" changes the speed and keeps the altitudes,
    // "/-1000" the reverse. A pair of altitudes reads back with the lower bound first, whichever
    // way it was typed.
    const std::pair<const char*, const char*> entries[] = {{"350", "FL350"},
                                                           {"0350", "0350"},
                                                           {"250B/FL240BFL200A", "250B/FL200AFL240B"},
                                                           {".78A/", ".780A/FL200AFL240B"},
                                                           {"/-1000", ".780A/-1000"},
                                                           {"DELETE", ""}};
    for (const auto& [typed, shown] : entries) {
        EXPECT_EQ(Constrain(typed, 4), Accepted) << typed;
        // Pressing the line with an empty scratchpad copies the constraint into it.
        Constrain("", 4);
        EXPECT_EQ(g_Scratchpad[kCdu], shown);
    }
    // FL450 lies above this cruise altitude. Among the others, -1001 is one foot beyond the -1000
    // accepted above, and FL120A with FL100B leaves no altitude that meets both.
    g_CruiseAltitude.active = 37000;
    for (const char* typed : {"401/", "99/", "FL450", "-1001", "FL120AFL100B", "100A120A", "-500A", "250/X"}) {
        EXPECT_EQ(Constrain(typed, 4), InvalidEntry) << typed;
    }
}

TEST_F(RouteEditing, ASidWithoutARunwayGivesOnlyTheLegsThatItsVariantsShare) {
    EnterAirports("KAAA", "KBBB");
    OpenProcedures(DepArrView::OriginDepartures);
    EXPECT_EQ(g_DepArrLineCounts[kCdu].leftProcedures, 4);
    PickProcedure("ALDER1");
    // The variants for the different runways have only BIRCH in common, so nothing else can be
    // entered before a runway is chosen.
    EXPECT_EQ(LegNames(g_ActiveRoute), "BIRCH");
    EXPECT_EQ(g_DepArrLineCounts[kCdu].leftTransitions, 2);
    EXPECT_EQ(g_DepArrLineCounts[kCdu].rightEntries, 2);
}

TEST_F(RouteEditing, ARunwayExtensionLiesOnTheEnteredPath) {
    EnterAirports("KAAA", "KBBB");
    g_DestinationRunways.active[0].elevation = 400;
    OpenProcedures(DepArrView::DestinationArrivals);
    PickRunway("09");
    const auto enter = [](int line, const char* label, const char* entry) {
        for (int i = 0; i < 3; ++i) g_CduScreen[kCdu][2 * line + 1][21 + i].character = label[i];
        g_CduDataLineText[kCdu][kCduLines + line] = "--.-";
        g_Scratchpad[kCdu] = entry;
        SelectApproach(kCdu, kCduLines + line);
    };
    // An extension of 10 and an angle of 5.6 are not taken, so the runway still stands alone.
    enter(2, "EXT", "10");
    enter(3, "FPA", "5.6");
    EXPECT_EQ(LegNames(g_ActiveRoute), "RW09");
    enter(3, "FPA", "3.2");
    enter(2, "EXT", "7.5");
    ASSERT_EQ(LegNames(g_ActiveRoute), "RX09 RW09");
    // 7.5 nm is about 45571 ft; times tan 3.2° that is 2547.8 ft, and with the runway's 400 ft
    // 2947.8. The fraction is dropped.
    EXPECT_EQ(Leg("RX09").altUpper, 2947);
    EXPECT_NEAR(GreatCircleDistanceNm(Leg("RX09").fix, Leg("RW09").fix), 7.5, 0.01);
}

TEST_F(RouteEditing, ConditionalLegsEndWhereTheirConditionsAreMet) {
    EnterAirports("KAAA", "KBBB");
    OpenProcedures(DepArrView::OriginDepartures);
    PickRunway("09");
    PickProcedure("NORTH3");
    ActivateRoute();
    // Moves the computed fixes away from their places, so the checks below can pass only if the
    // update calculates them again.
    for (RouteLeg& leg : g_ActiveRoute) leg.fix.lat += leg.conditional ? 0.01 : 0;
    UpdateConditionalLegPositions();

    // Half a mile of roll, and 1300 ft at no less than 2000 ft/min and 150 kt.
    const RouteLeg& climb = *g_ActiveRoute.First();
    // At 2000 ft/min the climb takes 0.65 min, in which 150 kt cover 1.63 nm. With the roll that
    // is about 2.13 nm, just under the upper limit; a faster climb ends sooner.
    EXPECT_THAT(GreatCircleDistanceNm(kThreshold, climb.fix), testing::AllOf(testing::Gt(0.5), testing::Lt(2.2)));
    EXPECT_NEAR(MagneticCourse(kThreshold, climb.fix), 90, 0.1);
    EXPECT_NEAR(MagneticCourse({34.996548, -96.984278}, climb.next->fix), 60, 0.2);
    EXPECT_NEAR(MagneticCourse(climb.next->next->fix, Leg("MAPLE").fix), 10, 0.2);

    // LNAV's copy starts at the aircraft even when the active route lacks the record before its FROM record.
    ASSERT_TRUE(g_GuidanceRoute.from);
    ASSERT_FALSE(g_ActiveRoute.prevFrom);
    g_GuidanceRoute.prevFrom = g_GuidanceRoute.from;
    g_PresentPosition = {35.01, -97};
    UpdateConditionalLegPositions();
    EXPECT_THAT(g_GuidanceRoute.from->fix, IsAt(g_PresentPosition));
}

// Up to the tropopause, and at it, the air of a climb or descent cools with height.
TEST_F(RouteEditing, AnAltitudeLegFromTheTropopauseEndsAsFromJustBelowIt) {
    EnterAirports("KAAA", "KBBB");
    OpenProcedures(DepArrView::OriginDepartures);
    PickRunway("09");
    PickProcedure("NORTH3");
    ActivateRoute();
    RouteLeg& descent = *g_ActiveRoute.First();
    // The leg ends on reaching 20000 ft, so from the tropopause it is flown as a descent.
    descent.conditionAltitude = 20000;
    Sim(Token::OnGround).value = 0;
    Sim(Token::Airspeed).value = 250;
    Sim(Token::Mach).value = 0.8 * kMachTokenScale;
    // The simulator gives ground speed in metres per second, hence the division.
    Sim(Token::GroundSpeed).value = 450 / KnotsFromMps(1);
    // Sets both altitudes, true in metres and barometric in feet, before the update. The fix is
    // returned as a copy, because the next call overwrites the one in the leg.
    const auto endFrom = [&descent](double altitudeFt) {
        Sim(Token::Altitude).value = altitudeFt / kRoundFeetPerMetre;
        Sim(Token::BaroAltitude).value = altitudeFt;
        UpdateConditionalLegPositions();
        return descent.fix;
    };
    const LatLon below = endFrom(kTropopauseFt - 0.001);
    // Two thousandths of a foot move the end by more than 2 nm here. This proves that the next
    // check can tell on which side of the step the exact tropopause altitude falls.
    ASSERT_GT(GreatCircleDistanceNm(below, endFrom(kTropopauseFt + 0.001)), 2) << "the air's lapse makes a step there";
    // The engine's own figures take a small step at 36089 ft as well.
    EXPECT_LT(GreatCircleDistanceNm(below, endFrom(kTropopauseFt)), 0.1);
}

// A STAR DUNE1 for 07L and for 25R, whose variants may differ in one altitude.
void ListStarVariants(int altitudeFor25RFt) {
    using enum ProcedureFileType;
    // Runway choices are indices into this list: 0 is 07L, 1 is 09, 2 is 25R.
    g_DestinationRunways.active = {{.runway = "07L"}, {.runway = "09"}, {.runway = "25R"}};
    ProcedureLeg fix;
    fix.fixText = "DUNES";
    fix.position = {35, -96};
    fix.altType = AltType::At;
    fix.altUpper = 9000;
    Procedure star{.name = "DUNE1", .ident = "DUNE1", .runwayOrProcedure = "07L", .legs = {fix}};
    // Each variant is a separate copy, so changing star afterwards does not touch the one for 07L.
    g_ProcedureLists[DestinationStar] = {std::make_shared<const Procedure>(star)};
    star.runwayOrProcedure = "25R";
    star.legs[0].altUpper = altitudeFor25RFt;
    g_ProcedureLists[DestinationStar].push_back(std::make_shared<const Procedure>(star));
    g_ChosenProcedure.active[DestinationStar] = g_ProcedureLists[DestinationStar][0];
}

TEST_F(RouteEditing, AStarIsSwitchedToTheLandingRunwaysVariantOnlyWhenItIsFlownTheSame) {
    constexpr DepArrView kView = DepArrView::DestinationArrivals;
    const auto chosenRunway = [] {
        return g_ChosenProcedure.active[ProcedureFileType::DestinationStar]->runwayOrProcedure;
    };
    ListStarVariants(9000);
    EXPECT_TRUE(MatchStarToApproachRunway(kView)); // nothing chosen to land on
    g_ChosenApproachRunway.active[RouteEnd::Destination] = 2;
    EXPECT_TRUE(MatchStarToApproachRunway(kView));
    EXPECT_EQ(chosenRunway(), "25R");

    // Listing the variants again also puts the choice back to 07L, while runway 25R stays chosen.
    // With 8000 ft instead of 9000 the variants are not flown the same, so the STAR must not be
    // switched silently.
    ListStarVariants(8000);
    EXPECT_FALSE(MatchStarToApproachRunway(kView));
    EXPECT_EQ(chosenRunway(), "07L");
    g_ChosenApproachRunway.active[RouteEnd::Destination] = 1; // 09, for which there is no variant
    EXPECT_FALSE(MatchStarToApproachRunway(kView));
}

TEST_F(RouteEditing, ARunwayLineOfArrivalsShowsARunwayOfTheChosenStar) {
    ListStarVariants(9000);
    g_DepArrView[kCdu] = DepArrView::DestinationArrivals;
    // Lines count from 1, and the list has three runways; 0, 4 and 30 are outside it.
    for (const int n : {0, 4, 30}) EXPECT_EQ(DepArrLineToIndex(kCdu, n), -1) << n;
    EXPECT_EQ(DepArrLineToIndex(kCdu, 3), 2);

    g_DepArrPageState[kCdu].procedureChosen = true;
    EXPECT_EQ(DepArrLineToIndex(kCdu, 1), 0);
    EXPECT_EQ(DepArrLineToIndex(kCdu, 2), 2);
    EXPECT_EQ(DepArrLineToIndex(kCdu, 3), -2);
    EXPECT_EQ(DepArrLineToIndex(kCdu, 30), -1);
    g_DepArrView[kCdu] = DepArrView::OriginDepartures;
    EXPECT_EQ(DepArrLineToIndex(kCdu, 1), -2);
}

TEST_F(RouteEditing, AWaypointWhereOnePartOfTheRouteMeetsTheNextIsKeptOnce) {
    const auto add = [](const char* ident, LatLon fix, SegmentSource segment, LegKind kind) -> RouteLeg& {
        RouteLeg& leg = g_ActiveRoute.Append(NewWaypointLeg(ident, fix));
        leg.segment = segment;
        leg.kind = kind;
        return leg;
    };
    using enum SegmentSource;
    // The SID's last fix carries the constraint that must survive when it is joined with the
    // airway's XYZ, 0.06 nm away beyond a discontinuity.
    RouteLeg& sidEnd = add("XYZ", {35, -96}, Sid, LegKind::Sid);
    sidEnd.via = "NORTH3";
    sidEnd.altType = AltType::AtOrAbove;
    sidEnd.altLower = 5000;
    g_ActiveRoute.Append(NewDiscontinuity());
    add("XYZ", {35.001, -96}, ByHand, LegKind::Airway).via = "J10";
    add("ABC", {36, -95}, StarTransition, LegKind::StarTransition);
    add("ABC", {36.001, -95}, Star, LegKind::Star);
    add("ABC", {36.1, -95}, Star, LegKind::Star); // 6 nm on: another waypoint
    add("ABC", {36.1, -95}, Approach, LegKind::ApproachEnd);

    RemoveDuplicateProcedureWaypoints();
    // The two XYZ become one and the discontinuity between them goes. Of the first two ABC the
    // STAR's leg is kept. The approach's ABC stays, although it lies exactly on the leg before it.
    EXPECT_EQ(LegNames(g_ActiveRoute), "XYZ ABC ABC ABC");
    const RouteLeg& joined = *g_ActiveRoute.First();
    EXPECT_EQ(joined.via, "NORTH3");
    EXPECT_EQ(joined.segment, Sid);
    EXPECT_EQ(joined.altLower, 5000);
    EXPECT_EQ(joined.next->segment, Star);

    // The mark is taken off a last leg that is not a runway, and stays once the leg is named
    // RW25R.
    ClearApproachEndMark();
    EXPECT_EQ(g_ActiveRoute.Last()->kind, LegKind::Direct);
    g_ActiveRoute.Last()->kind = LegKind::ApproachEnd;
    g_ActiveRoute.Last()->ident = "RW25R";
    ClearApproachEndMark();
    EXPECT_EQ(g_ActiveRoute.Last()->kind, LegKind::ApproachEnd);
}

TEST_F(RouteEditing, AStarTransitionRelabelsTheLegThatEndsTheArrivalToo) {
    EnterAirports("KAAA", "KBBB");
    OpenProcedures(DepArrView::DestinationArrivals);
    PickProcedure("GROVE1");
    Leg("IVORY").kind = LegKind::ApproachEnd; // as the descent marks the end of a STAR flown without an approach
    PickProcedure("FALLS");
    for (const char* name : {"GROVE", "HAVEN", "IVORY"}) EXPECT_EQ(Leg(name).kind, LegKind::StarTransition) << name;
}

TEST_F(RouteEditing, AnApproachToAnotherRunwayRebuildsTheStarFromItsVariantInPlace) {
    EnterAirports("KAAA", "KBBB");
    OpenProcedures(DepArrView::DestinationArrivals);
    PickProcedure("GROVE1");
    PickProcedure("FALLS");
    ASSERT_EQ(g_ChosenProcedure.active[ProcedureFileType::DestinationStar]->runwayOrProcedure, "09");
    // A copy, not a reference, because picking the approach replaces the leg. The different tag
    // afterwards shows that HAVEN was built anew.
    const RouteLeg oldHaven = Leg("HAVEN");
    PickRunway("R27");

    EXPECT_EQ(LegNames(g_ActiveRoute), "FALLS GROVE HAVEN IVORY | SPRUS ROWAN QUILL RW27 (1500) KELLY hold");
    EXPECT_NE(Leg("HAVEN").tag, oldHaven.tag);
    for (const char* name : {"GROVE", "HAVEN", "IVORY"}) {
        EXPECT_EQ(Leg(name).via, "GROVE1.FALLS") << name;
        EXPECT_EQ(Leg(name).kind, LegKind::StarTransition) << name;
        EXPECT_EQ(Leg(name).segment, SegmentSource::Star) << name;
    }
    // The rebuilt legs do not change the recorded choice, which still names the variant for 09.
    EXPECT_EQ(g_ChosenProcedure.active[ProcedureFileType::DestinationStar]->runwayOrProcedure, "09");
}

// A first fix coded with a course and a fixed path is still flown direct when a discontinuity stands before it.
TEST_F(RouteEditing, AnArrivalOrApproachBehindADiscontinuityIsFlownDirectToItsFirstFix) {
    // The fixture files are written before the airports are entered, so the procedures picked
    // below come from them.
    ASSERT_TRUE(WriteFixture("Vyrn/737VE/navdata/STARS/KBBB.star",
                             "PINES2,09,PINES,34.687565,-92.167343,0,1,100,0,0,,2,,10000,0,,,,,,,\r\n"
                             "PINES2,09,OAKEN,35.009654,-92.062734,0,0,,0,0,,4,5000,,0,,,,,,,\r\n"));
    ASSERT_TRUE(WriteFixture("Vyrn/737VE/navdata/STARS/KBBB.app",
                             "I09,09,JUNEE,35.267186,-92.244026,0,1,100,0,0,,4,3500,,0,,,,,,,\r\n"
                             "I09,09,RW09,35.250000,-92.000000,1,0,90,0,0,,4,483,,0,,,,,,110.30,\r\n"));
    EnterAirports("KAAA", "KBBB");
    To("MID", 0);
    OpenProcedures(DepArrView::DestinationArrivals);
    PickProcedure("PINES2");
    PickRunway("I09");
    ASSERT_EQ(LegNames(g_ActiveRoute), "MID | PINES OAKEN | JUNEE RW09");

    for (const auto& [name, via] : {std::pair{"PINES", "DIRECT"}, {"JUNEE", "DIRECT"}}) {
        const RouteLeg& first = Leg(name);
        EXPECT_EQ(first.via, via) << name;
        EXPECT_EQ(first.pathType, PathType::GreatCircle) << name;
        EXPECT_EQ(first.course, kNoValue) << name;
    }
}

TEST_F(RouteEditing, AChoiceWhoseProcedureIsMissingLeavesTheRouteAlone) {
    EnterAirports("KAAA", "KBBB");
    To("MID", 0);
    Legs("WILOW", 1);
    To("ELMER", 2);
    ASSERT_EQ(LegNames(g_ActiveRoute), "MID WILOW ELMER");

    // A transition needs its SID or STAR, and its approach. Only a SID transition leaves the page as it was.
    OpenProcedures(DepArrView::OriginDepartures);
    // The page claims a chosen SID while none is recorded as chosen, so the transition has nothing
    // to belong to and the pick must not touch the route.
    g_DepArrPageState[kCdu].procedureChosen = true;
    PickProcedure("CEDAR");
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID WILOW ELMER");
    EXPECT_FALSE(g_DepArrPageState[kCdu].transitionChosen);
    OpenProcedures(DepArrView::DestinationArrivals);
    g_DepArrPageState[kCdu].procedureChosen = true;
    PickProcedure("FALLS");
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID WILOW ELMER");
    OpenProcedures(DepArrView::DestinationArrivals);
    g_DepArrPageState[kCdu].runwayChosen = true;
    PickRunway("IVORY");
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID WILOW ELMER");

    // With the approach chosen but none of its legs in the route, the transition follows the route's last leg.
    g_ChosenProcedure.active[ProcedureFileType::DestinationApproach] =
        FindProcedure(ProcedureFileType::DestinationApproach, "I09");
    PickRunway("IVORY");
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID WILOW ELMER IVORY JUNEE");
    EXPECT_EQ(Leg("IVORY").via, "IVORY.I09");
}

TEST_F(RouteEditing, DeletingBeforeADiscontinuityAtTheEndLeavesOneDiscontinuity) {
    EnterAirports("KAAA", "KBBB");
    ASSERT_NO_FATAL_FAILURE(EnterRouteWithAGap());
    // Leg 2 is the discontinuity and leg 3 ELMER. Deleting WILOW next would put a second gap
    // beside the first, and only the last deletion, on the gap itself, removes it.
    EXPECT_EQ(Legs("DELETE", 3), Accepted);
    ASSERT_EQ(LegNames(g_ActiveRoute), "MID WILOW |");
    EXPECT_EQ(Legs("DELETE", 1), Accepted);
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID |");
    EXPECT_EQ(Legs("DELETE", 1), Accepted);
    EXPECT_EQ(LegNames(g_ActiveRoute), "MID");
}

// States what each edit must preserve: back links that match the forward order, no two
// discontinuities in a row, hold data on hold legs alone, and a fix on every leg except
// discontinuities and open airways.
void AssertSound(const RouteList& route) {
    const RouteLeg* previous = nullptr;
    for (const RouteLeg& leg : route) {
        ASSERT_EQ(leg.prev, previous);
        ASSERT_FALSE(IsDiscontinuity(&leg) && IsDiscontinuity(previous)) << LegNames(route);
        ASSERT_EQ(leg.hold.has_value(), leg.kind == LegKind::Hold) << LegNames(route);
        ASSERT_EQ(leg.HasFix(), !IsDiscontinuity(&leg) && !leg.IsOpenAirway()) << LegNames(route);
        previous = &leg;
    }
}

TEST_F(RouteEditing, RandomEditsKeepTheRouteSound) {
    // The seed is fixed, so the same build repeats the same edits and a reported step can be
    // reached again.
    std::mt19937 random(737);
    const auto any = [&](std::initializer_list<const char*> texts) { return texts.begin()[random() % texts.size()]; };
    const auto fix = [&] { return any({"", "DELETE", "CEDAR", "MID", "FALLS", "LARCH", "RW09", "TWINS", "MID/-5"}); };
    // Reaches up to two lines past the last index, so entries on free lines and beyond the end are
    // tried too.
    const auto line = [&] { return static_cast<int>(random() % (ShownRoute().Size() + 2)); };
    const auto procedure = [&] { return any({"ALDER1", "ARCUS2", "RADAR4", "CEDAR", "GROVE1", "PINES2", "FALLS"}); };
    // Results are ignored, since refused entries are part of the test. The insertion uses whatever
    // g_PendingEntry holds, even when its leg has gone.
    const std::function<void()> edits[] = {
        [&] { Legs(fix(), line()); },
        [&] { To(fix(), line() / 2); },
        [&] {
            Via(any({"DELETE", "J10", "J20", "V5"}), line() / 2);
        },
        [&] { EnterHoldAt(kCdu, fix()); },
        [&] { InsertSelectedWaypoint(kCdu, 0, g_PendingEntry.insertAfter); },
        [&] { CreateAbeamPoints(); },
        [&] { OpenProcedures(static_cast<DepArrView>(random() % 3)); },
        [&] { PickProcedure(procedure()); },
        [&] {
            PickRunway(any({"09", "27", "I09", "R27", "IVORY", "OAKEN"}));
        },
        [&] { UpdateConditionalLegPositions(); },
        [&] { ExecuteOrEraseModification(g_RouteModPending && random() % 2 ? ModEnd::Execute : ModEnd::Erase); },
    };
    for (int step = 0; step < 6000; ++step) {
        // Gives 40 runs of 150 edits, each from the full route, so that deletions do not leave the
        // later steps with hardly any legs.
        if (step % 150 == 0) LoadUsualRoute();
        const std::size_t edit = random() % std::size(edits);
        edits[edit]();
        // Checked after every single edit, so the message names the edit that broke the list and
        // not a later one that tripped over it.
        ASSERT_NO_FATAL_FAILURE(AssertSound(ShownRoute())) << "step " << step << ", edit " << edit;
    }
}

} // namespace
