#include "host/script/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/text.h"
#include "host/installation.h"
#include "host/module_timing.h"
#include "host/simulator.h"
#include "variants/profiles.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Script : public testing::Test {
protected:
    // What the script prints, and then the message that ended it.
    std::string Run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        try {
            RunScript(session, script, "test", output);
        } catch (const std::exception& error) {
            output << error.what();
        }
        return output.str();
    }

    host::TemporaryInstallation installation;
    host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
};

TEST_F(Script, SetsTheSceneAndPrintsBareValues) {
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
    EXPECT_THAT(printed, testing::EndsWith("\nagain\n"));
}

TEST_F(Script, PrintsTheTimingOfTheTicksSinceTheLastTime) {
    static double now = 0;
    session.Running();
    host::ModuleTiming& timing = host::g_ModuleTiming;
    timing.nowUs = [] { return now; };
    for (int tick = 0; tick < 2000; ++tick) {
        timing.Count([&] { now += tick < 3 ? 1000 * (tick + 1) : 10; });
        now += 500; // outside the module
        timing.EndTick();
    }

    EXPECT_THAT(Run("print timing"),
                testing::MatchesRegex("load_ms [0-9.]+\ntick_mean_us 13.0\ntick_p999_us 1000.0\ntick_max_us 3000.0\n"));
    EXPECT_THAT(Run("print timing"), HasSubstr("tick_max_us 0.0"));
}

TEST_F(Script, PrintsTheCduWithItsBoxesAndDegreeSigns) {
    CduScreenBlock& screens = session.Scene().companion.CduScreens();
    screens.text[1][2][0] = 'N';
    screens.colour[1][2][1] = 5;
    screens.colour[1][2][2] = 6;
    const std::string printed = Run("print cdu 2");
    EXPECT_EQ(SplitLines(printed).at(2), "N\u25A1\u00B0" + std::string(21, ' '));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 14);
}

TEST_F(Script, ABadLineEndsTheRunWithItsNumberAndTheReason) {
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
        {"print sdk 4358", "offset 4358 lies outside"},
    };
    for (const auto& [line, reason] : kCases) {
        EXPECT_THAT(Run("# a comment\n" + line + "\nsay unreached"), StartsWith("test:2: " + reason));
    }
}

TEST_F(Script, AShotOfADisplayOpensItsWindowForTheMomentOrNamesTheInstancesThereAre) {
    const std::string file = installation.Root() + "/pfd.png";
    EXPECT_EQ(Run("engines running\nshot PFD_CAPT:POPUP " + file + " 427"), "");
    // Black, the picture packs into a few hundred bytes; the tapes and the attitude take several thousand.
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
    host::Simulator& simulator = session.Running();
    EXPECT_FALSE(simulator.panelServer.IsWindowOpen(*simulator.panel.Instance("PFD_CAPT", "POPUP").window));

    EXPECT_THAT(Run("shot PFD_CAPT " + file + " 854"),
                testing::AllOf(StartsWith("test:1: PFD_CAPT is placed nowhere"), HasSubstr("PFD_CAPT:POPUP"),
                               HasSubstr("PFD_CAPT:VC")));
}

TEST_F(Script, AMissingModuleIsNamed) {
    installation.Remove("Gauges");
    EXPECT_THAT(Run("freeze\ntick 1"), testing::AllOf(StartsWith("test:2: "), HasSubstr("Vyrn737-800.so")));
}

} // namespace
