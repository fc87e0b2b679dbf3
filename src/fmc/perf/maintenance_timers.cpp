/*
 * Advances the running ground tests by one tick and applies what falls due: page turns, switch
 * movements, test phases and lever positions. The tests live in shared countdowns and state that
 * are started elsewhere; the code here counts them down, acts at set numbers of ticks left, and
 * ends display tests whose page is no longer shown. Since every call counts as a tick, a second
 * call in the same tick would make the tests run too fast.
 */
#include "fmc/perf/maintenance_timers.h"

#include <algorithm>
#include <climits>

#include "fmc/perf/adirs_tests.h"
#include "fmc/perf/pushback.h"
#include "outputs/key_events.h"
#include "outputs/sounds.h"
#include "state/autoflight/mcp.h"
#include "state/cdu/page.h"
#include "state/cdu/screen.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/panels/efis.h"
#include "state/perf/ground_tests.h"
#include "state/sim/engines.h"

namespace {

// Counts one tick. True on the tick that leaves so many.
bool TickTo(Countdown& countdown, int ticksLeft) {
    // Counts on every call, whatever the answer, so a countdown may pass through here once per
    // tick at most.
    countdown.Tick();
    return countdown.TicksLeft() == ticksLeft;
}

void TurnPage(InitRefPage from, InitRefPage to) {
    for (Side cdu : kSides) {
        // A CDU that has meanwhile been turned to some other page is left there.
        if (ShownPage(cdu) == from) ShowPage(cdu, to);
    }
}

void CycleFixedOutputs() {
    constexpr int kSteps = Index(SelfTestPhase::GoAround);
    Countdown& countdown = g_FixedOutputsCountdown;
    if (!AnyCduShows(InitRefPage::FmcsFixedOutputs)) {
        countdown.Stop();
        g_CduSelfTestPhase = SelfTestPhase::Idle;
        return;
    }
    // Restarts itself for as long as a CDU shows the page, so the phases go round in a loop.
    countdown.Start(countdown.Running() ? countdown.TicksLeft() - 1 : Seconds(kSteps));
    // The phase is the number of whole seconds left, taken from kSteps: in the last second that is
    // 0 and the phase is GoAround. On the starting tick the result would be 0, hence the lower
    // bound of 1.
    g_CduSelfTestPhase = static_cast<SelfTestPhase>(std::max(kSteps - countdown.TicksLeft() / kTicksPerSecond, 1));
}

void RunAutoflightAndFuelTests(Side cdu) {
    constexpr int kAtDisarmsAtTicks = 440;
    if (g_DfcsSelfTestCountdown[cdu].Tick()) g_CduSubPage[cdu][PageFamily::InitRef] = Index(InitRefPage::DfcsMainMenu);
    // TickTo stands first so that the test counts on with the switch already off; behind the
    // switch, short-circuiting would stop the count.
    if (TickTo(g_AtBiteCountdown[cdu], kAtDisarmsAtTicks) && g_AtArmSwitch) {
        PlaySound(Sound::Switch);
        g_AtArmSwitch = false;
    }
    g_FqisGroundTestCountdown[cdu].Tick();
}

// A display electronics unit comes out of a test as it does out of a power-up.
void RestartDeu(Side deu) {
    SendKeyEvent(KeyEvent::BaroStandard, Number(deu));
    g_EfisBaroMinimums[deu] = kDefaultBaroMinimumsFt;
    g_EfisRadioMinimums[deu] = kDefaultRadioMinimumsFt;
}

void RunDeuSelfTest(Side deu) {
    constexpr int kStoresResultAtTicks = 10;
    if (TickTo(g_DeuSelfTestCountdown[deu], kStoresResultAtTicks)) g_DeuResultStoreCountdown[deu].Start(Seconds(20));
    if (g_DeuSelfTestCountdown[deu].Expired()) RestartDeu(deu);
    g_DeuResultStoreCountdown[deu].Tick();
}

void EndOpticalTestWithItsPage(Side deu) {
    const auto shows = [deu](Side cdu) {
        return ShownPage(cdu) == InitRefPage::CdsDuOpticalTest && g_CdsSelectedDeu[cdu] == deu;
    };
    // Either CDU may be running the test on this DEU, so it ends once neither shows the page with
    // this DEU selected.
    if (g_DuOpticalTestPattern[deu] == DuOpticalTestPattern::None || std::ranges::any_of(kSides, shows)) return;
    g_DuOpticalTestPattern[deu] = DuOpticalTestPattern::None;
    g_EfisBaroPreselect[deu] = kDefaultBaroPreselectInHg;
    RestartDeu(deu);
}

void EndTestsWithTheirPages() {
    for (Side cdu : kSides) {
        if (ShownPage(cdu) != InitRefPage::CduColourTest) g_CduTestPattern[cdu] = CduTestPattern::None;
    }
    if (!AnyCduShows(InitRefPage::CdsDuLoopTest)) g_DuLoopTestMode.Fill(DuLoopTestMode::Off);
    for (Side deu : kSides) EndOpticalTestWithItsPage(deu);
    if (!AnyCduShows(InitRefPage::AtInteractiveTest)) g_AtInteractiveTestStep = 0;
}

// On channel A and off; with both channels, then on again on channel B.
void RunIgniterTest(Side engine) {
    constexpr int kOffAtTicksWithBothChannels = Seconds(15);
    constexpr int kOffAtTicksWithChannelA = Seconds(5);
    constexpr int kChannelBAtTicks = Seconds(10);
    Countdown& countdown = g_IgniterTestCountdown[engine];
    IgniterTestPhase& phase = g_IgniterTestPhase[engine];
    if (countdown.Idle()) phase = IgniterTestPhase::Ended;
    // Measured in time left: with both channels the igniter goes off at 15 s and comes on again on
    // channel B at 10 s; with one channel it goes off at 5 s.
    const int offAtTicks = g_EecBothChannels[engine] ? kOffAtTicksWithBothChannels : kOffAtTicksWithChannelA;
    if (TickTo(countdown, offAtTicks)) phase = IgniterTestPhase::Off;
    // Reads the count without ticking, because TickTo above has already counted this tick.
    if (g_EecBothChannels[engine] && countdown.TicksLeft() == kChannelBAtTicks) {
        phase = IgniterTestPhase::On;
        g_IgniterTestOnChannelB[engine] = true;
    }
}

void RunEngineTests(Side engine) {
    constexpr int kActuatorsOnChannelBAtTicks = Seconds(45);
    if (g_EecLightsOffCountdown[engine].Tick()) {
        TurnPage(InitRefPage::EecTestLightsOff, InitRefPage::EecTestLightsOn);
        // A lights-on countdown still running would turn the page just shown on to the passed
        // page.
        g_EecLightsOnCountdown[engine].Stop();
    }
    if (g_EecLightsOnCountdown[engine].Tick()) TurnPage(InitRefPage::EecTestLightsOn, InitRefPage::EecTestPassed);
    if (TickTo(g_ActuatorTestCountdown[engine], kActuatorsOnChannelBAtTicks)) g_ActuatorTestOnChannelB[engine] = true;
    RunIgniterTest(engine);
    if (g_RunUpDelay[engine].Tick()) g_RunUpState[engine] = RunUpState::Ready;
}

constexpr PerSide<int> kRampStep{125, 150};

void RaiseLever(ThrottleRamp& ramp, int step) {
    constexpr int kNearTop = 16000;
    constexpr int kTop = 16300;
    constexpr int kExtraStepNearTop = 15;
    ramp.lever += step;
    if (ramp.lever <= kNearTop) return;
    g_ThrottleRampTopCountdown.Tick();
    ramp.lever += kExtraStepNearTop;
    // From 16000 the left lever goes 16140, 16280, and then 16420, which is past the top: it is
    // set back to 16300 and begins to fall. The countdown, shared by both engines, can end the
    // rise sooner.
    if (ramp.lever > kTop || g_ThrottleRampTopCountdown.Idle()) ramp = {RampState::Falling, kTop};
}

void LowerLever(ThrottleRamp& ramp, Side engine) {
    ramp.lever -= kRampStep[engine];
    if (ramp.lever >= 0) return;
    ramp = {RampState::Done, 0};
    g_AtArmSwitch = false;
    // The left lever has the smaller step and needs 131 ticks down from 16300, against 109 for the
    // right. Its end closes the run-up of both engines.
    if (engine == Side::Left) std::ranges::replace(g_RunUpState, RunUpState::Ready, RunUpState::Done);
}

void RunThrottleRamp(Side engine) {
    ThrottleRamp& ramp = g_ThrottleRamp[engine];
    if (ramp.state == RampState::Rising) {
        RaiseLever(ramp, kRampStep[engine]);
    } else if (ramp.state == RampState::Falling) {
        LowerLever(ramp, engine);
    } else {
        return;
    }
    // The tick that ends the fall still gets here, so the lever is sent to 0 once before Done
    // stops the ramp. A lever at a negative position is sent nothing.
    if (ThrustLever(engine) >= 0) SendKeyEvent(kThrustSetEvent[engine], ramp.lever);
}

} // namespace

void UpdateMaintenanceTimers() {
    RunAdirsTests();
    CycleFixedOutputs();
    // Stops at the largest int, since overflowing a signed integer is undefined.
    if (g_FmcElapsedTicks < INT_MAX) ++g_FmcElapsedTicks;
    for (Side cdu : kSides) RunAutoflightAndFuelTests(cdu);
    for (Side deu : kSides) RunDeuSelfTest(deu);
    EndTestsWithTheirPages();
    g_EecSortCountdown.Tick();
    for (Side engine : kSides) RunEngineTests(engine);
    for (Side engine : kSides) RunThrottleRamp(engine);
    GuidePushback();
}
