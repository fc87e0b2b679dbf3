/*
 * Builds the CDU pages of four engine ground tests: EEC, thrust reverser lever interlock,
 * actuators and igniter. EngineTestPages returns them as a table that ties fixed texts, line
 * select moves and live drawing functions to page ids. The drawing functions only read the test
 * state, while the functions bound to the keys change it and carry a test from its procedure to
 * its timed or stepped part. Steps, countdowns and phases are held per engine and found through
 * g_BiteEngine of the CDU, so two CDUs set to the same engine work on the same test.
 */
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/headings.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"

using enum CduKey;

namespace {

// What the four tests share

void DrawGroundTestsHeading(const PageWriter& page) {
    DrawEngineTitle(page);
    page.Left(1, "GROUND TESTS", 6);
}

// Takes rows 1 and 2 for the heading, so the body of a page has to start at row 3 or below. A page
// that puts its own wording on row 2, as the actuators PASSED page does, uses
// DrawGroundTestsHeading instead.
void DrawTestHeading(const PageWriter& page, const CduText& test, int column) {
    DrawGroundTestsHeading(page);
    page.Left(2, test, column);
}

// The caller supplies the two lines that differ between tests and places them on rows 5 and 6, the
// gap left between WARNING on row 4 and the common text from row 8 down.
std::vector<PlacedText> WarningTexts(const PlacedText& cause, const PlacedText& effect) {
    std::vector<PlacedText> texts{{4, 8, "WARNING"},
                                  cause,
                                  effect,
                                  {8, 2, "MAKE SURE PEOPLE AND"},
                                  {9, 2, "EQUIPMENT ARE A SAFE"},
                                  {10, 0, "DISTANCE FROM THE ENGINE"}};
    // Three arrows on either side of WARNING, which covers columns 8 to 14 of the same row.
    for (int column : {1, 3, 5, 17, 19, 21}) texts.push_back({4, column, DownArrow()});
    return texts;
}

std::vector<PlacedText> CompleteTexts() {
    return {{4, 5, "TEST COMPLETE"}, {6, 3, "RETURN AIRPLANE TO"}, {7, 4, "NORMAL CONDITION"}};
}

std::vector<PlacedText> AbortedTexts() {
    return {{4, 3, "TEST NOT COMPLETED"},
            {6, 5, "ABORT SELECTED"},
            {9, 3, "RETURN AIRPLANE TO"},
            {10, 4, "NORMAL CONDITION"}};
}

// The caller places the test name on row 5 itself, because its column depends on the length of the
// name. The steps run down from row 9, so the three steps of the igniter test fill rows 9 to 11.
void DrawProcedure(const PageWriter& page, const PlacedText& test, const char* reference,
                   const std::vector<const char*>& steps) {
    Write(page, {{4, 5, "DO PROCEDURE:"}, test, {6, 1, Format("(REF AMM %s)", reference)}, {8, 0, "WHEN READY"}});
    int row = 9;
    for (const char* step : steps) page.Left(row++, step);
}

void DrawTimeRemaining(const PageWriter& page, int seconds) {
    page.Left(6, Format("TIME REMAINING  :%3d SEC", seconds));
}

char ChannelLetter(bool onChannelB) { return onChannelB ? 'B' : 'A'; }

// The mechanic confirms a procedure by typing OK. Anything else is passed over in silence.
bool TakeOk(const LineSelect& select) {
    if (select.Entry() != "OK") return false;
    select.Accept();
    return true;
}

// The step array is a template argument because a move's action receives nothing but the
// LineSelect. Each array thus gets a function of its own that fits in the page table. Steps count
// from 1, and both stepped tests are rewound when they are started from the warning page, so a run
// left at a later step does not resume there.
template <auto& steps>
void RewindSteps(const LineSelect& select) {
    steps[g_BiteEngine[select.cdu]] = 1;
}

// EEC TEST

constexpr int kEecStepTicks = Seconds(30);

void DrawEecHeading(const PageWriter& page) { DrawTestHeading(page, "EEC TEST", 8); }

bool EecLightsAreOn(Side cdu) { return ShownPage(cdu) == InitRefPage::EecTestLightsOn; }

// The page on show picks the lights-on or lights-off countdown, and the engine picks the entry in
// it. The same drawing function and the same moves can therefore serve both EEC pages.
Countdown& EecStepCountdown(Side cdu) {
    return (EecLightsAreOn(cdu) ? g_EecLightsOnCountdown : g_EecLightsOffCountdown)[g_BiteEngine[cdu]];
}

// Idle means that the 30 seconds are not being counted and the mechanic is to check the lights.
// Only then is CONTINUE offered, so a step cannot be started again while it runs.
bool EecStepWaits(Side cdu) { return EecStepCountdown(cdu).Idle(); }
void StartEecStep(const LineSelect& select) { EecStepCountdown(select.cdu).Start(kEecStepTicks); }

// Stops both countdowns whichever page is on show, so neither half of the test is left running
// after an abort.
void AbortEecTest(const LineSelect& select) {
    g_EecLightsOffCountdown[g_BiteEngine[select.cdu]].Stop();
    g_EecLightsOnCountdown[g_BiteEngine[select.cdu]].Stop();
}

void DrawEecStep(const PageWriter& page) {
    // The 30 SEC is fixed text and does not count down. It has to be changed together with
    // kEecStepTicks.
    if (!EecStepWaits(page.cdu)) return Write(page, {{4, 4, "TEST IN PROGRESS"}, {5, 9, "30 SEC"}});

    page.Left(4, "- VERIFY THE FOLLOWING");
    page.Left(5, Format("FOR ENGINE %d:", Number(g_BiteEngine[page.cdu])), 2);
    int row = 7;
    for (const char* light : {"ENG CONTROL LIGHT", "ALTN MODE LIGHT", "FUEL FILTER BYP", "OIL FILTER BYP"}) {
        // Padding the name to 17 and the state to 3 characters lines up the colons and the right
        // edge: 17 + 2 + 3 = 22 characters from column 2 end at column 23.
        page.Left(row++, Format("%-17s: %3s", light, EecLightsAreOn(page.cdu) ? "ON" : "OFF"), 2);
    }
}

// T/R LEVER INTLK TEST

constexpr int kLastReverserStep = 4;

void DrawReverserHeading(const PageWriter& page) { DrawTestHeading(page, "T/R LEVER INTLK TEST", 2); }

// Steps 2 and 3 ask for the same action and differ only in the interlock state and in how far the
// lever is to travel, which the three arguments supply.
void DrawLeverStep(const PageWriter& page, const char* interlock, const char* how, const char* where) {
    Write(page, {{4, 4, "TEST IN PROGRESS"},
                 {5, 0, interlock},
                 {7, 0, "- RAISE REVERSE THRUST"},
                 {8, 2, how},
                 {9, 2, where},
                 {10, 0, "- WAIT 5 SEC"},
                 {11, 0, "- PUSH CONTINUE"}});
}

void DrawReverserStep(const PageWriter& page) {
    const int step = g_ReverserTestStep[g_BiteEngine[page.cdu]];
    switch (step) {
        case 1:
            DrawProcedure(page, {5, 2, "T/R LEVER INTLK TEST"}, "73-21-00/501", {"- TYPE OK", "- PUSH CONTINUE"});
            break;
        case 2: DrawLeverStep(page, "THRUST LEVER IS BLOCKED", "LEVER FIRMLY TO THE", "MECHANICAL STOP"); break;
        case 3: DrawLeverStep(page, "THRUST LEVER NOT BLOCKED", "LEVER TO THE FULL", "REVERSE POSITION"); break;
        case kLastReverserStep:
            Write(page, {{4, 0, "- PUT REVERSE THRUST"},
                         {5, 2, "LEVER TO THE STOW"},
                         {6, 2, "POSITION"},
                         {8, 0, "- PUSH TEST RESULTS"}});
            break;
        // A step outside 1 to 4 draws neither instructions nor prompts.
        default: return;
    }
    // The prompts are written here because the page table leaves both labels empty: the one at R6
    // changes to TEST RESULTS at the last step.
    page.Data(L6, "<ABORT");
    page.Data(R6, step == kLastReverserStep ? "TEST RESULTS>" : "CONTINUE>");
}

void ContinueReverserTest(const LineSelect& select) {
    // A reference, so the changes below go straight into the engine's stored step.
    int& step = g_ReverserTestStep[g_BiteEngine[select.cdu]];
    // The last step is handled first, so that the step returns to 1 and does not run past the end.
    // Step 1 needs a typed OK, while steps 2 and 3 advance on the key alone. TakeOk is reached
    // only at step 1, so an OK typed later is left untouched.
    if (step == kLastReverserStep) {
        step = 1;
        select.Show(InitRefPage::ReverserTestPassed);
    } else if (step > 1 || (step == 1 && TakeOk(select))) {
        ++step;
    }
}

// ACTUATORS TEST

constexpr int kActuatorPhaseSeconds = 15;
constexpr int kActuatorPhaseTicks = Seconds(kActuatorPhaseSeconds);
// Of one channel, the last phase first, as the countdown meets them.
constexpr const char* kActuatorPhases[] = {"VBV DEMAND OPEN", "DEMAND CLOSED", "DEMAND OPEN"};
// Three phases of 15 seconds make 45 seconds for a channel. The length follows the table, so a
// phase added there lengthens the test too.
constexpr int kActuatorChannelTicks = std::ssize(kActuatorPhases) * kActuatorPhaseTicks;

void DrawActuatorHeading(const PageWriter& page) { DrawTestHeading(page, "ACTUATORS TEST", 5); }

void DrawActuatorProcedure(const PageWriter& page) {
    const int step = g_ActuatorTestStep[g_BiteEngine[page.cdu]];
    if (step == 1) DrawProcedure(page, {5, 5, "ACTUATORS TEST"}, "71-00-00/501", {"- TYPE OK", "- PUSH CONTINUE"});
    if (step == 2) {
        Write(page, {{4, 0, "- START SWITCH: GRD"},
                     {5, 0, "- PUSH CONTINUE AFTER"},
                     {6, 2, "N2 HAS STABILIZED AT"},
                     {7, 2, "A VALUE GREATER THAN"},
                     {8, 2, "20%"},
                     {9, 0, "- OBSERVE STARTER"},
                     {10, 2, "OPERATING TIME LIMIT"}});
    }
}

void ContinueActuatorTest(const LineSelect& select) {
    const Side engine = g_BiteEngine[select.cdu];
    // The first press needs OK and only turns to the start switch instructions. A press at any
    // other step starts the run, which is why the warning page has to rewind the step to 1.
    if (g_ActuatorTestStep[engine] == 1) {
        if (TakeOk(select)) g_ActuatorTestStep[engine] = 2;
        return;
    }
    // A run begins on channel A even if the one before ended on B. It lasts 45 seconds with one
    // channel and 90 with both.
    g_ActuatorTestOnChannelB[engine] = false;
    g_ActuatorTestCountdown[engine].Start((g_EecBothChannels[engine] ? 2 : 1) * kActuatorChannelTicks);
    select.Show(InitRefPage::ActuatorTest);
}

bool ActuatorsDone(Side cdu) { return !g_ActuatorTestCountdown[g_BiteEngine[cdu]].Running(); }
// Bound to INDEX on the complete and aborted pages. The ABORT prompts of the actuators test carry
// no action, so a countdown still running after an abort ends when INDEX is pressed.
void StopActuators(const LineSelect& select) { g_ActuatorTestCountdown[g_BiteEngine[select.cdu]].Stop(); }

void DrawActuatorProgress(const PageWriter& page) {
    // Once the countdown has ended there is no phase to look up, so the page turns to the switch
    // instruction and leaves the arithmetic below alone.
    if (ActuatorsDone(page.cdu)) return page.Left(4, "- START SWITCH: OFF");

    const Side engine = g_BiteEngine[page.cdu];
    const int ticks = g_ActuatorTestCountdown[engine].TicksLeft();
    // The remainder gives the place within the channel, and the division gives the phase. Taking
    // one tick off keeps a full count in the first phase: with exactly 45 seconds left the index
    // is 2, DEMAND OPEN, where the bare count would give 0, the last phase.
    const char* phase = kActuatorPhases[(ticks - 1) % kActuatorChannelTicks / kActuatorPhaseTicks];
    page.Left(4, Format("CH %c TEST IN PROGRESS", ChannelLetter(g_ActuatorTestOnChannelB[engine])), 1);
    // The figure moves in whole phases: with 20 seconds left it reads 15 * (1 + 1) = 30.
    DrawTimeRemaining(page, kActuatorPhaseSeconds * (1 + ticks / kActuatorPhaseTicks));
    page.Left(7, Format("%-16s: %d SEC", phase, kActuatorPhaseSeconds));
}

// IGNITER TEST

constexpr int kIgniterOnSeconds = 10;
constexpr int kIgniterOffSeconds = 5;

// The igniter side is one value for all CDUs and engines, unlike the rest of the test state. Both
// names have nine characters, so the texts built around them keep their width.
std::string IgniterName() { return g_IgniterTestSide == Side::Left ? "L IGNITER" : "R IGNITER"; }
void DrawIgniterHeading(const PageWriter& page) { DrawTestHeading(page, IgniterName() + " TEST", 5); }

// On, off, and with both channels on again.
int IgniterTestSeconds(Side engine) {
    // 10 + 5 = 15 seconds with one channel, 10 + 5 + 10 = 25 with both.
    return kIgniterOnSeconds + kIgniterOffSeconds + (g_EecBothChannels[engine] ? kIgniterOnSeconds : 0);
}

void DrawIgniterProcedure(const PageWriter& page) {
    DrawProcedure(page, {5, 6, "IGNITER TEST"}, "74-00-00/501",
                  {"- START LEVER TO IDLE", "- TYPE OK", "- PUSH CONTINUE"});
}

void StartIgniterTest(const LineSelect& select) {
    if (!TakeOk(select)) return;
    const Side engine = g_BiteEngine[select.cdu];
    // One tick short of the full time, so the whole seconds left start at 24 for a 25 second test
    // and end at 0.
    g_IgniterTestCountdown[engine].Start(Seconds(IgniterTestSeconds(engine)) - 1);
    g_IgniterTestOnChannelB[engine] = false;
    // The phase has to be On before the test page is drawn. An Ended phase kept from an earlier
    // run would make that page show results at once.
    g_IgniterTestPhase[engine] = IgniterTestPhase::On;
    select.Show(InitRefPage::IgniterTest);
}

// The end is read from the phase and not from the countdown, unlike in the actuators test.
bool IgniterDone(Side cdu) { return g_IgniterTestPhase[g_BiteEngine[cdu]] == IgniterTestPhase::Ended; }
// Needed as a function of its own because While takes a named condition, and ABORT and END TEST
// share the key L6 under opposite conditions.
bool IgniterUnderTest(Side cdu) { return !IgniterDone(cdu); }

// The figure stands still during a phase, at what was left when the phase began.
int IgniterSecondsShown(Side engine) {
    const int secondsLeft = g_IgniterTestCountdown[engine].TicksLeft() / kTicksPerSecond;
    const int afterFirstOn = IgniterTestSeconds(engine) - kIgniterOnSeconds;
    // With both channels the total is 25 and afterFirstOn is 15: seconds 24 to 15 show 25, 14 to
    // 10 show 15, and 9 to 0 show 10. With one channel, 14 to 5 show 15 and 4 to 0 show 5.
    if (secondsLeft >= afterFirstOn) return IgniterTestSeconds(engine);
    return g_EecBothChannels[engine] && secondsLeft < kIgniterOnSeconds ? kIgniterOnSeconds : afterFirstOn;
}

void DrawIgniterProgress(const PageWriter& page) {
    if (IgniterDone(page.cdu)) {
        return Write(page, {{4, 3, "NO " + IgniterName() + " TEST"},
                            {5, 9, "FAULTS"},
                            {6, 2, "IF IGNITER WAS HEARD"},
                            {7, 0, "FOR TWO 10 SEC INTERVALS"}});
    }
    const Side engine = g_BiteEngine[page.cdu];
    DrawTimeRemaining(page, IgniterSecondsShown(engine));
    // The wording follows the stored phase while the figure above follows the countdown, so the
    // two have to change together.
    if (g_IgniterTestPhase[engine] == IgniterTestPhase::On) {
        page.Left(4, Format("ENERGIZED BY EEC CH %c", ChannelLetter(g_IgniterTestOnChannelB[engine])), 1);
        page.Left(7, IgniterName() + Format(" IS ON :%3d SEC", kIgniterOnSeconds));
        page.Left(9, "- LISTEN FOR IGNITER");
    } else {
        page.Left(7, IgniterName() + Format(" IS OFF:%3d SEC", kIgniterOffSeconds));
    }
}

} // namespace

