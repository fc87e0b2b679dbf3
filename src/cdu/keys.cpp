/*
 * Carries out key presses, whether they come from the mouse, the keyboard or the replay of delayed
 * keys. PressCduKey deals with brightness itself, then lets the power check, the delay queue and
 * the key test stop a press before Act hands it to line selection, page keys, EXEC, CLR or typing.
 * The queue and the count of CLR events are kept per CDU and depend on the two tick functions at
 * the end to move on.
 */
#include "cdu/keys.h"

#include <utility>
#include <vector>

#include "cdu/exec_key.h"
#include "cdu/page_keys.h"
#include "cdu/page_stepping.h"
#include "cdu/page_table.h"
#include "cdu/palette.h"
#include "cdu/power.h"
#include "cdu/screen.h"
#include "outputs/fmc_messages.h"
#include "state/cdu/scratchpad.h"
#include "state/persistence/options.h"

namespace {

// clang-format off
constexpr EnumArray<CduKey, std::string_view> kLabels{
    "1L", "2L", "3L", "4L", "5L", "6L", "1R", "2R", "3R", "4R", "5R", "6R",
    "BRT -", "BRT +",
    "INIT REF", "RTE", "CLB", "CRZ", "DES", "MENU", "LEGS", "DEP ARR", "HOLD", "PROG", "N1 LIMIT", "FIX",
    "PREV PAGE", "NEXT PAGE", "EXEC",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "+/-",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "/", "DEL", "CLR", "SP",
};
// clang-format on

constexpr double kBrightnessStep = 0.05;
constexpr int kKeyDelayTicks = 9;
constexpr std::size_t kMaxDelayedKeys = 10;
// In one hold the first event deletes a character, events 2 to 10 change nothing and the eleventh
// empties the entry.
constexpr int kClrEventsToEmptyEntry = 11;
constexpr int kClrLostReleaseTicks = 15;

struct DelayedKeys {
    std::vector<CduKey> keys;
    Countdown delay; // keys act at once on the tick that it shows 0
};

struct HeldClr {
    int events = 0; // the press and its repeats
    int eventsLastTick = 0;
    int quietTicks = 0;
};

PerSide<DelayedKeys> g_DelayedKeys{};
PerSide<HeldClr> g_HeldClr{};

// CLR and the keys that turn pages overtake the keys that wait.
bool CanWait(CduKey key) { return key <= CduKey::R6 || (key >= CduKey::Exec && key != CduKey::Clr); }

// True means the key must not act now. ReplayDelayedKeys sends the keys through PressCduKey again,
// and the Expired test is what lets them pass then instead of being queued once more.
bool HeldBack(Side cdu, CduKey key) {
    DelayedKeys& waiting = g_DelayedKeys[cdu];
    if (g_Options.cduEntryDelay != 1 || !CanWait(key) || waiting.delay.Expired()) return false;
    // Every waiting key restarts the delay, even one that is dropped because ten are waiting
    // already.
    waiting.delay.Start(kKeyDelayTicks);
    if (waiting.keys.size() < kMaxDelayedKeys) waiting.keys.push_back(key);
    return true;
}

// The second push of 6L is the way out of a KEY TEST page.
bool TakenByKeyTest(Side cdu, CduKey key) {
    const PageId page = ShownPage(cdu);
    // Each push flips the key's mark. A marked 6L is not taken, so it goes on to the page's own
    // handler.
    bool& marked = g_CduKeyMarks[cdu][key];
    if (!IsOneOf(page, InitRefPage::FmcsKeyTest, InitRefPage::CduKeyTest) || (key == CduKey::L6 && marked)) {
        return false;
    }
    if (page == InitRefPage::FmcsKeyTest) g_Scratchpad[cdu] = '"' + std::string(kLabels[key]) + "\" KEY PUSHED";
    marked = !marked;
    return true;
}

void SelectLine(Side cdu, CduKey key) {
    // The keys act on what the screen shows, so it must not lag behind the key before this one.
    BuildCduPage(cdu);
    // Only line-select keys get here, so this means 6L and all the right keys. 1L to 5L keep the
    // remembered leg for their handlers.
    if (key >= CduKey::L6) g_ScratchpadSource[cdu].leg = LegTag::None;
    const CduPage* const page = FindCduPage(ShownPage(cdu));
    if (page && page->onKey) page->onKey({cdu, key});
}

// The sign key adds a minus and then flips it: "12" becomes "12-", then "12+", then "12-" again.
void AddToEntry(std::string& entry, CduKey key) {
    if (key == CduKey::Space) {
        entry += ' ';
    } else if (key != CduKey::PlusMinus) {
        // The label doubles as the typed text, so the labels of digits, letters, the dot and the
        // slash must be the very character.
        entry += kLabels[key];
    } else if (entry.ends_with('-') || entry.ends_with('+')) {
        entry.back() = entry.back() == '-' ? '+' : '-';
    } else {
        entry += '-';
    }
}

void Type(Side cdu, CduKey key) {
    // Errors go before the message test below, so that a rejected entry can be typed on to correct
    // it. If another message is still showing, the entry is emptied first.
    if (TopMessageClass(cdu) == MessageClass::EntryError) DeleteEntryErrors();
    g_ScratchpadSource[cdu] = {};

    std::string& entry = g_Scratchpad[cdu];
    // DEL replaces the whole entry, so it works on a full scratchpad, where other keys add
    // nothing.
    if (key == CduKey::Del) {
        entry = kDeleteEntry;
    } else if (std::ssize(entry) < kScratchpadLength) {
        if (HasFmcMessage(cdu) && g_CduShowMessage[cdu]) entry.clear();
        AddToEntry(entry, key);
    } else {
        return;
    }
    g_CduShowMessage[cdu] = false;
}

void Clear(Side cdu) {
    std::string& entry = g_Scratchpad[cdu];
    // A message is removed first, leaving the entry and the count of events untouched.
    if (ScratchpadShowsMessage(cdu)) {
        DeleteNewestFmcMessage();
    } else if (!entry.empty()) {
        const int events = ++g_HeldClr[cdu].events;
        if (events == 1) entry.pop_back();
        if (events >= kClrEventsToEmptyEntry) entry.clear();
    }
    g_ScratchpadSource[cdu] = {};
}

// The comparisons rely on the order of CduKey. The brightness keys lie within the second range but
// never arrive, as PressCduKey handles them.
void Act(Side cdu, CduKey key) {
    if (key <= CduKey::R6) return SelectLine(cdu, key);
    if (key <= CduKey::Fix) return PressPageKey(cdu, key);
    switch (key) {
        case CduKey::PrevPage: return StepPage(cdu, PageStep::Previous);
        case CduKey::NextPage: return StepPage(cdu, PageStep::Next);
        case CduKey::Exec: return ExecuteModifications(cdu);
        case CduKey::Clr: return Clear(cdu);
        default: return Type(cdu, key);
    }
}

} // namespace

