/*
 * Works out the speed to fly, and the reason for it, for guidance, for a page or for one step of a
 * prediction. The phase picks one of three rule chains, which starts from the speed mode and
 * passes a single target from rule to rule. Later rules win, so their order is their priority:
 * constraints and restrictions come first, then flaps and gear, and the MCP window last.
 * Predictions leave the chain before the flap, gear and MCP rules, since those depend on the
 * aircraft as it is now. Targets mix knots and Mach, so comparisons are mostly made in CAS.
 */
#include "fmc/perf/target_speed.h"

#include <algorithm>

#include "fmc/perf/reference_speeds.h"
#include "fmc/perf/speed_modes.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/toga.h"
#include "state/perf/approach.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/profile.h"
#include "state/perf/takeoff.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/vc/exterior.h"
#include "variants/airframes.h"
#include "variants/variant_profile.h"

namespace {

using enum SpeedReason;

constexpr double kOverV2Kt = 20;
constexpr double kLowestV2Kt = 100;
constexpr double kGearLimitKt = 230;
constexpr double kApproachHeightFt = 2000;
constexpr double kStabilisedHeightFt = 1000;
constexpr double kBeforeStabilisedKt = 20;
constexpr double kFlapsUpRulesBelowFt = 20000;
constexpr double kDefaultDecelerationFt = 2600;

// A limit has one reason for a speed in knots and one for a Mach number.
struct Reasons {
    SpeedReason For(double speed) const { return IsMachSpeed(speed) ? mach : cas; }

    SpeedReason cas;
    SpeedReason mach;
};

constexpr Reasons kClimbConstraint{ClimbConstraintCas, ClimbConstraintMach};
constexpr Reasons kCruiseConstraint{CruiseConstraintCas, CruiseConstraintMach};
constexpr Reasons kDescentConstraint{DescentConstraintCas, DescentConstraintMach};

struct Constraint {
    double speed;
    SpeedType type;
};

std::optional<Constraint> EnteredConstraint(const RouteLeg* leg) {
    if (!leg || !leg->hasSpeed) return std::nullopt;
    // Subsonic keeps a Mach entry below 1, so that 1.0 becomes 0.999.
    return Constraint{leg->speedUnit == SpeedUnit::Knots ? leg->speedKnots : Subsonic(leg->speedMach), leg->speedType};
}

// An entered speed comes before the leg's own. The leg's own has no unit flag: a value above 1 is
// knots, so 250 is 250 kt and 0.78 is Mach, and zero or less means none.
std::optional<Constraint> ConstraintOf(const RouteLeg* leg) {
    if (!leg || leg->hasSpeed || leg->legSpeed <= 0) return EnteredConstraint(leg);
    return Constraint{leg->legSpeed > 1 ? leg->legSpeed : Subsonic(leg->legSpeed), leg->legSpeedType};
}

// Past the runway, with a speed constraint still to come. Such legs are climbed, whatever their predicted phase.
bool StartsConstrainedMissedApproach(const RouteLeg* start) {
    if (!start || start->segment != SegmentSource::Approach) return false;
    // A runway leg still ahead means that the approach has yet to be flown. The start leg itself
    // is not tested.
    for (const RouteLeg* leg = start->next; leg; leg = leg->next) {
        if (leg->kind == LegKind::ApproachEnd) return false;
    }
    // Skips approach legs without an entered speed. The leg where the walk stops, which may be the
    // first one outside the approach, decides the answer.
    const RouteLeg* leg = start;
    while (leg && leg->segment == SegmentSource::Approach && !leg->hasSpeed) leg = leg->next;
    return leg && leg->hasSpeed;
}

// The window holds a Mach number in thousandths, so 780 is Mach 0.78.
double McpSpeed(int window) { return g_McpSpeedIsIas ? window : Subsonic(window / 1000.0); }

// One run through the rules of a phase. Each rule may replace the target that those before it have left.
class Schedule {
public:
    // The query is held by reference and must outlive the schedule. The members are initialised in
    // the order of their declaration, and m_head reads m_prediction and m_route, so it has to stay
    // declared after them. A prediction starts from the leg it is asked about, the other purposes
    // from the first leg of the route.
    Schedule(const TargetSpeedQuery& query, bool pageModPending)
        : m_query(query),
          m_prediction(query.purpose == SpeedPurpose::Prediction),
          m_copy(CopyInUse(query.purpose == SpeedPurpose::PageView && pageModPending)),
          m_route(Route(CopyInUse(query.purpose == SpeedPurpose::PageView && g_RouteActivated && g_RouteModPending))),
          m_head(m_prediction ? query.leg : m_route.First()) {}

