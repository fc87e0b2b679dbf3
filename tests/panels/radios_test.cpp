/*
 * Tests radio tuning, the transponder and the audio panels. Frequencies travel as binary-coded
 * decimal, so 0x1800 is 118.00 MHz with the leading 1 left out. The first test checks the step
 * functions alone; the others start a cockpit, put frequencies or failures into the simulator,
 * work the radio heads and check the key events sent back along with windows and lamps. Panels
 * follow the simulator by ticks, so a change there needs a tick or two before it can be seen.
 */
#include "panels/radios.h"
#include "panels/audio.h"
#include "panels/lights.h"
#include "panels/transponder.h"
#include "state/panels/audio.h"
#include "state/panels/transponder.h"
#include "state/perf/nav_tuning.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/radio_displays.h"
#include "state/systems/tcas.h"
#include "systems/radios/receivers.h"
#include "systems/radios/windows.h"
#include "tests/support/cockpit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Side;
using enum Step;

TEST(FrequencySteps, GoRoundTheirBands) {
    // These lambdas capture nothing, so they convert to plain function pointers and can share the
    // table with the step functions.
    const auto hundreds = [](int bcd, Step step) { return StepAdfDigit(bcd, AdfDigit::Hundreds, step); };
    const auto tens = [](int bcd, Step step) { return StepAdfDigit(bcd, AdfDigit::Tens, step); };
    const struct {
        int (*step)(int, Step);
        int below;
        // Each row is tested both ways: forward from below gives above, and back from above gives
        // below. Fractions go in steps of 25 kHz with the last 5 left out, so 07 is followed by
        // 10, and 97 goes round to 00 without touching the MHz. A fraction off that grid, such as
        // 01, stays as it is. ADF values end in tenths of a kHz: 0x16995 is 1699.5, and one step
        // further comes round to 100.5.
        int above;
    } kNeighbours[] = {
        {StepFraction, 0x0800, 0x0802}, {StepFraction, 0x0807, 0x0810}, {StepFraction, 0x1797, 0x1700},
        {StepFraction, 0x1801, 0x1801}, {StepNavMhz, 0x0935, 0x1035},   {StepNavMhz, 0x1735, 0x0835},
        {StepComMhz, 0x3697, 0x1897},   {StepAdfKhz, 0x16995, 0x01005}, {StepAdfKhz, 0x09990, 0x10000},
        {hundreds, 0x17990, 0x00990},   {hundreds, 0x09500, 0x10500},   {tens, 0x04950, 0x04050},
    };
    for (const auto& [step, below, above] : kNeighbours) {
        EXPECT_EQ(step(below, Forward), above) << std::hex << below;
        EXPECT_EQ(step(above, Back), below) << std::hex << above;
    }
    // The simulator's format has the five digits at the top, 12 bits higher than the panels keep
    // them.
    EXPECT_EQ(MakeAdfSetValue(0x12345), 0x12345000);

    // An ADF frequency outside the band, as another program may leave it, is stepped digit by digit.
    const struct {
        // 0x17505 simply goes up by 1 kHz to 0x17515. 0x19993 carries through its nines to
        // 0x10003, and the leading 1 and the last digit stay as they are. Stepping back from
        // 0x00505 goes to the top of the band instead.
        int from;
        Step step;
        int to;
    } kOutsideTheBand[] = {
        {0x19993, Forward, 0x10003}, {0x17505, Forward, 0x17515}, {0x00000, Back, 0x09990},
        {0x00505, Back, 0x16995},    {0x17000, Back, 0x16990},
    };
    for (const auto& [from, step, to] : kOutsideTheBand) EXPECT_EQ(StepAdfKhz(from, step), to) << std::hex << from;
}

class RadioControls : public Cockpit {
protected:
    // Sets a frequency in the simulator and waits until the panels have taken it over. Whatever
    // was sent meanwhile is thrown away, so that a test sees only the events of its own clicks.
    void Tune(KeyEvent event, int value) {
        SimKey(event, value);
        RunTicks(2);
        TakeSentEvents();
    }
};

