/*
 * Checks the displays in three layers: the colours built for a unit, the format chosen for each
 * unit, and the finished picture. The palette and switching tests set globals directly and call
 * the function under test without a cockpit. The picture tests start one with engines running,
 * change power, electronics or test modes, and then look for text, strokes or pixels in the drawn
 * canvas. Much of the state is kept for each side, and a unit may be driven by the electronics of
 * the other side, so the tests take care which side they set.
 */
#include "displays/formats.h"
#include "displays/palettes.h"
#include "panels/engine_display_face.h"
#include "state/core/pfd_alerts.h"
#include "state/displays/surfaces.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/panels/brightness.h"
#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/transfer.h"
#include "state/sim/link.h"
#include "state/systems/equipment/instruments.h"
#include "tests/support/cockpit.h"
#include "tests/support/displays.h"

namespace {

using Main = MainPanelDu;
using Lower = LowerDu;
using enum DisplayIndex;

TEST(Palette, HasTheChartedColoursAtFullBrightness) {
    BuildAllPalettes();
    const DisplayPalette& colors = ColorsOf(DisplayIndex::LowerDu);
    // The standby display is charted with a ground brown of its own, so its palette must not
    // simply be shared with the other units.
    const std::pair<Color, Color> cases[] = {
        {colors.white, {255, 255, 255}},     {colors.skyBlue, {4, 138, 209}},
        {colors.groundBrown, {145, 83, 22}}, {ColorsOf(Standby).groundBrown, {129, 95, 15}},
        {colors.darkGreen, {0, 127, 0}},     {colors.amber, {254, 207, 44}},
        {colors.dimAmber, {191, 148, 0}},    {colors.green, {4, 255, 79}},
        {colors.magenta, {239, 89, 198}},    {colors.dimMagenta, {194, 17, 146}},
        {colors.blue, {0, 0, 255}},          {colors.yellow, {248, 217, 0}},
        {colors.grey, {120, 120, 120}},      {colors.darkGrey, {95, 95, 95}},
        {colors.red, {250, 46, 24}},         {colors.darkRed, {212, 0, 0}},
        {colors.cyan, {34, 212, 249}},
    };
    for (const auto& [built, charted] : cases) EXPECT_EQ(built, charted);
}

TEST(Palette, FollowsTheKnobAndInThe3dCockpitTheTimeOfDay) {
    const struct {
        double brightness;
        bool inVc;
        TimeOfDay time;
        std::uint8_t white;
    } cases[] = {
        {0.8, false, TimeOfDay::Day, 204}, {1, false, TimeOfDay::Night, 255}, {1, true, TimeOfDay::Day, 255},
        {1, true, TimeOfDay::Night, 178},  {1, true, TimeOfDay::Dusk, 127},   {0.8, true, TimeOfDay::Dawn, 102},
    };
    for (const auto& [brightness, inVc, time, white] : cases) {
        g_DisplayBrightness[NdCaptain] = brightness;
        g_DisplaySurface[NdCaptain].shownInVc = inVc;
        g_TimeOfDay = time;
        BuildPalette(NdCaptain);
        EXPECT_EQ(ColorsOf(NdCaptain).white, (Color{white, white, white}));
    }
}

struct SwitchingCase {
    MainPanelDu selector;
    Lower lowerSelector;
    std::optional<DisplayIndex> failed; // as on the captain's side
    std::array<DuFormat, 4> formats;    // outboard, inboard, upper, lower
};

// The same for either pilot, with the other one's selector at NORM. What a failed unit would show does not matter.
void ExpectSwitching(std::initializer_list<SwitchingCase> cases) {
    int row = 0;
    for (const SwitchingCase& expected : cases) {
        ++row;
        for (Side side : kSides) {
            const std::array units{kOutboardDu[side], kInboardDu[side], UpperDu, DisplayIndex::LowerDu};
            // The same four places named for the captain's side. A case that names PfdCaptain as
            // failed thus fails the first officer's outboard unit when his side is tested.
            const std::array captains{PfdCaptain, NdCaptain, UpperDu, DisplayIndex::LowerDu};
            // Selectors and failures are set anew each time, since they are globals and would
            // otherwise carry over from the row before.
            g_MainPanelDuSelector.Fill(MainPanelDu::Normal);
            g_MainPanelDuSelector[side] = expected.selector;
            g_LowerDuSelector = expected.lowerSelector;
            g_DisplayInoperative.Fill(false);
            // An empty optional equals no display, so a row without a failure leaves all four
            // units working.
            for (size_t i = 0; i < units.size(); ++i) g_DisplayInoperative[units[i]] = expected.failed == captains[i];
            for (size_t i = 0; i < units.size(); ++i) {
                if (g_DisplayInoperative[units[i]]) continue;
                EXPECT_EQ(FormatOf(units[i]), expected.formats[i]) << "row " << row << ", unit " << Index(units[i]);
            }
        }
    }
}

TEST(DisplaySwitching, InThePfdNdStyle) {
    using enum DuFormat;
    // These rows expect secondary engine data as the lower page. If the upper unit fails, the
    // lower one takes over with the compact engine format, unless its selector is at ND, which it
    // then keeps.
    ExpectSwitching({
        {Main::Normal, Lower::Normal, {}, {Pfd, Nd, EnginePrimary, EngineSecondary}},
        {Main::OutboardPfd, Lower::Normal, {}, {Pfd, Blank, EnginePrimary, EngineSecondary}},
        {Main::EnginePrimary, Lower::Normal, {}, {Pfd, EnginePrimary, Blank, EngineSecondary}},
        {Main::EnginePrimary, Lower::Nd, {}, {Pfd, EngineCompact, Blank, Nd}},
        {Main::Pfd, Lower::Normal, {}, {Blank, Pfd, EnginePrimary, EngineSecondary}},
        {Main::Mfd, Lower::Nd, {}, {Pfd, EngineSecondary, EngineCompact, Nd}},
        {Main::Normal, Lower::EnginePrimary, {}, {Pfd, Nd, Blank, EngineCompact}},
        {Main::Normal, Lower::Normal, PfdCaptain, {Blank, Pfd, EnginePrimary, EngineSecondary}},
        {Main::OutboardPfd, Lower::Normal, PfdCaptain, {Blank, Blank, EnginePrimary, EngineSecondary}},
        {Main::EnginePrimary, Lower::Normal, NdCaptain, {Pfd, Blank, EnginePrimary, EngineSecondary}},
        {Main::Normal, Lower::Normal, UpperDu, {Pfd, Nd, Blank, EngineCompact}},
        {Main::Normal, Lower::Nd, UpperDu, {Pfd, Nd, Blank, Nd}},
        {Main::Normal, Lower::Normal, DisplayIndex::LowerDu, {Pfd, Nd, EngineCompact, Blank}},
    });
    // With the systems page chosen, the lower unit takes over from a failed upper one with the
    // primary format instead of the compact one.
    g_LowerDuPage = LowerDuPage::Systems;
    ExpectSwitching({
        {Main::Mfd, Lower::Normal, {}, {Pfd, Systems, EnginePrimary, Systems}},
        {Main::Normal, Lower::Normal, UpperDu, {Pfd, Nd, Blank, EnginePrimary}},
    });
    g_LowerDuPage = LowerDuPage::Blank;
    // The compact format can also be asked for by this flag: the upper unit then shows it although
    // nothing has failed, while the lower page stays blank.
    g_LowerDuCompactEngine = true;
    ExpectSwitching({{Main::Mfd, Lower::Normal, {}, {Pfd, Blank, EngineCompact, Blank}}});
}

TEST(DisplaySwitching, InTheEfisMapStyle) {
    using enum DuFormat;
    g_Options.pfdStyle = DisplayStyle::EfisMap;
    // The dials are split between outboard and inboard unit only while both show their normal
    // part; otherwise one unit takes all of them. The lower unit stays blank unless it has to
    // carry the engine display, and its ND position brings no map in this style.
    ExpectSwitching({
        {Main::Normal, Lower::Normal, {}, {OutboardDials, MapWithDials, EngineFull, Blank}},
        {Main::OutboardPfd, Lower::Nd, {}, {AllDials, Blank, EngineFull, Blank}},
        {Main::EnginePrimary, Lower::Normal, {}, {AllDials, EngineFull, Blank, Blank}},
        {Main::Pfd, Lower::EnginePrimary, {}, {Blank, AllDials, Blank, EngineFull}},
        {Main::Mfd, Lower::Normal, {}, {AllDials, Blank, EngineFull, Blank}},
        {Main::Normal, Lower::Normal, PfdCaptain, {Blank, AllDials, EngineFull, Blank}},
        {Main::Normal, Lower::Normal, NdCaptain, {AllDials, Blank, EngineFull, Blank}},
        {Main::Normal, Lower::Nd, UpperDu, {OutboardDials, MapWithDials, Blank, EngineFull}},
    });
}

TEST(EngineDisplayControl, HasTheCrKeyOnlyWithFailOperationalAutoland) {
    // Set by hand, as no cockpit is loaded here to set it.
    g_AircraftConfigLoaded = true;
    g_Options.pfdStyle = DisplayStyle::PfdNd;
    EXPECT_EQ(Index(EngineDisplayControlFace()), 2);
    g_Options.pfdStyle = DisplayStyle::EfisMap;
    g_Options.failOperationalAutoland = 1;
    EXPECT_EQ(Index(EngineDisplayControlFace()), 1);
}

class DisplayTest : public Cockpit {
protected:
    // The base has to be set up first, since the start runs on the host it prepares.
    void SetUp() override {
        Cockpit::SetUp();
        StartWithEnginesRunning();
    }