    TargetSpeed Climb() {
        m_target = ClimbModeSpeed(m_query, m_copy);
        ObeyClimbConstraints();
        // Up to the acceleration height the takeoff speed replaces whatever the mode and the
        // constraints gave. The restriction comes after it and can still lower it.
        if (m_query.heightFt <= g_AccelerationHeight) m_target = TakeoffSpeed();
        if (Airborne()) ObeyClimbRestriction({ClimbRestrictionFromCas, ClimbRestrictionFromMach});
        if (m_prediction) return m_target;

        ObeyFlapPlacard(ClimbPlacard);
        ObeyGearLimit(ClimbPlacard);
        if (Airborne()) FollowMcp(ClimbMcp);
        return m_target;
    }

    TargetSpeed Cruise() {
        constexpr Reasons kRestriction{CruiseRestrictionFromCas, CruiseRestrictionFromMach};
        m_target = CruiseModeSpeed(m_query, m_copy);
        ObeyCruiseConstraints();
        // A descent from cruise goes by the descent restriction, without a margin to slow down in
        // advance; otherwise the climb's applies.
        if (g_CruisePageMode[m_copy] == CruisePageMode::Descent) {
            ObeyDescentRestriction(0, kRestriction);
        } else {
            ObeyClimbRestriction(kRestriction);
        }
        if (m_prediction) return m_target;

        // With the window open the flaps only cap the target. With it closed the flap speed
        // replaces the target, even where that is faster.
        if (g_McpSpeedWindowOpen) {
            ObeyFlapPlacard(CruiseFlapsOrGear);
        } else if (g_FlapLever != FlapDetent::Up) {
            m_target = {SpeedForFlapLever(), CruiseFlapsOrGear};
        }
        ObeyGearLimit(CruiseFlapsOrGear);
        FollowMcp(CruiseMcp);
        return m_target;
    }

    TargetSpeed Descent() {
        m_target = DescentModeSpeed(m_query, m_copy);
        if (m_query.heightFt < kApproachHeightFt && !g_TakeoffSpeedWindowCountdown.Running()) {
            SlowTo(ApproachSpeedKt(), {ApproachFromCas, ApproachFromMach});
        }
        // A usable profile step replaces the target, including the approach speed set just above.
        // Leg constraints are looked at only without such a step, and in predictions only when
        // nearRules asks for them.
        if (const PredictionPoint* step = PresentProfileStep()) {
            FollowProfile(*step);
        } else if (!m_prediction || m_query.nearRules) {
            ObeyDescentConstraint();
        }
        // Comes before the restriction because it may raise the target, which the restriction must
        // then be able to cap.
        if (!m_prediction) PreferFlapsUpSpeedBelowRestriction();
        ObeyDescentRestriction(DecelerationFt(), {DescentRestrictionFromCas, DescentRestrictionFromMach});
        if (m_prediction) return m_target;

        if (g_McpSpeedWindowOpen) {
            ObeyFlapPlacard(DescentFlapsOrGear);
        } else if (g_FlapLever != FlapDetent::Up) {
            SlowWithFlaps();
        }
        ObeyGearLimit(DescentFlapsOrGear);
        FollowMcp(DescentMcp);
        return m_target;
    }

private:
    double Cas(double speed) const { return SpeedAsCas(speed, m_query.air); }
    double TargetCas() const { return Cas(m_target.speed); }
    double FlapsUpKt() const { return FlapsUpManeuverSpeed(m_query.weightKg); }
    bool Airborne() const { return m_prediction || !OnGround(); }
    bool Low() const { return m_query.air.altitudeFt < kFlapsUpRulesBelowFt; }
    bool LowAndClean() const { return Low() && FlapTravel() <= 0; }
    // A restriction altitude of zero or less means none. With 10000 ft and a margin of 2600 ft the
    // rule holds below 12600 ft.
    bool Below(int restrictionFt, double marginFt) const {
        return restrictionFt > 0 && m_query.air.altitudeFt < restrictionFt + marginFt;
    }

