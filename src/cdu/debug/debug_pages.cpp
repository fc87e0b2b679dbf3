/*
 * Supplies the debug console's pages, each as a pair of functions: one writes the page from the
 * current state, the other answers its line keys. Key handlers change shared test settings and
 * gains, send axis events to the simulator or show another page. The AUTOPILOT TEST pages are
 * driven by one table, which both the drawing and the key handling read, so a prompt and its
 * action cannot drift apart.
 */
#include "state/pages/debug_pages.h"

#include "cdu/debug/debug_page.h"
#include "cdu/entries.h"
#include "cdu/page_table.h"
#include "common/numeric.h"
#include "outputs/key_events.h"
#include "state/autoflight/law_gains.h"
#include "state/panels/control_stand.h"

using enum CduKey;

namespace {

constexpr int kFullAxis = 16383;
// Typed elevator angles are divided by this to give a fraction of the axis: 9.75 gives 0.5, and
// -19.5 gives -1.
constexpr double kFullElevatorDeg = 19.5;

void BuildIndex(const PageWriter& page) {
    page.Title("DEBUG INDEX", 6);
    page.Data(L1, "<VNAV VS/ACCEL RATE TEST");
    page.Data(L2, "<AUTOPILOT TEST");
    page.Data(L3, "<HI ALL, TEST THIS");
}

void OnIndexKey(const LineSelect& select) {
    if (select.key == L1) select.Show(DebugPage::VnavRateTest);
    if (select.key == L2) select.Show(DebugPage::AutopilotTest);
    if (select.key == L3) select.Show(DebugPage::HiAll);
}

void BuildVnavRateTest(const PageWriter& page) {
    page.Title("VNAV VS/ACCEL RATE TEST", 0);
    // Settings are stored as fractions and shown as whole percentages: an entry of 42.3 is kept as
    // 0.423 and shown as 42%.
    page.Line(L1, "SET THROTTLE", Format("%.0f%%", g_DebugEntries.throttle * 100));
    page.Line(L2, "SET SPOILER", Format("%.0f%%", g_DebugEntries.spoiler * 100));
    page.Data(L3, "<PRINT SPD");
    page.Line(R4, "aaaa_test", Format("%d", g_DebugEntries.testValue));
    page.Line(R5, "RECORD DES", "OFF");
    page.Data(L6, "<INDEX");
    page.Data(R6, "PRINT DES>");
}

// Whether there is a setting to send. An empty scratchpad sends the last one again.
bool TakeSetting(const LineSelect& select, double& fraction) {
    if (select.IsEmpty()) return true;
    // A refused entry leaves `fraction` as it was and returns false, which keeps the callers from
    // sending the old setting as if it were new.
    const auto percent = select.Take(ParseNumber(select.Entry(), "d|dd|d.d|dd.d"));
    if (percent) fraction = *percent / 100;
    return percent.has_value();
}

// Takes a fraction of the full axis, so 1 sends kFullAxis. The elevator's fraction may be
// negative.
void SendAxis(KeyEvent event, double fraction) { SendKeyEvent(event, ToInt(fraction * kFullAxis)); }

void SetThrottles(const LineSelect& select) {
    if (!TakeSetting(select, g_DebugEntries.throttle)) return;
    // Both engines get the same setting, as there is only one entry for them.
    SendAxis(KeyEvent::Thrust1Set, g_DebugEntries.throttle);
    SendAxis(KeyEvent::Thrust2Set, g_DebugEntries.throttle);
}

void SetSpoilers(const LineSelect& select) {
    if (!TakeSetting(select, g_DebugEntries.spoiler)) return;
    SendAxis(KeyEvent::SpoilersSet, g_DebugEntries.spoiler);
    // The lever has a scale of its own, with kSpeedbrakeUp for a fraction of 1. It is set from the
    // same fraction as the axis so that the two agree.
    g_SpeedbrakeLever = ToInt(g_DebugEntries.spoiler * kSpeedbrakeUp);
}

void OnVnavRateTestKey(const LineSelect& select) {
    if (select.key == L1) SetThrottles(select);
    if (select.key == L2) SetSpoilers(select);
    if (select.key == R4) g_DebugEntries.testValue = TakeAnyInteger(select);
    if (select.key == R6) SendAxis(KeyEvent::ElevatorSet, TakeAnyNumber(select) / kFullElevatorDeg);
    if (select.key == L6) select.Show(DebugPage::Index);
}

void OpenAutothrust(const LineSelect& select) {
    // OnAtTestKey ignores the gain keys until this is set.
    g_AutothrustTestSelected = true;
    select.Show(DebugPage::AtTest);
}

// A template, so that each law has a function of its own whose address fits `open` in kLaws. The
// laws share one page, and the mode records which of them was chosen.
template <PitchLawTest law>
void OpenPitch(const LineSelect& select) {
    g_PitchTestMode = law;
    select.Show(DebugPage::PitchLaw);
}

template <RollLawTest law>
void OpenRoll(const LineSelect& select) {
    // Opening either of these two ends a roll test that is running; opening another law leaves it
    // as it is.
    if (IsOneOf(law, RollLawTest::HoldHeading, RollLawTest::DmeArc)) g_RollTestActive = RollLawTest::None;
    g_RollTestMode = law;
    select.Show(DebugPage::RollLaw);
}

// One row for each prompt: its page, its key and what the key does. A row without `open` is drawn,
// but its key does nothing. No key appears twice on a page, which matters because the loops below
// do not stop at the first match. L6 is left out, being the way back to the index on all three
// pages.
constexpr struct {
    int pageNumber;
    CduKey key;
    const char* prompt;
    void (*open)(const LineSelect& select) = nullptr;
} kLaws[] = {
    {1, L1, "<AutoThrust", OpenAutothrust},
    {1, L2, "<N1HOLD"},
    {1, L3, "<HoldPitch", OpenPitch<PitchLawTest::HoldPitch>},
    {1, L4, "<CatchPitchSpeed", OpenPitch<PitchLawTest::CatchPitchSpeed>},
    {1, L5, "<GSHold", OpenPitch<PitchLawTest::GsHold>},
    {1, R1, "VNAVpath>"},
    {1, R2, "AltitudeHold>", OpenPitch<PitchLawTest::AltitudeHold>},
    {1, R3, "VSHold>"},
    {1, R4, "CWS_P>"},
    {1, R5, "HoldBank>"},
    {2, L1, "<HoldHeading", OpenRoll<RollLawTest::HoldHeading>},
    {2, L2, "<HoldLOC"},
    {2, L3, "<HoldTrack", OpenRoll<RollLawTest::HoldTrack>},
    {2, L4, "<CWS_R", OpenRoll<RollLawTest::Cws>},
    {2, L5, "<FLIGHT DIRECT TO", OpenRoll<RollLawTest::DirectTo>},
    {3, L1, "<DME ARC", OpenRoll<RollLawTest::DmeArc>},
};

void BuildAutopilotTest(const PageWriter& page) {
    page.Title("AUTOPILOT TEST", 5);
    // The page number is kept for each CDU, so two units can show different parts of the list. It
    // counts from 1, like `pageNumber` in kLaws.
    page.PageNumber(g_AutopilotTestPage[page.cdu], 3, kInsetPageNumberColumn);
    for (const auto& law : kLaws) {
        if (law.pageNumber == g_AutopilotTestPage[page.cdu]) page.Data(law.key, law.prompt);
    }
    page.Separator();
    page.Data(L6, "<INDEX");
}

void OnAutopilotTestKey(const LineSelect& select) {
    if (select.key == L6) select.Show(DebugPage::Index);
    for (const auto& law : kLaws) {
        // `open` is tested before the call, since it is null for the rows that only have a prompt.
        if (law.pageNumber == g_AutopilotTestPage[select.cdu] && law.key == select.key && law.open) law.open(select);
    }
}

void BuildAtTest(const PageWriter& page) {
    page.Title("AT TEST", 6);
    page.Data(L6, "<INDEX");
}

void OnAtTestKey(const LineSelect& select) {
    // Handled before the check below, so the way back works even when the autothrust test has not
    // been selected.
    if (select.key == L6) select.Show(DebugPage::AutopilotTest);
    if (!g_AutothrustTestSelected) return;
    // The number goes straight into the gain, and an empty scratchpad therefore sets it to 0.
    if (select.key == R1) g_AutothrottleGains.acceleration = TakeAnyNumber(select);
    if (select.key == R2) g_AutothrottleGains.speedError = TakeAnyNumber(select);
}

void BuildHiAll(const PageWriter& page) {
    page.Title("HI ALL, TEST THIS", 3);
    page.Line(L1, "ENGAGE AUTO-TRIM", TestSwitchText(g_AutoTrimEngaged));
    page.Data(L6, "<INDEX");
}

void OnHiAllKey(const LineSelect& select) {
    if (select.key == L1) {
        // Each press flips the switch, whatever the scratchpad holds.
        g_AutoTrimEngaged = !g_AutoTrimEngaged;
        select.Accept();
    }
    // Both keys set the same limit, and an empty scratchpad makes it 0.
    if (IsOneOf(select.key, L4, L5)) g_RollRateLimit = TakeAnyNumber(select);
    if (select.key == L6) select.Show(DebugPage::Index);
}

} // namespace

// Ties each page to its builder and key handler. A new page needs a row here as well as its
// DebugPage value. The functions for the pitch and roll laws are declared in debug_page.h; the
// others are local to this file.
std::vector<CduPage> DebugPages() {
    return {
        {DebugPage::Index, BuildIndex, OnIndexKey},
        {DebugPage::VnavRateTest, BuildVnavRateTest, OnVnavRateTestKey},
        {DebugPage::AutopilotTest, BuildAutopilotTest, OnAutopilotTestKey},
        {DebugPage::AtTest, BuildAtTest, OnAtTestKey},
        {DebugPage::PitchLaw, BuildPitchLawTest, OnPitchLawTestKey},
        {DebugPage::RollLaw, BuildRollLawTest, OnRollLawTestKey},
        {DebugPage::HiAll, BuildHiAll, OnHiAllKey},
    };
}
