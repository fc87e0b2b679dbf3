/*
 * Checks the head-up display with its control panel and annunciator, from the key presses down to
 * the drawn pixels. A test brings the aircraft into a state, then changes globals, failures or
 * simulator values. Figures that the symbology works out need UpdateHudSymbology or a tick to
 * follow such a change, while an element's visibility is settled when the gauge is updated, which
 * the fixture's helpers do themselves. The result is read from the hidden flags, from an element's
 * input or from the ink of the picture. Steps within a test build on one another, so their order
 * matters.
 */
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/artwork_file.h"
#include "common/numeric.h"
#include "common/text.h"
#include "host/installation.h"
#include "host/sdk_client.h"
#include "hud/readouts.h"
#include "hud/symbology.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/vnav.h"
#include "state/core/lighting.h"
#include "state/hud/control_panel.h"
#include "state/hud/modes.h"
#include "state/nav/wind.h"
#include "state/panels/efis.h"
#include "state/panels/lights.h"
#include "state/panels/transfer.h"
#include "state/perf/approach.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/airframe.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/failures.h"
#include "state/systems/position.h"
#include "state/systems/speed_limits.h"
#include "state/vc/link.h"
#include "tests/support/autoflight.h"
#include "tests/support/displays.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Numbers = std::vector<int>;

// The symbols that overlie the world are measured from here, at 23.8 pixels a degree across and
// 21.6 a degree down.
constexpr Point kBoresight{640, 414};
// The height on the display at which both tapes show the present speed and altitude.
constexpr double kTapeMiddle = 586;

// A cell holds the index of its picture: 0 to 9 are the digits, 10 the blank, 11 the point, 12 the
// sign written here as # and 13 the minus. So the cells 10, 0, 11, 4 read " 0.4". An index outside
// the pictures throws from at() and fails the test.
std::string Spelled(std::span<const int> cells, std::string_view pictures = "0123456789 .#-") {
    std::string text;
    for (int cell : cells) text += pictures.at(cell);
    return text;
}

// The control panel's lines have another set of pictures, with the degree sign at 11 and L at 12.
// Both 15 and 16 read as an apostrophe.
std::string Line(std::span<const int> glyphs) { return Spelled(glyphs, "0123456789 oL-.''"); }

// The middle of all that is green in an area.
Point InkCenter(const Image& image, Rect area) {
    // Each pixel counts at its middle, hence the 0.5, and by its brightness in green, so smoothed
    // edges give a position finer than a pixel.
    Point sum;
    double weight = 0;
    for (int y = ToInt(area.y); y < area.Bottom(); ++y) {
        for (int x = ToInt(area.x); x < area.Right(); ++x) {
            const int green = image.At(x, y) >> 8 & 0xFF;
            sum = sum + Point{x + 0.5, y + 0.5} * green;
            weight += green;
        }
    }
    // Without any green in the area this divides zero by zero in effect, and the NaN fails the
    // EXPECT_NEAR or EXPECT_LT that uses it.
    return sum * (1 / weight);
}

class Hud : public AutoflightAtRest {
protected:
    // Set in the constructor so that the option is in place before a test body starts the
    // aircraft.
    Hud() { options.enableHud = 1; }

    // Returns the panel's own instance, not a copy. SeenAt leaves altered flags in it, and the
    // next call here sets them afresh.
    host::GaugeInstance& Updated(std::string_view gauge = "HUD", std::string_view parameter = {}) {
        host::GaugeInstance& instance = Host().panel.Instance(gauge, parameter);
        instance.Update();
        return instance;
    }

    // Both ends are included, and a number beyond the last element throws from at().
    Numbers ShownFrom(int first, int last, std::string_view parameter = {}) {
        const std::vector<Element>& elements = Updated("HUD", parameter).elements;
        Numbers shown;
        for (int number = first; number <= last; ++number) {
            if (!(elements.at(number).imageFlags & kImageHidden)) shown.push_back(number);
        }
        return shown;
    }

    void ExpectShown(std::initializer_list<int> shown, std::initializer_list<int> hidden) {
        // Asking for one number at a time makes a failure print the element that was wrong.
        for (int number : shown) EXPECT_THAT(ShownFrom(number, number), ElementsAre(number));
        for (int number : hidden) EXPECT_THAT(ShownFrom(number, number), IsEmpty());
    }

    // Calls the element's own callback for one axis, which gives the value before it is turned
    // into pixels. That allows exact comparisons where SeenAt needs a tolerance.
    double Input(int number, ElementInput Element::*axis) {
        const Element& element = Updated().elements.at(number);
        return (element.*axis).callback(element);
    }

    // Where the pilot sees one element, or the part of it that lies in an area.
    Point SeenAt(int number, Rect area = {280, 300, 740, 580}) {
        // The update has to come before the flags are changed, because it would undo them. Element
        // 0 is left as it is and the others are hidden, so the ink found in the area is that of
        // the element asked for.
        host::GaugeInstance& hud = Updated();
        for (std::size_t i = 1; i < hud.elements.size(); ++i) hud.elements[i].imageFlags |= kImageHidden;
        hud.elements[number].imageFlags &= ~kImageHidden;
        return InkCenter(hud.Picture(), area);
    }

