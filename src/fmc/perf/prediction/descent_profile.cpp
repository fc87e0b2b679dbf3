#include "fmc/perf/prediction/descent_profile.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "common/time_of_day.h"
#include "fmc/perf/prediction/constraints.h"
#include "fmc/perf/prediction/profile_motion.h"
#include "fmc/perf/prediction/profile_shaping.h"
#include "fmc/perf/prediction/profile_speeds.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/perf/prediction/run_state.h"
#include "fmc/perf/reference_speeds.h"
#include "fmc/perf/target_speed.h"
#include "fmc/route/distances.h"
#include "nav/geodesy.h"
#include "nav/winds.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/approach.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"

namespace {

constexpr double kFallbackApproachKt = 140;
constexpr double kCruiseSpeedWithinFt = 1950; // below the cruise altitude
constexpr double kNoFloorFt = -10000;
constexpr double kFinalFixHeightFt = 1000; // stands for a constraint on the way to a runway without an approach

// A rough flight, only to find the weight at which the profile begins.
double EstimateLandingWeightKg(double distanceToGoNm, double landingFt) {
    constexpr double kDescentFlowKgPerHour = 2 * 720;
    constexpr double kDescentRateFpm = 2500;
    constexpr double kDescentNm = 85;
    constexpr double kCruiseFlowKgPerHour = 2 * 2500;
    constexpr double kCruiseKt = 450;

    const double descentHours = (g_PredCruiseAltitude - std::abs(g_PredAltitude - landingFt)) / kDescentRateFpm / 60;
    const double cruiseHours = std::max(0.0, distanceToGoNm - kDescentNm) / kCruiseKt;
    return std::max(g_ZeroFuelWeight.active,
                    g_PredWeight - kDescentFlowKgPerHour * descentHours - kCruiseFlowKgPerHour * cruiseHours);
}

RouteLeg* RunwayLegFrom(RouteLeg* leg) {
    while (leg && leg->kind != LegKind::ApproachEnd) leg = leg->next;
    return leg;
}

double LandingAltitudeFt(const RouteLeg* runway) {
    if (runway && runway->altType == AltType::At) return runway->altUpper;
    return IsLandingChosen(RouteEnd::Origin) ? ApproachElevationFt() : CircuitAltitudeFt();
}

double LandingSpeedKt(const RouteLeg* runway, double weightKg, double landingFt) {
    if (!runway) return VrefForFlaps(g_SimTotalWeight, 40) + g_VrefAdditive;
    if (!runway->hasSpeed) return FinalApproachSpeed(weightKg);
    const double constraintKt = SpeedAsCas(ConstraintSpeed(*runway), {landingFt});
    return runway->speedType == SpeedType::AtOrBelow ? std::min(constraintKt, FinalApproachSpeed(weightKg))
                                                     : constraintKt;
}

bool IsDescended(const RouteLeg& leg) { return leg.phase == LegPhase::Descent || leg.IsArrival(); }

// The highest that the aircraft can be after that fix, given the constraints up to it.
double CeilingAfter(const RouteLeg* leg) {
    double ceilingFt = g_PredCruiseAltitude;
    double floorFt = kNoFloorFt;
    for (; leg && (IsDescended(*leg) || g_FlightPhase == FlightPhase::Cruise); leg = leg->prev) {
        const std::optional<int> upperFt = CeilingFt(*leg);
        if (upperFt && ceilingFt > *upperFt) ceilingFt = std::max<double>(*upperFt, floorFt);
        if (IsOneOf(leg->altType, AltType::AtOrAbove, AltType::Window) && leg->altLower > floorFt) {
            floorFt = std::min<double>(leg->altLower, ceilingFt);
        }
    }
    return ceilingFt;
}

bool SetsDescentSpeed(const RouteLeg& leg) {
    using enum LegKind;
    const bool inDescent = IsDescended(leg) || IsOneOf(leg.kind, Star, StarTransition, ApproachTransition, Approach,
                                                       RunwayExtension, ApproachEnd);
    return inDescent && (leg.hasSpeed || leg.legSpeed > 0);
}

// The fastest that it can be after that fix, in kt or as a Mach number.
std::optional<double> SpeedLimitAfter(const RouteLeg* leg) {
    while (leg && !SetsDescentSpeed(*leg)) leg = leg->prev;
    if (!leg && g_ActiveRoute.from) leg = &*g_ActiveRoute.from;
    if (!leg) return std::nullopt;
    if (leg->hasSpeed && leg->speedType != SpeedType::AtOrAbove) return ConstraintSpeed(*leg);
    if (leg->legSpeed > 0 && leg->legSpeedType != SpeedType::AtOrAbove) return leg->legSpeed;
    return std::nullopt;
}

// What cutting the corner at the leg's fix saves.
double TurnAllowanceNm(const RouteLeg& leg, double groundSpeedKt, double altitudeFt) {
    const RouteLeg* const next = FirstWithFix(leg.next);
    const bool cutsCorner =
        !leg.flyOver && !IsOneOf(leg.pathType, PathType::TurnArc, PathType::DmeArc, PathType::RadiusArc);
    const double turnDeg = next && cutsCorner ? std::abs(Wrap180(next->course - leg.course)) : 0;
    if (turnDeg == 0) return 0;

    const double rightAngleAt200KtNm = altitudeFt < 10000 ? 2.5 : 3.75;
    const double leadNm = groundSpeedKt / 200 * turnDeg / 90 * rightAngleAt200KtNm;
    const double halfTurn = Radians(turnDeg / 2);
    return leadNm * (1 - 0.555 * halfTurn / std::tan(halfTurn));
}

Air DescentAir(double altitudeFt) {
    return PredictedAir(altitudeFt, ForecastTemperature(LegPhase::Descent, altitudeFt));
}

// A converter for an air, made where it is to stay: copied there from where the call left it, it would be read back
// before the processor had finished writing it.
struct FreshSpeeds {
    const Air& air;
    operator SpeedConverter() const { return SpeedConverter::Afresh(air); }
};

// The flight from the landing back towards the aircraft.
class BackwardFlight {
public:
    BackwardFlight(RouteLeg& head, double distanceToHeadNm, bool records)
        : m_head(head),
          m_distanceToHeadNm(distanceToHeadNm),
          m_records(records),
          m_leg(RunwayLegFrom(&head)),
          m_landingFt(LandingAltitudeFt(m_leg)),
          m_air(DescentAir(m_landingFt)),
          m_firstRunwayLeg(g_ActiveRoute.Find(LegKind::ApproachEnd)) {
        const double distanceToGoNm = DistanceToDestinationNm(&head, distanceToHeadNm);
        m_distanceAheadNm = distanceToGoNm + g_PredDistanceFlown;
        m_last.weight = EstimateLandingWeightKg(distanceToGoNm, m_landingFt);
        m_last.cas = LandingSpeedKt(m_leg, m_last.weight, m_landingFt);
        if (m_last.cas == 0) m_last.cas = kFallbackApproachKt;
        m_last.tas = CasToTas(m_last.cas, m_air);
        m_last.distanceFromFix = m_last.distanceFromDestination = 0;
        BeginLeg();
    }

