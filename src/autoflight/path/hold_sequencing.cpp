#include "autoflight/path/hold_sequencing.h"

#include <utility>

#include "autoflight/path/racetrack.h"
#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "state/autoflight/lnav.h"
#include "state/route/route_status.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kParallelSectorDeg = 105;
constexpr double kTeardropSectorDeg = 75;

constexpr double kOverPointNm = 0.3;
constexpr double kDistanceNoiseNm = 0.001;
constexpr double kOnLegTrackDeg = 30;

void BeginSide(const HoldRecord& hold, HoldState side) {
    g_HoldState = side;
    g_SequencingDistances.ForgetHoldPoint();
    MeasureHoldLegs(hold);
}

// Follows the distance to the end of a straight leg from tick to tick.
bool PassesEndOfLeg(LatLon end, double courseDeg) {
    const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, end);
    const double previousNm = g_SequencingDistances.holdPointPrevious =
        std::exchange(g_SequencingDistances.holdPoint, distanceNm);
    if (distanceNm < kOverPointNm || (distanceNm < kNearFixNm && distanceNm > previousNm + kDistanceNoiseNm))
        return true;
    return CosDeg(g_IrsTrack - courseDeg) > CosDeg(kOnLegTrackDeg) &&
           CosDeg(InitialCourse(g_PresentPosition, end) - g_IrsTrack) < 0;
}

} // namespace

void EnterHold(const HoldRecord& hold) {
    const double offInboundDeg = Wrap180(g_IrsTrack - 180 - hold.inboundCourse) * TurnSign(SideOf(hold));
    if (offInboundDeg >= 0 && offInboundDeg <= kParallelSectorDeg) {
        g_HoldEntry = HoldEntry::Parallel;
        g_HoldEntryStep = ParallelEntryStep::Outbound;
    } else if (offInboundDeg < 0 && offInboundDeg >= -kTeardropSectorDeg) {
        g_HoldEntry = HoldEntry::Teardrop;
    }
    // A teardrop flies on to the fix itself before it turns outbound.
    BeginSide(hold, g_HoldEntry == HoldEntry::Teardrop ? HoldState::Inbound : HoldState::Outbound);
}

bool SequenceHold(const RouteLeg& leg, double tasKt) {
    const HoldRecord& hold = *leg.hold;
    switch (g_HoldState) {
        case HoldState::NotHolding:
            if (g_SequencingDistances.HasReachedFix(kAtFixNm)) EnterHold(hold);
            break;
        case HoldState::Outbound:
            if (PassesEndOfLeg(FlownRacetrack(leg, tasKt).outbound.end, hold.inboundCourse + 180))
                BeginSide(hold, HoldState::Inbound);
            break;
        case HoldState::Inbound:
            if (!PassesEndOfLeg(leg.fix, hold.inboundCourse)) break;
            if (g_HoldExitArmed.active) return true;
            BeginSide(hold, HoldState::Outbound);
            break;
    }
    return false;
}
