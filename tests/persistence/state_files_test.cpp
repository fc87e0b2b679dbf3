/*
 * Tests saving and loading of panel states, flight plans and automatic saves, which are text files
 * with one value per line, each ended by a comma. Most tests save the current state, edit single
 * lines, load the result and then compare either the module's state or a second save. Comparing
 * two saves covers the whole state at once, while checks of single variables show that a value
 * really reached its place. The later tests go through automatic saves at shutdown and through the
 * CDU pages that start a save or load.
 */
#include "persistence/state_files.h"

#include <gmock/gmock.h>

#include <random>

#include "cdu/tables/menu_pages.h"
#include "common/files.h"
#include "persistence/startup_presets.h"
#include "persistence/state_text.h"
#include "state/pages/flight_ident.h"
#include "state/panels/air_systems.h"
#include "state/panels/display_select.h"
#include "state/panels/efis.h"
#include "state/panels/electrical.h"
#include "state/panels/engines.h"
#include "state/panels/flight_controls.h"
#include "state/panels/fuel.h"
#include "state/panels/pressurisation.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/systems/cabin_calls.h"
#include "state/systems/hydraulics.h"
#include "state/systems/irs.h"
#include "state/systems/pressurisation.h"
#include "tests/support/cdu.h"
#include "tests/support/fixture_files.h"
#include "variants/names.h"

namespace {

using enum StateFileKind;
using enum Side;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kPanelLines = 156;
constexpr int kFmcLines = 98;
// A full panel state is 156 panel lines, 98 FMC lines and 21 lines ahead of the legs, 275 in all;
// with the six legs of SamplePlan() it has 281.
constexpr int kLinesBeforeLegs = kPanelLines + kFmcLines + 21;

using Lines = std::vector<std::string>;

// `head` runs from the VIA to the reference frequency.
std::string Leg(const std::string& head, const std::string& hold = "") {
    const std::string noWind = "-1000,-1,-1,-1000,0,";
    // Four groups of five fields follow the head. The last field of a group is 1 in the first and
    // 0 in the other three, so only winds[0] loads as entered. The head ends with a comma and this
    // text begins with one, which leaves an empty field between them.
    return head + ",35000,270,45,-1000,1," + noWind + noWind + noWind + "-1000,-1000,0," + hold;
}

// KAAA 09 by a vector to a hold and on, over a gap, to a runway extension at KBBB.
Lines SamplePlan() {
    // Sixteen header lines, indices 0 to 15, come before the legs, so leg n stands at index 16 +
    // n. Tests address lines by these numbers: 1 is the destination, 2 the origin runway, 3 the
    // cruise altitude, and 17 the leg to ALDER. Inserting a line here shifts them all.
    return {
        "KAAA,",
        "KBBB,",
        "09,",
        "24000,",
        "ALDER1,",
        "CEDAR,",
        ",",
        ",",
        ",",
        ",",
        "-1,",
        "GROVE1,",
        "FALLS,",
        ",",
        ",",
        "0,",
        Leg("ALDER1,0,(VECTOR),1, "
            "35.000000-096.900000,0,1,R090.00000,1,0,1,-1,0.000,0,-1000,-1000,-1,-1,4,-1,-1,-1.00000,-1,70,"),
        Leg("ALDER1,0,ALDER,1, "
            "35.100000-096.500000,0,0,070.00000,0,3,1,230,0.000,3,9000,7000,-1,-1,0,-1,-1,-1.00000,-1,-1,"),
        Leg("DIRECT,8,ALDER,0, "
            "35.100000-096.500000,1,1,000.00000,0,1,0,-1,0.570,0,-1000,-1000,-1,-1,0,-1,-1,-1.00000,-1,-1,",
            "NE,045.00000,225.00000,L,01.5,-1.000,-1,43200,-1,0,"),
        Leg(",-2,,0,-D0.000000-200.000000,0,0,000.00000,0,0,1,-1,0.000,0,-1,-1,-1,-1,0,-1,-1,-1.00000,-1,-1,"),
        Leg("DIRECT,9,RX09,5, "
            "35.200000-092.000000,0,0,000.00000,0,1,1,90,0.000,4,1433,-1000,-1,-1,0,-1,-1,-1.00000,-1,-1,"),
        Leg("DIRECT,11,RW09,9, "
            "35.250000-092.000000,0,0,000.00000,0,0,1,-1,0.000,7,483,-1000,-1,-1,0,-1,-1,-1.00000,-1,-1,"),
    };
}

class StateFiles : public CduPages {
protected:
    static Lines Read(const std::string& name, StateFileKind kind) {
        // A missing file reads as no text, so a test sees a wrong line count and not an exception.
        const std::string text = ReadWholeFile(StateFilePath(name, kind)).value_or("");
        const auto lines = SplitLines(text);
        return {lines.begin(), lines.end()};
    }