    void Save(const std::string& name, std::string_view gauge = "HUD") {
        Image image = Shot(gauge);
        // The canvas takes its size from the image before the image is moved away.
        Canvas canvas({image.width, image.height});
        canvas.DrawImage(Share(std::move(image)), canvas.Bounds());
        SavePicture(canvas, "hud_" + name, 1280);
    }

    // Digits, and R for RWY, G for G/S and = for ENTER.
    void Type(std::string_view keys) {
        for (char key : keys) {
            // The commands for 1 to 9 follow one another, so '5' is HudKey1 + 4, while 0 has a
            // command of its own. A character outside the listed ones would also end in the last
            // branch and send an unrelated command.
            Send(key == 'R'   ? CommandId::HudRunway
                 : key == 'G' ? CommandId::HudGlideslope
                 : key == '=' ? CommandId::HudEnter
                 : key == '0' ? CommandId::HudKey0
                              : static_cast<CommandId>(Index(CommandId::HudKey1) + key - '1'));
        }
        // One tick runs after the whole string, not one for each key.
        RunTicks(1);
    }

    // Tuned to the ILS of KBBB 09, and 4 nm out on its glideslope.
    void PlaceOnFinal() {
        Cruise(3000, 150);
        const LatLon start = DestinationPoint({35.25, -92}, 275, 4);
        Host().aircraft.PlaceInFlight(start.lat, start.lon, 95, 1760, 150);
        // Holds the aircraft at this spot while the radios tune. A test that wants to fly the
        // approach sets it free again.
        Flight().frozen = true;
        for (Side radio : kSides) {
            SimKey(kNavSetEvent[radio], 0x1030);
            SimKey(kNavCourseSetEvent[radio], 90);
        }
        RunSeconds(3);
    }
};

// The other tests name elements by their index in this list, so one added or taken out in the
// middle shifts the numbers after it. The counts of the kinds add up to 238, and the sampled
// positions catch two elements of one kind that have changed places.
TEST_F(Hud, TheChainHasItsElementsInOrder) {
    using enum ElementKind;
    Start();
    const std::vector<Element>& elements = Updated().elements;
    // An assertion, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(elements.size(), 238U);
    for (auto [kind, count] :
         {std::pair{StaticImage, 46}, {Needle, 6}, {Slider, 32}, {Icon, 93}, {MovingImage, 40}, {Sprite, 21}}) {
        EXPECT_EQ(std::ranges::count(elements, kind, &Element::kind), count) << Index(kind);
    }
    const struct {
        int number, x, y;
    } places[] = {{13, 309, 467},  {35, 391, 723},  {53, 356, 464},  {62, 934, 576},  {77, 935, 722},
                  {98, 551, 310},  {127, 459, 822}, {158, 819, 830}, {170, 625, 424}, {201, 677, 582},
                  {214, 615, 604}, {220, 845, 423}, {230, 358, 464}, {237, 847, 407}};
    for (const auto& [number, x, y] : places) {
        EXPECT_EQ(elements[number].position.x, x) << number;
        EXPECT_EQ(elements[number].position.y, y) << number;
    }
}

// The words are drawn to fill their pictures, so a picture smaller than the layout's shows smaller letters.
TEST_F(Hud, WordsAndLabelsHaveThePicturesOfTheLayout) {
    Start();
    const std::vector<Element>& elements = Updated().elements;
    // The size is looked up by the element's resource, so the test fails both for a wrong picture
    // and for the right picture drawn in a wrong size.
    const ArtworkFile artwork(host::SampleFolder() + "/" + kArtworkPath);
    const struct {
        int number;
        Size size;
    } pictures[] = {{30, {73, 13}},  {35, {24, 13}},  {84, {80, 13}},  {90, {126, 13}}, {92, {58, 9}},
                    {108, {38, 13}}, {127, {75, 12}}, {128, {77, 15}}, {129, {38, 13}}, {134, {102, 18}},
                    {135, {32, 18}}, {158, {56, 13}}, {202, {38, 18}}, {207, {94, 26}}, {214, {52, 18}}};
    for (const auto& [number, size] : pictures) {
        const Size drawn = artwork.Info(elements[number].resourceId).InGaugePixels();
        EXPECT_EQ(drawn.width, size.width) << number;
        EXPECT_EQ(drawn.height, size.height) << number;
    }
}

