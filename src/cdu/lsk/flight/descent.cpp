/*
 * Answers the line select keys of the descent page: the target speed, the speed restriction and
 * the prompts. A new speed or mode begins a descent modification and is written to the modified
 * copy only. Modify joins these two steps for the prompts that set a single value.
 */
#include "state/perf/descent.h"

#include "cdu/lsk/flight/speed_entries.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/page_modifications.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"

using enum CduKey;

namespace {

using Mode = DescentSpeedMode;

// Empty unless the mode has both a CAS and a Mach number.
SpeedEntry PresentPair(Copy copy) {
    const Mode mode = g_DescentSpeedMode[copy];
    if (IsOneOf(mode, Mode::None, Mode::Econ)) return {g_EconDescentCas[copy], g_EconDescentMach[copy]};
    if (mode == Mode::SelectedPair) return {g_DescentSelectedCas[copy], g_DescentSelectedMach[copy]};
    return {};
}

void EnterTargetSpeed(const LineSelect& select) {
    const Copy copy = CopyInUse(g_DesModPending);
    // Speed intervention blocks the entry only once the descent has begun; before that, a target
    // speed can still be planned.
    const bool heldByMcp = InDescentPhase() && g_SpeedIntervention;
    if (g_DescentSpeedMode[copy] == Mode::Rta || !HasPerformanceData() || heldByMcp) return;

    // The entry is parsed and taken before the modification begins, so a refused one leaves
    // nothing pending.
    if (const auto entry = select.Take(ParseTargetSpeedPair(select.Entry(), Side::Right, PresentPair(copy)))) {
        BeginDescentModification(select.cdu);
        entry->StoreIn(g_DescentSelectedCas, g_DescentSelectedMach);
        g_DescentSpeedMode.mod = entry->SelectedMode<Mode>();
    }
}

// Value is deduced from both the pair and the new value, so the two must have exactly the same
// type.
template <typename Value>
void Modify(const LineSelect& select, ActModPair<Value>& pair, Value value) {
    BeginDescentModification(select.cdu);
    pair.mod = value;
}

void AnswerPrompts(const LineSelect& select) {
    if (select.Offers("<ECON")) Modify(select, g_DescentSpeedMode, Mode::Econ);
    if (select.Offers("<FORECAST")) select.Show(DesPage::Forecasts);
    // SPEED> and PATH> set the same flag, so choosing one always replaces the other.
    if (select.Offers("SPEED>")) Modify(select, g_SpeedDescent, true);
    if (select.Offers("PATH>")) Modify(select, g_SpeedDescent, false);
    if (select.Offers("DES NOW>")) Modify(select, g_DescentNow, true);
    AnswerCommonPrompts(select, FinishDescentModification);
}

} // namespace

void OnDescentKey(const LineSelect& select) {
    switch (select.key) {
        case L2: return EnterTargetSpeed(select);
        case L3:
            return EnterSpeedRestriction(select, BeginDescentModification, g_DescentRestrictionSpeed,
                                         g_DescentRestrictionAltitude);
        default: return AnswerPrompts(select);
    }
}
