/*
 * Works the transponder panel: code digits go out as key events, while the mode, unit and altitude
 * source are changed in the shared state. Turning the mode selector to Test and clicking the test
 * button both end in StartTcasTest, which decides whether the countdown starts.
 */
#include "panels/transponder.h"

#include <cstdint>

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "platform/fsuipc.h"
#include "state/panels/transponder.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/tcas.h"
#include "variants/variant_profile.h"

namespace {

constexpr int kTcasTestTicks = Seconds(13);

// The digit is the index, so the rows keep the order of SquawkDigit; the first event of each row
// is the one for Step::Back.
constexpr EnumArray<SquawkDigit, StepEvents> kCodeEvents{{
    {KeyEvent::SquawkThousandsDown, KeyEvent::SquawkThousandsUp},
    {KeyEvent::SquawkHundredsDown, KeyEvent::SquawkHundredsUp},
    {KeyEvent::SquawkTensDown, KeyEvent::SquawkTensUp},
    {KeyEvent::SquawkOnesDown, KeyEvent::SquawkOnesUp},
}};

bool AirlinePanel() { return Variant().radioFit == RadioFit::Airline; }

// The selected transponder alone decides: a TCAS that has failed or lost its inputs still lets the crew squawk.
bool TransponderUnavailable() { return g_XpdrFailed[g_XpdrSelect]; }

// Online traffic programs read it from there.
void ReportIdent() {
    constexpr std::uint32_t kIdentOffset = 0x7B93;
    constexpr std::uint8_t kIdent = 1;
    if (!g_FsuipcLinked) return;
    Fsuipc().Write(kIdentOffset, kIdent);
    Fsuipc().Exchange();
}

} // namespace

XpdrMode FirstTransponderMode() { return AirlinePanel() ? XpdrMode::Test : XpdrMode::Standby; }
// Counts from the variant's first mode: position 0 is Test on the airline panel and Standby on the
// others.
int TransponderSelectorPosition() { return Index(g_XpdrModeSelector.position) - Index(FirstTransponderMode()); }

void TransponderCodeStep(SquawkDigit digit, Step step) {
    if (!TransponderUnavailable()) SendKeyEvent(kCodeEvents[digit][step], 1);
}

void TransponderModeSelectorStep(Step step) {
    const XpdrMode next = NextPosition(g_XpdrModeSelector.position, step);
    // NextPosition stops only at the lowest value of XpdrMode, so without this line the other
    // panels could be turned back past Standby.
    if (next < FirstTransponderMode()) return;
    // A turn against the stop is no move, so it neither clicks nor starts the test again.
    if (!MoveSwitch(g_XpdrModeSelector.position, next) || next != XpdrMode::Test) return;
    g_XpdrModeSelector.Hold(XpdrMode::Test);
    StartTcasTest();
}

void TransponderAtcSelectToggle() { FlipSwitch(g_XpdrSelect); }

void TransponderAltSourceToggle() { FlipSwitch(g_XpdrAltSource); }

void TransponderIdentClick() {
    PressButton(g_XpdrIdentButton);
    // A failed transponder holds back the ident on the airline panel only; the button clicks and
    // goes in either way.
    if (!AirlinePanel() || !TransponderUnavailable()) ReportIdent();
}

void TransponderTestClick() {
    PlaySound(Sound::Click);
    StartTcasTest();
}

void StartTcasTest() {
    // When this refuses, the click has been heard and the selector has moved already; just the
    // countdown is left out.
    if (!TransponderUnavailable() && g_SensedOnGround) g_TcasTestCountdown.Start(kTcasTestTicks);
}