// A bug is as high as its picture, and a digit cell has as many pictures as its values need.
TEST_F(Hud, BugsAndDigitCellsHaveThePicturesOfTheLayout) {
    Start();
    const std::vector<Element>& elements = Updated().elements;
    const ArtworkFile artwork(host::SampleFolder() + "/" + kArtworkPath);
    const struct {
        int first, last;
        Size size;
    } bugs[] = {{22, 22, {29, 15}}, {39, 40, {20, 15}}, {41, 41, {24, 10}}, {42, 42, {28, 10}},
                {43, 43, {37, 10}}, {44, 44, {15, 10}}, {45, 46, {17, 10}}, {47, 51, {25, 10}},
                {52, 52, {28, 10}}, {53, 53, {9, 10}},  {54, 54, {20, 15}}};
    for (const auto& [first, last, size] : bugs) {
        for (int number = first; number <= last; ++number) {
            const Size drawn = artwork.Info(elements[number].resourceId).InGaugePixels();
            EXPECT_EQ(drawn.width, size.width) << number;
            EXPECT_EQ(drawn.height, size.height) << number;
        }
    }
    // In the order that Spelled uses, 11 pictures end at the blank and 14 at the minus. A cell
    // with too few could not show some of the values its readout gives it.
    const struct {
        int first, last, pictures;
    } cells[] = {{16, 16, 11},   {18, 18, 11},   {27, 27, 12},   {28, 29, 11},   {32, 34, 11},   {36, 38, 11},
                 {58, 58, 11},   {60, 60, 11},   {62, 62, 13},   {67, 69, 11},   {73, 75, 11},   {79, 83, 12},
                 {101, 103, 11}, {105, 107, 11}, {109, 111, 11}, {113, 115, 11}, {130, 133, 14}, {136, 140, 14},
                 {143, 152, 11}, {154, 156, 12}, {157, 157, 11}, {165, 168, 14}, {209, 213, 14}, {218, 219, 13},
                 {221, 221, 13}, {234, 236, 14}};
    for (const auto& [first, last, pictures] : cells) {
        for (int number = first; number <= last; ++number) {
            EXPECT_EQ(elements[number].kind, ElementKind::Icon) << number;
            EXPECT_EQ(elements[number].imageCount, pictures) << number;
        }
    }
}

TEST_F(Hud, ClrAFailureAndAStowedCombinerBlankIt) {
    LineUp();
    Press(CommandId::HudClear);
    // Element 0 remains when the display is blanked, so a blank display is a list of just 0.
    EXPECT_THAT(ShownFrom(0, 237), ElementsAre(0));
    EXPECT_TRUE(g_HudClrLamp);
    Press(CommandId::HudClear);

    // The 3D cockpit's display goes by where the model shows the combiner, which is a step behind its travel.
    Press(CommandId::HudCombinerStow);
    // The limit of 100 ticks lets a combiner that does not move fail at the assertion below
    // instead of hanging the test.
    for (int tick = 0; tick < 100 && g_HudCombinerPosition > 79; ++tick) RunTicks(1);
    ASSERT_EQ(g_HudCombinerPosition, 79);
    EXPECT_EQ(Host().panelServer.NamedVariable("VC_HUD_MOVE_VAL"), 80);
    // The position is already 79 but the model's variable still 80, and the display in the 3D
    // cockpit is still on. A tick later the variable is 79 and that display goes blank, while the
    // one on the 2D panel keeps its symbols.
    EXPECT_THAT(ShownFrom(0, 1, "VC"), ElementsAre(0, 1));
    RunTicks(1);
    EXPECT_EQ(Host().panelServer.NamedVariable("VC_HUD_MOVE_VAL"), 79);
    EXPECT_THAT(ShownFrom(0, 1, "VC"), ElementsAre(0));
    EXPECT_THAT(ShownFrom(0, 1), ElementsAre(0, 1));
    Press(CommandId::HudCombinerDeploy);
    for (int tick = 0; tick < 100 && g_HudCombinerPosition < 100; ++tick) RunTicks(1);
    EXPECT_THAT(ShownFrom(0, 1, "VC"), ElementsAre(0, 1));

    g_Failures[Failure::Hud].active = true;
    Press(CommandId::HudMode);
    EXPECT_EQ(g_HudActiveMode, HudMode::Pri);
    EXPECT_THAT(ShownFrom(0, 237), ElementsAre(0));
    EXPECT_TRUE(g_HudFaultLamp);
    EXPECT_TRUE(g_HudFailLamp);
    // The failure is still active here, so it is the click that puts the FAIL lamp out.
    Click("HUD_Annunciator", 120, 50);
    RunTicks(2);
    EXPECT_FALSE(g_HudFailLamp);
}

TEST_F(Hud, TheModeKeysSwapAndStepTheModes) {
    LineUp();
    Press(CommandId::HudMode);
    // These two are read through the SDK, as a client program would see them, and not from the
    // globals.
    EXPECT_EQ(host::ReadSdkInt(Host(), 1852), 2);
    EXPECT_EQ(host::ReadSdkInt(Host(), 1844), 4);
    EXPECT_TRUE(g_HudAnnNoAiii);
    Press(CommandId::HudClear);
    EXPECT_EQ(g_HudSymbologyModeCode, HudModeAnnunciation::NoAiii);
    // One click for each pass, so the list is also the order in which the modes come up.
    for (HudMode standby : {HudMode::Imc, HudMode::Vmc, HudMode::Pri}) {
        Click("HUD_Control", 40, 40);
        EXPECT_EQ(g_HudStandbyMode, standby);
    }
}

