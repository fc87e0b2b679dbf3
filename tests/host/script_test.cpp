/*
 * Runs scripts against a simulated session and checks what they print, the message with which a
 * bad line ends them, and the notices on the error stream. RunIn joins the printed text and the
 * final message into one string, which the tests match. The Script fixture keeps one session for
 * all Run calls of a test, so aircraft state and ticks carry over while line numbers start again
 * at 1. Tests that need another variant, or a new start for each case, build their own
 * installation and session.
 */
#include "host/script/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "common/files.h"
#include "common/ini.h"
#include "common/option_table.h"
#include "common/text.h"
#include "host/installation.h"
#include "host/module_timing.h"
#include "host/operating_system.h"
#include "host/simulator.h"
#include "variants/profiles.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// What the script prints, and then the message that ended it.
std::string RunIn(host::Session& session, const std::string& text) {
    std::istringstream script(text);
    std::ostringstream output;
    // What was printed before the failing line stays in front of the message, so a test can see
    // both. The name "test" given here is the one that appears in messages such as "test:2:".
    try {
        RunScript(session, script, "test", output);
    } catch (const std::exception& error) {
        output << error.what();
    }
    return output.str();
}

class Script : public testing::Test {
protected:
    std::string Run(const std::string& text) { return RunIn(session, text); }

    // Declared before the session, which is given its root, and therefore destroyed after it.
    host::TemporaryInstallation installation;
    host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
};

TEST_F(Script, SetsTheSceneAndPrintsBareValues) {
    // Token 61 starts at the 250 given to place. The value 99.5 holds through two ticks, and
    // "free" hands the token back to the aircraft, which still has 250 because it is frozen. A #
    // begins a comment after the place line but not inside the quotes of the last line.
    EXPECT_EQ(Run(R"(
        place 35 -97 95 10000 250  # in flight
        freeze
        print token 61
        token 61 99.5
        tick 2
        print token 61
        token 61 free
        print token 61
        event 66124 12000
        print token 109
        var Some_VAL -3
        print var Some_VAL
        print sdk 3820
        say "the # end")"),
              "250\n99.5\n250\n12000\n-3\n1\nthe # end\n");
}

TEST_F(Script, PrintsEachEventOfTheModuleOnce) {
    const std::string printed = Run("tick 0\nprint events\nsay again\nprint events");
    EXPECT_THAT(printed, HasSubstr("66054 1\n")); // the strobes, switched on at the start
    // Nothing follows "again", so the first print has used up the events.
    EXPECT_THAT(printed, testing::EndsWith("\nagain\n"));
}

TEST_F(Script, PrintsTheSoundsThatPlayAndHowOftenEachWasStartedSinceTheLastTime) {
    const std::string printed = Run(R"(
        tick 36
        print sounds
        say |
        command McpCmdA
        command McpCmdA
        print sounds
        say |
        print sounds
        say |
        command BatteryOn
        wait 5
        print sounds
        say |
        print sounds)");
    // Four separators give five pieces. Each piece after the first starts with the line end of the
    // "say |" before it, which is why the expected texts begin with one.
    const std::vector<std::string_view> prints = Split(printed, '|');
    // Stops the test here if a piece is missing, since the lines below index into the list.
    ASSERT_EQ(prints.size(), 5u) << printed;
    EXPECT_EQ(prints[1], "\nVyrn737NG-click.wav 2\n");
    EXPECT_EQ(prints[2], "\n");
    EXPECT_THAT(std::string(prints[3]), HasSubstr("\nVyrn737NG-Electrics.wav 1 playing\n"));
    // A sound that was not started again is still listed while it plays, with a count of 0.
    EXPECT_THAT(std::string(prints[4]), HasSubstr("\nVyrn737NG-Electrics.wav 0 playing\n"));
}