TEST_F(RadioControls, AVhfFrequencyStaysInItsWindowWhenItIsTransferred) {
    StartWithEnginesRunning();
    Tune(KeyEvent::Com1Set, 0x1800);
    Tune(KeyEvent::Com1StandbySet, 0x2197);
    Click("VHF_1", 30, 90);
    // Lowering 118 MHz goes round to 136. In the other window, raising the fraction .97 goes round
    // to .00 and leaves the 121 alone.
    EXPECT_THAT(TakeSent(KeyEvent::Com1Set), ElementsAre(0x3600));
    Click("VHF_1", 225, 60);
    EXPECT_THAT(TakeSent(KeyEvent::Com1StandbySet), ElementsAre(0x2100));

    Click("VHF_1", 125, 35);
    RunTicks(2);
    EXPECT_EQ(ComFrequencyBcd(Left), 0x2100);
    // The transfer changes which window is active, not what the windows show: 121.00 becomes the
    // active frequency while the left window still reads 136.00.
    EXPECT_THAT(g_VhfWindow[Left][Left].digits, ElementsAre(1, 3, 6, 0, 0));
}

TEST_F(RadioControls, NavHeadTunesByHandAndTestsTheReceiverThatIsTuned) {
    StartWithEnginesRunning();
    Tune(KeyEvent::Nav2Set, 0x1020);
    NavControlTestClick(Right);
    // The even tenth of 110.20 MHz marks a VOR, so the VOR test runs. Further down the receiver is
    // tuned to 109.30, whose odd tenth marks an ILS, and the same button starts the ILS test with
    // its own length.
    EXPECT_EQ(g_VorTestTimer[Right].TicksLeft(), 756);

    Tune(KeyEvent::Nav2StandbySet, 0x1030);
    Click("NAV_2", 185, 90);
    Click("NAV_2", 125, 30);
    RunTicks(2);
    EXPECT_EQ(NavFrequencyBcd(Right), 0x0930);
    // Tuning by hand takes the receiver away from automatic tuning.
    EXPECT_TRUE(g_NavManualMark[Right] && !g_NavAutoTune[Right]);
    NavControlTestClick(Right);
    EXPECT_EQ(g_IlsTestTimer[Right].TicksLeft(), 612);
}

TEST_F(RadioControls, AdfHeadKeepsItsOwnStandby) {
    StartWithEnginesRunning();
    Tune(KeyEvent::Adf2Set, 0x04150000);
    // The hundreds knob turns the standby from 0x17990 to 0x00990. The head keeps that frequency
    // itself, so the click sends no event.
    SetAdfStandby(Right, 0x17990);
    Click("ADF_2", 175, 25);
    EXPECT_THAT(TakeSentEvents(), IsEmpty());

    AdfControlHeadTransferClick(Right);
    EXPECT_THAT(TakeSent(KeyEvent::Adf2Set), ElementsAre(0x00990000));
    EXPECT_EQ(AdfStandbyBcd(Right), 0x04150);
    // After the transfer the same knob works the active frequency, which the simulator holds, so
    // this time an event goes out.
    Click("ADF_2", 175, 25);
    EXPECT_THAT(TakeSent(KeyEvent::Adf2HundredsUp), ElementsAre(0));
}

TEST_F(RadioControls, BusinessJetPanelsTuneWhatIsSelectedWhileTheyAreOn) {
    UseVariant(kVariantBBJ);
    StartWithEnginesRunning();
    Tune(KeyEvent::Com2StandbySet, 0x3650);
    Click("Radio_Tuning_Panel_2", 150, 95);
    Click("Radio_Tuning_Panel_2", 205, 78);
    EXPECT_THAT(TakeSent(KeyEvent::Com2StandbySet), ElementsAre(0x1850));

    RadioTuningOffSwitchClick(Rtp::Panel2);
    // Automatic tuning is set after the panel goes off, so it is the transfer click that clears
    // it, although that click sends no event.
    g_NavAutoTune[Right] = true;
    RadioTuningTransferClick(Rtp::Panel2);
    EXPECT_THAT(TakeSentEvents(), IsEmpty());
    EXPECT_FALSE(g_NavAutoTune[Right]);
    RadioTuningOffSwitchClick(Rtp::Panel2);
    EXPECT_EQ(g_RtpSelectedRadio[Rtp::Panel2], Radio::Nav1);

    Tune(KeyEvent::Adf1Set, 0x04159000);
    Click("ADF", 95, 20);
    // The fraction goes round from 415.9 to 415.0 kHz without a carry, and the panel sends the
    // whole frequency.
    EXPECT_THAT(TakeSent(KeyEvent::Adf1Set), ElementsAre(0x04150000));

    for (int step = 0; step < 5; ++step) TransponderModeSelectorStep(Back);
    // The selector stops at Standby however often it is stepped back. The airliners' selector has
    // a sprung test position beyond it.
    EXPECT_EQ(g_XpdrModeSelector.position, XpdrMode::Standby);
}