    std::optional<double> FindTopOfDescent() {
        while (true) {
            while (m_remainingNm > 0) {
                Step();
                if (AtTopOfDescent()) {
                    g_TopOfDescentLeg = m_last.tag;
                    return DistanceToPathPointNm(m_head, m_distanceToHeadNm, m_leg, m_remainingNm);
                }
            }
            if (m_leg == &m_head) break;
            PassFix();
        }
        if (!AtTopOfDescent()) return std::nullopt;
        g_TopOfDescentLeg = LegTag::None;
        return m_remainingNm;
    }

    // Close to the ground, the N1 limit is that of the takeoff while the run is in its climb.
    bool DependsOnRunPhase() const { return m_thrustNearGround; }

private:
    double AltitudeFt() const { return m_air.altitudeFt; }
    bool AtTopOfDescent() const { return AltitudeFt() >= g_PredCruiseAltitude && m_last.targetCas <= m_last.cas; }
    RouteLeg* LegBefore() const { return LastWithFix(m_leg ? m_leg->prev : g_ActiveRoute.Last()); }

    double TailwindKt(double altitudeFt) const {
        return LegTailwindComponent(m_leg, m_distanceAheadNm, altitudeFt, m_landingFt, LegPhase::Descent);
    }

    double LegLengthNm() const {
        if (m_leg) return m_leg == &m_head ? m_distanceToHeadNm : LegDistanceNm(LegBefore(), m_leg);
        const RouteLeg& last = *g_ActiveRoute.Last();
        const std::optional<LatLon> threshold = DestinationThreshold();
        return threshold && last.HasFix() ? GreatCircleDistanceNm(last.fix, *threshold) : 0;
    }

    // The constraints are looked up here, once for all the steps of the leg.
    void BeginLeg() {
        if (m_leg) m_leg->predDescentCas = m_last.cas;
        m_remainingNm = LegLengthNm();
        m_ceilingFt = CeilingAfter(LegBefore());
        m_speedLimit = SpeedLimitAfter(LegBefore());
    }