TEST_F(Script, PrintsTheTimingOfTheTicksSinceTheLastTime) {
    // Static, so that the clock function needs no capture and the value outlives this test body,
    // since the timing object is global.
    static double now = 0;
    // The module is already running when the clock is replaced. Its load time is not under the
    // test's control and is matched by pattern only.
    session.Running();
    host::ModuleTiming& timing = host::g_ModuleTiming;
    timing.nowUs = [] { return now; };
    for (int tick = 0; tick < 2000; ++tick) {
        // The first three ticks take 1000, 2000 and 3000 us and the other 1997 take 10 each. The
        // mean is 25970 / 2000 = 12.985, printed as 13.0. In sorted order the 1998th of 2000 is
        // the 99.9th percentile, which is 1000.
        timing.Count([&] { now += tick < 3 ? 1000 * (tick + 1) : 10; });
        now += 500; // outside the module
        timing.EndTick();
    }

    EXPECT_THAT(Run("print timing"),
                testing::MatchesRegex("load_ms [0-9.]+\ntick_mean_us 13.0\ntick_p999_us 1000.0\ntick_max_us 3000.0\n"));
    // Printing empties the figures, so a second print without ticks between shows zero.
    EXPECT_THAT(Run("print timing"), HasSubstr("tick_max_us 0.0"));
}

TEST_F(Script, PrintsTheCduWithItsBoxesAndDegreeSigns) {
    // The blocks count CDUs from 0, so index 1 is what the script calls cdu 2. In cells without
    // text, colour 5 prints as a box and 6 as a degree sign. With N these fill 3 of the 24
    // columns, which leaves 21 blanks.
    CduScreenBlock& screens = session.Scene().companion.CduScreens();
    screens.text[1][2][0] = 'N';
    screens.colour[1][2][1] = 5;
    screens.colour[1][2][2] = 6;
    const std::string printed = Run("print cdu 2");
    EXPECT_EQ(SplitLines(printed).at(2), "N\u25A1\u00B0" + std::string(21, ' '));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 14);
}

TEST_F(Script, ABadLineEndsTheRunWithItsNumberAndTheReason) {
    // Only the start of each message is compared, so a reason may be given in part. Values such as
    // 90.00001 and 360.0001 lie just outside their range and show that the message repeats them
    // unrounded. The cases share one session, and those with "within 2" let simulated time pass.
    const std::pair<std::string, std::string> kCases[] = {
        {"fly away", "\"fly away\" is no line"},
        {"tick", "an argument is missing; write: tick N"},
        {"tick 1 2", "2 is one argument too many"},
        {"place 35 west 0", "west is no number"},
        {"token 5000 1", "5000 is not within 0 to 999"},
        {"engines on", "it must be running or off"},
        {"cdu 1 KAAA", "the CDU has no key KAAA"},
        {"cdu 1 \"KAAA", "a quote is not closed"},
        {"command BatteryOnn", "there is no command BatteryOnn"},
        {"until mood is good", "there is no reading mood"},
        {"until airspeed above 9+1", "9+1 is no number"},
        {"until height above fuel+1 within 2", "after 2 s height reads 0.0"},
        {"expect waypoint is ALDER", "waypoint reads \"\""},
        {"option Colour 1", "there is no option Colour"},
        {"fuel 3000 -100 3000", "-100 kg is less than none"},
        {"place 95 -97 90", "95 is no latitude: it lies outside -90 to 90"},
        {"place 35 -500 90 10000 250", "-500 is no longitude: it lies outside -180 to 180"},
        {"until left-irs is NAVV", "left-irs never reads \"NAVV\"; it reads OFF, ALIGN, NAV or ATT"},
        {"expect master-caution shows AMBER", "master-caution never shows \"AMBER\"; it reads OFF or ON"},
        {"until thrust is \"FMC SPEED\" within 2",
         "thrust never reads \"FMC SPEED\"; it reads N1, GA, RETARD, \"FMC SPD\", \"MCP SPD\", \"THR HLD\", ARM, TEST "
         "or "
         "\"\""},
        {"print sdk 4358", "offset 4358 lies outside"},
        {"place 35 -97 400", "400 is no heading: it lies outside 0 to 360"},
        {"place 35 -97 360.0001", "360.0001 is no heading: it lies outside 0 to 360"},
        {"place 90.00001 -97 95", "90.00001 is no latitude: it lies outside -90 to 90"},
        {"place 35 -97 -5 10000 250", "-5 is no heading: it lies outside 0 to 360"},
        {"place 35 -97 95 10000 -250", "-250 kt is less than none"},
        {"place 35 -97 95 10000 2500", "2500 kt at 10000 ft is faster than sound, which is 566 kt there"},
        {"option StartupState 7", "7 is no value of StartupState: it takes 0, 1 or 2; write: option KEY VALUE"},
        {"option IRS -1", "-1 is no value of IRS: it takes 0, 1, 2 or 3"},
        {"option RisingRunway 2", "2 is no value of RisingRunway: it takes 0 or 1"},
        {"option gs 2", "2 is no value of GS: it takes 0 or 1"},
        {"option JoystickSensitivity 1600", "1600 is no value of JoystickSensitivity: it takes 200 to 1500"},
        {"print var NOSUCHVAR",
         "no gauge has registered NOSUCHVAR, nor has the script written it; the closest names "
         "are "},
    };
    for (const auto& [line, reason] : kCases) {
        // The comment line counts, so the bad line is number 2. Since the message comes first in
        // the result, nothing was printed before it.
        EXPECT_THAT(Run("# a comment\n" + line + "\nsay unreached"), StartsWith("test:2: " + reason));
    }
}

