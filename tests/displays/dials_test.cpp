/*
 * Draws the round-dial flight displays from a simulated aircraft state and checks the resulting
 * lines, fills, strokes and texts by place and colour. A test flies the aircraft to an altitude
 * and speed, then writes globals and simulator tokens directly, and then asks for a picture of the
 * captain's, the first officer's or the complete set. Pictures are drawn at the moment of the
 * call, so a value must be set before it, and a Canvas kept in a variable does not follow later
 * changes. Some tests also save pictures for viewing, which nothing here compares with a
 * reference.
 */
#include "common/numeric.h"
#include "displays/common/figures.h"
#include "displays/dials/airspeed.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/vnav.h"
#include "state/panels/control_stand.h"
#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/transfer.h"
#include "state/perf/approach.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/irs.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/position.h"
#include "state/systems/tcas.h"
#include "tests/support/flight_displays.h"
#include "variants/profiles.h"

namespace {

using Texts = std::vector<std::string>;
using enum Side;

// The checks use fixed screen positions: the captain's airspeed dial is centred on {81, 145}, the
// compass rose on {290, 376} and the bearing dial on {80, 334}. The first officer's rose stands
// 180 units further left.
class RoundDials : public FlightDisplays {
protected:
    // Separate from the constructor so that a test can choose the style again after UseVariant.
    void UseDials() { options.pfdStyle = DisplayStyle::EfisMap; }
    RoundDials() { UseDials(); }

    // Moves the captain's selector to OutboardPfd just for the drawing. It ends at Normal, not at
    // whatever was set before, so a test that needs another position must set it again afterwards.
    static Canvas CompleteSet() {
        g_MainPanelDuSelector[Left] = MainPanelDu::OutboardPfd;
        Canvas picture = Captains();
        g_MainPanelDuSelector[Left] = MainPanelDu::Normal;
        return picture;
    }

    static void SaveAllSets(const std::string& name) {
        SavePicture(Captains(), "dials_" + name + "_captain");
        SavePicture(PictureOf(DisplayIndex::NdCaptain), "dials_" + name + "_captain_inboard");
        SavePicture(PictureOf(DisplayIndex::NdFirstOfficer), "dials_" + name + "_first_officer_inboard");
        SavePicture(FirstOfficers(), "dials_" + name + "_first_officer");
        SavePicture(CompleteSet(), "dials_" + name + "_complete");
    }