TEST_F(RadioControls, TransponderTestPositionSpringsBack) {
    StartWithEnginesRunning();
    g_XpdrModeSelector.position = XpdrMode::AltitudeOff;
    TransponderModeSelectorStep(Back);
    EXPECT_TRUE(g_TcasTestCountdown.Idle());
    // The test lies one step beyond Standby. It runs for 234 ticks, long after the selector has
    // sprung back.
    TransponderModeSelectorStep(Back);
    EXPECT_EQ(g_TcasTestCountdown.TicksLeft(), 234);
    EXPECT_EQ(RunUntil([] { return g_XpdrModeSelector.AtRest(); }), 9);
}

// The outer knob's spots reach below the knob; where a raising spot overlaps a lowering one, it raises.
TEST_F(RadioControls, TheAirlineSquawkKnobsAnswerAcrossTheirWholeSpots) {
    StartWithEnginesRunning();
    // The start may have sent events of its own, which must not count for the first click.
    TakeSentEvents();
    const struct {
        int x, y;
        KeyEvent sent;
    } kClicks[] = {
        {60, 46, KeyEvent::SquawkThousandsUp},    {60, 72, KeyEvent::SquawkThousandsUp},
        {60, 97, KeyEvent::SquawkThousandsDown},  {110, 76, KeyEvent::SquawkHundredsUp},
        {110, 100, KeyEvent::SquawkHundredsDown}, {150, 66, KeyEvent::SquawkTensUp},
        {150, 68, KeyEvent::SquawkTensDown},      {205, 90, KeyEvent::SquawkOnesDown},
    };
    for (const auto& [x, y, sent] : kClicks) {
        Click("Transponder", x, y);
        EXPECT_THAT(TakeSent(sent), ElementsAre(1)) << x << ", " << y;
    }
}

// A failed TCAS leaves the squawk and its own test to the crew; a failed transponder takes both.
TEST_F(RadioControls, OnlyTheSelectedTransponderRefusesTheSquawkAndTheTcasTest) {
    StartWithEnginesRunning();
    g_Failures[Failure::Tcas].active = true;
    RunTicks(2);
    ASSERT_TRUE(g_TcasInoperative);
    // Each call first stops a running test and returns the selector to Standby, so that one step
    // back reaches the test position. No tick follows that step, so a test that has begun still
    // shows its full 234 ticks.
    const auto squawksAndTests = [&] {
        TakeSentEvents();
        Click("Transponder", 60, 46);
        const bool squawked = !TakeSent(KeyEvent::SquawkThousandsUp).empty();
        g_TcasTestCountdown.Stop();
        g_XpdrModeSelector.position = XpdrMode::Standby;
        TransponderModeSelectorStep(Back);
        return std::pair{squawked, g_TcasTestCountdown.TicksLeft() == 234};
    };
    EXPECT_EQ(squawksAndTests(), std::pair(true, true));

    g_Failures[Failure::Transponder1].active = true;
    RunTicks(2);
    EXPECT_EQ(squawksAndTests(), std::pair(false, false));
    // The failure belongs to transponder 1, so selecting the other one gives back both the squawk
    // and the test, even with the TCAS still failed.
    TransponderAtcSelectToggle();
    RunTicks(2);
    EXPECT_EQ(squawksAndTests(), std::pair(true, true));
}

TEST_F(RadioControls, OnlyTheVhfTransmitterKeysActOnAllAudioPanels) {
    StartWithEnginesRunning();
    Click("Audio_Control_Panel_3", 70, 40);
    EXPECT_THAT(TakeSent(KeyEvent::Com2Transmit), ElementsAre(1));
    AudioPanelTransmitterSelect(Acp::Captain, 5);
    // The VHF key pressed on the third panel has set all three panels to 1. Key 5 changes the
    // captain's panel alone.
    EXPECT_THAT(g_AcpTransmitter.items, ElementsAre(5, 1, 1));
}