TEST_F(Script, TakesTheValuesThatAnOptionHasAMeaningFor) {
    // Includes values at the edge of a range, such as 200 for JoystickSensitivity, whose
    // neighbours outside are refused. An empty result means that each line was taken without a
    // message.
    EXPECT_EQ(Run("option StartupState 2\noption JoystickSensitivity 200\noption GPWS_Sensitivity 150\n"
                  "option IRS_Second 600\noption ND_AirportFilterDistance 0"),
              "");
}

TEST_F(Script, AVariableThatNoGaugeRegisteredNamesTheClosestThatOneDid) {
    // The ticks let the gauges register their variables, without which there would be no close
    // name to offer. The second run uses the same session and so needs no ticks of its own.
    EXPECT_THAT(Run("tick 36\nprint var VC_Pack_1_SW_VALL"),
                testing::AllOf(StartsWith("test:2: no gauge has registered VC_Pack_1_SW_VALL"),
                               HasSubstr("the closest names are VC_Pack_1_SW_VAL, ")));
    EXPECT_EQ(Run("print var VC_Pack_1_SW_VAL"), "2\n");
}

TEST_F(Script, ByteOrderMarkOfAnEditorIsNoPartOfTheFirstLine) {
    EXPECT_EQ(Run("\xEF\xBB\xBFsay first\nsay second"), "first\nsecond\n");
}

// The APU of an aircraft without fuel never runs, and the crew would wait for it in vain.
TEST_F(Script, AConditionThatIsNeverMetOnEmptyTanksSaysThatTheyAreEmpty) {
    EXPECT_THAT(Run("fuel 0 0 0\ncommand BatteryOn\ncommand ApuSwitchStart\nuntil apu is RUNNING within 60"),
                testing::EndsWith("after 60 s apu reads \"OFF\"; the tanks hold 0 kg"));
    // With 10 kg in the centre tank the remark about empty tanks is left out, so the message ends
    // with the reading.
    EXPECT_THAT(Run("fuel 0 10 0\nuntil height above 10 within 1"), testing::EndsWith("after 1 s height reads 0.0"));
}

TEST(ScriptPlace, PutsAnAircraftBelowTheGroundOnItAtRestAndSaysSo) {
    // The ground at this place lies at 1200 ft: 500 is below it and 1500 above. The last row shows
    // that a heading of exactly 360 and a speed of 0 are accepted.
    const struct {
        std::string line;
        bool onGround;
        std::string notice;
    } kCases[] = {
        {"place 35 -97 95 500 250", true,
         "test:1: the ground there lies at 1200 ft, above the 500 ft given: the aircraft stands on it, at rest, and "
         "not in flight at 250 kt\n"},
        {"place 35 -97 95 1500 250", false, ""},
        {"place 35 -97 360 10000 0", false, ""},
    };
    for (const auto& [line, onGround, notice] : kCases) {
        const host::TemporaryInstallation installation;
        host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
        // Begins after the session is built, so that only what the script line causes is compared.
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunIn(session, line), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), notice) << line;
        const host::Aircraft& aircraft = session.Scene().aircraft;
        EXPECT_EQ(aircraft.flight.onGround, onGround) << line;
        if (onGround) {
            EXPECT_EQ(aircraft.flight.altitudeFt, 1200);
            EXPECT_EQ(aircraft.flight.airspeedKt, 0);
            EXPECT_EQ(aircraft.variables.Get(Token::GearHandle), kAxisFullScale) << "not on its belly";
        }
    }
}