    static void Write(const std::string& name, StateFileKind kind, const Lines& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        ASSERT_TRUE(WriteWholeFile(StateFilePath(name, kind), text));
    }

    // Returns what is on disk after the save. Every call for the same kind overwrites the same
    // file, so a test that needs an earlier state must keep the returned lines.
    static Lines Saved(StateFileKind kind = PanelState) {
        EXPECT_TRUE(SaveStateFile("NOW", kind));
        return Read("NOW", kind);
    }

    // Goes through a real file under a name other than the one Saved() uses, so loading edited
    // lines leaves the last save as it was.
    static bool LoadLines(const Lines& lines, StateFileKind kind = PanelState) {
        Write("GIVEN", kind, lines);
        return LoadStateFile(std::nullopt, "GIVEN", kind);
    }

    // Counted from 1 after the marker.
    static std::string& Value(Lines& lines, const std::string& marker, int number) {
        // Number 0 would be the marker line itself. The marker must be present and have that many
        // lines after it, as nothing is checked here. The result refers into `lines`, so a test
        // can assign to it, and the new text must bring its own comma.
        return std::ranges::find(lines, marker + ",")[number];
    }

    static std::string Values(Lines& lines, const std::string& marker) {
        std::string values;
        // Stops at the next section's marker or at the end of the file. An empty line is harmless,
        // because index 0 of an empty string yields a null character.
        for (auto line = std::ranges::find(lines, marker + ",") + 1; line != lines.end() && (*line)[0] != '['; ++line) {
            values += *line;
        }
        return values;
    }
};

TEST(StateText, APositionHasAFixedWidthAndItsDigitsAreCut) {
    EXPECT_EQ(PositionText({47.5, -122.25}), " 47.500000-122.250000");
    EXPECT_EQ(PositionText({-33.875, 151.125}), "-33.875000 151.125000");
    // Rounding would turn 0.9999999 into 1.000000. The 8.1 guards the other side: the nearest
    // double lies slightly below 8.1, and a plain cut would give 8.099999. Latitude takes 10
    // characters and longitude 11, with a blank in place of a plus sign.
    EXPECT_EQ(PositionText({0.9999999, 8.1}), " 00.999999 008.100000");
    EXPECT_EQ(ParsePositionText("-33.875000 151.125000"), (LatLon{-33.875, 151.125}));
}

TEST_F(StateFiles, SaveChangeEverythingAndLoadBringsItAllBack) {
    StartWithEnginesRunning();
    ASSERT_TRUE(LoadLines(SamplePlan(), FlightPlan));
    // Set after the flight plan is loaded, since that load clears the flag.
    g_RouteActivated = true;
    g_FuelCrossfeedSelector = true;
    g_SpoilerSwitch[HydSystem::B].Move(SpoilerPosition::Off);
    g_MainPanelDuSelector[Right] = MainPanelDu::Mfd;
    g_EfisModeKnob[Right] = EfisMode::Plan;
    g_FlightNumber = "VY737";
    g_ZeroFuelWeight.active = 55000;
    g_TakeoffCg = 25.3;
    g_TakeoffOat = -10;
    g_CruiseSelectedMach.active = 0.785;
    ASSERT_TRUE(LoadLines(Saved())); // lets the systems settle, and the courses
    const Lines before = Saved();
    ASSERT_EQ(before.size(), kLinesBeforeLegs + 6u);
    EXPECT_EQ(before[kPanelLines], "[POS_INIT],");

    // Moves the state well away from the saved one before loading it back. The preset changes the
    // panels, and sixteen empty header lines without legs clear the route.
    ApplyStartupPreset(Preset::ColdAndDark);
    ASSERT_TRUE(LoadLines(Lines(16, ","), FlightPlan));
    ASSERT_TRUE(g_ActiveRoute.Empty());
    // The test runs no tick between this and the checks, so the 3050 expected below has to be put
    // there by the load itself.
    g_HydPressure.Fill(0);
    ASSERT_TRUE(LoadLines(before));

    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(g_FuelCrossfeedSelector);
    EXPECT_EQ(g_SpoilerSwitch[HydSystem::B].Shown(), 1);
    EXPECT_EQ(g_MainPanelDuSelector[Right], MainPanelDu::Mfd);
    EXPECT_EQ(g_EfisMode[Right], EfisMode::Plan);
    EXPECT_EQ(g_FlightNumber, "VY737");
    EXPECT_EQ(g_ZeroFuelWeight.active, 55000);
    EXPECT_EQ(g_TakeoffCg, 25.3);
    EXPECT_EQ(g_TakeoffOat, -10);
    EXPECT_EQ(g_CruiseSelectedMach.active, 0.785);
    EXPECT_EQ(g_HydPressure[HydSystem::A], 3050);
    EXPECT_EQ(g_GuidanceRoute.Size(), 6);
    EXPECT_THAT(Host().desktop.ErrorBoxes(), IsEmpty());
}

TEST_F(StateFiles, AColdAircraftTakesOverTheAlignmentOfAPanelState) {
    StartWithEnginesRunning();
    const Lines aligned = Saved();
    // Switches the IRS off, which the assertion confirms. After the load two seconds are enough
    // for Nav, so the alignment is taken from the file and not carried out again.
    ApplyStartupPreset(Preset::ColdAndDark);
    RunSeconds(2);
    ASSERT_THAT(std::vector(g_IrsState.begin(), g_IrsState.end()), testing::Each(IrsState::Off));

    ASSERT_TRUE(LoadLines(aligned));
    RunSeconds(2);
    EXPECT_THAT(std::vector(g_IrsState.begin(), g_IrsState.end()), testing::Each(IrsState::Nav));
}

TEST_F(StateFiles, AFlightPlanRebuildsTheRoute) {
    Start();
    // Both values are set so that the load has something to reset: a new plan is not yet activated
    // and has no takeoff CG.
    g_RouteActivated = true;
    g_TakeoffCg = 20;
    ASSERT_TRUE(LoadLines(SamplePlan(), FlightPlan));
    EXPECT_FALSE(g_RouteActivated);
    EXPECT_EQ(g_TakeoffCg, kNoValue);
    EXPECT_EQ(g_PressFlightAltitude, 24000);
    EXPECT_EQ(g_ActiveRoute.from->fix, (LatLon{35, -97}));
    EXPECT_EQ(g_DestinationRunways.active.size(), 4u);
    EXPECT_EQ(g_ChosenProcedure.active[ProcedureFileType::OriginSid]->runwayOrProcedure, "09");
    EXPECT_EQ(g_ChosenProcedure.active[ProcedureFileType::DestinationStarTransition]->name, "FALLS");
    EXPECT_EQ(ChosenApproach(RouteEnd::Destination), nullptr);

    ASSERT_EQ(g_ActiveRoute.Size(), 6);
    const auto leg = [](int number) -> const RouteLeg& { return *g_ActiveRoute.Listed(number); };
    EXPECT_TRUE(leg(0).IsVector());
    EXPECT_EQ(leg(0).procTurnDirection, TurnDirection::Right);
    EXPECT_EQ(leg(1).procCourse, 70);
    EXPECT_TRUE(leg(1).hasSpeed && leg(1).speedType == SpeedType::AtOrBelow && leg(1).speedKnots == 230);
    EXPECT_TRUE(leg(1).altType == AltType::Window && leg(1).altLower == 7000 && leg(1).winds[0].entered);
    EXPECT_TRUE(leg(2).hasSpeed && leg(2).speedMach == 0.57);
    EXPECT_TRUE(leg(2).hold->turnDirection == TurnDirection::Left && leg(2).hold->legTime == 1.5);
    // Leg 3 is the gap in the route. Its position text stands for no position at all, and the save
    // further down must write the same text again.
    EXPECT_EQ(leg(3).fix, kNoPosition);
    EXPECT_FALSE(leg(4).hasSpeed) << "90 kt cannot be flown";
    // The line for this leg carries altitude type 7 with 483, and the type loads as none.
    EXPECT_TRUE(leg(5).altType == AltType::None && leg(5).segment == SegmentSource::ByHand);
    // The last two fixes lie 0.05 degrees of latitude apart, and at 60 nm to a degree that is 3
    // nm. In feet this is about 18,228, so a drop of 1000 ft has a slope of 0.0549, or 3.14
    // degrees.
    EXPECT_NEAR(g_RunwayExtension.active[RouteEnd::Destination], 3, 1e-3);
    EXPECT_NEAR(g_FinalPathAngle.active[RouteEnd::Destination], 3.14, 0.01); // 1000 ft in 3 nm

    const Lines saved = Saved(FlightPlan);
    // The vector leg must come back character for character. For the leg with the hold, the speed
    // and the whole hold part are compared.
    EXPECT_EQ(saved[16], SamplePlan()[16]);
    EXPECT_THAT(saved[18], HasSubstr(",0.570,"));
    EXPECT_THAT(saved[18], testing::EndsWith(",NE,045.00000,225.00000,L,01.5,-1.000,-1,43200,-1,0,"));
    EXPECT_THAT(saved[19], HasSubstr(",-D0.000000-200.000000,"));
}

// Field 18 of a leg line is the time of day at which the fix is reached; a load counts the time to go from there.
TEST_F(StateFiles, ALegLineHoldsTheTimeOfDayAtWhichTheFixIsReached) {
    constexpr int kArrivalField = 17;
    const auto arrival = [](const std::string& line) { return std::string(Split(line, ',')[kArrivalField]); };
    Start();
    // Fixes the time at 12:00:00, second 43200 of the day, and the tick lets the module take it
    // over. The arrival times below are worked out against it.
    Hold(Token::ZuluHour, 12);
    Hold(Token::ZuluMinute, 0);
    Hold(Token::ZuluSecond, 0);
    RunTicks(1);
    Lines plan = SamplePlan();
    ASSERT_EQ(arrival(plan[17]), "-1");
    // The search text is 15 characters long and begins right after the altitudes. Only its second
    // value, field 17 counted from 0, changes. The time 44100 is 900 seconds after noon, hence the
    // eta of 900.
    plan[17].replace(plan[17].find(",-1,-1,0,-1,-1,"), 15, ",-1,44100,0,-1,-1,"); // 12:15:00
    ASSERT_TRUE(LoadLines(plan, FlightPlan));
    const RouteLeg& alder = *g_ActiveRoute.Listed(1);
    EXPECT_EQ(alder.eta, 900);
    EXPECT_EQ(g_ActiveRoute.Listed(0)->eta, kNoValue);

    RouteLeg& vector = *g_ActiveRoute.Listed(0);
    // 7000 + 80000 is 87000, and less the 86400 seconds of a day that leaves 600, ten past
    // midnight. The leg to ALDER gets its 44100 back, and a leg without an estimate keeps -1.
    vector.etaCorrection = 80000;
    vector.eta = 7000; // past midnight
    const Lines saved = Saved(FlightPlan);
    EXPECT_EQ(arrival(saved[16]), "600");
    EXPECT_EQ(arrival(saved[17]), "44100");
    EXPECT_EQ(arrival(saved[18]), "-1");
}

TEST_F(StateFiles, WhatTheDatabaseLacksIsLeftOutAndSoIsALegThatIsCutOff) {
    Start();
    Lines plan = SamplePlan();
    // Each of these header values is unusable in its own way, yet the load succeeds and merely
    // leaves that item unset.
    plan[1] = "XXXX,";
    plan[2] = "18,";
    plan[3] = "1000,";
    plan[10] = "30,";
    // Cuts the runway leg off in the middle of its fields. That leg alone is dropped, and five of
    // the six remain.
    plan.back().resize(60);
    ASSERT_TRUE(LoadLines(plan, FlightPlan));
    EXPECT_EQ(g_RouteDestination.active, "");
    EXPECT_EQ(g_RouteOriginRunway.active, "");
    EXPECT_EQ(g_CruiseAltitude.active, kNoAltitude);
    EXPECT_FALSE(IsLandingChosen(RouteEnd::Origin) || IsLandingChosen(RouteEnd::Destination));
    EXPECT_EQ(g_ActiveRoute.Size(), 5);
}

TEST_F(StateFiles, AFinalWithoutLengthKeepsTheAngleItHad) {
    Start();
    Lines plan = SamplePlan();
    const std::string extensionFix = " 35.200000-092.000000";
    const std::string thresholdFix = " 35.250000-092.000000";
    std::string& threshold = plan.back();
    // Puts the runway on the same spot as the fix before it, so the final is 0 nm long. A height
    // over no distance gives no angle, which is why the 2.5 set before the load must survive it.
    threshold.replace(threshold.find(thresholdFix), thresholdFix.size(), extensionFix);
    g_FinalPathAngle.active[RouteEnd::Destination] = 2.5;
    ASSERT_TRUE(LoadLines(plan, FlightPlan));
    EXPECT_EQ(g_RunwayExtension.active[RouteEnd::Destination], 0);
    EXPECT_EQ(g_FinalPathAngle.active[RouteEnd::Destination], 2.5);
}

TEST_F(StateFiles, ValuesOutsideTheirRangesLoadAsTheirDefaults) {
    UseVariant(kVariant700);
    StartWithEnginesRunning();
    const Lines usual = Saved();
    const struct {
        const char* marker;
        int number;
        std::string given, expected;
    } cases[] = {
        {"[Electrical]", 2, "7", "1"},
        {"[Electrical]", 3, "0", "2"},
        {"[Electrical]", 6, "2", "2"},
        {"[Air_Systems]", 1, "5", "0"},
        {"[Air_Systems]", 14, "8", "8"},
        {"[Air_Systems]", 14, "9", "4"},
        {"[Fuel]", 1, "2", "1"},
        {"[Fuel]", 7, "2", "0"},
        {"[Flight_Control]", 1, "1", "3"},
        {"[Flight_Control]", 2, "1", "1"},
        {"[Emergency_Light]", 1, "4", "2"},
        {"[APU]", 1, "2", "1"},
        {"[EEC]", 1, "9", "2"},
        {"[IRS]", 3, "5", "2"},
        {"[Display_Select_Panel]", 3, "5", "3"},
        {"[EFIS]", 30, "-1000", "-1000"},
        {"[EFIS]", 30, "-1001", "0"},
        {"[EFIS]", 32, "3", "0"},
        {"[PERF-INIT-1]", 7, "-5", "-5"},
        {"[N1_LIMIT]", 4, "57", "57"},
        {"[N1_LIMIT]", 7, "-63", "15"},
        {"[TAKEOFF-REF-1]", 1, "20", "-1"},
        {"[TAKEOFF-REF-1]", 2, "600", "-10"},
        {"[TAKEOFF-REF-2]", 3, "-99", "-99"},
        {"[TAKEOFF-REF-2]", 7, "1000", "1500"},
        {"[CRZ]", 4, "5", "1"},
        {"[RTE-2]", 1, "5.5", "0.0"},
    };
    for (const auto& [marker, number, given, expected] : cases) {
        // Starts from the untouched save each time, so a row cannot inherit the bad value of the
        // row before. The result is read from a new save, which shows what the module made of the
        // value.
        Lines lines = usual;
        Value(lines, marker, number) = given + ",";
        ASSERT_TRUE(LoadLines(lines));
        lines = Saved();
        EXPECT_EQ(Value(lines, marker, number), expected + ",") << marker << number;
    }
}

// The second cabin altitude value is the landing altitude that the pressurisation works from. Older files hold the
// flight altitude there; they load as before, since the load works both values out again.
TEST_F(StateFiles, TheCabinAltitudeSectionHoldsTheLandingAltitudeAndOlderFilesStillLoad) {
    StartWithEnginesRunning();
    g_PressFlightAltitude = 25000;
    g_PressLandingAltitude = 450;
    RunTicks(1);
    Lines saved = Saved();
    EXPECT_EQ(Value(saved, "[Cabin_Altitude]", 2), "450,");
    ASSERT_TRUE(LoadLines(saved));
    // Taken after a load, so that the older file is measured against what a load of the present
    // format gives and not against the state before it.
    const double targetFt = g_CabinTargetAltitude;
    EXPECT_EQ(Saved(), saved);

    Lines older = saved;
    Value(older, "[Cabin_Altitude]", 2) = "25000,";
    ASSERT_TRUE(LoadLines(older));
    EXPECT_EQ(g_ScheduleLandingAltitude, 450);
    EXPECT_EQ(g_CabinTargetAltitude, targetFt);
    EXPECT_EQ(Saved(), saved);

    // Without a LAND ALT the schedule works from the field.
    g_PressLandingAltitude = kPressAltitudeNotSet;
    RunTicks(1);
    saved = Saved();
    // The conversion stops at the comma that ends the value. The tolerance of 1 ft allows for a
    // fraction lost in writing a whole number.
    EXPECT_NEAR(std::stoi(Value(saved, "[Cabin_Altitude]", 2)), Host().aircraft.flight.groundElevationFt, 1);
}

// The lamps agree with the loaded switch before the next tick, as the other panels' lights do.
TEST_F(StateFiles, ALoadedEmergencyLightsSwitchShowsOnItsLampAtOnce) {
    UseVariant(kVariant800);
    StartWithEnginesRunning();
    Lines lines = Saved();
    // Only position 2 arms the lights, so the lamp is lit for 1 and 3. Ending on 3 proves that the
    // lamp is also switched on again after having been off. No tick runs between load and check.
    for (const auto& [position, notArmed] : {std::pair{"1", true}, {"2", false}, {"3", true}}) {
        Value(lines, "[Emergency_Light]", 1) = std::string(position) + ",";
        ASSERT_TRUE(LoadLines(lines));
        EXPECT_EQ(g_EmergencyLightPanelLight, notArmed) << position;
    }
}

TEST_F(StateFiles, AMissingOrShortFileChangesNothing) {
    StartWithEnginesRunning();
    ASSERT_TRUE(LoadLines(SamplePlan(), FlightPlan));
    const Lines whole = Saved();
    // These lengths are 1, 60, 156, 253, 255 and 274 lines, so files end within a section, at a
    // section's end and one line short of being complete. A length of 254 is not among them, as an
    // automatic save without a route has just that.
    for (int count :
         {1, 60, kPanelLines, kPanelLines + kFmcLines - 1, kPanelLines + kFmcLines + 1, kLinesBeforeLegs - 1}) {
        EXPECT_FALSE(LoadLines({whole.begin(), whole.begin() + count})) << count;
    }
    // One line short of the sixteen header lines.
    EXPECT_FALSE(LoadLines(Lines(15, ","), FlightPlan));
    EXPECT_FALSE(LoadStateFile(std::nullopt, "GONE", PanelState));
    // This path would lead to a file that exists, so it must be refused for its name. The names
    // for saving below are a path, a device name reserved by Windows and one with a control
    // character.
    EXPECT_FALSE(LoadStateFile(std::nullopt, "../PANEL/NOW", PanelState));
    for (const char* name : {"../OUT", "PRN", "A\x01B"}) EXPECT_FALSE(SaveStateFile(name, PanelState)) << name;
    // An empty file counts as loaded but brings no values. The comparison after it covers all the
    // attempts above together.
    EXPECT_TRUE(LoadLines({}));
    EXPECT_EQ(Saved(), whole);
    EXPECT_THAT(TakeSent(KeyEvent::Mixture1Set), IsEmpty());
}

TEST_F(StateFiles, NoGarbledFileUpsetsTheModule) {
    StartWithEnginesRunning();
    ASSERT_TRUE(LoadLines(SamplePlan(), FlightPlan));
    g_RouteActivated = true;
    Saved();
    // Taken as raw text and not as lines, so that faults can also hit commas, line ends and
    // section markers.
    const std::string sound = *ReadWholeFile(StateFilePath("NOW", PanelState));
    const std::string rubbish[] = {",", "-", "9", "99999999999", "1e308", "\xFF", std::string(300, 'X'), ""};
    // The default seed gives the same sequence on each run, so a failure can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 100; ++round) {
        std::string text = sound;
        // Replaces one character by one of the eight texts; the empty one deletes it, so the text
        // also gets shorter. The 8 must match the size of the array.
        for (int fault = 0; fault < 12; ++fault) text.replace(random() % text.size(), 1, rubbish[random() % 8]);
        ASSERT_TRUE(WriteWholeFile(StateFilePath("BAD", PanelState), text));
        // The result is ignored, since a damaged file may be refused or accepted. The state
        // carries over from round to round, and the test is passed if the loads and the ticks
        // after them do no harm.
        LoadStateFile(Left, "BAD", PanelState);
        RunTicks(3);
    }
}