    void PassFix() {
        m_nextStartSpeed.reset();
        m_airSpeeds.reset();
        m_leg = LegBefore();
        if (m_leg->hasSpeed) {
            const double constraintKt = SpeedAsCas(ConstraintSpeed(*m_leg), m_air);
            if (m_leg->speedType != SpeedType::AtOrBelow) m_last.cas = std::max(m_last.cas, constraintKt);
            if (m_leg->speedType != SpeedType::AtOrAbove) m_last.cas = std::min(m_last.cas, constraintKt);
        }
        BeginLeg();
        if (const auto floorFt = FloorFt(*m_leg); floorFt && *floorFt > AltitudeFt()) m_air = DescentAir(*floorFt);

        m_last.distanceFromFix = TurnAllowanceNm(*m_leg, TailwindKt(AltitudeFt()) + m_last.tas, AltitudeFt());
        m_remainingNm -= m_last.distanceFromFix;
    }

    TargetSpeed ScheduledSpeed() const {
        const double cruiseFt = g_PredCruiseAltitude;
        const auto scheduled = [&](FlightPhase phase, const Air& air, const SpeedConverter* speeds) {
            return ComputeTargetSpeed({.purpose = SpeedPurpose::Prediction,
                                       .phase = phase,
                                       .weightKg = m_last.weight,
                                       .air = air,
                                       .heightFt = air.altitudeFt - m_landingFt,
                                       .leg = m_leg,
                                       .cruiseAltitudeFt = g_PredCruiseAltitude,
                                       .runwayLeg = m_firstRunwayLeg,
                                       .speeds = speeds});
        };
        // The step's own air goes to the schedule as it stands: a copy of it chosen just before would be read back
        // before the processor had finished writing it.
        if (m_ceilingFt == cruiseFt && cruiseFt < AltitudeFt() + kCruiseSpeedWithinFt) {
            return scheduled(FlightPhase::Cruise, {cruiseFt, m_air.temperatureC}, nullptr);
        }
        return scheduled(FlightPhase::Descent, m_air, m_airSpeeds ? &*m_airSpeeds : nullptr);
    }

    void ChooseTarget(PredictionPoint& step) const {
        const auto take = [&](double speed, SpeedReason reason) {
            step.targetCas = SpeedAsCas(speed, m_air);
            step.rawTarget = speed;
            step.reason = reason;
        };
        const TargetSpeed scheduled = ScheduledSpeed();
        take(scheduled.speed, scheduled.reason);

        if (m_speedLimit && step.targetCas > SpeedAsCas(*m_speedLimit, m_air)) {
            take(*m_speedLimit,
                 IsMachSpeed(*m_speedLimit) ? SpeedReason::DescentConstraintMach : SpeedReason::DescentConstraintCas);
        }
        ObeyDescentRestriction(step, AltitudeFt());
    }

    ProfileSituation Situation() const {
        const bool nearTheGround = AltitudeFt() < m_landingFt + kFinalApproachHeightFt;
        const bool onFinal = nearTheGround && (!m_leg || m_leg->kind == LegKind::ApproachEnd);
        return {static_cast<double>(g_PredCruiseAltitude), nearTheGround,
                onFinal ? std::optional(TailwindKt(AltitudeFt())) : std::nullopt, m_last.n1Percent,
                m_last.verticalSpeed};
    }

    PredictionPoint NewStep() const {
        PredictionPoint step;
        step.tag = m_leg ? m_leg->tag : LegTag::None;
        step.fix = m_leg ? m_leg->fix : FirstRunway(g_DestinationRunways.active).threshold;
        step.legConstraintAltitude = m_leg ? m_last.legConstraintAltitude : m_landingFt + kFinalFixHeightFt;
        if (m_leg && FloorFt(*m_leg)) step.legConstraintAltitude = *FloorFt(*m_leg);
        step.stepStartAltitude = AltitudeFt();
        step.temperature = TemperatureC(m_air);
        step.ceiling = m_ceilingFt;
        return step;
    }

    void CoverGround(PredictionPoint& step) {
        const double groundSpeedKt = TailwindKt(step.altitude) + step.tas;
        const double lengthNm = std::max(kSlowestPredictedKt, groundSpeedKt) * kProfileStepSeconds / kSecondsPerHour;
        step.pathAngle = Degrees(std::atan(step.verticalSpeed / kFpmPerKnot / groundSpeedKt));
        step.distanceFromFix = m_last.distanceFromFix + lengthNm;
        step.distanceFromDestination = m_last.distanceFromDestination + lengthNm;
        m_distanceAheadNm = std::max(0.0, m_distanceAheadNm - lengthNm);
        m_remainingNm -= lengthNm;
    }