    void SlowTo(double limitKt, Reasons reasons) {
        // The reason follows the unit of the target being replaced, not that of the limit: Mach
        // 0.78 cut to 250 kt gets the Mach reason, although the new target is in knots.
        if (TargetCas() > limitKt) m_target = {limitKt, reasons.For(m_target.speed)};
    }

    void Take(const Constraint& constraint, Reasons reasons) {
        m_target = {constraint.speed, reasons.For(constraint.speed)};
    }

    // True when the leg's constraint slows the target.
    bool Obey(const RouteLeg* leg, Reasons reasons) {
        // Only At and AtOrBelow can slow the target here; AtOrAbove never does. The comparison is
        // in CAS, but the constraint is taken over in its own unit.
        const auto constraint = ConstraintOf(leg);
        const bool limits = constraint && IsOneOf(constraint->type, SpeedType::At, SpeedType::AtOrBelow) &&
                            TargetCas() > Cas(constraint->speed);
        if (limits) Take(*constraint, reasons);
        return limits;
    }

    void ObeyClimbConstraints() {
        const bool missedApproach = StartsConstrainedMissedApproach(m_head);
        const auto climbed = [&](const RouteLeg& leg) {
            return missedApproach || (leg.phase == LegPhase::Climb && !leg.IsArrival());
        };
        // Looks ahead over the climb legs, so a constraint further on already holds now. The first
        // one that slows the target ends the walk, even if a later one is lower still.
        for (const RouteLeg* leg = m_head; leg && climbed(*leg); leg = leg->next) {
            if (Obey(leg, kClimbConstraint)) return;
        }
    }

    void ObeyCruiseConstraints() {
        // An arrival leg already passed keeps its constraint in force, and the leg ahead may then
        // slow the target further.
        if (!m_prediction && m_route.from && m_route.from->IsArrival()) Obey(&*m_route.from, kCruiseConstraint);
        if (m_head && (m_head->phase == LegPhase::Cruise || StartsConstrainedMissedApproach(m_head))) {
            Obey(m_head, kCruiseConstraint);
        }
    }

    TargetSpeed TakeoffSpeed() const {
        // In the air this is V2 + 20, with V2 taken as at least 100: a V2 of 145 gives 165 kt, and
        // a missing or very low one 120 kt.
        if (Airborne()) return {std::max(g_TakeoffSpeed[VSpeed::V2], kLowestV2Kt) + kOverV2Kt, ClimbTakeoffSpeed};
        // On the ground the settled MCP speed stands in for V2. A Mach value gets no addition, as
        // 20 would turn it into a speed in knots.
        return {McpSpeed(g_McpSpeedSettled) + (g_McpSpeedIsIas ? kOverV2Kt : 0), ClimbMcp};
    }

    void ObeyClimbRestriction(Reasons reasons) {
        if (Below(g_ClimbRestrictionAltitude[m_copy], 0)) SlowTo(g_ClimbRestrictionSpeed[m_copy], reasons);
    }

    void ObeyDescentRestriction(double marginFt, Reasons reasons) {
        if (Below(g_DescentRestrictionAltitude[m_copy], marginFt)) SlowTo(g_DescentRestrictionSpeed[m_copy], reasons);
    }

    // How far above the descent's restriction the aircraft begins to slow down for it.
    double DecelerationFt() const {
        if (m_prediction && !m_query.nearRules) return 0;
        const int restrictionFt = g_DescentRestrictionAltitude.active;
        double marginFt = kDefaultDecelerationFt;
        // A restriction point on the descent path replaces the default margin: at 12200 ft for a
        // restriction at 10000 ft, slowing begins 2200 ft above it.
        for (const VnavPseudoWaypoint& point : g_DescentPathPoints) {
            if (restrictionFt > 0 && point.kind == DescentPointKind::Restriction)
                marginFt = point.altitude - restrictionFt;
        }
        return marginFt;
    }