TEST_F(StateFiles, APanelStateStopsAnEngineButOnlyAsksForOneToBeStarted) {
    Start();
    Lines lines = Saved();
    // Engine 1 is to be stopped, which the module does by itself with a mixture of 0. Engine 2 is
    // to run, and for that it only shows the message.
    Value(lines, "[Engine_Controls]", 1) = "0,";
    Value(lines, "[Engine_Controls]", 2) = "1,";
    ASSERT_TRUE(LoadLines(lines));
    EXPECT_THAT(TakeSent(KeyEvent::Mixture1Set), testing::Contains(0));
    EXPECT_THAT(Host().desktop.PlainBoxes(),
                ElementsAre("Note: The Panel State you selected need engine running. Start your engine manually or "
                            "restart your FS."));
    EXPECT_THAT(Host().desktop.ErrorBoxes(), IsEmpty());
}

TEST_F(StateFiles, TheNextStartContinuesFromTheAutomaticSave) {
    Start();
    ASSERT_TRUE(LoadLines(SamplePlan(), FlightPlan));
    g_FuelCrossfeedSelector = true;
    ShutDown();
    // Wipes what the save holds, so that the values checked at the end can only come from the file
    // and not from variables left over in the same process.
    g_FuelCrossfeedSelector = false;
    g_ActiveRoute.Clear();
    Load();
    LoadAutoSave();
    EXPECT_TRUE(g_FuelCrossfeedSelector);
    EXPECT_EQ(g_ActiveRoute.Size(), 6);
}

