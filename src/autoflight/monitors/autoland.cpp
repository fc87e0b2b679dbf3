/*
 * Grades the automatic landing from the autopilots, receivers, inertial units and power sources at
 * hand, and derives the AFDS annunciation and the autoland alerts from that grade. The grade is a
 * small state machine: each update feeds the last status to NextStatus, which may raise it, lower
 * it or, near the ground, freeze it. Alignment is latched separately and decides whether the grade
 * is annunciated.
 */
#include "autoflight/monitors/autoland.h"

#include <algorithm>

#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/modes.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/flight_controls.h"
#include "state/systems/irs.h"

namespace {

constexpr double kAutolandHeightFt = 1500;
constexpr double kAlertHeightFt = 200; // below it the landing goes on whatever fails
constexpr double kRolloutEndsKt = 40;
constexpr double kIanAutopilotLowestFt = 100;

// Filled by position, so a change in the order of AutolandStatus needs the same change here.
constexpr EnumArray<AutolandStatus, AfdsStatus> kAutolandAnnunciation{AfdsStatus::Blank, AfdsStatus::Land3,
                                                                      AfdsStatus::Land2, AfdsStatus::NoAutoland};

int Count(const PerSide<bool>& flags) { return static_cast<int>(std::ranges::count(flags, true)); }

int NavigatingIrsCount() { return static_cast<int>(std::ranges::count(g_IrsState, IrsState::Nav)); }

// Neither beam may be flagged invalid, but glideslope reception or a localizer tuning is enough
// for the last condition.
int UsableReceiverCount() {
    return static_cast<int>(std::ranges::count_if(kSides, [](Side receiver) {
        return NavReceived(receiver) && !g_GlideslopeInvalid[receiver] && !g_LocalizerInvalid[receiver] &&
               (GlideSlopeReceived(receiver) || NavIsLocalizer(receiver));
    }));
}

AfdsStatus PresentAfdsStatus() {
    if (!Any(g_CmdEngaged) && (Any(g_TogaFlightDirector) || Any(g_FlightDirectorOn))) return AfdsStatus::FlightDirector;
    const AfdsStatus plain = Any(g_CmdEngaged) ? AfdsStatus::Cmd : AfdsStatus::Blank;
    if (g_PitchMode != PitchMode::Glideslope) return plain;
    // Until the aircraft is aligned the grade is not annunciated, and the cases below apply.
    if (g_AutolandAligned && FailOperationalFitted() && g_AutolandStatus != AutolandStatus::None) {
        return kAutolandAnnunciation[g_AutolandStatus];
    }
    // Two aligned autopilots with no grade to show read CMD, not single channel.
    if (!Any(g_CmdEngaged) || (All(g_CmdEngaged) && g_AutolandAligned)) return plain;
    if (!g_IanApproachAvailable) return AfdsStatus::SingleChannel;
    // At 90 ft on the FMC's path the annunciation is the autopilot warning; at 100 ft it is still
    // the single-channel one.
    return RadioHeightFt() < kIanAutopilotLowestFt ? AfdsStatus::AutopilotWarning : AfdsStatus::SingleChannelIan;
}

bool BusesHaveSeparateSources() {
    // At least one bus must be on its engine generator; the other may be on its generator or the
    // APU. The APU on both buses does not count, being one source.
    if (g_GenPowersBus[Side::Left]) return g_GenPowersBus[Side::Right] || g_ApuPowersBus[Side::Right];
    return g_GenPowersBus[Side::Right] && g_ApuPowersBus[Side::Left];
}

bool FullyRedundant() {
    return g_FailOperationalAvailable && All(g_CmdEngaged) && !g_AutolandFault && UsableReceiverCount() == 2 &&
           NavigatingIrsCount() == 2;
}

bool MayDowngrade() {
    // Between these limits the grade is frozen: at 150 ft and 130 kt a failure does not lower it,
    // but at 30 kt on the rollout it may. Ground speed is ignored while the simulator is paused or
    // slewing.
    return RadioHeightFt() > kAlertHeightFt || (!SimPausedOrSlewing() && GroundSpeedKt() < kRolloutEndsKt);
}

AutolandStatus NextStatus(AutolandStatus status) {
    using enum AutolandStatus;
    if (status == None) {
        // A landing starts at Land3, and later calls lower it if something is lacking.
        return All(g_CmdEngaged) && g_PitchMode == PitchMode::Glideslope && RadioHeightFt() < kAutolandHeightFt ? Land3
                                                                                                                : None;
    }
    // Tested before the freeze, so full redundancy brings back Land3 at any height.
    if (FullyRedundant()) return Land3;
    if (status == NoAutoland) {
        const bool oneReceiverLeft = g_FailOperationalAvailable && All(g_CmdEngaged) && UsableReceiverCount() == 1;
        return oneReceiverLeft && NavigatingIrsCount() > 0 ? Land2 : NoAutoland;
    }
    if (!MayDowngrade()) return status;
    if (!g_FailOperationalAvailable) return NoAutoland;
    // One autopilot, one inertial unit or a fault leads to Land2. If just a receiver is lost, with
    // both autopilots engaged, this call gives NoAutoland and the next one Land2, through the
    // branch above.
    if (status == Land3)
        return Count(g_CmdEngaged) == 1 || NavigatingIrsCount() == 1 || g_AutolandFault ? Land2 : NoAutoland;
    return UsableReceiverCount() == 0 || NavigatingIrsCount() == 0 ? NoAutoland : Land2;
}

// A new message shows even if the crew has cancelled the old ones.
void SetAlert(bool& alert, bool due) {
    // Only the change from not due to due undoes a cancel; a message that stays due remains
    // cancelled.
    if (due && !alert) g_AutolandAlertCancel = AutolandAlertCancel::None;
    alert = due;
}

void UpdateAlerts() {
    // A status of None is watched as well, so equipment losses are announced before the approach.
    const bool watched = FailOperationalFitted() && g_AutolandStatus != AutolandStatus::Land3;
    SetAlert(g_NoAutolandAlert,
             watched && (NavigatingIrsCount() == 0 || g_AutolandStatus == AutolandStatus::NoAutoland ||
                         All(g_FccUnavailable) || !g_StabTrimAutopilotPower));
    SetAlert(g_NoLand3Alert, watched && (NavigatingIrsCount() == 1 || g_AutolandStatus == AutolandStatus::Land2 ||
                                         Count(g_FccUnavailable) == 1));
    g_AutolandRecallTimer.Tick();
    if (!g_NoAutolandAlert && !g_NoLand3Alert) g_AutolandAlertCancel = AutolandAlertCancel::None;
}

} // namespace

void LatchAutolandAlignment() {
    const bool levelAndLow = std::abs(BankLeftDeg()) <= kWingsLevelDeg && RadioHeightFt() <= kAutolandHeightFt;
    // A latch: 2 degrees of bank at 1400 ft sets it, 10 degrees at 800 ft then keeps it, and
    // leaving either approach mode clears it.
    g_AutolandAligned = OnLocalizerAndGlideslope() && (g_AutolandAligned || levelAndLow);
}

void UpdateAfdsStatus() { g_AfdsStatusRequest = PresentAfdsStatus(); }

void UpdateAutolandStatus() {
    // Must be set before NextStatus, which reads it.
    g_FailOperationalAvailable = FailOperationalFitted() && BusesHaveSeparateSources();
    const bool landing = Any(g_CmdEngaged) && g_PitchMode == PitchMode::Glideslope && FailOperationalFitted();
    // Outside a landing the grade starts from None again, so nothing carries over to the next
    // approach.
    g_AutolandStatus = NextStatus(landing ? g_AutolandStatus : AutolandStatus::None);
    UpdateAlerts();
}
