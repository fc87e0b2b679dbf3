#include "panels/clocks.h"

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "state/sim/clock.h"
#include "state/systems/clocks.h"
#include "variants/variant_profile.h"

namespace {

constexpr StepEvents kHourEvents{KeyEvent::ClockHoursDown, KeyEvent::ClockHoursUp};
constexpr StepEvents kMinuteEvents{KeyEvent::ClockMinutesDown, KeyEvent::ClockMinutesUp};

// The simulator has no event that sets the month.
void SetSimClock(ClockSetField field, Step step) {
    switch (field) {
        case ClockSetField::Hours: return SendKeyEvent(kHourEvents[step], 1);
        case ClockSetField::Minutes: return SendKeyEvent(kMinuteEvents[step], 1);
        case ClockSetField::Day: return SendKeyEvent(KeyEvent::ClockDaySet, ZuluDayOfYear() + Index(step));
        case ClockSetField::Year: return SendKeyEvent(KeyEvent::ClockYearSet, ZuluYear() + Index(step));
        case ClockSetField::Month:
        case ClockSetField::None: return;
    }
}

// A field of the other display stays selected.
ClockSetField NextField(ClockSetField field, bool date) {
    using enum ClockSetField;
    if (field == None) return date ? Day : Hours;
    if (date != (field >= Day)) return field;
    return IsOneOf(field, Minutes, Year) ? None : NextPosition(field, Step::Forward);
}

// Only the airliners' keys are seen to move.
void PressKey(PushButton& key) {
    PlaySound(Sound::Click);
    if (!Variant().businessJet) key.Press();
}

} // namespace

void ClockChrClick(Side clock) {
    PressKey(g_ClockChrKey[clock]);
    StepRound(g_ClockChrState[clock], Step::Forward);
    if (g_ClockChrState[clock] == ChronographState::Reset) g_ChrTicks[clock] = 0;
}

void ClockDateTimeClick(Side clock) {
    PressKey(g_ClockDateKey[clock]);
    g_ClockDateCycle[clock] = 0;
    g_ClockSetField[clock] = ClockSetField::None;
    g_ClockDateDisplay[clock] = !g_ClockDateDisplay[clock];
}

// The airliners' ET selector is spring-loaded at RESET: let go, it comes to rest at HLD.
void ClockEtReset(Side clock) {
    if (!MoveSwitch(g_ClockEtState[clock], ElapsedTimeState::Reset)) return;
    g_EtTicks[clock] = 0;
    if (!Variant().businessJet) g_ClockEtReturnTimer[clock].Start(kSpringReturnTicks);
}

void ClockEtRunHoldClick(Side clock) {
    ClockEtSelect(clock,
                  g_ClockEtState[clock] == ElapsedTimeState::Run ? ElapsedTimeState::Hold : ElapsedTimeState::Run);
}

void ClockSetClick(Side clock) {
    PlaySound(Sound::Click);
    g_ClockSetField[clock] = NextField(g_ClockSetField[clock], g_ClockDateDisplay[clock]);
}

void ClockPlusMinusStep(Side clock, Step step) { SetSimClock(g_ClockSetField[clock], step); }

// A selector that has left RESET must not spring back later: the spring of RESET would put one just turned to RUN
// back at HLD and stop the elapsed time.
void ClockEtSelect(Side clock, ElapsedTimeState position) {
    if (position == ElapsedTimeState::Reset) return ClockEtReset(clock);
    if (MoveSwitch(g_ClockEtState[clock], position)) g_ClockEtReturnTimer[clock].Stop();
}

void ClockSetSelectorSet(Side clock, ClockSetPosition position) {
    PlaySound(Sound::Click);
    g_ClockSetSelector[clock] = position;
}

void ClockSetKnobStep(Side clock, Step step) {
    using enum ClockSetField;
    const bool date = g_ClockDateDisplay[clock];
    switch (g_ClockSetSelector[clock]) {
        case ClockSetPosition::HoldOrYear:
            return date ? SetSimClock(Year, step) : SendKeyEvent(KeyEvent::ClockSecondsZero, 1);
        case ClockSetPosition::MinutesOrMonth: return SetSimClock(date ? Month : Minutes, step);
        case ClockSetPosition::HoursOrDay: return SetSimClock(date ? Day : Hours, step);
        case ClockSetPosition::Run: return;
    }
}