TEST_F(Script, AShotOfADisplayOpensItsWindowForTheMomentOrNamesTheInstancesThereAre) {
    const std::string file = installation.Root() + "/pfd.png";
    EXPECT_EQ(Run("engines running\nshot PFD_CAPT:POPUP " + file + " 427"), "");
    // Black, the picture packs into a few hundred bytes; the tapes and the attitude take several thousand.
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
    host::Simulator& simulator = session.Running();
    // The window that was opened for the shot is closed again afterwards.
    EXPECT_FALSE(simulator.panelServer.IsWindowOpen(*simulator.panel.Instance("PFD_CAPT", "POPUP").window));

    // Without an instance name the gauge cannot be found in an open place, so the message lists
    // the instances to choose from.
    EXPECT_THAT(Run("shot PFD_CAPT " + file + " 854"),
                testing::AllOf(StartsWith("test:1: PFD_CAPT is placed nowhere"), HasSubstr("PFD_CAPT:POPUP"),
                               HasSubstr("PFD_CAPT:VC")));
}

TEST_F(Script, AShotOfAGaugeThatAnOptionFitsFailsWithoutItAndSaysWhy) {
    const std::string file = installation.Root() + "/hud.png";
    // The reason depends on how far the module has come: before any tick it has not read its
    // options yet, and after three ticks it is known that the option is not set.
    EXPECT_THAT(Run("shot HUD " + file), StartsWith("test:1: HUD stays blank until the module has read"));
    EXPECT_THAT(Run("tick 3\nshot HUD_Annunciator " + file),
                StartsWith("test:2: HUD_Annunciator is not fitted to this aircraft and stays blank: the module fits it "
                           "where the option EnableHUD is 1"));
    // Neither attempt may leave a picture behind.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ScriptOnTheBusinessJet, ShootsTheHudThatItAlwaysHas) {
    const host::TemporaryInstallation installation;
    host::Session session{{.variant = &kVariantBBJ, .root = installation.Root()}};
    const std::string file = installation.Root() + "/hud.png";
    // No option is set here, unlike what the 800 asks for, and three ticks are enough for the
    // picture.
    EXPECT_EQ(RunIn(session, "tick 3\nshot HUD " + file), "");
    EXPECT_TRUE(std::filesystem::exists(file));
}

// Rigwright's Update leaves such a request.
TEST(ScriptFuel, IsSaidToGiveWayWhenTheModuleTakesTheFuelRequestOfTheLoadFile) {
    const std::pair<std::string, bool> kCases[] = {
        {"fuel 1000 2000 1000\ntick 60", true},
        {"tick 60", false},                      // the full tanks of the start are no one's choice
        {"tick 60\nfuel 1000 2000 1000", false}, // the request is taken before the fuel line
        {"fuel 1000 2000 1000\ntick 10", false}, // and not yet
    };
    for (const auto& [script, noticed] : kCases) {
        const host::TemporaryInstallation installation;
        host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
        const std::string loadFile = installation.Root() + "/Vyrn/737VE/Config.ini";
        // Written before the script starts the module. The -1 leaves the right tank as it is, so
        // the total is 3000 + 5000 + the 1000 of the script = 9000 kg.
        ASSERT_TRUE(WriteWholeFile(loadFile,
                                   "[737-800]\r\nLoadFuel=1\r\nFuelLeft=3000\r\nFuelCenter=5000\r\n"
                                   "FuelRight=-1\r\n"));
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunIn(session, script), "");
        const std::string notice = "test:2: " + loadFile +
                                   ": the module took its fuel request (LoadFuel=1 in [737-800]) in place "
                                   "of the fuel given: 9000 kg (left 3000, centre 5000, right 1000)\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), noticed ? notice : "") << script;
    }
}

TEST(ScriptFuel, IsSaidWhereATankCannotHoldIt) {
    // Each tank is cut to its own limit and only those cut are named: 4000, 1000 and 4000 become
    // 3914 + 1000 + 3914 = 8828. Tanks filled exactly to the limit give no notice.
    const std::pair<std::string, std::string> kCases[] = {
        {"fuel 4000 1000 4000",
         "test:1: the left tank holds 3914 kg, not 4000; the right tank holds 3914 kg, not 4000: "
         "loaded 8828 kg (left 3914, centre 1000, right 3914)\n"},
        {"fuel 0 13500 0",
         "test:1: the centre tank holds 13063 kg, not 13500: loaded 13063 kg (left 0, centre 13063, "
         "right 0)\n"},
        {"fuel 3914 13063 3914", ""},
    };
    for (const auto& [line, notice] : kCases) {
        const host::TemporaryInstallation installation;
        host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunIn(session, line), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), notice) << line;
    }
}

