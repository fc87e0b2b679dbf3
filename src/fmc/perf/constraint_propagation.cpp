#include "fmc/perf/constraint_propagation.h"

#include <optional>

#include "fmc/perf/prediction/constraints.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"

namespace {

constexpr int kAboveAnyConstraintFt = 100000;

// A speed constraint on its way from leg to leg.
struct CarriedSpeed {
    void PassOver(RouteLeg& leg) {
        if (leg.hasSpeed) *this = {ConstraintSpeed(leg), leg.speedType};
        if (leg.hasSpeed || (speed != 0 && leg.kind != LegKind::ApproachEnd)) {
            GiveTo(leg);
        } else {
            leg.legSpeed = 0;
        }
    }

    void GiveTo(RouteLeg& leg) const {
        leg.legSpeed = speed;
        leg.legSpeedType = type;
    }

    double speed = 0;
    SpeedType type = SpeedType::At;
};

bool IsClimbed(const RouteLeg& leg) { return leg.phase == LegPhase::Climb; }
bool IsDeparture(const RouteLeg& leg) { return leg.IsDeparture(); }

// What the walk along the whole route finds on its way, so that no later pass has to walk it again: the passes only
// carry speeds, and no leg changes its kind.
struct RouteSurvey {
    bool beyondClimb = false; // the route has legs in cruise or descent
    const RouteLeg* runway = nullptr;
};

// In cruise and descent a constraint holds from its waypoint on.
RouteSurvey CarryOnwards(RouteList& route) {
    CarriedSpeed carried;
    RouteSurvey survey;
    for (RouteLeg& leg : route) {
        if (!survey.runway && leg.kind == LegKind::ApproachEnd) survey.runway = &leg;
        if (IsClimbed(leg)) continue;
        carried.PassOver(leg);
        survey.beyondClimb = true;
    }
    return survey;
}

// On the way up it holds until its waypoint.
void CarryBackToStart(RouteList& route, bool (*onTheWayUp)(const RouteLeg&)) {
    RouteLeg* last = nullptr;
    for (RouteLeg* leg = route.First(); leg && onTheWayUp(*leg); leg = leg->next) last = leg;

    CarriedSpeed carried;
    for (RouteLeg* leg = last; leg; leg = leg->prev) carried.PassOver(*leg);
}

// There is no point in flying slower before an arrival's constraint than at it.
void RaiseArrivalSpeeds(const RouteLeg* runway) {
    CarriedSpeed carried;
    for (RouteLeg* leg = runway ? runway->prev : nullptr; leg && leg->IsArrival(); leg = leg->prev) {
        if (leg->hasSpeed) {
            carried = {leg->legSpeed, leg->speedType};
        } else if (leg->legSpeed != 0 && leg->legSpeed < carried.speed) {
            carried.GiveTo(*leg);
        }
    }
}

// Of the legs that it is shown, the one with the lowest altitude constraint below the cruise.
class LowestLeg {
public:
    void Consider(RouteLeg& leg) {
        const std::optional<int> altitudeFt = FloorFt(leg) ? FloorFt(leg) : CeilingFt(leg);
        if (!altitudeFt || *altitudeFt >= m_altitudeFt) return;
        m_altitudeFt = *altitudeFt;
        m_leg = &leg;
    }

    // A hold cannot end the descent, so it passes the mark to the arrival leg before it.
    bool Mark() const {
        if (!m_leg) return false;
        const bool hold = m_leg->kind == LegKind::Hold;
        if (hold && !(m_leg->prev && m_leg->prev->IsArrival())) return false;
        (hold ? m_leg->prev : m_leg)->kind = LegKind::ApproachEnd;
        return true;
    }

private:
    int m_altitudeFt = g_CruiseAltitude.active > 0 ? g_CruiseAltitude.active : kAboveAnyConstraintFt;
    RouteLeg* m_leg = nullptr;
};

// False when the route has no arrival.
bool MarkEndOfArrival() {
    LowestLeg lowest;
    RouteLeg* last = nullptr;
    bool marked = false;
    for (RouteLeg& leg : g_ActiveRoute) {
        if (!leg.IsArrival()) continue;
        last = &leg;
        lowest.Consider(leg);
        if (!leg.next || !leg.next->IsArrival()) marked |= lowest.Mark();
    }
    if (last && !marked) last->kind = LegKind::ApproachEnd;
    return last != nullptr;
}

void MarkLowestEnteredLeg() {
    RouteLeg* leg = g_ActiveRoute.First();
    while (leg && leg->segment != SegmentSource::ByHand) leg = leg->next;

    LowestLeg lowest;
    for (; leg && leg->segment == SegmentSource::ByHand; leg = leg->next) lowest.Consider(*leg);
    lowest.Mark();
}

} // namespace

void PropagateSpeedConstraints() {
    for (RouteList* route : {&g_ActiveRoute, &g_ModRoute}) {
        // Until the first prediction, only the departure tells where the climb is.
        const RouteSurvey survey = CarryOnwards(*route);
        CarryBackToStart(*route, survey.beyondClimb ? IsClimbed : IsDeparture);
        RaiseArrivalSpeeds(survey.runway);
    }
}

void MarkLastApproachLeg() {
    if (!g_ActiveRoute.Find(LegKind::ApproachEnd) && !MarkEndOfArrival()) MarkLowestEnteredLeg();
}
