// Tests of the test bed itself, and the pattern for all others: set the scene, start, act, let time pass, look.

#include "tests/support/cockpit.h"

#include "outputs/sounds.h"
#include "state/sim/fuel.h"
#include "state/sim/link.h"

namespace {

TEST_F(Cockpit, ACrewWithUsUnitsReadsItsFuelInPounds) {
    UseVariant(kVariantBBJ);
    options.unit = UnitSystem::Us;
    StartWithEnginesRunning();

    Host().aircraft.SetFuelKg(Tank::Centre, 1000);
    RunTicks(1);

    EXPECT_NEAR(g_TankQuantity[Tank::Centre], 2204.6, 0.1);
}

TEST_F(Cockpit, TheTitleArrivesOnlyAfterTheCompanionsOptionsHaveBeenTaken) {
    Load();
    RunUntil([&] { return Host().companion.Main().attachment == Attachment::OptionsTaken; });
    EXPECT_EQ(g_AircraftTitle, "");
    RunTicks(1);
    EXPECT_EQ(g_AircraftTitle, "Vyrn 737-800");
}

TEST_F(Cockpit, ASoundIsHeardUntilItEnds) {
    Start();
    PlaySound(Sound::Click);
    EXPECT_TRUE(IsPlaying(Sound::Click));
    RunUntil([&] { return !IsPlaying(Sound::Click); }, 2);
    EXPECT_EQ(TimesPlayed(Sound::Click), 1);
}

} // namespace