std::string_view CduKeyLabel(CduKey key) { return kLabels[key]; }

// The delay is asked before the key test, so a key that waits is marked and echoed only when it is
// replayed.
void PressCduKey(Side cdu, CduKey key) {
    if (IsOneOf(key, CduKey::BrtDecrease, CduKey::BrtIncrease)) {
        // The brightness is the CDU's own affair and needs no FMC.
        if (!g_CduUnpowered[cdu])
            ChangeCduBrightness(cdu, key == CduKey::BrtIncrease ? kBrightnessStep : -kBrightnessStep);
    } else if (CduTakesKeys(cdu) && !HeldBack(cdu, key) && !TakenByKeyTest(cdu, key)) {
        Act(cdu, key);
    }
}

void ReleaseCduClrKey(Side cdu) {
    if (CduTakesKeys(cdu)) g_HeldClr[cdu].events = 0;
}

void CduClrKeyEvent(Side cdu, MouseFlags event) {
    if (event & kMouseRelease) {
        ReleaseCduClrKey(cdu);
    } else {
        PressCduKey(cdu, CduKey::Clr);
    }
}

void CduTypingModeClick(Side cdu) {
    if (!g_CduUnpowered[cdu]) g_CduTypingMode[cdu] = !g_CduTypingMode[cdu];
}

void ReplayDelayedKeys(Side cdu) {
    if (!g_DelayedKeys[cdu].delay.Tick()) return;
    // The queue is emptied before its keys act, so nothing they do can change the list being
    // walked.
    for (CduKey key : std::exchange(g_DelayedKeys[cdu].keys, {})) PressCduKey(cdu, key);
}

// Without this, a lost release would leave the count above 0, and the next push of CLR would
// delete no character. A hold counts as over after 15 ticks in a row with no new event.
void ReleaseLostClrKey(Side cdu) {
    HeldClr& held = g_HeldClr[cdu];
    held.quietTicks = held.events != 0 && held.events == held.eventsLastTick ? held.quietTicks + 1 : 0;
    if (held.quietTicks >= kClrLostReleaseTicks) held.events = 0;
    held.eventsLastTick = held.events;
}