TEST_F(Hud, TogaMakesPriActiveAndTheModeItReplacesStandsBy) {
    LineUp();
    // The click puts IMC in standby and the mode key swaps it in. PRI then stands by, and TOGA has
    // something to replace.
    Click("HUD_Control", 40, 40);
    Press(CommandId::HudMode);
    ASSERT_EQ(g_HudActiveMode, HudMode::Imc);
    ASSERT_EQ(g_HudStandbyMode, HudMode::Pri);
    Press(CommandId::Toga);
    EXPECT_EQ(g_HudActiveMode, HudMode::Pri);
    EXPECT_EQ(g_HudStandbyMode, HudMode::Imc);
    EXPECT_EQ(g_HudStandbyModeCode, HudStandbyModeText::Imc);
}

TEST_F(Hud, TheKeypadTakesARunwayLengthAndAnAngle) {
    LineUp();
    // Each row goes on from the one before. Digits count only after R or G, so the first 7 changes
    // nothing, and the 0 in the third row is followed by 205 to give 0205, shown as 205. A sixth
    // runway digit is dropped, and 99999 comes out as 9999. G abandons the 1 typed for the runway,
    // which shows 9999 again. ENTER without digits keeps the old value.
    const struct {
        const char *keys, *runway, *angle;
    } steps[] = {
        {"7=", "L10000'", "-3.00o"},    {"R", "L     '", "-3.00o"},        {"0", "L    0'", "-3.00o"},
        {"205R=", "L  205'", "-3.00o"}, {"R123456=", "L12345'", "-3.00o"}, {"R99999=", "L 9999'", "-3.00o"},
        {"R1G25", "L 9999'", "-2.5 o"}, {"17=", "L 9999'", "-2.51o"},      {"G=R=", "L 9999'", "-2.51o"},
        {"G999=", "L 9999'", "-9.99o"}, {"G05=", "L 9999'", "-0.50o"},
    };
    for (const auto& [keys, runway, angle] : steps) {
        Type(keys);
        EXPECT_EQ(Line(g_HudRunwayLine), runway) << keys;
        EXPECT_EQ(Line(g_HudGlideslopeLine), angle) << keys;
    }
    // Without ENTER the entry stays open, and its lamp stays lit for the picture.
    Type("G275");
    EXPECT_TRUE(g_HudGsLamp);
    Save("control", "HUD_Control");
}

TEST_F(Hud, TheSelfTestBlanksTheLinesAndLightsTheLampsForTenSeconds) {
    LineUp();
    Click("HUD_Control", 222, 90);
    Press(CommandId::HudMode);
    EXPECT_EQ(g_HudActiveMode, HudMode::Pri);
    EXPECT_EQ(Line(g_HudRunwayLine), "       ");
    EXPECT_TRUE(g_HudAnnToWarn);
    EXPECT_FALSE(g_HudFailLamp);
    Save("annunciator", "HUD_Annunciator");
    // The 4 are the ticks already gone since the click. At about 18 ticks a second, 181 make the
    // ten seconds.
    EXPECT_EQ(4 + RunUntil([] { return !g_HudTestLamp; }), 181);
}

TEST_F(Hud, UnlitPanelsGoDarkAtNightAndVanishWithoutTheOption) {
    LineUp();
    // One pixel tells whether the panel has its dark cover, since the cover has this colour there.
    const auto covered = [this](std::string_view gauge, std::string_view parameter) {
        return Shot(gauge, parameter).At(10, 60) == ToPixel(Rgb(0x08090A));
    };
    g_TimeOfDay = TimeOfDay::Night;
    g_PanelLightState = PanelLightState::Day;
    EXPECT_TRUE(covered("HUD_Control", "VC"));
    EXPECT_FALSE(covered("HUD_Control", ""));
    EXPECT_TRUE(covered("HUD_Annunciator", ""));
    g_Options.enableHud = 0;
    for (const Element& element : Updated("HUD_Annunciator").elements) EXPECT_TRUE(element.imageFlags & kImageHidden);
}

TEST_F(Hud, ArmedAiiiTakesOverAfter92TicksOnTheBeam) {
    PlaceOnFinal();
    Send(CommandId::HudStandby);
    RunTicks(50);
    EXPECT_EQ(g_HudStandbyModeCode, HudStandbyModeText::AiiiArm);
    // One tick with the needle far off the beam starts the count again. The 50 ticks before it no
    // longer help, and the 92 are counted from the release.
    Hold(Token::Nav1GlideSlopeNeedle, 75);
    RunTicks(1);
    Release(Token::Nav1GlideSlopeNeedle);
    EXPECT_EQ(RunUntil([] { return g_HudActiveMode == HudMode::Aiii; }), 92);
    EXPECT_EQ(g_HudStandbyMode, HudMode::Pri);
    RunTicks(1);
    EXPECT_TRUE(g_HudAnnAiii);
    // AIII is already active here, and an angle of 2.50 in place of 3.00 turns the text of the
    // active mode to NO AIII.
    Type("G25=");
    EXPECT_EQ(g_HudActiveModeCode, HudActiveModeText::NoAiii);

    // The angle goes back to 3.00 first, so that what follows is due to the keys. Stepping the
    // standby mode on to IMC must leave nothing armed.
    Type("G3=");
    Press(CommandId::HudMode);
    Press(CommandId::HudStandby);
    Press(CommandId::HudStandby);
    EXPECT_FALSE(g_HudAiiiArmed);
    EXPECT_EQ(g_HudStandbyMode, HudMode::Imc);
}

