// The nine libraries as they are shipped, through their outside interfaces only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "common/text.h"
#include "host/installation.h"
#include "host/sdk_client.h"
#include "host/session.h"
#include "variants/profiles.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Any number that is no command: the module empties the mailbox all the same.
constexpr auto kNoCommand = static_cast<CommandId>(kCommandCount);

// Lists the dynamic symbols that the library defines, in the alphabetical order that nm gives by
// default. If the command cannot be started or prints nothing, the list is empty, and the
// comparison with the expected names then fails.
std::vector<std::string> ExportsOf(const std::string& library) {
    const std::string command = "nm --dynamic --defined-only --just-symbols '" + library + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> names;
    // Testing the handle first keeps fgets from a null stream. Trim takes off the line end that
    // fgets leaves in.
    for (char line[1024]; listing && std::fgets(line, sizeof line, listing.get());) names.emplace_back(Trim(line));
    return names;
}

// Ends the session and then checks, on the simulator that outlives it, that the module gave back
// what it had taken: timers, threads, hooks, handlers, shared variables and connections. The order
// matters, since all of these may be in use until End returns.
void ExpectCleanEnd(host::Session& session) {
    session.End();
    host::Simulator& simulator = session.Scene();
    EXPECT_FALSE(host::ModuleLibrary::IsLoaded(host::ModulePath(simulator.setup.root, *simulator.setup.variant)));
    EXPECT_THAT(simulator.process.TakeFaults(), IsEmpty());
    EXPECT_TRUE(simulator.schedule.Empty()) << "a timer or a thread is left";
    EXPECT_FALSE(simulator.desktop.HasHooks());
    EXPECT_FALSE(simulator.panelServer.HasKeyEventHandler());
    EXPECT_FALSE(simulator.panelServer.SharedVariable("Sharing_Variables_PanelLight"));
    EXPECT_FALSE(simulator.simConnect.IsOpen());
    EXPECT_FALSE(simulator.weather.RadarSetting().receiver);
}

// Takes a module through load, ticks, a panel disconnection and reconnection, and unload. The
// companion's attachment shows each stage: options taken, detached, then options taken again
// within 20 ticks of reconnecting.
void RunWholeLife(const host::Setup& setup) {
    host::Session session(setup);
    host::Simulator& simulator = session.Running();
    simulator.Tick(1000);
    EXPECT_EQ(simulator.companion.Main().attachment, Attachment::OptionsTaken);

    simulator.DisconnectPanel();
    simulator.Tick(20);
    EXPECT_EQ(simulator.companion.Main().attachment, Attachment::Detached);

    simulator.ConnectPanel();
    simulator.Tick(20);
    EXPECT_EQ(simulator.companion.Main().attachment, Attachment::OptionsTaken);
    // SendByMailbox throws when the mailbox is not served, so a quiet return shows that the
    // module's side is working again.
    EXPECT_NO_THROW(SendByMailbox(simulator, kNoCommand)) << "the threads did not start again";

    ExpectCleanEnd(session);
    // Looked at after the end, so that a message raised during shutdown counts too.
    EXPECT_THAT(simulator.desktop.ErrorBoxes(), IsEmpty());
}

class Library : public testing::TestWithParam<std::string_view> {
protected:
    // The table holds pointers, hence the double dereference: one for the iterator, one for its
    // element. Each name in the instantiation below must be in kVariants, because a failed search
    // is not caught here.
    const VariantProfile& variant = **std::ranges::find(kVariants, GetParam(), &VariantProfile::shortName);
    host::TemporaryInstallation installation;
};

