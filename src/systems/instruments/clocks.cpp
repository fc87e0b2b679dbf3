/*
 * Advances both clocks by the simulated time that has passed, then composes their windows and lets
 * their keys come up. The upper window shows time, date or a field being set, and the lower one
 * shows the chronograph or the elapsed time. The tick count is taken once per update and handed to
 * both sides, because taking it uses it up. The blink and date cycles advance per update instead,
 * so they go on during a pause.
 */
#include "systems/clocks.h"

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/side.h"
#include "state/panels/clocks.h"
#include "state/sim/clock.h"
#include "state/sim/link.h"
#include "state/systems/clocks.h"
#include "state/systems/digits.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/indicators.h"
#include "variants/variant_profile.h"

namespace {

constexpr int kDateCycleTicks = 50;
constexpr int kBlinkCycleTicks = 18;
constexpr int kBlankTicks = 10; // of the blink cycle; a little longer than the field is shown

PerSide<int> g_BlinkCycle{};
// Left over at a simulation rate below 1: counted in whole ticks alone, the clocks would stand still at half rate.
double g_PartTick = 0;

// A negative difference means that the tick counter has wrapped: -65530 becomes 5. The result is
// scaled by the simulation rate and the fraction is kept, so at half rate two single ticks give 0
// and then 1.
int TakeElapsedTicks() {
    constexpr double kTickCounterWrap = 65535;
    const double ticks = SimTicksSinceLastRefresh();
    g_PartTick += (ticks < 0 ? ticks + kTickCounterWrap : ticks) * SimulationRate();
    const int whole = ToInt(g_PartTick);
    g_PartTick -= whole;
    return whole;
}

void Count(Side clock, int ticks) {
    if (g_ClockEtState[clock] == ElapsedTimeState::Run) g_EtTicks[clock] += ticks;
    if (g_ClockChrState[clock] == ChronographState::Running) g_ChrTicks[clock] += ticks;
    // Six degrees per whole second: 75 seconds leave 15 after the full minute, which puts the hand
    // at 90 degrees.
    g_ChrSecondHand[clock] = g_ChrTicks[clock] / kTicksPerSecond % 60 * 6;
}

// True for the first ticks of the cycle.
bool Cycle(int& phase, int ticks, int firstTicks) {
    phase = (phase + 1) % ticks;
    return phase < firstTicks;
}

// The two halves become one four-digit number: 7 and 5 give 705, shown as 0705.
ClockWindow Pair(int left, int right, bool colon) { return {PaddedDigits<4>(left * 100 + right), colon}; }
ClockWindow Time() { return Pair(ZuluHour(), ZuluMinute(), true); }
ClockWindow DayAndMonth() { return Pair(g_ZuluDayOfMonth, g_ZuluMonth, false); }
ClockWindow YearWindow() { return {PaddedDigits<4>(ZuluYear())}; }

ClockWindow Stopwatch(Side clock) {
    // The chronograph has precedence as soon as it has counted anything, even when stopped; the
    // elapsed time returns once it is zero. With both at zero the window is blank.
    const int ticks = g_ChrTicks[clock] != 0 ? g_ChrTicks[clock] : g_EtTicks[clock];
    const int minutes = ticks / kTicksPerMinute;
    return ticks > 0 ? Pair(minutes / 60, minutes % 60, true) : ClockWindow{};
}

ClockWindow FieldBeingSet(Side clock) {
    using enum ClockSetField;
    const ClockSetField field = g_ClockSetField[clock];
    ClockWindow window = field == Year ? YearWindow() : IsOneOf(field, Hours, Minutes) ? Time() : DayAndMonth();
    if (Cycle(g_BlinkCycle[clock], kBlinkCycleTicks, kBlankTicks)) {
        // Year is in both lists because it fills all four digits; the other fields blank only
        // their own pair.
        if (IsOneOf(field, Hours, Day, Year)) window.digits[0] = window.digits[1] = kDigitBlank;
        if (IsOneOf(field, Minutes, Month, Year)) window.digits[2] = window.digits[3] = kDigitBlank;
    }
    return window;
}

ClockWindow TimeOrDate(Side clock) {
    if (Variant().businessJet && g_ClockSetField[clock] != ClockSetField::None) return FieldBeingSet(clock);
    if (!g_ClockDateDisplay[clock]) return Time();
    // The business jet's clock ignores the selector and is treated as if in Run, where day and
    // month alternate with the year, 25 updates each.
    const ClockSetPosition selector = Variant().businessJet ? ClockSetPosition::Run : g_ClockSetSelector[clock];
    if (selector == ClockSetPosition::Run)
        return Cycle(g_ClockDateCycle[clock], kDateCycleTicks, kDateCycleTicks / 2) ? DayAndMonth() : YearWindow();
    return selector == ClockSetPosition::HoldOrYear ? YearWindow() : DayAndMonth();
}

void Show(Side clock) {
    // A failed clock goes dark but still counts, whereas an unpowered one also stops counting and
    // keeps its totals.
    const bool lit = !g_ClockUnpowered && !g_ClockFailed;
    g_ClockUpperWindow[clock] = lit ? TimeOrDate(clock) : ClockWindow{};
    g_ClockLowerWindow[clock] = lit ? Stopwatch(clock) : ClockWindow{};
    const bool legends = lit && Variant().businessJet;
    g_EtHoldLegend[clock] = legends && g_ClockEtState[clock] == ElapsedTimeState::Hold;
    g_EtRunLegend[clock] = legends && g_ClockEtState[clock] == ElapsedTimeState::Run;
}

void ReleaseKeys(Side clock) {
    if (g_ClockEtReturnTimer[clock].Tick()) g_ClockEtState[clock] = ElapsedTimeState::Hold;
    g_ClockChrKey[clock].Tick();
    g_ClockDateKey[clock].Tick();
}

} // namespace

void UpdateClocks() {
    // The ticks are left untaken during a pause or slew, and the fraction from before is kept for
    // afterwards.
    const int ticks = SimPausedOrSlewing() ? 0 : TakeElapsedTicks();
    for (Side clock : kSides) {
        if (!g_ClockUnpowered) Count(clock, ticks);
        Show(clock);
        ReleaseKeys(clock);
    }
}
