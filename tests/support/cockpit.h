#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/countdown.h"
#include "common/style_options.h"
#include "host/installation.h"
#include "host/simulator.h"
#include "state/external/command_id.h"
#include "state/sim/panel_windows.h"
#include "state/sim/sounds.h"
#include "variants/profiles.h"

// The whole module in the stand-in simulator, stepped, with all of state/ in plain view. A test sets the scene, starts,
// acts as a pilot would and lets time pass. The aircraft is a 737-800 at runway 09 of KAAA (data/README.md), in an
// installation of the test's own, to which the paths of common/files.h lead. It stays as it is put until the test
// clears Flight().frozen.
//
// The module's state cannot be reset, so each test needs a process to itself; CTest sees to that.
class Cockpit : public testing::Test {
protected:
    Cockpit();
    void SetUp() override;
    void TearDown() override;

    // Before the start. The variant comes first of all, since choosing it begins the scene anew.
    void UseVariant(const VariantProfile& variant);
    void UseRealTime(); // with real threads, so the test reads state/ under a ModuleLock; also begins the scene anew
    void RemoveFromInstallation(const std::string& path);
    StyleOptions options; // what a test changes here is in force after the start

    // Each runs until the module's start-up is over, and forgets the key events of that time.
    void Start(); // engines off, and the switches as the module has them at load
    void StartColdAndDark();
    void StartWithEnginesRunning();
    void StartInFlight(double altitudeFt, double airspeedKt); // level, over KAAA

    // For tests of the start-up itself: no tick has run yet.
    void Load();
    void ShutDown();

    void RunTicks(int ticks);
    void RunSeconds(double seconds);
    // The ticks that it took. Running out of time fails the test.
    template <typename Condition>
    int RunUntil(Condition condition, double atMostSeconds = 60);

    // The simulator's side. The module sees a change with the next tick.
    host::Simulator& Host() { return *m_simulator; }
    host::FlightState& Flight() { return Host().aircraft.flight; }
    void Hold(Token token, double value); // in the simulator's unit, whatever the aircraft does
    void Hold(std::string_view aircraftVariable, double value);
    void Release(Token token);
    void SetPaused(bool paused);
    void OpenWindow(PanelWindow window);

    // The pilot's hands. Send and SimKey act at once; the others let ticks pass. A command without a row fails the
    // test.
    void Send(CommandId command, int parameter = 0);
    void SendByMailbox(CommandId command, double parameter = 0);
    void SimKey(KeyEvent event, int value = 0);
    void Click(std::string_view gauge, int x, int y, MouseFlags event = kMousePress); // at once; must hit a spot
    void Cdu(std::string_view keys, Side cdu = Side::Left);                           // Cdu("RTE 'KAAA' 1L EXEC")

    // The pilot's eyes and ears. CDU row 0 is the title, 2 the data line of 1L and 1R, 13 the scratchpad.
    std::vector<std::string> CduScreen(Side cdu = Side::Left);
    std::string CduLine(int row, Side cdu = Side::Left);
    std::string Scratchpad(Side cdu = Side::Left); // without the blanks at its ends
    Image Shot(std::string_view gauge, std::string_view parameter = {});
    int TimesPlayed(Sound sound);
    bool IsPlaying(Sound sound);
    std::vector<host::SentEvent> TakeSentEvents(); // since the last call
    std::vector<int> TakeSent(KeyEvent event);     // the values of those of one kind; the rest are dropped

private:
    void InstallOptions();

    host::TemporaryInstallation m_installation;
    StyleOptions m_sampleOptions;
    std::optional<host::Simulator> m_simulator;
};

template <typename Condition>
int Cockpit::RunUntil(Condition condition, double atMostSeconds) {
    int ticks = 0;
    for (; ticks < Seconds(atMostSeconds) && !condition(); ++ticks) RunTicks(1);
    EXPECT_TRUE(condition()) << "still waiting after " << atMostSeconds << " seconds";
    return ticks;
}