// The module gives an aircraft an option file of its own at shutdown, and from then on reads that in place of
// Styles.ini.
TEST(ScriptOptions, ReachTheFileThatTheModuleReadsForTheAircraft) {
    const host::TemporaryInstallation installation;
    const int word = FindOption("AutoRadioTuning")->blockWord;
    // Both runs use one installation. The first ends with the aircraft's own option file written,
    // so the second succeeds only if the option reaches that file. The values 0 and 1 differ, so a
    // value left over from the first run would show.
    for (int run = 0; run < 2; ++run) {
        host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
        std::ostringstream output;
        host::RunLine(session, Format("option AutoRadioTuning %d", run), output);
        session.Running().Tick(36);
        EXPECT_EQ(session.Scene().companion.Main().optionWords[word], run);
        session.End();
    }
    const IniFile own = IniFile::Load(installation.Root() + "/Vyrn/737VE/MyConfig/Vyrn738_0.ini");
    // The default of -1 tells a missing key apart from either value.
    EXPECT_EQ(own.GetInt("Styles", "AutoRadioTuning", -1), 1);
}

// As the module matches the keys of an option file.
TEST(ScriptOptions, TakeAKeyInAnyCase) {
    const host::TemporaryInstallation installation;
    host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
    EXPECT_EQ(RunIn(session, "option autoradiotuning 1"), "");
    session.Running().Tick(36);
    // The script wrote the key in lower case, and the lookup here uses the usual spelling.
    EXPECT_EQ(session.Scene().companion.Main().optionWords[FindOption("AutoRadioTuning")->blockWord], 1);
}

TEST(ScriptOnTheFreighter, FliesItsEntryWithTheModuleOfThe700WhichReadsNoOptionsForIt) {
    const host::TemporaryInstallation installation;
    // The variant chooses the module and the aircraft name chooses the entry to fly, so the two
    // can differ.
    host::Session session{{.variant = &kVariant700, .root = installation.Root(), .aircraft = "737-700C"}};
    EXPECT_EQ(session.Scene().aircraft.title, "Vyrn 737-700C");
    // The module looks for the title in the 737-700's file, where this one is not listed. Setting
    // an option is therefore refused with the reason, yet the module itself still loads and ticks,
    // as the last check shows.
    EXPECT_THAT(RunIn(session, "option StartupState 1"),
                testing::AllOf(StartsWith("test:1: no option can be set for \"Vyrn 737-700C\": the 737-700's module "
                                          "finds no entry of that title in "),
                               HasSubstr("Vyrn 737-700/aircraft.cfg, and so reads none for it")));
    session.Running().Tick(36);
    EXPECT_TRUE(host::ModuleLibrary::IsLoaded(host::ModulePath(installation.Root(), kVariant700)));
}

// A run without --root flies a copy of the sample installation that is gone when it ends, so the program names the
// file that the copy was made from.
TEST(ScriptOnTheFreighter, NamesTheFileOfTheInstallationThatTheRunCopied) {
    const std::string program = host::ProgramFolder() + "/vyrn-host";
    // The dash makes the program read its script from the pipe, so messages name it <stdin>. The
    // error stream is joined to the output because popen passes on only the latter.
    FILE* const run = popen(("echo option StartupState 1 | '" + program + "' --variant 737-700C - 2>&1").c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string printed;
    // An int, so that EOF stays distinct from every byte value.
    for (int c; (c = fgetc(run)) != EOF;) printed += static_cast<char>(c);
    EXPECT_NE(pclose(run), 0);
    // The expected path is in the sample folder, not in the temporary copy. The last check
    // confirms that the named file can still be found after the program has ended.
    const std::string file = host::SampleFolder() + "/SimObjects/Airplanes/Vyrn 737-700/aircraft.cfg";
    EXPECT_EQ(printed,
              "vyrn-host: <stdin>:1: no option can be set for \"Vyrn 737-700C\": the 737-700's module finds no "
              "entry of that title in " +
                  file + ", and so reads none for it\n");
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Script, AMissingModuleIsNamed) {
    installation.Remove("Gauges");
    EXPECT_THAT(Run("freeze\ntick 1"), testing::AllOf(StartsWith("test:2: "), HasSubstr("Vyrn737-800.so")));
}

} // namespace
