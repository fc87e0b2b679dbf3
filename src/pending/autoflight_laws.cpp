/*
 * Runs no control law: the channels and the autothrottle keep their state, and
 * UpdateIanApproachDeviations reports false each time.
 */
#include "autoflight/laws/autothrottle.h"
#include "autoflight/laws/ian.h"
#include "autoflight/laws/pitch_channel.h"
#include "autoflight/laws/roll_channel.h"

void UpdateRollChannel() {}
void UpdatePitchChannel() {}
void UpdateAutothrottle() {}
void AutothrottleN1Law(PerSide<double>) {}
bool UpdateIanApproachDeviations() { return false; }