TEST_F(RadioControls, BothComReceiversAreHeardUntilOneOfThemFails) {
    // In a cold cockpit neither radio has its supply, and both still count as heard.
    StartColdAndDark();
    ASSERT_TRUE(g_VhfUnpowered[Left] && g_VhfUnpowered[Right]);
    // The two receivers are switched on at different panels, and together they still count as
    // hearing both radios.
    g_AcpReceiver[Acp::Captain][AcpReceiver::Vhf1] = true;
    g_AcpReceiver[Acp::FirstOfficer][AcpReceiver::Vhf2] = true;
    RunTicks(2);
    EXPECT_THAT(TakeSent(KeyEvent::ComReceiveBothSet), ElementsAre(1));

    // The value 1 fails the first radio. Unlike a missing supply, a failure takes it out of what
    // is heard.
    Hold(Token::ComFailed, 1);
    RunTicks(2);
    EXPECT_THAT(TakeSent(KeyEvent::ComReceiveBothSet), ElementsAre(0));
}

// The lights test checks the heads' lamps and digits, whatever the radio behind them.
TEST_F(RadioControls, AFailedVhfHeadStillShowsTheLightsTest) {
    StartWithEnginesRunning();
    Hold(Token::ComFailed, 1);
    RunTicks(2);
    // The blank window shows that the failure has arrived, so the segments lit below come from the
    // lights test alone.
    EXPECT_EQ(g_VhfWindow[Left][Left].digits, BlankDigits<5>());
    LightsTestSwitchStep(Back);
    RunTicks(2);
    EXPECT_EQ(g_VhfWindow[Left][Left].digits, AllSegments<5>());
    EXPECT_THAT(g_LampVhfActive[Left].items, ElementsAre(true, true));
}

// Only the panels' own supply puts out their lamps, not a failed VHF 1 behind them.
TEST_F(RadioControls, TheAudioPanelLampsStayLitOverAFailedVhf1) {
    StartWithEnginesRunning();
    AudioPanelSharedReceiverToggle(AcpSharedReceiver::Nav1);
    Hold(Token::ComFailed, 1);
    RunTicks(2);
    // If the failure had not yet been noticed, the lamps would be lit anyway and the loop would
    // prove nothing.
    ASSERT_TRUE(g_VhfFailed[Left]);
    for (Acp panel : kValuesOf<Acp>) EXPECT_TRUE(g_AcpLamps[panel].sharedReceiver[AcpSharedReceiver::Nav1]);
}

TEST_F(RadioControls, AnAirlinersAdfIdentNeedsItsToneSwitchOffAndWaitsForTheLightsTest) {
    StartWithEnginesRunning();
    TakeSentEvents();
    AudioPanelSharedReceiverToggle(AcpSharedReceiver::Adf1);
    RunTicks(2);
    EXPECT_THAT(TakeSent(KeyEvent::Adf1AudioOn), ElementsAre(1));
    AdfControlHeadToneToggle(Left);
    RunTicks(2);
    EXPECT_THAT(TakeSent(KeyEvent::Adf1AudioOff), ElementsAre(1));

    AdfControlHeadToneToggle(Left);
    // The tone switch goes off and the lights test begins with no tick between them, so the ident
    // has had no chance to come on. It stays held back during the test and is sent once
    // afterwards.
    LightsTestSwitchStep(Back);
    RunTicks(2);
    EXPECT_THAT(TakeSent(KeyEvent::Adf1AudioOn), IsEmpty());
    LightsTestSwitchStep(Forward);
    RunTicks(2);
    EXPECT_THAT(TakeSent(KeyEvent::Adf1AudioOn), ElementsAre(1));

    // A failed radio does not put out the receiver lamps: only the panels' own supply does.
    Hold(Token::ComFailed, 1);
    RunTicks(2);
    EXPECT_TRUE(g_AcpLamps[Acp::Captain].sharedReceiver[AcpSharedReceiver::Adf1]);
}

} // namespace
