/*
 * Checks the work done while a flight loads and shortly after: finding the aircraft's entry in its
 * configuration, taking rating and fittings from it, and running items that wait for a certain
 * tick. Files and host values are prepared before Load or Start, since the start-up code reads
 * them from there on. The delayed items are tested on both sides of their tick, to catch one that
 * comes too early as well as one that never comes.
 */
#include "common/files.h"
#include "persistence/aircraft_entry.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/cabin.h"
#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/lights.h"
#include "tests/support/cockpit.h"
#include "variants/names.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLoadFile[] = R"(.\Vyrn\737VE\Config.ini)";

// Changes one key and saves the whole file again, so the other settings of the sample entry
// survive. It must return void, as a failing ASSERT returns from the function it stands in.
void SetEntryKey(const char* key, const char* value) {
    IniFile config = IniFile::Load(AircraftConfigPath());
    config.Set("fltsim.0", key, value);
    ASSERT_TRUE(config.Save(AircraftConfigPath()));
}

TEST(AircraftEntry, TheFirstMatchWinsAndAnEntryWithoutATitleEndsTheSearch) {
    const IniFile config(
        "[fltsim.0]\ntitle=A\n[fltsim.1]\ntitle=B\nui_type=\"\"C\"\"\n[fltsim.2]\ntitle=B\n"
        "[fltsim.3]\nsim=x\n[fltsim.4]\ntitle=D\n");
    // B is also the title of entry 2, but the lower number wins. C is found through ui_type, with
    // its doubled quotes removed.
    EXPECT_EQ(FindAircraftEntry(config, "B"), 1);
    EXPECT_EQ(FindAircraftEntry(config, "C"), 1);
    // Titles are compared with their case. D does exist in entry 4, but entry 3 has no title and
    // ends the search before it.
    EXPECT_EQ(FindAircraftEntry(config, "a"), std::nullopt);
    EXPECT_EQ(FindAircraftEntry(config, "D"), std::nullopt);
}

TEST_F(Cockpit, AnOptionFileOutsideItsFolderCountsAsMissing) {
    ASSERT_TRUE(WriteWholeFile(OptionFilePath("Mine"), "[Styles]\n"));
    const auto find = [](const std::string& name) {
        return FindOptionFile(IniFile("[fltsim.0]\nMyConfig=" + name), 0);
    };
    EXPECT_EQ(find("Mine"), OptionFilePath("Mine"));
    for (const char* name : {"", "Gone", R"(..\Styles)", "../Styles"}) EXPECT_EQ(find(name), std::nullopt) << name;
}

TEST_F(Cockpit, TheAircraftEntryGivesTheRatingAndTheFittings) {
    SetEntryKey("model", "MCP_SW_Winglet");
    Start();
    EXPECT_EQ(g_EngineRating, 26400);
    EXPECT_NEAR(g_MaxGrossWeight, 79334.1, 0.1);
    EXPECT_TRUE(g_WingletsFitted && g_WingletModel && g_EyebrowWindows);
    EXPECT_EQ(g_McpStyle, McpStyle::Alternative);
}

TEST_F(Cockpit, ABusinessJetHasItsOwnModelsAndAnUnknownRatingIsTheHighest) {
    UseVariant(kVariantBBJ3);
    SetEntryKey("model", "MCP_Winglet");
    // The key names a -800 rating, which the BBJ3 does not know, so the rating falls to 27300. The
    // winglet in the model name has no effect on g_WingletModel here, unlike in the test before.
    SetEntryKey("sim", "Vyrn737_800_26k");
    Start();
    EXPECT_EQ(g_EngineRating, 27300);
    EXPECT_FALSE(g_WingletModel);
}

