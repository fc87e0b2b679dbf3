/*
 * Sets the length, turn and angle of a pushback, and starts or ends it by sending key events to
 * the simulator. The settings are shared by the CDUs, and the length is held in metres whatever
 * unit is shown. An accepted change first ends a pushback that is under way, while a refused entry
 * leaves it running.
 */
#include "state/pages/pushback.h"

#include <algorithm>

#include "cdu/entries.h"
#include "cdu/menu/simu_page.h"
#include "common/text.h"
#include "outputs/key_events.h"
#include "state/core/aircraft_position.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

// Converted to the unit of entry before the check: it is about 22.97 feet, so 22 is refused and 23
// accepted.
constexpr double kShortestPushM = 7;
constexpr double kWidestTurnDeg = 90;
constexpr EnumArray<PushbackTurn, const char*> kTurnNames{"STRAIGHT", "LEFT", "RIGHT"};

// Relies on the order of PushbackState: the moving states come first and end with TurningRight.
bool UnderWay() { return g_PushbackState <= PushbackState::TurningRight; }

const char* TugPrompt() {
    if (UnderWay()) return "STOP NOW";
    return g_PushbackState == PushbackState::None ? "START NOW" : "UNAVAILABLE";
}

void BuildPushback(const PageWriter& page) {
    // Clamped so that a push that runs past its length shows 0 and not a negative distance.
    const double toGoM = std::max(0.0, g_PushbackLength - g_PushbackDistance);
    page.Title("PUSHBACK", 8);
    page.Line(L1, "STRAIGHT LENGTH",
              UsesPounds() ? Format("%3.0f FT", toGoM * kFeetPerMetre) : Format("%3.0f M", toGoM));
    page.Line(L2, "TURN(NOSE GEAR)", kTurnNames[g_PushbackTurn]);
    page.Line(L3, "DEGREES", Format("%2d", g_PushbackDegrees) + DegreeSign());
    page.Line(R4, "PUSHBACK", TugPrompt());
}

// A changed setting is for the next pushback, so it ends the one under way.
void StopTug() {
    if (UnderWay()) SendKeyEvent(KeyEvent::PushbackEnd, 1);
}

void StartTug() {
    // The event is a toggle, so sending it with the brake off would set the brake.
    if (SimParkingBrakeSet()) SendKeyEvent(KeyEvent::ParkingBrakeToggle);
    g_PushbackDistance = 0;
    g_PushbackStart = g_AircraftPosition;
    SendKeyEvent(KeyEvent::PushbackToggle, 1);
}

void EnterLength(const LineSelect& select) {
    const double unitsPerMetre = UsesPounds() ? kFeetPerMetre : 1;
    if (const auto length = select.Take(ParseNumber(select.Entry(), "d|dd|ddd", {kShortestPushM * unitsPerMetre}))) {
        StopTug();
        // Stored in metres: an entry of 100 feet becomes 30.48.
        g_PushbackLength = *length / unitsPerMetre;
        g_PushbackDistance = 0;
    }
}

void StepTurn() {
    constexpr auto& kTurns = kValuesOf<PushbackTurn>;
    StopTug();
    // Wraps round, so RIGHT is followed by STRAIGHT.
    g_PushbackTurn = kTurns[(Index(g_PushbackTurn) + 1) % kTurns.size()];
}

void EnterDegrees(const LineSelect& select) {
    if (const auto degrees = select.Take(ParseInteger(select.Entry(), "d|dd", {0, kWidestTurnDeg}))) {
        StopTug();
        g_PushbackDegrees = *degrees;
    }
}

void OnPushbackKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterLength(select);
        case L2: return StepTurn();
        case L3: return EnterDegrees(select);
        // In a state shown as UNAVAILABLE this reaches StopTug, which then sends nothing.
        case R4: return g_PushbackState == PushbackState::None ? StartTug() : StopTug();
        default: return;
    }
}

} // namespace

std::vector<SimuPage> PushbackPages() {
    return {{MenuPage::Pushback, MenuPage::SimuMenu, BuildPushback, OnPushbackKey}};
}