INSTANTIATE_TEST_SUITE_P(Vyrn737, Library,
                         testing::Values("600", "700", "700ER", "800", "900", "900ER", "BBJ", "BBJ2", "BBJ3"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(Library, ExportsLinkageAndImportTableAndNothingElse) {
    // ElementsAre asks for exactly these names in this order, so one additional export fails the
    // test.
    EXPECT_THAT(ExportsOf(host::ModulePath(installation.Root(), variant)), ElementsAre("ImportTable", "Linkage"));
}

TEST_P(Library, TicksReconnectsAndUnloadsStepped) { RunWholeLife({.variant = &variant, .root = installation.Root()}); }

TEST_P(Library, TicksReconnectsAndUnloadsWithRealThreads) {
    RunWholeLife({.variant = &variant, .root = installation.Root(), .realTime = true, .speedUp = 200});
}

TEST(Reload, BeginsAfreshAndRepeatsItself) {
    // Each run has its own installation, so files written during the first cannot influence the
    // second. The comparison then rests on what a reloaded module does from the same start.
    const auto eventsOfOneRun = [] {
        const host::TemporaryInstallation installation;
        host::Session session({.variant = &kVariant800, .root = installation.Root()});
        session.Running().Tick(200);
        return session.Running().panelServer.TakeSentEvents();
    };
    const std::vector<host::SentEvent> first = eventsOfOneRun();
    // Two runs that sent nothing would also be equal, so the first must have sent something.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(eventsOfOneRun(), first);
}

// Drives the library by hand, without a Session, and gives it the panel table alone. The table is
// filled before init, and the calls follow the order of a normal life: init, connect, update,
// disconnect, deinit.
TEST(BackEnd, ServesAModuleThatFindsNoHost) {
    const host::ModuleLibrary library(host::ModulePath(host::SampleFolder(), kVariant800));
    host::Variables variables;
    host::PanelServer server(variables);
    host::Panel panel(server, host::SampleFolder());
    library.imports->panels = &host::PanelServer::Table();

    testing::internal::CaptureStderr();
    library.linkage->init();
    panel.Connect(*library.linkage, {{.visible = true, .gauges = {{.name = "System", .parameter = "NORMAL"}}}});
    for (int tick = 0; tick < 100; ++tick) panel.Update();
    panel.Disconnect();
    library.linkage->deinit();
    // The whole text is compared, so the message must come once and not once for each of the 100
    // updates.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vyrn737NG ERROR: Can't load Vyrn737NG.dll.\n");
}

// Takes something away from the simulator or installation and then expects a normal run and a
// clean end. The change has to come before the first call of Running. The installation is declared
// before the session so that it outlives it.
class Without : public testing::Test {
protected:
    void ExpectToLoadTickAndUnload() {
        session.Running().Tick(200);
        ExpectCleanEnd(session);
    }

    host::TemporaryInstallation installation;
    host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
    host::Simulator& simulator = session.Scene();
};

TEST_F(Without, SimConnectTheMailboxIsNotServed) {
    simulator.simConnect.present = false;
    EXPECT_THROW(SendByMailbox(session.Running(), kNoCommand), std::runtime_error);
    ExpectToLoadTickAndUnload();
}

TEST_F(Without, TheCompanionTheUserIsToldOnceAtTheThirtiethTick) {
    simulator.companion.present = false;
    session.Running().Tick(29);
    EXPECT_THAT(simulator.desktop.ErrorBoxes(), IsEmpty());
    simulator.Tick();
    EXPECT_EQ(simulator.desktop.ErrorBoxes().size(), 1U);
    ExpectToLoadTickAndUnload();
    // Another 200 ticks and the unloading have added no second box.
    EXPECT_THAT(simulator.desktop.ErrorBoxes(), ElementsAre("Vyrn737NG ERROR: Can't load Vyrn737NG.dll."));
}

TEST_F(Without, FsuipcWeatherAndSoundTheModuleRuns) {
    simulator.fsuipc.present = false;
    simulator.weather.present = false;
    simulator.sound.present = false;
    ExpectToLoadTickAndUnload();
}

TEST_F(Without, ItsFilesTheModuleRuns) {
    for (const char* folder : {R"(Vyrn\737VE\Fonts)", R"(Vyrn\737VE\Sound)", R"(Vyrn\737VE\navdata)", "Scenery"}) {
        installation.Remove(folder);
    }
    ExpectToLoadTickAndUnload();
}

} // namespace
