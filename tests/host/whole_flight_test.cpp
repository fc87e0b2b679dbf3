/*
 * Flies a sample flight in a session of its own, once to compare the logs of two whole runs and
 * once to end the session in cruise and go on from the automatic save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/sdk_client.h"
#include "tests/flight/sample_flight.h"
#include "variants/profiles.h"

namespace {

// The order of the members matters: the session takes its root from the installation and the
// flight takes the session, and destruction runs the other way.
struct Aircraft {
    host::TemporaryInstallation installation;
    host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
    SampleFlight flight{session};
};

TEST(SampleFlightOfTheLibrary, GivesTheSameOutputTwice) {
    const auto fly = [] {
        Aircraft aircraft;
        aircraft.flight.FlyTo("Stopped");
        aircraft.flight.Run(Format("print token %d", Index(Token::Longitude))); // to a ten-millionth of a metre
        aircraft.flight.FlyTo("Shut down");
        return aircraft.flight.Log();
    };
    // This aircraft is gone before the second is built, so the second run also shows whether
    // anything is left over from the first.
    const std::string first = fly();
    EXPECT_EQ(fly(), first);
}

TEST(SampleFlightOfTheLibrary, GoesOnFromTheAutomaticSaveAfterARestartInCruise) {
    Aircraft aircraft;
    auto& [installation, session, flight] = aircraft;
    flight.SkipPast("option StartupState"); // a start-up preset would be saved in place of the flight
    flight.FlyTo("Direct to MID");
    const auto route = [&] {
        std::string pages;
        for (const char* keys : {"cdu 1 RTE", "cdu 1 NEXT", "cdu 1 NEXT"}) {
            aircraft.flight.Run(keys);
            for (const std::string& row : ReadCduScreen(aircraft.session.Running(), Side::Left)) pages += row + '\n';
        }
        return pages;
    };
    const std::string before = route();
    EXPECT_THAT(before, testing::HasSubstr("GROVE1"));

    session.End();
    // A module still loaded would keep its globals, and the route would match without the save
    // having been read.
    ASSERT_FALSE(host::ModuleLibrary::IsLoaded(host::ModulePath(installation.Root(), kVariant800)));
    flight.Run("wait 6");
    EXPECT_EQ(route(), before);

    // The autoflight is no part of what is saved.
    flight.Run(R"(
        command CaptFlightDirectorOn
        command FoFlightDirectorOn
        command AtArmOn
        command McpLnav
        command McpVnav
        command McpCmdA
        wait 30
        report "Restarted"
        expect waypoint is MID
        expect roll is LNAV
        expect pitch is "VNAV PTH"
        expect autopilot is CMD)");
    flight.FlyTo("Shut down");
}

} // namespace
