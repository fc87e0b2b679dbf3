/*
 * Checks how aircraft options travel between an option file and the running module, and what state
 * each start-up choice leaves the aircraft in. The aircraft configuration names the option file in
 * the MyConfig key of an entry, so a test prepares that entry and the file, starts, and for saving
 * shuts down and reads both back. Files must be in place before Start(), which reads them. The
 * last three tests use the plain Cockpit fixture and look at systems and switches instead of
 * files.
 */
#include <gmock/gmock.h>

#include "common/files.h"
#include "common/option_table.h"
#include "persistence/aircraft_entry.h"
#include "persistence/aircraft_options.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/cabin.h"
#include "state/panels/efis.h"
#include "state/panels/electrical.h"
#include "state/perf/cruise.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/link.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "state/systems/hydraulics.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"
#include "variants/names.h"

namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class OptionFiles : public Cockpit {
protected:
    // Loads, changes and saves the whole file, so the other entries survive and several calls add
    // up. A failed ASSERT leaves only this helper, not the test that called it.
    static void SetConfig(const char* section, const char* key, const char* value) {
        IniFile config = IniFile::Load(AircraftConfigPath());
        config.Set(section, key, value);
        ASSERT_TRUE(config.Save(AircraftConfigPath()));
    }

    static void GiveOptionFile(const std::string& text) {
        SetConfig("fltsim.0", "MyConfig", "Mine");
        ASSERT_TRUE(WriteWholeFile(OptionFilePath("Mine"), text));
    }

    static std::string FileNameOf(const char* section) {
        return IniFile::Load(AircraftConfigPath()).Get(section, "MyConfig");
    }
};

TEST_F(OptionFiles, AFileWithOneKeyIsCompletedAtShutdown) {
    // The UNIT in [Other] must be ignored: 1 from [Styles] is what counts. The text ends inside
    // [Styles], so missing keys can be appended and the original, with its comment and uneven
    // spacing, stays as an exact prefix.
    const std::string original = "; mine\r\n[Other]\r\nUNIT = 7\r\n[Styles]\r\nUNIT=1\r\n";
    GiveOptionFile(original);
    Start();
    EXPECT_TRUE(UsesPounds());
    EXPECT_EQ(g_StandbyStyle, StandbyStyle::IsfdWithRmi) << "a missing key keeps its built-in value";
    EXPECT_EQ(Host().companion.Main().optionWords[0], 1);
    g_Options.irsCustomSeconds = 45;
    ShutDown();

    EXPECT_THAT(*ReadWholeFile(OptionFilePath("Mine")), StartsWith(original));
    const IniFile saved = IniFile::Load(OptionFilePath("Mine"));
    EXPECT_EQ(saved.Keys(kOptionSection).size(), 93u);
    EXPECT_EQ(saved.Get(kOptionSection, "IRS_Second"), "45");
}

TEST_F(OptionFiles, MinusOneKeepsAnOptionAndATextWithoutDigitsIsZero) {
    // The section name is in lower case here and still matches. A number is read up to the first
    // character that does not belong to it, so 60x gives 60.
    GiveOptionFile("[styles]\nIRS_Second=-1\nGPWS_Sensitivity=60x\nFD=\nPLI=on\nISFD_RMI=3\n");
    Start();
    EXPECT_EQ(g_Options.irsCustomSeconds, 30);
    EXPECT_EQ(g_Options.gpwsSensitivity, 60);
    EXPECT_EQ(g_Options.flightDirector, CommandBarStyle::IntegratedCue);
    EXPECT_EQ(g_Options.pitchLimitIndication, 0);
    EXPECT_EQ(g_StandbyStyle, StandbyStyle::IsfdWithRmi);
}

TEST_F(OptionFiles, WithoutAFileTheDefaultsDependOnTheVariant) {
    Start();
    // With no file at all the standby style is Dials, whereas a file that merely lacks the key
    // gives IsfdWithRmi.
    EXPECT_EQ(g_StandbyStyle, StandbyStyle::Dials);
    const struct {
        const VariantProfile& variant;
        int shortField;
        int hud;
    } cases[] = {{kVariant700ER, 1, 0}, {kVariant900ER, 1, 0}, {kVariantBBJ2, 0, 1}, {kVariant800, 0, 0}};
    for (const auto& [variant, shortField, hud] : cases) {
        // The variant has to be set before ModelName() is called, as the title is built from it.
        g_Variant = &variant;
        g_AircraftTitle = "Vyrn " + ModelName();
        LoadAircraftOptions();
        EXPECT_EQ(g_Options.shortFieldPerformance, shortField) << g_AircraftTitle;
        EXPECT_EQ(g_Options.enableHud, hud) << g_AircraftTitle;
    }
}