    void ObeyFlapPlacard(SpeedReason reason) {
        if (g_FlapLever != FlapDetent::Up) SlowTo(Variant().airframe->flapPlacardSpeeds[g_FlapLever], {reason, reason});
    }

    // It leaves a Mach target alone.
    void ObeyGearLimit(SpeedReason reason) {
        // The comparison is with the bare number, and a Mach number is far below 230.
        if (g_GearPosition[GearLeg::Nose] > 0 && m_target.speed > kGearLimitKt) m_target = {kGearLimitKt, reason};
    }

    void FollowMcp(SpeedReason reason) {
        // Replaces the target outright, whatever the rules before it allowed, which is why the
        // callers run it last.
        if (g_McpSpeedWindowOpen && g_AutothrottleArmed) m_target = {McpSpeed(g_McpSpeed), reason};
    }

    double SpeedForFlapLever() const {
        const double maneuverKt = FlapManeuverSpeed(m_query.weightKg, kFlapDetentDegrees[g_FlapLever]);
        // With a VREF selected its value plus the additive is a floor: 140 + 5 against a maneuver
        // speed of 135 gives 145 kt.
        return g_SelectedVref == kNoValue ? maneuverKt : std::max<double>(maneuverKt, g_SelectedVref + g_VrefAdditive);
    }

    const RouteLeg* RunwayLeg() const {
        // A null pointer inside the optional means that the caller searched and found no runway
        // leg. Only an empty optional starts a search here.
        return m_query.runwayLeg ? *m_query.runwayLeg : g_ActiveRoute.Find(LegKind::ApproachEnd);
    }

    // An entered At speed on the runway leg replaces the computed speed, AtOrBelow can only lower
    // it, and AtOrAbove has no effect. Predictions add 20 kt above 1000 ft, so 140 kt is predicted
    // as 160 kt between 2000 and 1000 ft and as 140 kt below.
    double ApproachSpeedKt() const {
        double kt = FinalApproachSpeed(m_query.weightKg);
        if (const auto atRunway = EnteredConstraint(RunwayLeg())) {
            if (atRunway->type == SpeedType::At) kt = Cas(atRunway->speed);
            if (atRunway->type == SpeedType::AtOrBelow) kt = std::min(kt, Cas(atRunway->speed));
        }
        return m_prediction && m_query.heightFt > kStabilisedHeightFt ? kt + kBeforeStabilisedKt : kt;
    }

    const PredictionPoint* PresentProfileStep() const {
        if (m_prediction || !InDescentPhase()) return nullptr;
        if (g_VnavPathPointIndex < 0 || g_VnavPathPointIndex >= std::ssize(g_PredictionTable)) return nullptr;
        const PredictionPoint& step = g_PredictionTable[g_VnavPathPointIndex];
        // A smoothed target of zero marks a step without a speed. The test on the reason relies on
        // the descent reasons standing at or after DescentEconCas in the enum.
        return step.smoothedTarget != 0 && step.reason >= DescentEconCas ? &step : nullptr;
    }

    void FollowProfile(const PredictionPoint& step) {
        m_target = {step.smoothedTarget, step.reason};
        // Low and with the flaps up, the profile may not take the aircraft below its flaps up
        // speed.
        if (LowAndClean() && TargetCas() < FlapsUpKt()) {
            m_target = {FlapsUpKt(), DescentFlapsOrGear};
        } else if (IsOneOf(step.reason, DescentEconCas, DescentEconMach) && IsMachSpeed(step.smoothedTarget)) {
            // A Mach step gives way to the econ CAS once it is worth more: Mach 0.78 worth 290 kt
            // against an econ CAS of 280 gives 280 kt.
            SlowTo(g_EconDescentCas[m_copy], {DescentEconCas, DescentEconCas});
        }
    }

    std::optional<Constraint> DescentConstraint() const {
        return m_head && m_head->phase == LegPhase::Descent ? ConstraintOf(m_head) : std::nullopt;
    }