TEST_F(Cockpit, AColdAndDarkStartPutsOutTheSimulatorsLights) {
    const Token lights[] = {Token::TaxiLight,  Token::LandingLights, Token::PanelLights,    Token::WingLights,
                            Token::LogoLights, Token::StrobeLights,  Token::PositionLights, Token::AntiCollisionLight};
    // Lit beforehand, as a light that was never on would prove nothing.
    for (Token light : lights) Host().aircraft.variables.Set(light, 1);
    StartColdAndDark();
    for (Token light : lights) EXPECT_FALSE(Sim(light).IsSet()) << Index(light);
    EXPECT_FALSE(Any(g_LandingLightSwitches));
    EXPECT_EQ(g_DomeLightSwitch, DomeLightPosition::Off);
    EXPECT_EQ(g_EmerExitLightsSwitch.position, EmerExitLightsPosition::Off);
}

TEST_F(Cockpit, WithoutTheCompanionThereIsOneComplaintOnThe30thTick) {
    Host().companion.present = false;
    Load();
    RunTicks(29);
    EXPECT_THAT(Host().desktop.ErrorBoxes(), IsEmpty());
    RunTicks(1);
    EXPECT_THAT(Host().desktop.ErrorBoxes(), ElementsAre("Vyrn737NG ERROR: Can't load Vyrn737NG.dll."));
    // More time brings no second box, and the configuration is loaded all the same, so a missing
    // companion does not stop the rest of the start.
    RunSeconds(10);
    EXPECT_EQ(Host().desktop.ErrorBoxes().size(), 1u);
    EXPECT_TRUE(g_AircraftConfigLoaded);
}

TEST_F(Cockpit, TheLowerDisplayComesBackBlankFromTheEnginePrimaryPage) {
    Start();
    g_LowerDuSelector = LowerDu::EnginePrimary;
    g_LowerDuPage = LowerDuPage::Systems;
    // A tick is needed at each selector position, because the page is changed on the way back from
    // EnginePrimary and both positions have to be seen.
    RunTicks(1);
    g_LowerDuSelector = LowerDu::Normal;
    RunTicks(1);
    EXPECT_EQ(g_LowerDuPage, LowerDuPage::Blank);
}

TEST_F(Cockpit, TheSimulatorsOwnGpwsIsSwitchedOffAgainAndAgain) {
    Hold(Token::SimGpwsActive, 1);
    Load();
    const auto switchedOff = [&] { return !TakeSent(KeyEvent::SimGpwsToggle).empty(); };
    // The counts run on from each other: the toggle is due on tick 19 and again 181 ticks later,
    // on tick 200. TakeSent removes what it returns, so the first toggle does not count for the
    // second check.
    for (int ticks : {19, 181}) {
        RunTicks(ticks - 1);
        EXPECT_FALSE(switchedOff());
        RunTicks(1);
        EXPECT_TRUE(switchedOff());
    }
}

TEST_F(Cockpit, ThePlannedFuelReachesTheTanksOnce) {
    UseVariant(kVariantBBJ3);
    ASSERT_TRUE(WriteWholeFile(kLoadFile, "[737-BBJ3]\nLoadFuel=1\nFuelLeft=1957.5\nFuelRight=-1\nFuelAFT=9000\n"));
    Load();
    RunTicks(36);
    // The plan is still waiting after 36 ticks and is marked as used by the 38th.
    EXPECT_EQ(IniFile::Load(kLoadFile).Get("737-BBJ3", "LoadFuel"), "1");
    RunTicks(2);
    EXPECT_EQ(IniFile::Load(kLoadFile).Get("737-BBJ3", "LoadFuel"), "0");
    // 1957.5 is half of the left tank's 3915. The 9000 for the aft tank is more than it holds and
    // ends at a level of 1.
    EXPECT_NEAR(g_TankLevel[Tank::Left], 0.5, 0.001);
    EXPECT_NEAR(g_TankLevel[Tank::Right], 1, 0.001);
    EXPECT_NEAR(g_TankLevel[Tank::AftAux], 1, 0.001);

    // A new request in the same session is ignored: the left tank stays at about half instead of
    // being emptied.
    ASSERT_TRUE(WriteWholeFile(kLoadFile, "[737-BBJ3]\nLoadFuel=1\nFuelLeft=0\n"));
    RunSeconds(5);
    EXPECT_NEAR(g_TankLevel[Tank::Left], 0.5, 0.01);
}

} // namespace
