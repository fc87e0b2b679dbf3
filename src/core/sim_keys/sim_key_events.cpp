/*
 * Hands each simulator key event to every cockpit topic in turn, after first checking whether it
 * tunes a navigation receiver. A tuning key that the FMC did not cause ends automatic tuning for
 * that receiver and marks it as manual.
 */
#include "core/sim_keys/sim_key_events.h"

#include <utility>

#include "core/sim_keys/topics.h"
#include "state/core/tick.h"
#include "state/perf/nav_tuning.h"

namespace {

bool TunesNavReceiver(KeyEvent event, Side radio) {
    using enum KeyEvent;
    if (IsOneOf(event, kNavSetEvent[radio], kNavSwapEvent[radio])) return true;
    if (radio == Side::Left) {
        // The range test relies on these keys being numbered in one unbroken run.
        return IsBetween(event, Nav1WholeDown, Nav1FractionUp) || IsOneOf(event, Nav1CarryDown, Nav1CarryUp);
    }
    return IsBetween(event, Nav2WholeDown, Nav2FractionUp) || IsOneOf(event, Nav2CarryDown, Nav2CarryUp);
}

// The FMC leaves a receiver alone once the crew has tuned it.
void OnNavTuningKey(KeyEvent event) {
    // Tuning during the start-up ticks is not taken for the crew's.
    if (g_TickCount <= kStartUpTicks) return;
    for (Side radio : kSides) {
        // The FMC's mark is cleared only by an event that tunes this very receiver, and it covers
        // one event.
        if (!TunesNavReceiver(event, radio) || std::exchange(g_NavTunedByFmc[radio], false)) continue;
        g_NavAutoTune[radio] = false;
        g_NavManualMark[radio] = true;
    }
}

} // namespace

void OnSimKeyEvent(KeyEvent event, int value) {
    OnNavTuningKey(event);
    OnAutoflightKey(event, value);
    OnAutobrakeKey(event, value);
    OnBrakeKey(event, value);
    OnThrustKey(event, value);
    OnGearKey(event);
    OnFlapKey(event);
    OnTrimKey(event);
    OnFlightControlKey(event, value);
    OnSpeedbrakeKey(event, value);
    OnLightKey(event);
}
