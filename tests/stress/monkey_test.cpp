/*
 * Lets a seeded Monkey loose on the module from several starting states, and looks after each deed
 * for senseless numbers on the screens, invalid arithmetic and exceptions that reached the edge.
 * The seed also picks the aircraft variant, so a failure is repeated only with the same seed. The
 * last test uses real threads and a panel that comes and goes, and does not inspect its deeds one
 * by one.
 */
#include <cfenv>
#include <cstdlib>

#include <gmock/gmock.h>

#include "common/text.h"
#include "core/render_thread.h"
#include "host/sdk_client.h"
#include "platform/module_exports.h"
#include "platform/module_lock.h"
#include "tests/stress/monkey.h"
#include "tests/support/cockpit.h"
#include "tests/support/picture.h"

namespace {

int Setting(const char* name, int usual) {
    const char* const text = std::getenv(name);
    return text ? LeadingInt(text) : usual;
}

bool ShowsNoNumber(const std::string& text) {
    // Both 2147483647 and -2147483648 contain this run of digits, so it catches either limit of an
    // int.
    return Contains(text, "nan") || Contains(text, "inf") || Contains(text, "214748364");
}

// For a longer hunt, set VYRN_MONKEY_SEED and VYRN_MONKEY_DEEDS.
class MonkeyAtWork : public Cockpit {
protected:
    // m_seed already has its value, as members are initialised before this body runs. UseVariant
    // builds a new simulator, so it has to come before the module is loaded.
    MonkeyAtWork() { UseVariant(*kVariants[m_seed % std::size(kVariants)]); }

    void PlanFlight() {
        Cdu("RTE 'KAAA' 1L 'KBBB' 1R NEXT 'CEDAR' 1R 'J10' 2L 'FALLS' 2R DEPARR 2R 1L 2L 1R 3R RTE 6R EXEC");
        Cdu("INITREF 6L 3L 1L '2.5' 4L '35' 5L '250' 1R EXEC RTE");
        ASSERT_THAT(CduLine(0), testing::HasSubstr("ACT RTE"));
    }

    void EngageAutoflight() {
        using enum CommandId;
        for (CommandId command : {CaptFlightDirectorOn, FoFlightDirectorOn, AtArmOn, McpLnav, McpVnav, McpCmdA}) {
            SendByMailbox(command);
        }
    }

    Monkey LetMonkeyIn() {
        Monkey monkey(Host(), m_seed);
        // A null pointer ends the list of gauges. Those without mouse spots would give Click
        // nothing to do.
        for (int i = 0; Linkage.gauges[i]; ++i) {
            if (Linkage.gauges[i]->mouseRects) monkey.AddGauge(Host().panel.Instance(Linkage.gauges[i]->name));
        }
        return monkey;
    }

    void LetItLoose() {
        constexpr int kDeedsBetweenLooks = 20;
        Monkey monkey = LetMonkeyIn();
        Flight().frozen = false;
        // Stops at the first failure, so the trace names the deed after which it showed. If
        // PlanFlight has failed, no deed is done at all.
        for (int deed = 0, deeds = Setting("VYRN_MONKEY_DEEDS", 3000); deed < deeds && !HasFailure(); ++deed) {
            SCOPED_TRACE(Format("seed %d, deed %d", m_seed, deed));
            // The flag stays up until it is cleared. Left alone, an invalid operation during
            // start-up would be blamed on the first deed.
            std::feclearexcept(FE_INVALID);
            monkey.Act();
            LookAtCdus();
            if (deed % kDeedsBetweenLooks == 0) LookAtDisplays();
            // A key event carries an integer, in which a NaN would pass for 0. So none may be computed at all.
            EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "a NaN was computed";
            EXPECT_THAT(Host().process.TakeFaults(), testing::IsEmpty());
            // Empties the list of sent events, which nothing here reads.
            TakeSentEvents();
        }
    }

private:
    void LookAtCdus() {
        RunRenderPass();
        for (Side cdu : kSides) {
            const std::vector<std::string> screen = CduScreen(cdu);
            for (const std::string& row : screen) EXPECT_FALSE(ShowsNoNumber(row)) << screen[0] << '\n' << row;
        }
    }

    void LookAtDisplays() {
        for (DisplayIndex display : kValuesOf<DisplayIndex>) {
            // Taken anew for each display and held until its texts have been checked.
            const ModuleLock lock;
            for (const DrawnText& drawn : DrawnTexts(RecordDisplay(display))) {
                EXPECT_FALSE(ShowsNoNumber(drawn.text)) << "display " << Index(display) << ": " << drawn.text;
            }
        }
    }

    const int m_seed = Setting("VYRN_MONKEY_SEED", 3);
};

TEST_F(MonkeyAtWork, InAnEmptyCockpit) {
    StartWithEnginesRunning();
    LetItLoose();
}

TEST_F(MonkeyAtWork, ReadyForTakeoff) {
    StartWithEnginesRunning();
    PlanFlight();
    Cdu("DEPARR 1L 1L 2L 1R EXEC");
    LetItLoose();
}

TEST_F(MonkeyAtWork, InFlight) {
    StartInFlight(20000, 280);
    PlanFlight();
    EngageAutoflight();
    LetItLoose();
}

// Meant for the thread sanitizer. It asserts nothing about time, so a slow machine only makes it longer.
TEST_F(MonkeyAtWork, AmongRealThreadsThatDrawEveryDisplay) {
    constexpr int kConnections = 3;
    constexpr int kRounds = 6;
    constexpr int kDeedsPerRound = 8;
    constexpr const char* kScreens[] = {"PFD_CAPT", "ND_CAPT", "UPPER_DU", "LOWER_DU",
                                        "PFD_FO",   "ND_FO",   "CDU1",     "CDU2"};

    // Replaces the simulator, so it must come before the start. The variant that the constructor
    // chose is kept.
    UseRealTime();
    StartInFlight(20000, 280);
    PlanFlight();
    EngageAutoflight();
    for (CommandId command : {CommandId::CaptEfisTerr, CommandId::FoEfisWxr}) SendByMailbox(command);
    Host().panel.drawsEveryTick = true;

    for (int connection = 0; connection < kConnections; ++connection) {
        // Each connection gets a new monkey, because a monkey holds pointers to the gauges of the
        // panel it was made for. All of them start from the same seed.
        Monkey monkey = LetMonkeyIn();
        for (int round = 0; round < kRounds; ++round) {
            // Three connections of six rounds make 18 turns over 8 screens, so each screen is
            // resized at least twice, to a size from 200 to 250.
            Host()
                .panel.Instance(kScreens[(connection * kRounds + round) % std::size(kScreens)], "VC")
                .Resize(200 + 10 * round);
            Cdu("LEGS 2L 1L EXEC");
            for (int deed = 0; deed < kDeedsPerRound; ++deed) monkey.Act();
        }
        Host().DisconnectPanel();
        Host().ConnectPanel();
    }
}

} // namespace