    // A digit for each display unit, in the order of DisplayIndex.
    static std::string LitUnits() {
        std::string lit;
        // A dark unit is one whose picture holds no drawing commands at all; a unit that draws in
        // black would still count as lit.
        for (DisplayIndex display : kDisplayUnits) lit += PictureOf(display).Commands().empty() ? '0' : '1';
        return lit;
    }
};

TEST_F(DisplayTest, AUnitIsDarkWithoutItsPowerItsKnobOrADeu) {
    g_DuOpticalTestPattern[Side::Left] = DuOpticalTestPattern::Stripe;
    // With the selector at normal, one working DEU is enough for all six units.
    g_DeuInoperative[Side::Left] = true;
    EXPECT_EQ(LitUnits(), "111111");
    // Forcing both sides onto the failed left DEU darkens everything; the right one is not taken
    // up automatically against the selector.
    g_DisplaysSourceSelector = Transfer::BothOnLeft;
    EXPECT_EQ(LitUnits(), "000000");
    g_DisplaysSourceSelector = Transfer::BothOnRight;
    // The power-up countdown darkens just the units on the right side, which are the second,
    // fourth and sixth digits.
    g_DuPowerUpCountdown[Side::Right].Start(0);
    EXPECT_EQ(LitUnits(), "101010");
    // Knob and failure each darken a single unit, here the first and fifth digits, and leave their
    // neighbour lit.
    g_DisplayBrightness[PfdCaptain] = 0;
    g_DisplayInoperative[UpperDu] = true;
    EXPECT_EQ(LitUnits(), "001000");
    g_DisplaysSourceSelector = Transfer::Normal;
    g_DeuInoperative[Side::Right] = true;
    EXPECT_EQ(LitUnits(), "000000");
}

TEST_F(DisplayTest, TheLoopTestNamesEachUnitAndBoxesItsInput) {
    // This pattern would appear on the right-hand units, among them the lower one, but that still
    // shows the loop test's text below, so the loop test comes before the optical one.
    g_DuOpticalTestPattern[Side::Left] = DuOpticalTestPattern::Red;
    g_DuLoopTestMode[Side::Right] = DuLoopTestMode::Coax1ToLeft;
    g_DisplayBrightness[DisplayIndex::LowerDu] = 0.35;

    const Canvas left = PictureOf(PfdCaptain);
    const DisplayPalette& colors = ColorsOf(PfdCaptain);
    EXPECT_TRUE(ShowsText(left, "LOB", {115, 116}, colors.white));
    EXPECT_TRUE(ShowsText(left, "REMOTE", {313, 68}, colors.cyan));
    EXPECT_TRUE(ShowsText(left, "UNIT", {161, 309}, colors.cyan));
    EXPECT_TRUE(ShowsText(left, "1", {115, 216}));
    EXPECT_TRUE(ShowsStroke(left, Rect{213, 209, 8, 12}, colors.white));
    EXPECT_FALSE(ShowsText(left, "WXR"));

    const Canvas right = PictureOf(DisplayIndex::LowerDu);
    EXPECT_TRUE(ShowsText(right, "CL", {115, 116}));
    EXPECT_TRUE(ShowsText(right, "2", {115, 216}));
    // The brightness is shown in percent: 0.35 becomes 35.
    EXPECT_TRUE(ShowsText(right, "35", {267, 329}));
    EXPECT_TRUE(ShowsStroke(right, Rect{220, 209, 8, 12}, colors.white));
    SavePicture(right, "du_loop_test_427", 427);
    SavePicture(right, "du_loop_test_1280", 1280);

    // The right side now follows the left DEU, whose own mode is the one that counts: the right
    // one is off, yet the lower unit still draws the test. Coax 2 moves the box from x = 220 to
    // 199.
    g_CdsSelectedDeu[Side::Right] = Side::Left;
    g_DuLoopTestMode = {DuLoopTestMode::Coax2ToLeft, DuLoopTestMode::Off};
    EXPECT_TRUE(ShowsStroke(PictureOf(DisplayIndex::LowerDu), Rect{199, 209, 8, 12}, colors.white));
}

TEST_F(DisplayTest, EachSideShowsTheOpticalPatternOfTheOppositeDeu) {
    // The pair is left DEU, then right DEU. The upper unit belongs to the left side and so shows
    // the right one's blue, while the first officer's display shows the left one's stripes.
    g_DuOpticalTestPattern = {DuOpticalTestPattern::Stripe, DuOpticalTestPattern::Blue};

    const Canvas bands = PictureOf(UpperDu);
    // The height of 412 is divided into four bands of 103, each running from black to full blue.
    // The ramp is not linear: 41 lines down it has reached 128, where an even one would be at
    // about 102.
    for (int top : {0, 103, 206, 309}) {
        EXPECT_LT(ColorAt(bands, {200, top + 1}).b, 10);
        EXPECT_NEAR(ColorAt(bands, {200, top + 41}).b, 128, 3);
        EXPECT_GT(ColorAt(bands, {200, top + 101}).b, 245);
    }
    SavePicture(bands, "du_optical_test_blue", 427);

    const Canvas stripes = PictureOf(NdFirstOfficer);
    for (int i = 0; i < 9; ++i) {
        // The middle of each of nine equal parts of the diagonal, for example 0.5 / 9 of the way
        // for the first, so that no sample falls on the edge between two stripes. Even ones are
        // white and odd ones black.
        const Point onDiagonal = Point{427, 412} * ((i + 0.5) / 9);
        EXPECT_EQ(ColorAt(stripes, onDiagonal), i % 2 == 0 ? ColorsOf(NdFirstOfficer).white : kBlack) << i;
    }
    SavePicture(stripes, "du_optical_test_stripes", 1280);
}

} // namespace