    // An entered constraint slows the aircraft whatever its type; a procedure's may also speed it up.
    bool Binds(const Constraint& constraint) const {
        // Positive when the target is faster than the constraint. The m_head used below is not
        // null, as a constraint comes only from an existing leg.
        const double excessKt = TargetCas() - Cas(constraint.speed);
        if (m_head->hasSpeed) return excessKt > 0;
        return constraint.type == SpeedType::AtOrAbove ? excessKt < 0 : excessKt > 0;
    }

    void ObeyDescentConstraint() {
        const auto constraint = DescentConstraint();
        if (!constraint || !Binds(*constraint)) return;
        Take(*constraint, kDescentConstraint);

        // With a flaps up speed of 210 kt, a constraint of 200 is flown at 210 while low and
        // clean. AtOrBelow 230 is flown at 210 too, since that also meets it, but At 230 stays at
        // 230.
        const double overFlapsUpKt = TargetCas() - FlapsUpKt();
        const bool flapsUpSpeedServes =
            overFlapsUpKt < 0 || (overFlapsUpKt > 0 && constraint->type == SpeedType::AtOrBelow);
        if (LowAndClean() && flapsUpSpeedServes) m_target = {FlapsUpKt(), DescentFlapsOrGear};
    }

    void PreferFlapsUpSpeedBelowRestriction() {
        if (g_FlapLever != FlapDetent::Up || !InDescentPhase() || !Low()) return;
        const auto constraint = ConstraintOf(m_head);
        const bool heldBelowConstraint = constraint && constraint->type == SpeedType::AtOrBelow &&
                                         IsOneOf(m_target.reason, DescentConstraintCas, DescentConstraintMach);
        // Needs three things together: a target set by an AtOrBelow constraint, an altitude within
        // the slowing margin of the restriction, and a target slower than the restriction speed.
        // The flaps up speed then replaces it.
        if (heldBelowConstraint && Below(g_DescentRestrictionAltitude[m_copy], DecelerationFt()) &&
            TargetCas() < g_DescentRestrictionSpeed[m_copy]) {
            m_target = {FlapsUpKt(), DescentFlapsOrGear};
        }
    }

    // To the speed of the flap setting, unless the active waypoint asks for more.
    void SlowWithFlaps() {
        const double flapsKt = SpeedForFlapLever();
        const auto constraint = DescentConstraint();
        if (!constraint || constraint->type == SpeedType::AtOrBelow) {
            m_target = {flapsKt, DescentFlapsOrGear};
        } else if (IsOneOf(constraint->type, SpeedType::At, SpeedType::AtOrAbove)) {
            Take(*constraint, kDescentConstraint);
            // The flap speed is a floor: with 160 kt for the flaps, At 180 is flown at 180 and At
            // 150 at 160.
            if (TargetCas() < flapsKt) m_target = {flapsKt, DescentFlapsOrGear};
        }
    }

    const TargetSpeedQuery& m_query;
    bool m_prediction;
    Copy m_copy;
    const RouteList& m_route;
    const RouteLeg* m_head;
    TargetSpeed m_target;
};

} // namespace

// Takeoff runs the climb rules and approach the descent rules. Phases outside these five get a
// speed of 0 with reason None, so callers must not take the result for a speed in every phase.
TargetSpeed ComputeTargetSpeed(const TargetSpeedQuery& query) {
    switch (query.phase) {
        case FlightPhase::Takeoff:
        case FlightPhase::Climb: return Schedule(query, g_ClbModPending).Climb();
        case FlightPhase::Cruise: return Schedule(query, g_CrzModPending).Cruise();
        case FlightPhase::Descent:
        case FlightPhase::Approach: return Schedule(query, g_DesModPending).Descent();
        default: return {};
    }
}

// The fields for predictions keep their defaults, so the result suits guidance and page views; a
// prediction needs its leg filled in.
TargetSpeedQuery PresentSpeedQuery(SpeedPurpose purpose, FlightPhase phase) {
    return {purpose, phase, g_GrossWeight.active, AmbientAir(), RadioHeightFt()};
}