TEST_F(Hud, ReadoutsRoundAndBlankTheirDigits) {
    Cruise();
    const HudReadouts& shown = g_HudReadouts;
    // Turns a height wanted on the readout into the simulator's metres, with the 12 feet that the
    // radio altitude takes off again.
    const auto metres = [](double feet) { return (feet + 12) / 3.28; };
    // The rows share one aircraft, and some need the rows before them. Coming from cruise, 1450
    // feet is still blank, but once 1394 has been shown, 1499 shows too. Vertical speed comes per
    // second and is shown per minute in steps of 50: -30 gives -50, -10 gives a zero that keeps
    // its minus, and 200 a second, 12000 a minute, stops at 9950. The hundreds of the altitude are
    // cut off, not rounded, so 9999 shows 99.
    const struct {
        Token token;
        double value;
        std::span<const int> cells;
        const char* text;
    } cases[] = {
        {Token::VerticalSpeed, -10.0 / 60, shown.verticalSpeed, "-0   "},
        {Token::VerticalSpeed, -30.0 / 60, shown.verticalSpeed, "-50  "},
        {Token::VerticalSpeed, 200, shown.verticalSpeed, " 9950"},
        {Token::BaroAltitude, 9999, shown.altitudeHundreds, "#99"},
        {Token::BaroAltitude, -5, shown.digitalAltitude, "   -5"},
        {Token::BaroAltitude, -2000, shown.digitalAltitude, "-1000"},
        {Token::GroundSpeed, 620, shown.groundSpeed, "999"},
        {Token::RadioHeight, metres(1450), shown.radioAltitude, "    "},
        {Token::RadioHeight, metres(1394), shown.radioAltitude, "1390"},
        {Token::RadioHeight, metres(1499), shown.radioAltitude, "1500"},
        {Token::RadioHeight, metres(43), shown.radioAltitude, "  45"},
        {Token::RadioHeight, metres(-4), shown.radioAltitude, "  -4"},
        {Token::Mach, 0.41 * 20480, shown.mach, "410"},
        {Token::Mach, 0.39 * 20480, shown.mach, "390"},
        {Token::Mach, 0.37 * 20480, shown.mach, "   "},
        {Token::IndicatorPitch, -12.34, shown.angleOfAttackTenths, "123"},
        {Token::IndicatorPitch, 9, shown.angleOfAttackTenths, "#60"}, // the small digits' minus
        {Token::Nav1Signal, 1, shown.dme, "----"},
        {Token::Nav1StationFlags, kStationHasDmeBit, shown.dme, "----"},
        {Token::Nav1Dme, 0.44, shown.dme, " 0.4"},
        {Token::Nav1Dme, 99.95, shown.dme, " 100"},
    };
    // No distance is received at first, so the station shows dashes until the rows that give one.
    // There 99.95 is rounded before its form is chosen, and shows as 100 without a decimal.
    Sim(Token::Nav1Dme).value = -1;
    for (const auto& [token, value, cells, text] : cases) {
        Sim(token).value = value;
        UpdateHudSymbology();
        EXPECT_EQ(Spelled(cells), text) << Index(token) << " at " << value;
    }

    g_McpSpeedIsIas = false;
    // In Mach the selected speed counts thousandths, so 795 rounds to .80.
    g_McpSpeed = 795;
    g_McpAltitude = 0;
    g_IrsHeading = 359.6;
    g_VnavPathDeviation = -1234;
    g_RouteActivated = true;
    g_ActiveRoute.Append({}).fix = DestinationPoint(g_PresentPosition, 0, 1234);
    UpdateHudSymbology();
    // The second update has no heading, and the readout keeps the last one. That was 359.6, which
    // shows as 360 and not as 000.
    g_IrsHeading = kNoHeading;
    UpdateHudSymbology();
    EXPECT_EQ(Spelled(shown.selectedSpeed), ".80");
    EXPECT_EQ(Spelled(shown.selectedAltitudeHundreds), "000");
    EXPECT_EQ(Spelled(shown.heading), "360");
    EXPECT_EQ(Spelled(shown.pathAbove) + Spelled(shown.pathBelow), " 1234     ");
    EXPECT_EQ(Spelled(shown.waypointDistance), "1234");
    EXPECT_EQ(Spelled(shown.baroSetting), "29.92");

    // The value rounds to 214748365 hundredths, and the last two digits, 65, are shown. Rounding
    // by an addition that overflowed an int would not give them.
    g_McpSpeed = std::numeric_limits<int>::max(); // what a glitch of the simulator leaves
    UpdateHudSymbology();
    EXPECT_EQ(Spelled(shown.selectedSpeed), ".65");
}

