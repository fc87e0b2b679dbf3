// What the tick works out for the displays. The steps are called by themselves, on state that the test sets.

#include "displays/alerts/display_alerts.h"
#include "displays/nd/map_data.h"
#include "nav/geodesy.h"
#include "nav/runway_names.h"
#include "panels/efis.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/core/nd_data.h"
#include "state/core/nearby.h"
#include "state/core/pfd_alerts.h"
#include "state/nav/database.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route_status.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"

namespace {

// Runs only the alert step, so the values that a test has set are not worked out anew by the rest
// of a tick.
void UpdateAlerts(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) UpdateDisplayAlerts();
}

TEST_F(Cockpit, TheAltitudeAlertSoundsOnApproachingAndOnLeavingTheSelection) {
    StartInFlight(9000, 250);
    g_McpAltitude = 10000;
    g_AltitudeSyncCountdown.Stop();
    g_FccPowered.Fill(true);
    // The horns are counted from here, so that any sounded during the start do not matter.
    const int before = TimesPlayed(Sound::AltitudeAlert);
    // With 10000 ft selected, the horn sounds on coming within 900 ft (9101 is 899 below) and on
    // leaving again (10350 is 350 above). Reaching 9700 is silent. The counts are running totals,
    // so the order of the rows matters.
    const std::tuple<double, AltitudeAlertState, int> steps[] = {{9000, AltitudeAlertState::FarBelow, 0},
                                                                 {9101, AltitudeAlertState::ApproachingFromBelow, 1},
                                                                 {9700, AltitudeAlertState::AtAltitude, 1},
                                                                 {10350, AltitudeAlertState::DeviatingAbove, 2}};
    for (const auto& [altitudeFt, state, horns] : steps) {
        g_IndicatedAltitude[MasterAltimeter()].value = altitudeFt;
        UpdateAlerts(13);
        EXPECT_EQ(g_AltitudeAlertState, state);
        EXPECT_EQ(TimesPlayed(Sound::AltitudeAlert) - before, horns);
    }
    // The flash counter has run down to -1 after 13 ticks of deviation and starts over at 12 on
    // the next, so the flashing goes on.
    EXPECT_EQ(g_AltitudeAlertFlash, -1);
    UpdateAlerts(1);
    EXPECT_EQ(g_AltitudeAlertFlash, 12);
}

// Also when the crew has turned the selector to RADIO since: the climb is measured from the minimums of the alert.
TEST_F(Cockpit, TheMinimumsFlashForThreeSecondsAndStayReachedUntilAClimb) {
    StartInFlight(9000, 250);
    g_EfisMinsShown[Side::Left] = true;
    // A reference, so each check below sees the alert as the latest tick left it.
    const MinimumsAlert& alert = g_MinimumsAlert[Side::Left][MinsReference::Baro];
    const auto flyAt = [&](double altitudeFt, int ticks) {
        Hold(Token::BaroAltitude, altitudeFt);
        RunTicks(ticks);
    };
    for (MinsReference selectedOnTheClimb : {MinsReference::Baro, MinsReference::Radio}) {
        // Back to the barometric minimums on each pass, since the pass before may have ended on
        // RADIO.
        EfisMinsSelectorSet(Side::Left, MinsReference::Baro);
        flyAt(9000, 2);
        // 54 ticks are three seconds at 18 ticks a second. The flash is still on at the last of
        // them and off one tick later.
        flyAt(500, 54);
        EXPECT_GE(alert.flash, 0);
        flyAt(574, 1);
        EXPECT_EQ(alert.flash, -1);
        EXPECT_TRUE(alert.reached);
        EfisMinsSelectorSet(Side::Left, selectedOnTheClimb);
        // A tick at the same height after the selector has moved, to show that turning it does not
        // clear the alert. One foot more, 75 ft above the 500 ft flown, does.
        flyAt(574, 1);
        EXPECT_TRUE(alert.reached);
        flyAt(575, 1);
        EXPECT_FALSE(alert.reached) << Index(selectedOnTheClimb);
    }
}

