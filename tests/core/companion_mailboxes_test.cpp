/*
 * Plays the companion program against the module through a block of shared memory. A test fills
 * fields in the block, marks the mailbox that goes with them as CompanionWrote and runs ticks; the
 * module then takes the data into its own globals, where the test looks for the effect. Data also
 * flows back, as when a failure or a departing ground crew is written to the block by the module.
 * State file commands use a command field and a name field instead of a mailbox, and both are
 * cleared once handled.
 */
#include <cstring>

#include "common/files.h"
#include "state/displays/standby_display.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/irs.h"
#include "state/persistence/options.h"
#include "state/route/route_status.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "state/systems/ground_support.h"
#include "state/systems/irs.h"
#include "state/vc/link.h"
#include "tests/support/cockpit.h"

namespace {

TEST_F(Cockpit, OneMailboxIsServedOnEachTickInAFixedOrder) {
    Start();
    SharedStateBlock& block = Host().companion.Main();
    block.optionWords[0] = Index(UnitSystem::Us);
    block.vcPushMode = 3;
    block.failures[Index(Failure::Gps)].active = 1;
    // A countdown without the active flag arms the failure, so below its arming timer runs.
    block.failures[Index(Failure::Tcas)].countdown = 500;
    Mailbox* const mailboxes[] = {&block.keyTableMailbox, &block.optionsMailbox, &block.groundSupportMailbox,
                                  &block.virtualCockpitMailbox, &block.failuresMailbox};
    // All five are posted before the first tick. The loop below then passes only if a tick takes
    // one mailbox and leaves the later ones waiting, in the order of the array.
    for (Mailbox* mailbox : mailboxes) *mailbox = Mailbox::CompanionWrote;
    for (Mailbox* mailbox : mailboxes) {
        EXPECT_EQ(*mailbox, Mailbox::CompanionWrote);
        RunTicks(1);
        EXPECT_EQ(*mailbox, Mailbox::Taken);
    }
    EXPECT_TRUE(UsesPounds());
    EXPECT_EQ(g_VcPushMode, 3);
    EXPECT_TRUE(IsFailed(Failure::Gps));
    EXPECT_TRUE(g_Failures[Failure::Tcas].arming.Running());

    // With no mailbox waiting, the module's own failures are copied out to the block.
    g_Failures[Failure::Vhf1].active = true;
    RunTicks(1);
    EXPECT_EQ(block.failures[Index(Failure::Vhf1)].active, 1);
}

TEST_F(Cockpit, AnEngineThatTheCompanionFailsLosesItsFuelAndBringsUpItsPage) {
    StartInFlight(10000, 250);
    // Starts on another page, so that the change to EngineSecondary can be seen.
    g_LowerDuPage = LowerDuPage::Systems;
    Host().companion.Main().failures[Index(Failure::Engine2)].active = 1;
    Host().companion.Main().failuresMailbox = Mailbox::CompanionWrote;
    RunTicks(1);
    EXPECT_FALSE(TakeSent(KeyEvent::FuelValve2Toggle).empty());
    EXPECT_EQ(g_LowerDuPage, LowerDuPage::EngineSecondary);
}

TEST_F(Cockpit, AFailureTheCompanionClearsBringsBackAnIrsAtNavAndKeepsTheFlapsWhereTheyFailed) {
    StartInFlight(10000, 250);
    SharedStateBlock& block = Host().companion.Main();
    constexpr Failure kFailures[] = {Failure::IrsLeft, Failure::IrsRight, Failure::Flaps, Failure::Isfd};
    for (Failure failure : kFailures) block.failures[Index(failure)].active = 1;
    block.failuresMailbox = Mailbox::CompanionWrote;
    RunTicks(2);
    ASSERT_EQ(g_IrsState[Side::Left], IrsState::Off);
    ASSERT_EQ(g_IrsModeSelector[Side::Left], IrsModePosition::Nav);
    // The two selectors differ on purpose: clearing the failures may bring back the left IRS,
    // which stands at Nav, but must not put the right one into Nav.
    g_IrsModeSelector[Side::Right] = IrsModePosition::Att;
    // A made-up position that must survive the clearing, so the flaps do not jump when the failure
    // ends.
    g_FailFlapsPosition = 5000;
    g_StandbyInitState = StandbyInitState::Off;

    for (Failure failure : kFailures) block.failures[Index(failure)].active = 0;
    block.failuresMailbox = Mailbox::CompanionWrote;
    RunTicks(1);
    for (Failure failure : kFailures) EXPECT_FALSE(IsFailed(failure));
    EXPECT_EQ(g_IrsState[Side::Left], IrsState::Nav);
    EXPECT_NE(g_IrsState[Side::Right], IrsState::Nav);
    EXPECT_EQ(g_FailFlapsPosition, 5000);
    EXPECT_NE(g_StandbyInitState, StandbyInitState::Off);
}

TEST_F(Cockpit, TheGroundCrewRefillsABottleAndLeavesWhenTheAircraftRolls) {
    Start();
    SharedStateBlock& block = Host().companion.Main();
    g_ApuFireBottle = {.charge = 0, .full = false};
    g_ApuSquibIntact = false;
    g_OxygenNeedsRefill = true;
    RunTicks(1);
    // The need for a refill shows in the block as 0, and servicing turns it back to 1.
    EXPECT_EQ(block.groundSupport.oxygenServiced, 0);

    block.groundSupport.groundPower = 1;
    block.groundSupport.oxygenServiced = block.groundSupport.apuBottleCharged = 1;
    block.groundSupportMailbox = Mailbox::CompanionWrote;
    RunTicks(2);
    EXPECT_TRUE(g_GroundPowerAvailable && g_ApuSquibIntact);
    EXPECT_EQ(g_ApuFireBottle.charge, 72);
    EXPECT_FALSE(g_OxygenNeedsRefill);
    EXPECT_EQ(block.groundSupport.oxygenServiced, 1);

    // A ground speed of 1 is enough to end the service. The module changes the block itself here
    // and marks the mailbox ModuleWrote, so the companion can tell that the change is not its own.
    Hold(Token::GroundSpeed, 1);
    RunTicks(1);
    EXPECT_FALSE(g_GroundPowerAvailable);
    EXPECT_EQ(block.groundSupport.groundPower, 0);
    EXPECT_EQ(block.groundSupportMailbox, Mailbox::ModuleWrote);
}

TEST_F(Cockpit, AStateFileCommandWithABadNameIsClearedAndWritesNothing) {
    Start();
    SharedStateBlock& block = Host().companion.Main();
    const auto perform = [&](StateFileCommand command, const std::string& name) {
        // Copies the terminating zero as well if it fits. A name as long as the field or longer is
        // cut at the field's end and arrives without a terminator, which the module has to cope
        // with.
        std::memcpy(block.stateFileName.data(), name.c_str(), std::min(name.size() + 1, block.stateFileName.size()));
        block.stateFileCommand = command;
        RunTicks(1);
        EXPECT_EQ(block.stateFileCommand, StateFileCommand::None);
        EXPECT_EQ(block.stateFileName[0], '\0');
    };
    // Both directories are listed before and after, so a file written under any name in either of
    // them would show.
    const auto files = [] {
        return std::pair(ListFiles(R"(.\Vyrn\737VE\navdata)"), ListFiles(R"(.\Vyrn\737VE\navdata\PANEL)"));
    };
    const auto before = files();
    perform(StateFileCommand::SavePanelState, std::string(1024, 'A'));
    perform(StateFileCommand::SavePanelState, R"(..\escape)");
    perform(static_cast<StateFileCommand>(5), "five");
    EXPECT_EQ(files(), before);

    // The active route serves as the marker: a refused name must leave it alone, while PLAN gets
    // far enough to deactivate it.
    g_RouteActivated = true;
    perform(StateFileCommand::LoadFlightPlan, "a:b");
    EXPECT_TRUE(g_RouteActivated);
    perform(StateFileCommand::LoadFlightPlan, "PLAN");
    EXPECT_FALSE(g_RouteActivated);
}

} // namespace