std::vector<BitePage> EngineTestPages() {
    using enum InitRefPage;
    const BiteMove index = BackTo(EngineGroundTests);
    // The actuators test leaves through its own INDEX move, which also stops the countdown.
    const BiteMove indexFromActuators{L6, "<INDEX", EngineGroundTests, StopActuators};
    // One list serves both EEC pages, since its functions find the right countdown by the page on
    // show. CONTINUE stays on the page and only starts the countdown.
    const std::vector<BiteMove> eecStepMoves{{L6, "<ABORT", EecTestAborted, AbortEecTest},
                                             While(EecStepWaits, {R6, "CONTINUE>", kStay, StartEecStep})};
    return {
        {.id = EecTestIntro,
         .heading = DrawEecHeading,
         .texts = {{4, 0, "TESTS PERFORMED"},
                   {6, 2, "SENSOR INTERFACES"},
                   {8, 2, "INTERNAL EEC TEST"},
                   {10, 2, "LIGHTS / MESSAGES"}},
         .moves = {index, {R6, "START TEST>", EecTestStart}}},
        {.id = EecTestLightsOff, .heading = DrawEecHeading, .moves = eecStepMoves, .live = DrawEecStep},
        {.id = EecTestLightsOn, .heading = DrawEecHeading, .moves = eecStepMoves, .live = DrawEecStep},
        {.id = EecTestPassed,
         .heading = DrawEecHeading,
         .texts = {{3, 9, "PASSED"}, {5, 6, "NO EEC TEST"}, {6, 9, "FAULTS"}},
         .moves = {{L6, "<END TEST", EecTestComplete}, {R6, "REPEAT TEST>", EecTestIntro}}},
        {.id = EecTestComplete, .heading = DrawEecHeading, .texts = CompleteTexts(), .moves = {index}},
        {.id = EecTestAborted, .heading = DrawEecHeading, .texts = AbortedTexts(), .moves = {index}},

        {.id = ReverserTestWarning,
         .heading = DrawReverserHeading,
         .texts = WarningTexts({5, 2, "THIS TEST CAN CAUSE"}, {6, 2, "THE REVERSER TO MOVE"}),
         .moves = {index, {R6, "START TEST>", ReverserTest, RewindSteps<g_ReverserTestStep>}}},
        {.id = ReverserTest,
         .heading = DrawReverserHeading,
         .moves = {{L6, "", ReverserTestAborted}, {R6, "", kStay, ContinueReverserTest}},
         .live = DrawReverserStep},
        {.id = ReverserTestPassed,
         .heading = DrawReverserHeading,
         .texts = {{3, 9, "PASSED"},
                   {5, 0, "NO T/R LEVER INTLK TEST"},
                   {6, 9, "FAULTS"},
                   {8, 1, "IF TACTILE INDICATION"},
                   {9, 6, "WAS CORRECT"}},
         .moves = {{L6, "<END TEST", ReverserTestComplete},
                   {R6, "REPEAT TEST>", ReverserTestWarning, RewindSteps<g_ReverserTestStep>}}},
        {.id = ReverserTestComplete, .heading = DrawReverserHeading, .texts = CompleteTexts(), .moves = {index}},
        {.id = ReverserTestAborted, .heading = DrawReverserHeading, .texts = AbortedTexts(), .moves = {index}},

        {.id = ActuatorTestWarning,
         .heading = DrawActuatorHeading,
         .texts = WarningTexts({5, 2, "THIS TEST WILL CAUSE"}, {6, 3, "THE ENGINE TO TURN"}),
         .moves = {index, {R6, "START TEST>", ActuatorTestProcedure, RewindSteps<g_ActuatorTestStep>}}},
        {.id = ActuatorTestProcedure,
         .heading = DrawActuatorHeading,
         .moves = {{L6, "<ABORT", ActuatorTestAborted}, {R6, "CONTINUE>", kStay, ContinueActuatorTest}},
         .live = DrawActuatorProcedure},
        {.id = ActuatorTest,
         .heading = DrawActuatorHeading,
         .moves = {{L6, "<ABORT", ActuatorTestAborted},
                   While(ActuatorsDone, {R6, "TEST RESULTS>", ActuatorTestPassed})},
         .live = DrawActuatorProgress},
        {.id = ActuatorTestPassed,
         .heading = DrawGroundTestsHeading,
         .texts = {{2, 2, "ACTUATORS TEST PASSED"}, {4, 4, "NO ACTUATORS TEST"}, {5, 9, "FAULTS"}},
         .moves = {{L6, "<END TEST", ActuatorTestComplete}, {R6, "REPEAT TEST>", ActuatorTestWarning}}},
        {.id = ActuatorTestComplete,
         .heading = DrawActuatorHeading,
         .texts = CompleteTexts(),
         .moves = {indexFromActuators}},
        {.id = ActuatorTestAborted,
         .heading = DrawActuatorHeading,
         .texts = AbortedTexts(),
         .moves = {indexFromActuators}},

        {.id = IgniterTestWarning,
         .heading = DrawIgniterHeading,
         .texts = WarningTexts({5, 2, "THIS TEST WILL CAUSE"}, {6, 1, "THE IGNITER TO OPERATE"}),
         .moves = {index, {R6, "START TEST>", IgniterTestProcedure}}},
        {.id = IgniterTestProcedure,
         .heading = DrawIgniterHeading,
         .moves = {{L6, "<ABORT", IgniterTestAborted}, {R6, "CONTINUE>", kStay, StartIgniterTest}},
         .live = DrawIgniterProcedure},
        {.id = IgniterTest,
         .heading = DrawIgniterHeading,
         .moves = {While(IgniterUnderTest, {L6, "<ABORT", IgniterTestAborted}),
                   While(IgniterDone, {L6, "<END TEST", IgniterTestComplete}),
                   While(IgniterDone, {R6, "REPEAT TEST>", IgniterTestWarning})},
         .live = DrawIgniterProgress},
        {.id = IgniterTestComplete, .heading = DrawIgniterHeading, .texts = CompleteTexts(), .moves = {index}},
        {.id = IgniterTestAborted, .heading = DrawIgniterHeading, .texts = AbortedTexts(), .moves = {index}},
    };
}