// The pointer and its readouts show the deviation that VNAV flies by, not the copy that creeps after a waypoint.
TEST_F(Hud, ThePathPointerShowsTheDeviationThatVnavFliesBy) {
    Cruise();
    g_FlightPhase = FlightPhase::Descent;
    g_VnavPathDeviation = 250;
    g_VnavPathDeviationShown = kNoPathDeviation;
    UpdateHudSymbology();
    ExpectShown({141, 142}, {});
    EXPECT_DOUBLE_EQ(Input(142, &Element::y), 250);
    // The pointer stops at 400 while the digits go on to 1500. A positive deviation uses the cells
    // below, a negative one those above.
    g_VnavPathDeviation = 1500;
    UpdateHudSymbology();
    EXPECT_DOUBLE_EQ(Input(142, &Element::y), 400);
    EXPECT_EQ(Spelled(g_HudReadouts.pathAbove) + Spelled(g_HudReadouts.pathBelow), "      1500");

    // The reverse of the start of the test: the copy has a value and the true deviation has none,
    // so pointer and digits disappear.
    g_VnavPathDeviation = kNoPathDeviation;
    g_VnavPathDeviationShown = 250;
    ExpectShown({}, {141, 142, 143, 148});
}

TEST_F(Hud, ConformalSymbolsLieWhereTheWorldDoes) {
    Cruise();
    FlightDirectorsOn();
    // The simulator counts pitch as negative with the nose up, so this is 5 degrees up, and the
    // horizon lies 5 * 21.6 = 108 pixels below the boresight.
    Sim(Token::IndicatorPitch).value = -5;
    g_FlightPathAngle = 2;
    g_DriftAngle = 3;
    g_FdPitchBar = 1;
    g_FdRollBar = -2;
    g_IrsHeading = 350;
    g_McpHeading = 355;
    UpdateHudSymbology();
    EXPECT_DOUBLE_EQ(Input(3, &Element::y), -45);
    EXPECT_NEAR(SeenAt(2, {660, 515, 20, 15}).y, 414 + 5 * 21.6, 1);
    EXPECT_NEAR(SeenAt(3, {700, 400, 30, 30}).y, 414, 1) << "the rung of 5 degrees";
    EXPECT_NEAR(SeenAt(6).x, 640 + 5 * 23.8, 1);
    EXPECT_NEAR(SeenAt(10).x, 640 + 3 * 23.8, 1);
    // The flight path lies 3 degrees right by the drift, and 3 down, being 5 of pitch less 2 of
    // climb. The bars add 2 to the right and 1 down, which makes 5 and 4.
    EXPECT_LT(Distance(SeenAt(9), kBoresight + Point{5 * 23.8, 4 * 21.6}), 1) << "down and to the right";

    // In a right bank the right end of the horizon is high, and the ground lies to the right.
    Sim(Token::IndicatorBank).value = 330;
    g_DriftAngle = g_FlightPathAngle = 0;
    UpdateHudSymbology();
    // Without drift or climb the flight path lies on the horizon. The 108 pixels of pitch, turned
    // by the bank of 30 degrees, put it 54 to the right of the boresight and 93.5 below.
    const Point level = kBoresight + Point{108 * SinDeg(30), 108 * CosDeg(30)};
    EXPECT_LT(Distance(kBoresight - g_HudFpv, level), 0.01);
    EXPECT_NEAR(SeenAt(2, {level.x + 60, 362, 2, 340}).y, level.y - 61 * TanDeg(30), 5);

    // From 350 to 10 is 20 degrees to the right, or 476 pixels, but the bug stops at 17.5 degrees,
    // which is 416.5.
    g_McpHeading = 10;
    EXPECT_DOUBLE_EQ(Input(6, &Element::x), -416.5);
    EXPECT_DOUBLE_EQ(Input(120, &Element::value), 20) << "the rose's bug goes the short way round";
}

TEST_F(Hud, TapesAndBugsShowTheirTrueValues) {
    Cruise();
    Sim(Token::Airspeed).value = 200;
    Sim(Token::BaroAltitude).value = 12300;
    // The selected speed is 40 knots above the airspeed and VREF 40 below, 84 pixels each way at
    // 2.1 a knot. The 300 feet to the selected altitude are 72 pixels.
    g_McpSpeed = 240;
    g_SelectedVref = 160;
    g_McpAltitude = 12600;
    UpdateHudSymbology();
    // Looks for a tick in a strip 3 pixels wide and 16 high around the expected place, so a
    // neighbouring tick does not pull the middle away.
    const auto tickNear = [this](int scale, int x, double y) { return SeenAt(scale, {x, y - 8, 3, 16}).y; };
    EXPECT_NEAR(tickNear(13, 350, kTapeMiddle), kTapeMiddle, 0.6);
    EXPECT_NEAR(SeenAt(22).y, tickNear(13, 350, kTapeMiddle - 84), 1);
    EXPECT_NEAR(SeenAt(43, {350, 464, 6, 244}).y, tickNear(13, 350, kTapeMiddle + 84), 1);
    EXPECT_DOUBLE_EQ(Input(53, &Element::y), 20) << "VREF + 20 in the 737-800";
    EXPECT_NEAR(tickNear(56, 914, kTapeMiddle), kTapeMiddle, 0.6);
    EXPECT_NEAR(SeenAt(70).y, tickNear(56, 914, kTapeMiddle - 72), 1);
    ExpectShown({58, 60, 62}, {17, 19, 59, 61, 63});
    Save("tapes");

    // At 200 and 12300 the digits stand still and are icons. Just short of a carry, at 199.5 and
    // 9990, the rolling strips take their place.
    Sim(Token::Airspeed).value = 199.5;
    Sim(Token::BaroAltitude).value = 9990;
    UpdateHudSymbology();
    ExpectShown({17, 19, 59, 61, 63}, {58, 60, 62});
    EXPECT_DOUBLE_EQ(Input(19, &Element::y), 8.5);
    EXPECT_DOUBLE_EQ(Input(63, &Element::y), 9.5);
    Save("rolling");

    // Elements 186 to 200 are for 1 to 15 knots fast, and 185 down to 171 for 1 to 15 slow. So 1.5
    // rounds to 2 and shows 187, and 40 is held at 15 and shows 200. An error below 1 knot shows
    // nothing, even 0.7, which would round to 1.
    for (const auto& [errorKt, bars] : std::initializer_list<std::pair<double, Numbers>>{
             {0.7, {}}, {1, {186}}, {1.5, {187}}, {40, {200}}, {-1.4, {185}}, {-15, {171}}}) {
        Sim(Token::Airspeed).value = 240 + errorKt;
        EXPECT_EQ(ShownFrom(171, 201), bars) << errorKt;
    }

    g_GrossWeight.active = 65000;
    g_SelectedVref = kNoValue;
    // The travels 818 and 819 lie on either side of the step from bug 44 to bug 45, and 16384 is
    // the far end.
    for (const auto& [travel, bugs] : std::initializer_list<std::pair<int, Numbers>>{
             {0, {}}, {818, {44, 52}}, {819, {45, 52}}, {6144, {48, 52}}, {16384, {51, 52}}}) {
        Sim(Token::LeftFlap).value = travel;
        EXPECT_EQ(ShownFrom(44, 52), bugs) << travel;
    }
}