    // The outline lies along the dial's radius, from the tip at 66 units to the outer edge at 79,
    // and is at most 3 units wide to either side. The angle comes from the code under test, so
    // these checks tie the bug to the scale and leave the scale's own values to the AirspeedDial
    // test.
    static Path WhiteBugAt(double speedKt) {
        return DialPolygon({81, 145}, AirspeedDialAngle(speedKt), {{66, 0}, {71, -3}, {79, -2.5}, {79, 2.5}, {71, 3}});
    }
};

TEST(AirspeedDial, HasAScaleOfThreeSlopes) {
    // Between the samples the scale averages about 0.69 degrees a knot up to 130, 1.15 from there
    // to 275 and 0.46 up to 400. At that last rate 999 kt would add some 277 degrees to the 315;
    // the expected 22.5 shows that the dial has an end.
    for (const auto& [speedKt, angleDeg] : {std::pair{0, 0.0}, {130, 90}, {275, 257.143}, {400, 315}, {999, 337.5}}) {
        EXPECT_NEAR(AirspeedDialAngle(speedKt), angleDeg, 0.001) << speedKt;
    }
}

TEST_F(RoundDials, ShowTheCruiseInEveryLayout) {
    Fly(31290, 275, 2, -10);
    g_IrsHeading = 90;
    g_McpHeading = 240;
    g_McpSpeed = 280;
    g_EfisMeters[Right] = g_FlightDirectorOn[Left] = true;
    g_RollMode = RollMode::Lnav;
    g_PitchMode = PitchMode::Vnav;
    g_FlightPhase = FlightPhase::Descent;
    g_CrossTrackDeviation = 1;
    g_VnavPathDeviation = -100;
    g_HeadingReferenceBoxTimer.Start(10);
    g_AltitudeAlertState = AltitudeAlertState::ApproachingFromBelow;
    for (Side radio : kSides) Sim(kNavSignalToken[radio]).value = 100;
    Sim(kNavBearingToken[Left]).value = 40;
    g_NavToFrom[Left] = ToFrom::To;
    g_EfisBearingPointer[Left] = {BearingSource::Vor, BearingSource::Adf};
    g_AdfReception[Right].signal = 1;
    g_AdfReception[Right].relativeBearing = 300;
    SaveAllSets("cruise");

    const Canvas captains = Captains();
    // The needle is 66 units long and 275 kt stands at 257.143 degrees clockwise from the top: 81
    // + 66 sin = 16.65 across and 145 - 66 cos = 159.69 down.
    EXPECT_TRUE(ShowsLine(captains, {81, 145}, {16.65, 159.69}, colors.white));
    EXPECT_TRUE(ShowsText(captains, "9", {290, 303}));
    EXPECT_TRUE(ShowsLine(captains, PolarPoint({290, 376}, 96, 105), PolarPoint({290, 376}, 102, 108), colors.magenta));
    // The bearing of 40 set above gives a pointer through the dial's centre, so its other end is
    // at 40 + 180 = 220.
    EXPECT_TRUE(ShowsLine(captains, PolarPoint({80, 334}, 60, 40), PolarPoint({80, 334}, 68, 220), colors.green));
    EXPECT_EQ(FillsIn(captains, colors.cyan).size(), 1u);
    // The To flag is set, but the captain's usual picture leaves it out; the complete set below
    // does show it.
    EXPECT_FALSE(ShowsText(captains, "TO"));

    const Canvas firstOfficers = FirstOfficers();
    EXPECT_TRUE(ShowsText(firstOfficers, "9", {110, 303}));
    // A strip one unit wide down the hundreds drum. At 31,290 ft the 2 is rolling over to the 3,
    // so both digits are in view.
    EXPECT_EQ(TextsIn(firstOfficers, {356.5, 150, 1, 31}), (Texts{"3", "2"}));
    // 31,290 ft x 0.3048 = 9537 m; metres are switched on for the right side.
    EXPECT_TRUE(ShowsText(firstOfficers, "9537", {364, 146}));
    EXPECT_TRUE(ShowsText(firstOfficers, "ALT ALERT", colors.amber));

    const Canvas complete = CompleteSet();
    // On the large rose the label is 376 - 303 = 73 units above the centre; the complete set
    // shrinks that by 0.7.
    EXPECT_TRUE(ShowsText(complete, "9", {205.8, 307.3 - 0.7 * 73}));
    EXPECT_TRUE(ShowsFill(complete, Circle({360.85, 130.55}, 53.55), kBlack));
    EXPECT_TRUE(ShowsStroke(complete, Circle({60.75, 309}, 54.75), colors.white));
    EXPECT_TRUE(ShowsText(complete, "TO"));
}

// The face is wider than the one the box's 51 units were drawn for.
TEST_F(RoundDials, BoxTheHeadingReferenceRoundItsWholeText) {
    Fly(31290, 275);
    g_HeadingReferenceBoxTimer.Start(10);
    for (const auto& [magnetic, text] : {std::pair{true, "HDG MAG"}, {false, "TRU HDG"}}) {
        g_HeadingReferenceMagnetic = magnetic;
        const Canvas complete = CompleteSet();
        const auto drawn = FindText(complete, text);
        ASSERT_TRUE(drawn) << text;
        // The complete set draws its dials at 0.7 of their size.
        const double textRight = drawn->at.x + 0.7 * complete.Measure(text, drawn->size).width;
        bool boxed = false;
        for (const Path& stroke : StrokesIn(complete, colors.green)) {
            const Rect box = stroke.Bounds();
            // A green outline counts if it holds the text's anchor and is lower than the unscaled
            // font size, which shuts out larger shapes. Where several qualify, the last one
            // decides.
            if (box.Contains(drawn->at) && box.height < drawn->size) boxed = box.Right() >= textRight - 1e-9;
        }
        EXPECT_TRUE(boxed) << text;
    }
}

TEST_F(RoundDials, ReadTheAltitudeBelowSeaLevel) {
    Fly(3000, 200);
    g_EfisMeters[Right] = true;
    SetAltitude(-240);
    EXPECT_TRUE(ShowsText(FirstOfficers(), "40", {376, 167}));
    EXPECT_TRUE(ShowsText(FirstOfficers(), "2", {357, 167}));
    // -240 ft is -73.15 m.
    EXPECT_TRUE(ShowsText(FirstOfficers(), "-73", {364, 146}));
    // -1 ft is -0.3 m, which rounds to zero but must keep its minus sign.
    SetAltitude(-1);
    EXPECT_TRUE(ShowsText(FirstOfficers(), "-0", {364, 146})) << "in metres as in feet, below the sea";
}

TEST_F(RoundDials, BugTheTakeoffSpeeds) {
    StartWithEnginesRunning();
    g_TakeoffSpeed = {130, 142, 150};
    g_TakeoffSpeedEntered.Fill(true);
    g_SpdRefEntryActive = true;
    g_SpdRefSelector = SpdRefPosition::Weight;
    g_GrossWeight.active = 70000;
    g_Options.unit = UnitSystem::Us;
    // 130 kt stands at 90 degrees, straight to the right, so the mark runs level from 81 + 74 =
    // 155 to 81 + 81 = 162.
    EXPECT_TRUE(ShowsLine(Captains(), {155, 145}, {162, 145}, colors.green));
    // The white bug belongs at the last of the three speeds plus 15: 150 + 15 = 165.
    EXPECT_TRUE(ShowsFill(Captains(), WhiteBugAt(165), colors.white));
    // 70,000 kg is 154,323 lb, shown in thousands.
    EXPECT_TRUE(ShowsText(Captains(), "WT 154.3", {102, 55}));

    g_SpdRefSelector = SpdRefPosition::Vref;
    g_TakeoffSpeedEntered[VSpeed::Vr] = false;
    g_FmcInoperative[Left] = true;
    EXPECT_TRUE(ShowsText(Captains(), "INVALID ENTRY", {82, 55}));
    EXPECT_TRUE(ShowsText(Captains(), "NO", {168, 102}, colors.amber));
}

TEST_F(RoundDials, OfAShortBodyBugVrefPlus15AndDropFlapBugsBelowVref) {
    UseVariant(kVariant700);
    // The fixture chose the dials before the variant was changed, so they are chosen again after
    // it.
    UseDials();
    Fly(2000, 160);
    g_GrossWeight.active = 55000;
    g_FlapLever = FlapDetent::Flaps15;
    g_FlapBugSchedule = true;
    g_SelectedVref = 125;
    EXPECT_TRUE(ShowsFill(Captains(), WhiteBugAt(140), colors.white));
    EXPECT_TRUE(ShowsText(Captains(), "15", colors.green));
    // At this weight the flaps 15 speed lies between 125 and 148 kt. Raising Vref past it removes
    // that label, while the higher flaps 5 speed keeps its own.
    g_SelectedVref = 148;
    EXPECT_FALSE(ShowsText(Captains(), "15", colors.green));
    EXPECT_TRUE(ShowsText(Captains(), "5", colors.green));
}

TEST_F(RoundDials, ShowAnIls) {
    Fly(150, 144, 2);
    FlyIlsNearMinimums();
    g_IrsHeading = 90;
    g_SelectedVref = 142;
    ReceiveIls(100, 48);
    SetRadioHeight(150);
    SaveAllSets("ils");
    EXPECT_TRUE(ShowsFill(Captains(), Rect{319, 247, 7, 9}, colors.magenta));
    EXPECT_TRUE(ShowsLine(Captains(), {295, 221.5}, {349, 221.5}, colors.green));
    EXPECT_TRUE(ShowsFill(Captains(), Polygon({{394, 166}, {403, 168}, {403, 173}, {394, 175}}), colors.magenta));
    EXPECT_TRUE(ShowsText(Captains(), "150", {395, 252}, colors.white));
    EXPECT_TRUE(ShowsText(Captains(), "MM", {19, 19}));
    EXPECT_TRUE(ShowsText(FirstOfficers(), "MM", {410, 19}));

    ReceiveIls(20, 0);
    g_ExpandedLocalizer = true;
    EXPECT_TRUE(ShowsFill(Captains(), Rhombus({324.33, 260}, 9, 6), colors.magenta));

    // The self-test overrides the received deviation: the pointer leaves 324.33 for 270, and the
    // bar's middle stands at 269, 21 units left of the rose's centre.
    g_NavTestIsIls[Left] = true;
    g_IlsTestTimer[Left].Start(580);
    EXPECT_TRUE(ShowsFill(Captains(), Rhombus({270, 260}, 9, 6), colors.magenta));
    EXPECT_TRUE(ShowsStroke(Captains(), Rect{266, 330, 6, 92}, colors.magenta));

    g_Options.radioAltitude = RadioAltitudeStyle::Digital;
    g_EfisRadioMinimums[Left] = 200;
    g_MinimumsAlert[Left][MinsReference::Radio] = {Countdown(30), 7, true};
    EXPECT_TRUE(ShowsText(Captains(), "150", {395, 263}, colors.amber));
    EXPECT_TRUE(ShowsText(Captains(), "RADIO 200", {390, 245}, colors.amber));
    // The message flashes with this counter: 7 shows it and 6 hides it, though the alert is still
    // active.
    g_MinimumsAlert[Left][MinsReference::Radio].flash = 6;
    EXPECT_FALSE(ShowsText(Captains(), "RADIO 200"));
}

// Just after a waypoint the displays' smoothed copy of the deviation still creeps towards it.
TEST_F(RoundDials, PointAtThePathWhereVnavFindsIt) {
    Fly(8000, 250);
    g_RollMode = RollMode::Lnav;
    g_FlightPhase = FlightPhase::Descent;
    g_VerticalAnp = 100;
    g_VnavPathDeviation = -100; // a quarter of the RNP of 400 ft, 39 units for the whole
    g_VnavPathDeviationShown = 0;
    // 100 / 400 x 39 = 9.75 units, so the tip rises from 152 to 142.25.
    EXPECT_TRUE(ShowsFill(Captains(), Polygon({{407, 142.25}, {418, 137.25}, {418, 147.25}}), colors.magenta));
    // 152 is where the smoothed copy, still at 0, would have put the pointer.
    EXPECT_FALSE(ShowsFill(Captains(), Polygon({{407, 152}, {418, 147}, {418, 157}}), colors.magenta));
}

// The first officer's dial stands 180 units left of the captain's, where the long label would run off the screen.
TEST_F(RoundDials, KeepTheLongApproachLabelOnTheScreen) {
    Fly(8000, 250);
    g_RollMode = RollMode::Lnav;
    g_FlightPhase = FlightPhase::Descent;
    // Finds the label's box in the coordinates it was drawn in and then applies the command's
    // transform to get the screen position. NAN for a missing label makes EXPECT_NEAR fail.
    const auto labelLeftEdge = [](const Canvas& picture) -> double {
        for (const DrawCommand& command : picture.Commands()) {
            const auto* text = std::get_if<TextCommand>(&command.what);
            if (text && text->text == "LNAV/VNAV")
                return command.transform(picture.TextBox(text->text, {}, text->font.size, text->anchor).TopLeft()).x;
        }
        return NAN;
    };
    const Canvas captains = Captains();
    EXPECT_NEAR(labelLeftEdge(captains), 231 - captains.Measure("LNAV/VNAV", 10).width, 1e-6);
    // Moved 180 units left, the label would have to end at 231 - 180 = 51, which is less than its
    // width, so it is held at the screen's edge.
    EXPECT_NEAR(labelLeftEdge(FirstOfficers()), 0, 1e-6);
}

TEST_F(RoundDials, LeaveTheSphereBlackAtExactlyFortyDegreesOfPitch) {
    Fly(5000, 250);
    Sim(Token::Pitch).value = -40;
    EXPECT_TRUE(FillsIn(Captains(), colors.skyBlue).empty());
    EXPECT_TRUE(FillsIn(Captains(), colors.groundBrown).empty());
    // A tenth of a degree past the limit is enough to bring the sky back.
    Sim(Token::Pitch).value = -40.1;
    EXPECT_EQ(FillsIn(Captains(), colors.skyBlue).size(), 1u);
}

TEST_F(RoundDials, ShowTheLastHundredFeetOfRadioAltitudeUnrounded) {
    Fly(150, 144);
    // Below 100 ft the reading goes to the nearest foot and a small negative height keeps its
    // sign; 104 already falls to a coarser step and reads 100.
    for (const auto& [heightFt, text] : {std::pair{-5.6, "-6"}, {-0.3, "-0"}, {37.6, "38"}, {104.0, "100"}}) {
        SetRadioHeight(heightFt);
        EXPECT_TRUE(ShowsText(Captains(), text, {395, 252})) << heightFt;
    }
}

TEST_F(RoundDials, RingTheVerticalSpeedWithAResolutionAdvisory) {
    Fly(12000, 280);
    g_TcasRaMinVerticalSpeed = 1500;
    SavePicture(FirstOfficers(), "dials_tcas");
    // Red runs from 10 through 253 degrees to 263. Green runs from -70 back by 27 to -97, which is
    // the same direction, so the two arcs meet at the 1500 ft/min limit.
    EXPECT_TRUE(ShowsStroke(FirstOfficers(), Arc({351, 325}, 69, 10, 253), colors.red));
    EXPECT_TRUE(ShowsStroke(FirstOfficers(), Arc({351, 325}, 69, -70, -27), colors.green));

    g_TcasInoperative = true;
    EXPECT_TRUE(StrokesIn(FirstOfficers(), colors.red).empty());
    EXPECT_FALSE(ShowsText(FirstOfficers(), "TCAS"));
    EXPECT_TRUE(ShowsText(CompleteSet(), "TCAS", colors.amber));
}

TEST_F(RoundDials, FlagWhatHasFailed) {
    Fly(5000, 250);
    Sim(kNavSignalToken[Left]).value = 100;
    g_EfisBearingPointer[Left] = {BearingSource::Vor, BearingSource::Adf};
    Fail(Failure::Hsi);
    EXPECT_TRUE(ShowsText(Captains(), "HDG", {293, 273.5}, colors.amber));
    EXPECT_EQ(TextsIn(Captains(), {194, 283, 193, 129}), (Texts{"VOR"})) << "no rose";
    EXPECT_FALSE(ShowsText(Captains(), "33")) << "nor labels on the RDMI";
    EXPECT_EQ(FillsIn(Captains(), colors.green).size(), 1u) << "the bearing pointer stays";
    // The pointer outlives the failed HSI and goes when the dial that carries it fails.
    Fail(Failure::Rdmi);
    EXPECT_TRUE(FillsIn(Captains(), colors.green).empty());

    g_IrsState.Fill(IrsState::Off);
    g_AdiruStatus.Fill(UnitStatus::Failed);
    // The last two, g_FdSwitch and g_EfisFlightPathVector, are selections and not failures: the FD
    // and FPV flags are looked for with their displays asked for.
    g_FccUnavailable = g_FmcInoperative = g_NavInvalid = g_AdfInvalid = g_LocalizerInvalid = g_GlideslopeInvalid =
        g_RadioAltimeterInvalid = g_FdSwitch = g_EfisFlightPathVector = {true, true};
    g_DeuInoperative[Left] = g_EfisPanelInoperative[Right] = true;
    SaveAllSets("flags");
    for (const char* flag : {"SPD", "SEL SPD", "SEL LIM", "NO", "ATT", "FPV", "FD", "LOC", "RA", "ALT", "DSPLY SOURCE",
                             "VOR", "DME1", "VOR1", "ADF2", "VSI"}) {
        EXPECT_TRUE(ShowsText(CompleteSet(), flag, colors.amber));
    }
    EXPECT_TRUE(ShowsText(FirstOfficers(), "CONTROL PANEL", {347, 127}));
}

} // namespace
