/*
 * Moves each flight director bar towards its command by a limited step a tick, so that a jump in
 * the command reaches the bar as a sweep. The step depends on ground contact, on the engaged
 * autopilots and, in pitch, on a go-around.
 */
#include "autoflight/command_bars.h"

#include "common/numeric.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"

namespace {

// Degrees a tick. The bars are quicker while an autopilot follows them.
constexpr double kBriskStepDeg = 0.2;
constexpr double kGentleStepDeg = 0.1;

double PitchStepDeg() {
    const bool goAround = g_PitchMode == PitchMode::GoAround;
    // In a go-around without an autopilot the bar goes quickly to a higher target and gently to a
    // lower one: 0.2 x 1.5 = 0.3 degrees a tick against 0.1 x 1.5 = 0.15.
    const bool brisk = Any(g_CmdEngaged) || (goAround && g_PitchTarget > g_FdPitchBar);
    const double inAirFactor = goAround ? 1.5 : 0.5;
    return (OnGround() ? 1 : inAirFactor) * (brisk ? kBriskStepDeg : kGentleStepDeg);
}

double RollStepDeg() {
    const double inAirFactor = Any(g_CmdEngaged) ? 1.25 : 0.5;
    return (OnGround() ? 1 : inAirFactor) * kBriskStepDeg;
}

} // namespace

void RateLimitCommands() {
    g_FdPitchBar = MoveTowards(g_FdPitchBar, g_PitchTarget, PitchStepDeg());
    g_FdRollBar = MoveTowards(g_FdRollBar, g_FdRollCommand, RollStepDeg());
}