// The pictures of the bugs are of two heights, and those of the limit bars twice the frame's; each bug and each bar's
// edge stands at its own speed on the scale all the same, out to the ends of its travel, where a picture that ran
// faster or slower than the scale would show another speed.
TEST_F(Hud, SpeedBugsAndLimitBarsStandAtTheirSpeedsOnTheScale) {
    Cruise();
    Sim(Token::Airspeed).value = 200;
    g_McpSpeed = 250;
    g_SelectedVref = 150;
    g_MaxOperatingSpeed = 250;
    g_StickShakerSpeed = 150;
    UpdateHudSymbology();
    // Measures where the scale's tick is really drawn, so a bug is compared with the picture of
    // the tape and not with the formula that may have placed both.
    const auto tick = [this](double knotsAbove) {
        return SeenAt(13, {350, kTapeMiddle - knotsAbove * 2.1 - 8, 3, 16}).y;
    };
    // The last row is VREF + 20, 170 knots here, and so 30 below the airspeed of 200.
    const struct {
        int number, x;
        double knotsAbove;
    } bugs[] = {{22, 348, 50}, {43, 350, -50}, {53, 356, -30}};
    for (const auto& [number, x, knotsAbove] : bugs) {
        EXPECT_NEAR(SeenAt(number, {x, 464, 6, 244}).y, tick(knotsAbove), 0.5) << number;
    }
    // The first block of a chequered bar, 6 pixels high, begins at the limit.
    EXPECT_NEAR(SeenAt(23, {356, tick(50) - 6, 7, 12}).y, tick(50) - 3, 0.5);
    // This bar runs down from its limit, so the middle of its first block is 3 pixels below it,
    // where the upper bar's is 3 above.
    EXPECT_NEAR(SeenAt(24, {356, tick(-50) - 6, 7, 12}).y, tick(-50) + 3, 0.5);
}

TEST_F(Hud, FlagsReplaceWhatHasFailed) {
    Cruise();
    EXPECT_THAT(ShownFrom(222, 237), IsEmpty());
    g_Failures[Failure::Airspeed] = {.active = true, .variant = 1};
    ExpectShown({13}, {228, 229});
    // With variant 1 the speed tape, element 13, stays beside its flags. With variant 2 it goes.
    g_Failures[Failure::Airspeed].variant = 2;
    ExpectShown({228, 229}, {13, 31, 230});
    // Out of PRI the flag alone tells that the speed is lost, and only while it is.
    g_HudActiveMode = HudMode::Imc;
    ExpectShown({229, 234}, {13, 228});
    g_Failures[Failure::Airspeed].variant = 1;
    ExpectShown({234}, {229});
    g_HudActiveMode = HudMode::Pri;
    g_Failures[Failure::Airspeed].variant = 2;
    g_Failures[Failure::Attitude] = {.active = true, .variant = 1};
    ExpectShown({223, 225, 227, 231, 116}, {1, 10, 98, 129});
    // Both sides now take their data from the right IRS, so its aligning counts here. Element 116
    // outlasted the attitude failure above and goes only with this step.
    g_IrsTransferSelector = Transfer::BothOnRight;
    g_IrsState[Side::Right] = IrsState::Aligning;
    g_AirDataInvalid.Fill(true);
    ExpectShown({224, 226, 233, 237}, {116, 135, 215});
    Save("flags");
}