TEST_F(OptionFiles, ANewFileGoesToTheLoadedEntryUnderANameThatNoOtherHas) {
    // This value leads out of the folder of option files, so it is not used as a name and the
    // entry gets a new one. The second entry already holds VYRN738_0, which counts as the same
    // name despite its case, so the number moves on to 1.
    SetConfig("fltsim.0", "MyConfig", R"(..\Styles)");
    SetConfig("fltsim.1", "title", "Second");
    SetConfig("fltsim.1", "MyConfig", "VYRN738_0");
    Start();
    // The title changes after the options were loaded. The save must still go to entry 0, from
    // which they came, and leave entry 1 alone.
    g_AircraftTitle = "Second";
    ShutDown();
    EXPECT_EQ(FileNameOf("fltsim.0"), "Vyrn738_1");
    EXPECT_EQ(FileNameOf("fltsim.1"), "VYRN738_0");
    EXPECT_TRUE(FileExists(OptionFilePath("Vyrn738_1")));
    EXPECT_FALSE(FileExists(OptionFilePath("Vyrn738_0")));
    EXPECT_THAT(IniFile::Load(R"(.\Vyrn\737VE\Styles.ini)").Keys(kOptionSection), IsEmpty());
}

TEST_F(OptionFiles, WithoutTheFolderOfOptionFilesOnlyTheNameIsWritten) {
    Start();
    RemoveFromInstallation(R"(.\Vyrn\737VE\MyConfig)");
    ShutDown();
    EXPECT_EQ(FileNameOf("fltsim.0"), "Vyrn738_0");
    EXPECT_FALSE(FolderExists(R"(.\Vyrn\737VE\MyConfig)"));
}

TEST_F(OptionFiles, NothingIsSavedForAnAircraftThatHadNoEntry) {
    SetConfig("fltsim.0", "title", "Another");
    Start();
    // The title matches the entry only at shutdown. What counts is that none matched at the start,
    // so MyConfig stays empty.
    g_AircraftTitle = "Another";
    ShutDown();
    EXPECT_EQ(FileNameOf("fltsim.0"), "");
}

TEST_F(OptionFiles, OnlyTurningSingleEfisOnCopiesTheCaptainsSettings) {
    g_EfisBaroMinimums = {700, 900};
    // Neither 2 nor 0 copies, so the right side keeps 900; 1 copies the left side's 700 over it.
    ApplySingleEfis(2);
    ApplySingleEfis(0);
    EXPECT_EQ(g_EfisBaroMinimums[Side::Right], 900);
    ApplySingleEfis(1);
    EXPECT_EQ(g_EfisBaroMinimums[Side::Right], 700);
}

TEST_F(Cockpit, TheNormalPresetHasTheApuRunningAndBothIrsAligned) {
    options.startupState = StartupState::Normal;
    Load();
    RunTicks(1);
    // A cold value, so that the temperature checked below can only come from the preset. Events
    // sent so far are dropped for the same reason: the APU start must belong to the preset.
    g_ApuEgt = 15;
    TakeSentEvents();
    RunUntil([] { return g_AircraftConfigLoaded; });
    EXPECT_THAT(TakeSent(KeyEvent::ApuStart), Not(IsEmpty()));
    EXPECT_EQ(g_ApuEgt, 450 - 2) << "the rest of that tick has cooled the unloaded APU by one step";
    EXPECT_THAT(std::vector(g_IrsState.begin(), g_IrsState.end()), Each(IrsState::Nav));
    EXPECT_EQ(g_CruiseSelectedMach.active, 0.7);
}

TEST_F(Cockpit, WithEnginesRunningTheAircraftIsReadyToTaxi) {
    StartWithEnginesRunning();
    RunSeconds(20);
    EXPECT_TRUE(BothEnginesRunning());
    EXPECT_TRUE(All(g_XferBusPowered));
    EXPECT_TRUE(All(g_HydPressurised));
    EXPECT_TRUE(IsValidPosition(g_PresentPosition));
}

TEST_F(Cockpit, ColdAndDarkHasNoPowerAndFourOpenGuards) {
    StartColdAndDark();
    EXPECT_FALSE(AircraftPowered());
    EXPECT_FALSE(AnyEngineRunning());
    EXPECT_EQ(g_ApuState, ApuState::Stopped);
    // Shown() gives 0 for a closed guard and counts the positions under an open one from 1, so
    // each of these four values means an open guard.
    EXPECT_EQ(g_ElecBatterySwitch.Shown(), 1);
    EXPECT_EQ(g_ElecStandbyPowerSwitch.Shown(), 2);
    EXPECT_EQ(g_ElecBusTransferSwitch.Shown(), 1);
    EXPECT_EQ(g_EmerExitLightsSwitch.Shown(), 1);
}

} // namespace
