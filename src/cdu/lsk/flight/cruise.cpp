/*
 * Answers the line select keys of the cruise page, which has a level, a climb and a descent form.
 * ShownForm reads the form from the copy in use, and it decides which speed mode and which
 * restriction an entry changes. A target speed is stored first and then, if it is a Mach number,
 * tested against the thrust available at the cruise altitude. A speed that fails the test stays in
 * place, and an advisory message tells the crew.
 */
#include "state/perf/cruise.h"

#include "airframe/engine_model.h"
#include "cdu/entries.h"
#include "cdu/lsk/flight/speed_entries.h"
#include "cdu/screen.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/drag.h"
#include "fmc/perf/n1_limits.h"
#include "fmc/perf/page_modifications.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/perf/perf_init.h"

using enum CduKey;

namespace {

CruisePageMode ShownForm() { return g_CruisePageMode[CopyInUse(g_CrzModPending)]; }

void SelectCruiseAltitude(const LineSelect& select) {
    if (!select.IsDelete()) return EnterCruiseAltitude(select, BeginCruiseModification);
    if (HasPredictionData()) return select.Reject(kInvalidDelete);
    g_CruiseAltitude.active = kNoValue;
    select.Accept();
}

// Gives the number of engines that the speed is meant for.
template <typename Mode>
int StoreSpeed(const SpeedEntry& entry, Mode& mode) {
    // The test is made at compile time. A mode type that has no EngOut value skips this block,
    // which would not compile for it.
    if constexpr (requires { Mode::EngOut; }) {
        if (IsEngineOut(mode)) {
            entry.StoreIn(g_CruiseEngOutCas, g_CruiseEngOutMach);
            mode = entry.EngineOutMode<Mode>();
            return 1;
        }
    }
    entry.StoreIn(g_CruiseSelectedCas, g_CruiseSelectedMach);
    mode = entry.SelectedMode<Mode>();
    return 2;
}

// This reads and writes the modified modes, so BeginCruiseModification has to come first.
int StoreSpeedOfShownForm(const SpeedEntry& entry) {
    switch (ShownForm()) {
        case CruisePageMode::Climb: return StoreSpeed(entry, g_CruiseClimbSpeedMode.mod);
        case CruisePageMode::Descent: return StoreSpeed(entry, g_CruiseDescentSpeedMode.mod);
        default: return StoreSpeed(entry, g_CruiseSpeedMode.mod);
    }
}

// Compares the drag at this Mach number with the net thrust of the given number of engines at
// their N1 limit. Both are taken at the active cruise altitude, the thrust with the temperature
// forecast there. Drag equal to thrust still counts as holding the speed.
bool CanHoldMach(double mach, int engines) {
    const double altitudeFt = g_CruiseAltitude.active;
    const double oatC = ForecastTemperature(LegPhase::Cruise, altitudeFt);
    const Air air{altitudeFt, oatC};
    const double casKt = MachToCas(mach, air);
    const double n1 = ComputeN1Limit(Side::Left, altitudeFt, casKt, oatC, N1LimitUse::Live);
    // The weight is kept in kilograms and the drag table takes pounds, hence the division.
    return DragTable(altitudeFt, casKt, g_GrossWeight.active / kKgPerLb) <= engines * ComputeNetThrust(n1, casKt, air);
}

bool TakesTargetSpeed() {
    // In level cruise with speed intervention on, the speed comes from the MCP and the key does
    // nothing. In the descent phase an entry is taken only while a cruise modification is pending.
    const bool heldByMcp =
        ShownForm() == CruisePageMode::Level && g_FlightPhase == FlightPhase::Cruise && g_SpeedIntervention;
    return HasPerformanceData() && !heldByMcp && (!InDescentPhase() || g_CrzModPending);
}

void EnterTargetSpeed(const LineSelect& select) {
    if (!TakesTargetSpeed()) return;
    // The text is kept because the message below repeats it after Take has dealt with the entry.
    const std::string typed = select.Entry();
    const auto entry = select.Take(ParseTargetSpeed(typed));
    if (!entry) return;

    BeginCruiseModification(select.cdu);
    const int engines = StoreSpeedOfShownForm(*entry);
    // An entry without a Mach number is not tested. The number of engines is 1 when the speed was
    // stored for engine out, and 2 otherwise.
    if (entry->mach && !CanHoldMach(*entry->mach, engines)) {
        PostFmcMessage(select.cdu, MessageClass::Advisory, "UNABLE MACH " + typed);
    }
}

void EnterRestriction(const LineSelect& select) {
    if (ShownForm() == CruisePageMode::Descent) {
        EnterSpeedRestriction(select, BeginCruiseModification, g_DescentRestrictionSpeed, g_DescentRestrictionAltitude);
    } else {
        // The level form shares the climb restriction with the climb form.
        EnterSpeedRestriction(select, BeginCruiseModification, g_ClimbRestrictionSpeed, g_ClimbRestrictionAltitude);
    }
}

void EnterStepAltitude(const LineSelect& select) {
    const Copy copy = CopyInUse(g_CrzModPending);
    // The line takes a step altitude only while the label drawn above it ends in STEP, so the text
    // on the screen is part of the condition.
    if (select.IsEmpty() || !CduRowText(select.cdu, LabelRowOf(R1)).ends_with("STEP")) return;
    // Deleting a step that is not set is ignored, so that it opens no modification without a
    // change.
    if (select.IsDelete() && g_StepToAltitude[copy] == kNoAltitude) return;

    const std::optional<int> stepFt = ParseAltitudeFt(select.Entry());
    // A step must lie above the cruise altitude: at 35000 ft, an entry of 35000 is rejected and
    // one of 37000 is taken.
    if (!select.IsDelete() && !(stepFt && *stepFt > g_CruiseAltitude[copy])) return select.Reject();
    BeginCruiseModification(select.cdu);
    // DELETE gives no altitude when parsed and so is stored as kNoAltitude.
    g_StepToAltitude.mod = stepFt.value_or(kNoAltitude);
    select.Accept();
}

void SelectLevelMode(const LineSelect& select, CruiseSpeedMode mode) {
    BeginCruiseModification(select.cdu);
    g_CruiseSpeedMode.mod = mode;
}

void SelectEngines(const LineSelect& select) {
    const bool engineOut = select.Offers("ENG OUT>");
    if (!engineOut && !select.Offers("ALL ENG>")) return;
    BeginCruiseModification(select.cdu);
    if (ShownForm() == CruisePageMode::Climb) {
        g_CruiseClimbSpeedMode.mod = engineOut ? ClimbSpeedMode::EngOut : ClimbSpeedMode::Econ;
    } else {
        g_CruiseSpeedMode.mod = engineOut ? CruiseSpeedMode::EngOut : CruiseSpeedMode::Econ;
    }
}

void AnswerPrompts(const LineSelect& select) {
    // The key is tested as well as the text, so <ECON beside another line does not change the
    // level speed mode here.
    if (select.key == L5 && select.Offers("<ECON")) SelectLevelMode(select, CruiseSpeedMode::Econ);
    if (select.Offers("<LRC")) SelectLevelMode(select, CruiseSpeedMode::Lrc);
    if (select.Offers("<FORECAST")) select.Show(DesPage::Forecasts);
    AnswerClimbPrompts(select, BeginCruiseModification, g_CruiseClimbSpeedMode);
    AnswerCommonPrompts(select, FinishCruiseModification);
}

} // namespace

void OnCruiseKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return SelectCruiseAltitude(select);
        case L2: return EnterTargetSpeed(select);
        case L3: return EnterRestriction(select);
        case R1: return EnterStepAltitude(select);
        case R5: return SelectEngines(select);
        default: return AnswerPrompts(select);
    }
}
