/*
 * Keeps a list of current faults for each ADIRU, newest first, and updates it from the state of
 * the units. Monitor posts or withdraws each fault every tick through Report, while the alignment
 * posts its own faults and has them withdrawn here. g_AdiruFaultShown is an index into the list,
 * so changes to the list must go through AddBiteFault and RemoveBiteFault, which keep it and the
 * cue in step.
 */
#include "systems/adiru_faults.h"

#include <algorithm>

#include "state/core/tick.h"
#include "state/panels/irs.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/irs.h"
#include "systems/irs/alignment.h"

namespace {

constexpr int kMonitoredFromTick = 20;

void Report(Side adiru, AdiruFault fault, bool present) {
    if (present) {
        PostBiteFault(adiru, fault);
    } else {
        RemoveBiteFault(adiru, fault);
    }
}

// The alignment posts these itself.
void WithdrawAlignmentFaults(Side adiru, bool powered) {
    using enum IrsState;
    const IrsState state = g_IrsState[adiru];
    // The motion fault stays until no alignment time is counting and the aircraft stands still on
    // the ground.
    const bool atRestAfterAlignment = !g_IrsAlignCountdown[adiru].Running() && OnGround() && StillEnoughToAlign();
    const bool positionGood = IsOneOf(state, AligningWithPosition, RealigningWithPosition, Nav, Attitude) &&
                              NearTruePosition(g_IrsPosition[adiru]);
    const bool switchedOff = g_IrsModeSelector[adiru] == IrsModePosition::Off;

    if (!powered || atRestAfterAlignment) RemoveBiteFault(adiru, AdiruFault::ExcessiveMotion);
    if (!powered || positionGood || switchedOff) RemoveBiteFault(adiru, AdiruFault::AlignFault);
    if (!powered || state != AwaitingPosition) RemoveBiteFault(adiru, AdiruFault::EnterPpos);
}

void Monitor(Side adiru) {
    using enum AdiruFault;
    const bool powered = g_AdiruStatus[adiru] != UnitStatus::Unpowered;
    const bool inoperative = g_AdiruStatus[adiru] != UnitStatus::Operating;
    // A negative entered heading means that none has been entered. The request waits until the
    // levelling timer has stopped.
    const bool needsHeading =
        g_IrsState[adiru] == IrsState::Attitude && !g_IrsAttLevelTimer[adiru].Running() && g_IrsEnteredHeading < 0;

    Report(adiru, IrFailure, powered && inoperative);
    WithdrawAlignmentFaults(adiru, powered);
    Report(adiru, EnterHeading, powered && needsHeading);
    // Reads the AoaSignalFail entry before the next line updates it, so the order matters: for an
    // unpowered unit, only an entry left from an earlier tick lets AdrFail be posted.
    Report(adiru, AdrFail, inoperative && (powered || HasBiteFault(adiru, AoaSignalFail)));
    Report(adiru, AoaSignalFail, powered && g_AirDataInvalid[adiru]);
    Report(adiru, AirGroundLogicInvalid, powered && g_AirGroundSensingLost);
    Report(adiru, PitotAdmDataInvalid, powered && g_PitotAdmInvalid[adiru]);
    Report(adiru, StaticAdmDataInvalid, powered && g_StaticAdmInvalid[adiru]);
}

} // namespace

void AddBiteFault(Side adiru, AdiruFault fault) {
    // Removing the fault first keeps the list free of duplicates and moves a repeated fault to the
    // front, where the index 0 set below shows it.
    RemoveBiteFault(adiru, fault);
    std::vector<AdiruFault>& faults = g_AdiruFaults[adiru];
    faults.insert(faults.begin(), fault);
    g_AdiruFaultShown[adiru] = 0;
    if (faults.size() > 1) g_AdiruFaultCue = true;
}

// A fault already listed keeps its place. Conditions reported every tick would otherwise jump to
// the front and reset the shown entry each time.
void PostBiteFault(Side adiru, AdiruFault fault) {
    if (!HasBiteFault(adiru, fault)) AddBiteFault(adiru, fault);
}

void RemoveBiteFault(Side adiru, AdiruFault fault) {
    std::vector<AdiruFault>& faults = g_AdiruFaults[adiru];
    const auto entry = std::ranges::find(faults, fault);
    // Absent faults are withdrawn on most ticks, so this must leave both the index and the cue
    // untouched.
    if (entry == faults.end()) return;
    // Erasing an earlier entry shifts the rest down by one. With entry 2 shown, removing entry 0
    // makes the index 1, which is still the same fault.
    if (entry - faults.begin() < g_AdiruFaultShown[adiru]) --g_AdiruFaultShown[adiru];
    faults.erase(entry);
    if (faults.size() <= 1) g_AdiruFaultCue = false;
}

bool HasBiteFault(Side adiru, AdiruFault fault) { return std::ranges::count(g_AdiruFaults[adiru], fault) > 0; }

void UpdateAdiruFaults() {
    if (g_TickCount < kMonitoredFromTick) return;
    for (Side adiru : kSides) Monitor(adiru);
}
