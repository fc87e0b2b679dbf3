/*
 * Picks the guidance source for the approach and then checks that the engaged approach modes still
 * have it. Losing the beams sends pitch to CWS at once, while roll gets a CWS request. With the
 * IAN option, a glideslope switched off turns an engaged G/S into ALT HOLD, and a latch remembers
 * this so that switching it on again can rearm G/S. The source must be chosen first, because the
 * later steps read g_IanApproachAvailable.
 */
#include "autoflight/monitors/approach.h"

#include <string_view>

#include "autoflight/laws/ian.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "common/text.h"
#include "nav/approach_names.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/roll.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

bool g_IanGsRevertLatch = false; // G/S has given way to ALT HOLD because the glideslope was switched off

// G/S OFF means nothing on an approach that has no beam.
void RestoreGlideslopeSelection() {
    // Both route ends are searched, and an end with no approach chosen is passed over.
    for (RouteEnd end : kValuesOf<RouteEnd>) {
        const ProcedureRef& approach = ChosenApproach(end);
        if (approach && !NamesBeamApproach(approach->name)) g_ApproachGlideSlopeOn.active = true;
    }
}

bool FliesIlsGlideslope() {
    // Without a guiding receiver the answer is false before anything is indexed by it.
    const std::optional<Side> receiver = GuidingReceiver();
    return receiver && !g_NavInvalid[*receiver] && NavReceived(*receiver) && !g_GlideslopeInvalid[*receiver] &&
           NavIsLocalizer(*receiver) && GlideSlopeReceived(*receiver) && g_ApproachGlideSlopeOn.active;
}

void ChooseApproachSource() {
    // Comes before FliesIlsGlideslope, which reads the selection restored here.
    if (g_Options.withIan) RestoreGlideslopeSelection();
    // The ILS has precedence: the deviations are updated only if the option is fitted and no ILS
    // glideslope is usable.
    g_IanApproachAvailable = g_Options.withIan && !FliesIlsGlideslope() && UpdateIanApproachDeviations();
}

bool EveryCmdHasLost(bool (*isReceived)(Side receiver)) {
    for (Side side : kSides) {
        // One engaged autopilot that still receives is enough to keep the mode.
        if (g_CmdEngaged[side] && isReceived(ReceiverOf(side))) return false;
    }
    // With no CMD engaged nothing counts as lost, so an approach flown on the flight director
    // alone is not reverted here.
    return Any(g_CmdEngaged);
}

bool NeedsApproachBeams() { return !g_IanApproachAvailable && g_GlideslopeState != GlideslopeState::Flare; }

void WatchGlideslope() {
    if (g_PitchMode != PitchMode::Glideslope || !NeedsApproachBeams() || !EveryCmdHasLost(GlideSlopeReceived)) return;
    // Once on the ground with an autoland status set, losing the glideslope no longer matters.
    if (OnGround() && g_AutolandStatus != AutolandStatus::None) return;
    // CWS takes over the present attitude. The sign turns: a pitch-down reading of -3 becomes a
    // reference of 3 nose up.
    g_CwsPitchReference = -PitchDownDeg();
    g_PitchMode = g_RequestedPitchMode = PitchMode::Cws;
}

void WatchCourse() {
    const bool lost = (g_RollMode == RollMode::VorLoc && EveryCmdHasLost(ReceivesVorOrLocalizer)) ||
                      (g_RollMode == RollMode::Approach && NeedsApproachBeams() && EveryCmdHasLost(ReceivesLocalizer));
    if (!lost) return;
    g_RequestedRollMode = RollMode::Cws;
    // A bank of 4 degrees is rolled out to 0; one of 8 degrees is held.
    g_RollHoldBank = std::abs(BankLeftDeg()) < kWingsLevelDeg ? 0 : BankLeftDeg();
}

void LeaveSwitchedOffGlideslope() {
    if (g_PitchMode == PitchMode::Glideslope && !g_IanApproachAvailable) {
        g_RequestedPitchMode = PitchMode::None;
        g_PitchMode = PitchMode::AltitudeHold;
        g_AltAcqState = AltAcqState::Acquiring;
        // While set, the latch keeps this reversion from running again on every pass with the
        // switch off.
        g_IanGsRevertLatch = true;
    } else if (g_RequestedPitchMode == PitchMode::Glideslope && g_ArmedPitchFmaCode == ArmedPitchFma::Glideslope) {
        g_RequestedPitchMode = PitchMode::None;
    }
}

void RearmGlideslope() {
    const bool onLocalizer = g_RollMode == RollMode::Approach;
    if (onLocalizer && g_RequestedPitchMode == PitchMode::Glideslope) return;
    // Cleared off the localizer too, so a later capture does not request G/S on account of an old
    // reversion.
    g_IanGsRevertLatch = false;
    if (onLocalizer) g_RequestedPitchMode = PitchMode::Glideslope;
}

// The reversion and the drop of a waiting G/S request both answer a glideslope switched off; were the drop the
// alternative to the reversion alone, every armed G/S of an ILS approach would be dropped as well.
void FollowGlideslopeSelection() {
    if (!g_ApproachGlideSlopeOn.active && !g_IanGsRevertLatch) LeaveSwitchedOffGlideslope();
    if (g_ApproachGlideSlopeOn.active && g_IanGsRevertLatch) RearmGlideslope();
}

} // namespace

void MonitorApproach() {
    ChooseApproachSource();
    WatchGlideslope();
    WatchCourse();
    if (g_Options.withIan) FollowGlideslopeSelection();
}
