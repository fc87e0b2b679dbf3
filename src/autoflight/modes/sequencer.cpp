/*
 * Turns requested autothrottle, pitch and roll modes into engaged ones, one pass per call. Each
 * axis has an engaged and a requested variable, and a judge decides what becomes of the request.
 * The autothrottle is settled first because it works even with no channel or flight director in
 * use; pitch and roll are cleared in that case.
 */
#include "autoflight/modes/sequencer.h"

#include "autoflight/modes/requests.h"
#include "autoflight/modes/transitions.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/modes.h"
#include "state/systems/equipment/autoflight.h"

namespace {

// Engage copies the request and clears it, Wait leaves it armed for the next pass, and other
// verdicts clear it while the engaged mode stays.
template <typename Mode>
void Settle(Mode& engaged, Mode& requested, Mode nothing, Verdict (*judge)()) {
    if (requested == nothing) return;
    const Verdict verdict = judge();
    if (verdict == Verdict::Engage) engaged = requested;
    if (verdict != Verdict::Wait) requested = nothing;
}

// An autopilot in the air is never left without a mode.
template <typename Mode>
void FallBackOnCws(Mode engaged, Mode& requested) {
    // Runs after Settle, so it sees a request that was just dropped. The CWS it asks for goes
    // before the judge on the next pass.
    if (AnyChannelEngaged() && !OnGround() && engaged == Mode::None && requested == Mode::None) requested = Mode::Cws;
}

} // namespace

void HandOverToCws(bool fromCommandMode) {
    // With no master side chosen, neither autopilot is dropped.
    if (g_FdMasterSide) KeepOneCmd(*g_FdMasterSide);
    // The light panel flashes this state red, and the disconnect's amber.
    if (fromCommandMode && Any(g_CmdEngaged) && g_FccPowered[MasterChannel()])
        g_ApDisconnectLight = DisconnectLight::RedFlashing;
}

void AbandonApproach() {
    ClearRollAndPitchModes();
    for (Side side : kSides) DropChannel(side);
    // Off as a request means that nothing is requested, so Settle returns at once and the SPEED
    // just engaged stands.
    if (RevertThrustToSpeed()) g_RequestedAutothrottleMode = AutothrottleMode::Off;
}

void SequenceAfdsModes() {
    // Must come before Settle, or a request could still engage with the A/T disarmed.
    if (!g_AutothrottleArmed) g_AutothrottleMode = g_RequestedAutothrottleMode = AutothrottleMode::Off;
    Settle(g_AutothrottleMode, g_RequestedAutothrottleMode, AutothrottleMode::Off, JudgeAutothrottleRequest);

    if (!GuidanceInUse()) return ClearRollAndPitchModes();
    Settle(g_PitchMode, g_RequestedPitchMode, PitchMode::None, JudgePitchRequest);
    FallBackOnCws(g_PitchMode, g_RequestedPitchMode);
    Settle(g_RollMode, g_RequestedRollMode, RollMode::None, JudgeRollRequest);
    FallBackOnCws(g_RollMode, g_RequestedRollMode);
}
