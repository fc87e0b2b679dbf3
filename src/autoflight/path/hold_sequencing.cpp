#include "autoflight/path/hold_sequencing.h"

#include <utility>

#include "autoflight/path/path_elements.h"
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

// The entry that the reciprocal of the track asks for. Each sector is an arc that reaches a hundredth of a degree past
// its ends; where two meet, the one named first for the side takes the track: the parallel entry of a right-hand hold,
// the teardrop of a left-hand one. A direct entry leaves the last entry as it was.
HoldEntry EntryFor(const HoldRecord& hold, double reciprocalDeg) {
    const double inboundDeg = hold.inboundCourse;
    if (SideOf(hold) == TurnDirection::Right) {
        if (HeadingInArc(inboundDeg, kParallelSectorDeg, reciprocalDeg)) return HoldEntry::Parallel;
        if (HeadingInArc(inboundDeg - kTeardropSectorDeg, kTeardropSectorDeg, reciprocalDeg))
            return HoldEntry::Teardrop;
    } else {
        if (HeadingInArc(inboundDeg, kTeardropSectorDeg, reciprocalDeg)) return HoldEntry::Teardrop;
        if (HeadingInArc(inboundDeg - kParallelSectorDeg, kParallelSectorDeg, reciprocalDeg))
            return HoldEntry::Parallel;
    }
    return HoldEntry::Direct;
}

} // namespace

void EnterHold(const HoldRecord& hold) {
    const HoldEntry entry = EntryFor(hold, Wrap360(g_IrsTrack - 180));
    if (entry != HoldEntry::Direct) g_HoldEntry = entry;
    if (entry == HoldEntry::Parallel) g_HoldEntryStep = ParallelEntryStep::Outbound;
    // A teardrop flies on to the fix itself before it turns outbound.
    BeginSide(hold, g_HoldEntry == HoldEntry::Teardrop ? HoldState::Inbound : HoldState::Outbound);
}

bool SequenceHold(const RouteLeg& leg) {
    const HoldRecord& hold = *leg.hold;
    switch (g_HoldState) {
        case HoldState::NotHolding:
            if (g_SequencingDistances.HasReachedFix(kAtFixNm)) EnterHold(hold);
            break;
        case HoldState::Outbound:
            if (PassesEndOfLeg(FlownRacetrack(leg).outbound.end, hold.inboundCourse + 180))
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