    // The speed in the air of the step, which the step before converted with its own unless a fix has come between.
    ConvertedSpeed StartSpeed() const {
        return m_nextStartSpeed ? *m_nextStartSpeed : SpeedConverter(m_air).TasAndMach(m_last.cas);
    }

    void Step() {
        PredictionPoint step = NewStep();
        PointMass aircraft(kDescentProfileFigures, m_air, m_last.cas, m_last.weight, StartSpeed());
        // The engine's altitude factor, whose powers depend on the air of the step and not on its speed, is asked for
        // first: the processor then works them out beside the choice of the target speed rather than after it.
        aircraft.engine.AltitudeFactor();
        ChooseTarget(step);
        aircraft.ConfigureForDescent(m_landingFt);
        step.drag = aircraft.drag;
        FlyProfileStep(aircraft, Situation(), step);
        const bool mayUseLimitN1 = step.acceleration > 0 || AltitudeFt() > m_ceilingFt;
        m_thrustNearGround |= mayUseLimitN1 && AltitudeFt() <= g_ThrustReductionAltitude;

        m_air = DescentAir(step.altitude);
        const Air stepEnd{step.altitude, step.temperature, *m_air.pressure16thHpa};
        m_airSpeeds.emplace(FreshSpeeds{m_air});
        const auto [next, end] = m_airSpeeds->TasAndMachHereAndAt(step.temperature, step.cas);
        m_nextStartSpeed = next;
        const EngineAtSpeed endEngine(step.cas, stepEnd, end.machNumber);
        step.weight =
            m_last.weight + FuelBurntKg(kDescentProfileFigures, endEngine, step.n1Percent, kProfileStepSeconds);
        step.tas = end.tasKt;
        CoverGround(step);

        step.altitude = std::trunc(step.altitude);
        if (m_records && std::ssize(g_PredictionTable) < kMaxPredictionPoints) AppendToProfile(step);
        m_last = step;
    }

    RouteLeg& m_head;
    double m_distanceToHeadNm;
    bool m_records;

    RouteLeg* m_leg; // null between the last leg and a runway that the route does not lead to
    double m_landingFt;
    Air m_air;
    const RouteLeg* m_firstRunwayLeg; // of the route, which stands still while the flight is worked out
    PredictionPoint m_last;
    bool m_thrustNearGround = false;
    double m_distanceAheadNm = 0; // of the real aircraft, which decides how far the present wind counts

    double m_remainingNm = 0; // back to the start of the leg
    double m_ceilingFt = 0;
    std::optional<double> m_speedLimit;
    std::optional<ConvertedSpeed> m_nextStartSpeed; // of m_last.cas in m_air
    std::optional<SpeedConverter> m_airSpeeds;      // for m_air
};

// Near the destination both passes of a run fall into its first tick, and would fly the same flight twice.
struct FirstPass {
    bool HoldsFor(double distanceNm) const {
        return repeatable && g_PredElapsed == 0 && distanceNm == distanceToHeadNm && flightPhase == g_FlightPhase;
    }

    bool repeatable = false;
    double distanceToHeadNm = 0;
    FlightPhase flightPhase = FlightPhase::Preflight;
    std::optional<double> topOfDescentNm;
};
FirstPass g_FirstPass;

std::optional<double> FlyBackwards(RouteLeg& head, double distanceToHeadNm, ProfilePass pass) {
    if (pass == ProfilePass::Second && g_FirstPass.HoldsFor(distanceToHeadNm)) return g_FirstPass.topOfDescentNm;

    const bool records = pass == ProfilePass::First && g_PredictionRecomputeRequest;
    if (records) ClearProfile();
    BackwardFlight flight(head, distanceToHeadNm, records);
    const std::optional<double> topOfDescentNm = flight.FindTopOfDescent();
    if (pass == ProfilePass::First)
        g_FirstPass = {!flight.DependsOnRunPhase(), distanceToHeadNm, g_FlightPhase, topOfDescentNm};
    return topOfDescentNm;
}

void FinishProfile() {
    if (g_Options.geometricDes && g_PredictionRecomputeRequest) ShapeGeometricDescent();
    BridgeAltitudeSteps();
    PlaceDescentSpeedPoints();
    SmoothPredictedSpeeds();
    CopyPredictedSpeedsToLegs();
}

} // namespace

std::optional<double> BuildPredictions(RouteLeg& head, double distanceToHeadNm, ProfilePass pass) {
    const std::optional<double> topOfDescentNm = FlyBackwards(head, distanceToHeadNm, pass);
    FinishProfile();
    return topOfDescentNm;
}