TEST_F(Hud, PriShowsTheRunwayOnTheTakeoffRoll) {
    LineUp();
    ExpectShown({8, 230}, {4, 7, 10, 41, 116, 202, 215, 237});
    SimKey(kNavSetEvent[Side::Left], 0x0950);
    SimKey(kNavCourseSetEvent[Side::Left], 85);
    SimKey(KeyEvent::ApAirspeedSet, 150);
    FlightDirectorsOn();
    g_TakeoffSpeed = {138, 144, 150};
    g_TakeoffSpeedEntered.Fill(true);
    // Still short of 138, the first of the takeoff speeds just entered.
    Flight().airspeedKt = 112;
    Hold(Token::Nav1CourseNeedle, 15);
    RunSeconds(3);
    ExpectShown({7, 41, 42, 54}, {230});
    EXPECT_NEAR(SeenAt(7).x, 639.5 + 35, 1);
    Save("takeoff");
}

TEST_F(Hud, TheCueMeetsTheFlightPathInATurn) {
    Cruise();
    FlightDirectorsOn();
    SimKey(KeyEvent::ApAltitudeSet, 8000);
    for (CommandId command : {CommandId::McpHdgSel, CommandId::McpAltHold, CommandId::AtArmOn, CommandId::McpCmdA})
        Press(command);
    SimKey(KeyEvent::ApHeadingSet, 200);
    g_HdgSelTurnDirection = HdgSelTurn::Shortest;
    Flight().frozen = false;
    RunSeconds(30);
    // Shows that the turn is well under way, since in level flight the cue and the flight path
    // could meet without proving anything.
    EXPECT_GT(Flight().bankDeg, 20);
    // 24 pixels are about one degree of the view.
    EXPECT_LT(Distance(SeenAt(9), kBoresight - g_HudFpv), 24);
    Save("turn");
    SavePicture(PictureOf(DisplayIndex::PfdCaptain), "hud_turn_pfd");
}

TEST_F(Hud, EachModeHasItsSymbolsOnAnIls) {
    PlaceOnFinal();
    // Gear and flaps get a minute to travel while the aircraft is still held 4 nm out. Set free
    // earlier, it would use up the approach before it was configured.
    SimKey(KeyEvent::GearDown);
    SimKey(KeyEvent::FlapsSet, 7 * kFlapDetentTravel);
    RunSeconds(60);
    FlightDirectorsOn();
    for (CommandId command : {CommandId::McpApp, CommandId::AtArmOn, CommandId::McpCmdA}) Press(command);
    // A wind across the course gives drift, so the flight path does not simply lie straight ahead
    // of the nose.
    Flight().windFromDeg = 150;
    Flight().windSpeedKt = 8;
    Flight().frozen = false;
    g_SelectedVref = 140;
    RunSeconds(45);
    ExpectShown({9, 13, 56, 116, 159, 161}, {163, 204, 206, 207, 234});
    EXPECT_NEAR(SeenAt(206).y, kBoresight.y - g_HudFpv.y, 15) << "the flight path lies on the reference line";
    Save("pri");
    SavePicture(PictureOf(DisplayIndex::PfdCaptain), "hud_pri_pfd");

    // The mode is set directly, past the conditions for arming, because the test is about the
    // symbols and not about the way into the mode.
    g_HudActiveMode = HudMode::Aiii;
    RunSeconds(5);
    ExpectShown({9, 163, 203, 204, 205, 206, 207, 234}, {13, 56, 108, 116, 159, 161});
    Save("aiii");

    // A dot high, and left of the course.
    g_HudActiveMode = HudMode::Imc;
    Hold(Token::Nav1CourseNeedle, 40);
    Hold(Token::Nav1GlideSlopeNeedle, 60);
    RunTicks(1);
    ExpectShown({9, 134, 204}, {163});
    EXPECT_NEAR(SeenAt(160).y, kTapeMiddle + 37, 1);
    // This scale has 74 pixels for a needle at 127, so 40 gives 23.3. The lines around the flight
    // path, in the next two checks, move half a pixel for each unit: 40 gives 20 and 60 gives 30.
    EXPECT_NEAR(SeenAt(162).x, 640 + 40 * 74.0 / 127, 1);
    EXPECT_NEAR(SeenAt(204).x, 640 - g_HudFpv.x + 20, 1);
    EXPECT_NEAR(SeenAt(205).y, 414 - g_HudFpv.y + 30, 1);
    Save("imc");

    g_HudActiveMode = HudMode::Vmc;
    // The drop to 40 feet above the ground brings on the flare symbols and also passes the
    // minimums, which starts the countdown read at the end.
    Flight().altitudeFt = Flight().groundElevationFt + 40;
    RunTicks(2);
    ExpectShown({164, 165, 206}, {9, 134, 201, 204});
    EXPECT_TRUE(g_HudAnnFlare);
    Save("vmc");

    // DH flashes for three seconds from the descent through the minimums.
    g_HudActiveMode = HudMode::Pri;
    // Just under three seconds at about 18 ticks a second. The two checks below fall in the dark
    // and the lit part of the flashing, six ticks apart.
    EXPECT_EQ(g_HudMinimumsAlertCountdown.TicksLeft(), 53);
    ExpectShown({}, {201});
    RunTicks(6);
    ExpectShown({201}, {});
}

} // namespace
