/*
 * Answers the line select keys of the climb page. An accepted change begins a climb modification
 * first and then writes the modified copy, so that the active values stay untouched. Checks that
 * can refuse or ignore a key come before that step, as a refused entry must not leave a
 * modification pending. Keys without a case of their own go to prompt handlers shared with the
 * cruise page.
 */
#include "cdu/lsk/flight/speed_entries.h"
#include "cdu/next_constraint.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"

using enum CduKey;

namespace {

using Mode = ClimbSpeedMode;

void SelectCruiseAltitude(const LineSelect& select) {
    if (!select.IsDelete()) return EnterCruiseAltitude(select, BeginClimbModification);
    // Once there is prediction data the cruise altitude can be replaced but no longer deleted.
    if (HasPredictionData()) return select.Reject(kInvalidDelete);
    BeginClimbModification(select.cdu);
    g_CruiseAltitude.mod = kNoAltitude;
    select.Accept();
}

// Empty unless the mode has both a CAS and a Mach number.
SpeedEntry PresentPair(Copy copy) {
    if (IsOneOf(g_ClimbSpeedMode[copy], Mode::None, Mode::Econ)) return {g_EconCas[copy], g_EconMach[copy]};
    if (g_ClimbSpeedMode[copy] == Mode::SelectedPair) return {g_ClimbSelectedCas[copy], g_ClimbSelectedMach[copy]};
    return {};
}

void EnterTargetSpeed(const LineSelect& select) {
    // Both values are read before the modification begins, because that can change which copy is
    // in use.
    const Copy copy = CopyInUse(g_ClbModPending);
    const bool engineOut = IsEngineOut(g_ClimbSpeedMode[copy]);
    if (g_FlightPhase >= FlightPhase::Cruise || g_ClimbSpeedMode[copy] == Mode::Rta || !HasPerformanceData()) return;

    const auto entry = ParseTargetSpeedPair(select.Entry(), Side::Left, PresentPair(copy));
    // With an engine out the target is one CAS or one Mach number. A pair is rejected before Take,
    // which would otherwise accept it.
    if (entry && entry->IsPair() && engineOut) return select.Reject();
    if (!select.Take(entry)) return;

    BeginClimbModification(select.cdu);
    if (engineOut) {
        entry->StoreIn(g_ClimbEngOutCas, g_ClimbEngOutMach);
        g_ClimbSpeedMode.mod = entry->EngineOutMode<Mode>();
    } else {
        entry->StoreIn(g_ClimbSelectedCas, g_ClimbSelectedMach);
        g_ClimbSpeedMode.mod = entry->SelectedMode<Mode>();
    }
}

// This modifies the route and not the climb. DELETE stays in the scratchpad.
void DeleteNextConstraint(const LineSelect& select) {
    if (g_FlightPhase >= FlightPhase::Cruise || !select.IsDelete()) return;
    // The active route is asked first, so that a press with no constraint ahead opens no
    // modification. The leg is then looked up again in the route being edited, as that is the one
    // to change.
    if (!NextConstraint(g_ActiveRoute, LegPhase::Climb)) return;
    if (RouteLeg* const leg = NextConstraint(BeginRouteEdit(select.cdu), LegPhase::Climb)) DeleteConstraints(*leg);
}

void SelectEngines(const LineSelect& select) {
    if (!select.Offers("ENG OUT>") && !select.Offers("ALL ENG>")) return;
    BeginClimbModification(select.cdu);
    // ALL ENG> goes to Econ and does not bring back a speed selected before the engine-out mode.
    g_ClimbSpeedMode.mod = select.Offers("ENG OUT>") ? Mode::EngOut : Mode::Econ;
}

} // namespace

void OnClimbKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return SelectCruiseAltitude(select);
        case L2: return EnterTargetSpeed(select);
        case L3:
            return EnterSpeedRestriction(select, BeginClimbModification, g_ClimbRestrictionSpeed,
                                         g_ClimbRestrictionAltitude);
        case R1: return DeleteNextConstraint(select);
        case R5: return SelectEngines(select);
        default:
            AnswerClimbPrompts(select, BeginClimbModification, g_ClimbSpeedMode);
            AnswerCommonPrompts(select, FinishClimbModification);
    }
}