TEST_F(StateFiles, WithoutAnAutomaticSaveTheSimulatorIsPoweredUp) {
    Hold(Token::Generator1Switch, 0);
    Load();
    // Shutting down straight after loading writes no automatic save, which is the situation the
    // second half needs.
    ShutDown();
    EXPECT_FALSE(FileExists(StateFilePath(AutosaveName(), AutoSave))) << "no tick has run";
    Load();
    // Drops the events of the start, so that the two generator events counted next come from
    // LoadAutoSave() alone.
    TakeSentEvents();
    LoadAutoSave();
    EXPECT_THAT(TakeSent(KeyEvent::Generator1Set), ElementsAre(1, 1));
}

TEST_F(StateFiles, WithAStartUpStateTheAutomaticSaveHoldsThatStateAndNoRoute) {
    StartColdAndDark();
    // Gives the save a route that it could write. The length of 254 lines shows that the part with
    // the route is left out.
    ASSERT_TRUE(LoadLines(SamplePlan(), FlightPlan));
    Lines dark = Saved(AutoSave);
    EXPECT_EQ(std::ssize(dark), kPanelLines + kFmcLines);
    EXPECT_EQ(Values(dark, "[Electrical]"), "0,0,1,0,3,0,0,1,2,1,1,1,1,0,");
    EXPECT_EQ(Values(dark, "[Air_Systems]"), "0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(Values(dark, "[TAKEOFF-REF-2]"), "-1,-1,0,-1,1,0,1000,1,3000,0,");
    EXPECT_EQ(Values(dark, "[CLB]"), "1,0,0.0,0,0.0,10000,250,");

    // Changing the option is enough, without another start: the save takes its values from the
    // chosen state and not from the panels. The third [Electrical] value, for one, goes from 1 to
    // 2.
    g_Options.startupState = static_cast<StartupState>(3);
    Lines normal = Saved(AutoSave);
    EXPECT_EQ(Values(normal, "[Electrical]"), "0,0,2,1,3,0,0,2,2,2,2,2,2,1,");
    EXPECT_EQ(Values(normal, "[EFIS]"), "1,1,1,2,2,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,500,200,0,0,0,");

    // The route from SamplePlan() is still in place here, so a file without a route must clear it
    // and not just leave it alone.
    ASSERT_TRUE(LoadLines(normal, AutoSave));
    EXPECT_TRUE(g_ActiveRoute.Empty());
    EXPECT_EQ(g_RouteOrigin.active, "");
}

TEST_F(StateFiles, TheMenuPagesSaveAndLoadAndSayHowItWent) {
    StartWithEnginesRunning();
    Open(MenuPage::SaveAs);
    // No file name has been entered on the page yet, so there is nothing to save under. The slash
    // makes the next name unusable as well.
    EXPECT_EQ(Enter("A", "3R"), "INVALID SAVE");
    EXPECT_EQ(Enter("A/B", "2L"), "INVALID ENTRY");
    EXPECT_EQ(Enter("TRIP", "2L"), "");
    EXPECT_EQ(Enter("", "3R"), "DONE");

    // A folder in the way of the temporary file.
    const Lines before = Read("TRIP", FlightPlan);
    // The save writes a temporary file first and only then replaces the old one. With that file
    // blocked the save fails, and the earlier plan must still be there unchanged.
    ASSERT_TRUE(BlockWritesTo(StateFilePath("TRIP", FlightPlan)));
    g_CruiseAltitude.active = 31000;
    EXPECT_EQ(Enter("", "3R"), "INVALID SAVE");
    EXPECT_EQ(Read("TRIP", FlightPlan), before);

    Open(MenuPage::Load);
    EXPECT_EQ(Enter("TRIP", "2L"), "");
    EXPECT_EQ(Data("2L"), "TRIP");
    // Only a flight plan was saved under this name, so the key for the panel state finds nothing
    // while the one for the flight plan does.
    EXPECT_EQ(Enter("", "4R"), "NOT IN DATA BASE");
    EXPECT_EQ(Enter("", "3R"), "DONE");
    // The 31000 was set after the only successful save, so loading that plan takes it away again.
    EXPECT_EQ(g_CruiseAltitude.active, kNoAltitude);
}

// The installation's folders are its own to make; a save into one that is gone fails and says so.
TEST_F(StateFiles, ASaveWhoseFolderIsMissingIsInvalid) {
    StartWithEnginesRunning();
    RemoveFromInstallation(R"(.\Vyrn\737VE\navdata\PANEL)");
    Open(MenuPage::SaveAs);
    EXPECT_EQ(Enter("TRIP", "2L"), "");
    EXPECT_EQ(Enter("", "4R"), "INVALID SAVE");
    // A failed save must not have created the folder on its way.
    EXPECT_FALSE(FolderExists(R"(.\Vyrn\737VE\navdata\PANEL)"));
    EXPECT_EQ(Enter("", "3R"), "DONE") << "flight plans have their folder";
}

TEST_F(StateFiles, ACompanyRouteLoadsWithoutAMessage) {
    StartWithEnginesRunning();
    Write("AB1", FlightPlan, SamplePlan());
    Open(RtePage::Airports);
    ClearScratchpad();
    // Puts the name straight into the scratchpad, as if typed, and the line key then enters it.
    // The bottom row, where a message would appear, has to be blank afterwards.
    g_Scratchpad[Left] = "AB1";
    Cdu("2L");
    EXPECT_EQ(g_CompanyRoute, "AB1");
    EXPECT_EQ(g_ActiveRoute.Size(), 6);
    EXPECT_EQ(Trim(Row(13)), "");
}

} // namespace
