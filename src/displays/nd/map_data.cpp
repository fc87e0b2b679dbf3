/*
 * Does the navigation displays' work that belongs to the tick and not to a picture: delays,
 * latches, random wander and the lists of places. Results go into globals that the drawing code
 * reads later, so a display drawn more than once a tick does not advance them.
 */
#include "displays/nd/map_data.h"

#include "common/numeric.h"
#include "displays/nd/nearby_lists.h"
#include "displays/nd/runway_data.h"
#include "platform/random.h"
#include "state/core/nd_data.h"
#include "state/nav/wind.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"
#include "state/systems/irs.h"

namespace {

constexpr double kIrsTestHeadingDeg = 15;
constexpr double kWindShownFromKt = 6;
constexpr double kWindHiddenBelowKt = 4;

constexpr double kFullWanderDeg = 2;
constexpr double kWanderStepDeg = 0.12;

// The test heading replaces only the heading; with track up the drift is still added. A heading of
// 355 and a drift of 10 give 5.
double MapUpDeg(Side side) {
    const bool testing = g_IrsTestPhase[SourceFor(side, g_IrsTransferSelector)] == AdiruTestPhase::ValuesShown;
    const double heading = testing ? kIrsTestHeadingDeg : g_IrsHeading;
    return Wrap360(g_Options.headingUp ? heading : heading + g_DriftAngle);
}

// The shares of the full wander at a signal's strength.
double VorWanderShare(double signal) { return Clamp((signal - 5000) / 5000, 0.0, 1.0); }
// Runs opposite to the VOR's: a signal of 1000 or more gives 0, 875 gives 0.5 and 750 or less
// gives 1, while a VOR's share grows from 5000 to 10000.
double AdfWanderShare(double signal) { return Clamp((1000 - signal) / 250, 0.0, 1.0); }

// Each call draws a new target, but the offset moves just 0.12 degrees towards it, so the pointer
// drifts instead of jumping. A signal of exactly 0 drops the offset at once.
void Wander(double& offsetDeg, double signal, double (*share)(double signal)) {
    if (signal == 0) {
        offsetDeg = 0;
        return;
    }
    const double targetDeg = (Random() % 100 - 50) / 50.0 * kFullWanderDeg * share(signal);
    if (targetDeg != offsetDeg) offsetDeg += targetDeg > offsetDeg ? kWanderStepDeg : -kWanderStepDeg;
}

void UpdateBearingWander() {
    for (Side radio : kSides) Wander(g_VorBearingWander[radio], NavSignal(radio), VorWanderShare);
    for (Side radio : kSides) Wander(g_AdfBearingWander[radio], g_AdfReception[radio].signal, AdfWanderShare);
}

} // namespace

void PrepareNavigationDisplays() {
    for (Side side : kSides) {
        g_NdMapUp[side] = MapUpDeg(side);
        // DrawDisagreement starts this delay and clears the flag again once mode and frequency
        // agree.
        if (g_ModeFreqDisagreeDelay[side].Tick()) g_ModeFreqDisagreeShown[side] = true;
    }
    // The old latch selects the threshold, which stops flicker: at 5 kt the wind stays shown if it
    // was, and stays hidden if it was not.
    g_WindShownLatch = WindSpeedKt() >= (g_WindShownLatch ? kWindHiddenBelowKt : kWindShownFromKt);
    if (g_HeadingReferenceMagnetic) g_HeadingReferenceBoxTimer.Tick();
    if (!SimPausedOrSlewing()) UpdateBearingWander();
    UpdateNearbyLists();
    UpdateRunwayData();
}