TEST_F(Cockpit, ANewModeIsBoxedForTenSecondsAndABlankIsNot) {
    Start();
    g_RollFmaCode = RollFma::Lnav;
    // Ten seconds are 180 ticks. The box still runs after them and ends with the one that follows.
    UpdateAlerts(180);
    EXPECT_TRUE(g_RollFmaShown.changeBox.Running());
    UpdateAlerts(1);
    EXPECT_FALSE(g_RollFmaShown.changeBox.Running());
    // Going blank is a change of mode too, and it is shown, but it must not start the box.
    g_RollFmaCode = RollFma::Blank;
    UpdateAlerts(1);
    EXPECT_EQ(g_RollFmaShown.code, RollFma::Blank);
    EXPECT_FALSE(g_RollFmaShown.changeBox.Running());
}

TEST_F(Cockpit, ACrowdedListShrinksOnTheNextTickAndFollowsTheAircraft) {
    Start();
    // Close to the 180th meridian, so that part of the ring of navaids lies on its other side.
    const LatLon here{-40, 179};
    for (int i = 0; i < 900; ++i) {
        // Every third navaid is 319 nm away and the rest 669, which makes 300 near ones and 600
        // far ones. The bearings pass 360 and go round again.
        g_NavaidDatabase.Add({"HIGH", "VOR", DestinationPoint(here, i, i % 3 == 0 ? 319 : 669), "113.10", 'H'});
    }
    // Two miles beyond the outer ring, and already too far to be listed.
    g_NavaidDatabase.Add({"FAR", "VOR", DestinationPoint(here, 45, 671), "113.10", 'H'});
    g_NavaidDatabase.Add({"NDB", "NDB", DestinationPoint(here, 0, 60), "375.00", 'N'});
    const auto updateAt = [](LatLon position, int ticks) {
        g_PresentPosition = position;
        for (int tick = 0; tick < ticks; ++tick) PrepareNavigationDisplays();
    };
    // Starts from a place far from all of these navaids, so that the list has to be built anew on
    // arrival.
    updateAt({0, 100}, 2);
    updateAt(here, 2);
    EXPECT_EQ(g_NdHighNavaids.size(), 900u);
    // The list of 900 is cut only by the tick after the one that filled it, when the 669 nm ring
    // drops out.
    updateAt(here, 1);
    EXPECT_EQ(g_NdHighNavaids.size(), 300u);

    // The beacon is 60 nm north of the start: 46 nm away after 14 nm of flight, and 44 after 16,
    // where it is listed.
    updateAt(DestinationPoint(here, 0, 14), 2);
    EXPECT_TRUE(g_NdLowNavaids.empty());
    updateAt(DestinationPoint(here, 0, 16), 2);
    EXPECT_EQ(g_NdLowNavaids.size(), 1u);
}

TEST_F(Cockpit, TheRunwaysAreDrawnAlongTheLineBetweenTheirEnds) {
    Start();
    const LatLon threshold{0, 10};
    g_PresentPosition = threshold;
    g_RouteOrigin.active = "KAAA";
    g_RouteOriginRunway.active = "09L";
    // The ends lie on the equator, so the line between them runs true 90, or 85 magnetic with 5
    // degrees of easterly variation. The stored heading of 84 differs on purpose from that, to
    // show which one is used.
    g_OriginRunways.active = {{.runway = "09L", .length = 9000, .heading = 84, .threshold = threshold, .elevation = 50},
                              {.runway = "27R", .length = 9000, .heading = 264, .threshold = {0, 10.03}}};
    g_ChosenApproachRunway.active[RouteEnd::Origin] = 0;
    g_FinalPathAngle.active[RouteEnd::Origin] = 3.2;
    g_RouteActivated = true;
    PrepareNavigationDisplays();
    for (const RunwaySymbol& symbol : g_NdRunways) {
        EXPECT_EQ(symbol.label, "09L");
        EXPECT_NEAR(symbol.heading, 85, 0.01) << "the variation is 5 degrees east";
    }
    // The path angle is entered as a positive number and handed to the profile as a descent.
    EXPECT_EQ(g_VsdRunway.pathAngle, -3.2);
    EXPECT_EQ(g_VsdRunway.elevation, 50);
    EXPECT_FALSE(g_VsdSwathEnabled);
}

TEST(RunwayNames, TheOtherEndSwapsLeftAndRight) {
    // The first pair is spelled out because bare braces alone would give the list no element type.
    // The cases cover a number without a letter, a leading zero, and the C that stays as it is.
    for (auto [end, other] : {std::pair{"36", "18"}, {"18", "36"}, {"09L", "27R"}, {"27C", "09C"}}) {
        EXPECT_EQ(ReciprocalRunway(end), other);
    }
}

} // namespace
