#include "fmc/perf/prediction/flight_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/numeric.h"
#include "common/time_of_day.h"
#include "fmc/perf/path_deviation.h"
#include "fmc/perf/prediction/constraints.h"
#include "fmc/perf/prediction/flight_motion.h"
#include "fmc/perf/prediction/profile_speeds.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/perf/prediction/run_state.h"
#include "fmc/perf/reference_speeds.h"
#include "fmc/perf/target_speed.h"
#include "nav/winds.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/vnav.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/route/route.h"

namespace {

constexpr double kFuelAllowance = 1.05;
constexpr double kTimeAllowance = 0.98;
constexpr double kHeightCountsWithinFt = 15000; // of the origin; higher up the altitude serves
constexpr int kLowestAimedProfileStep = 2;

constexpr EnumArray<LegPhase, FlightPhase> kScheduleOf{FlightPhase::Climb, FlightPhase::Cruise, FlightPhase::Descent};

double InitialClimbKt() {
    const double v2 = g_TakeoffSpeed[VSpeed::V2];
    return v2 > 145 ? v2 + 20 : 160;
}

// The constraints of the descent are not for the climb or the cruise to meet.
bool BelongsToDescent(const RouteLeg& leg) { return leg.IsArrival() || leg.tag == g_TopOfDescentLeg; }

double ClimbTargetFt(const RouteLeg* leg) {
    while (leg && leg->altType == AltType::None && leg->tag != g_TopOfDescentLeg) leg = FirstWithFix(leg->next);
    return leg && !BelongsToDescent(*leg) ? CeilingFt(*leg).value_or(g_PredCruiseAltitude) : g_PredCruiseAltitude;
}

double CruiseTargetFt(const RouteLeg* leg) {
    const int cruiseFt = g_PredCruiseAltitude;
    if (!leg || BelongsToDescent(*leg)) return cruiseFt;
    if (FloorFt(*leg) > cruiseFt) return *FloorFt(*leg);
    return std::min(cruiseFt, CeilingFt(*leg).value_or(cruiseFt));
}

// VNAV's early descent stops at the MCP altitude once it is within reach below.
double EarlyDescentFloorFt() {
    constexpr double kMcpAltitudeWithinFt = 1000;
    return g_PredAltitude > g_SelectedAltitude - kMcpAltitudeWithinFt ? g_SelectedAltitude : 0;
}

// Where the aircraft of the run is. A leg without a part in the profile lies before the top of descent, where the path
// is still at the cruise altitude.
double PathAltitudeHereFt(const RouteLeg* leg) {
    const PredictionPoint* step = nullptr;
    for (int index = static_cast<int>(g_PredictionTable.size()) - 1; leg && index >= 1; --index) {
        if (g_PredictionTable[index].tag != leg->tag) continue;
        step = &g_PredictionTable[index];
        if (step->distanceFromFix <= g_PredDistanceToLeg) break;
    }
    return step ? PathAltitudeFt(*step, g_PredDistanceToLeg) : g_PredCruiseAltitude;
}

std::optional<int> NextFloorFt(const RouteLeg* leg) {
    while (leg && leg->altType == AltType::None) leg = FirstWithFix(leg->next);
    return leg ? FloorFt(*leg) : std::nullopt;
}

// Long steps are for the level cruise far from the end, and the first minutes of every run take the shortest.
int StepSeconds(const RouteLeg* leg, bool beyondHorizon, bool level) {
    struct Limit {
        double untilSeconds;
        int seconds;
    };
    constexpr std::array<Limit, 4> kEarlyLimits{{{60, 1}, {120, 2}, {240, 3}, {480, 5}}};
    constexpr double kNearFixNm = 5;

    const int setting = StepSetting();
    const bool far = beyondHorizon || g_PredDirectToDestination;
    int seconds = setting / 2 + 2;
    if ((leg && leg->kind == LegKind::Hold) || (far && g_PredPhase == LegPhase::Climb)) {
        seconds = setting + 5;
    } else if (g_PredPhase == LegPhase::Descent) {
        seconds = setting / 2 + 4;
    } else if (far && g_PredDistanceToLeg > kNearFixNm) {
        const bool early = g_PredElapsed < kEarlyLimits.back().untilSeconds;
        if (level || early) seconds = setting * 5 / 2 + 20;
    }
    for (const Limit& limit : kEarlyLimits) {
        if (g_PredElapsed < limit.untilSeconds) return std::min(seconds, limit.seconds);
    }
    return seconds;
}

// To the last bit, the sign of a zero included.
bool Identical(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

} // namespace

FlightModel::FlightModel()
    : m_temperatureC(ForecastTemperature(g_PredPhase, g_PredAltitude)),
      m_presentAir(PredictedAir(g_PredAltitude, m_temperatureC)) {}

const Air& FlightModel::PresentAir() const {
    // Several conversions of a step ask for one air, whose pressure takes a power to work out.
    if (!Identical(m_presentAir.altitudeFt, g_PredAltitude) || !Identical(*m_presentAir.temperatureC, m_temperatureC)) {
        m_presentAir = PredictedAir(g_PredAltitude, m_temperatureC);
    }
    return m_presentAir;
}

const EngineAtSpeed& FlightModel::EngineForPresentAir() {
    const Air& air = PresentAir();
    if (!m_engine || !m_engine->Serves(g_PredCas, air)) m_engine.emplace(g_PredCas, air);
    return *m_engine;
}

// The runway is looked for along the whole route, which nothing that a run does changes. The ticks of a climb or a
// cruise never need it.
double FlightModel::LowestTargetFt() {
    if (!m_lowestTargetFt) {
        m_lowestTargetFt = g_ActiveRoute.Find(LegKind::ApproachEnd) ? ApproachElevationFt() : CircuitAltitudeFt();
    }
    return *m_lowestTargetFt;
}

void FlightModel::AimAtSpeed(double speed) {
    m_step.targetMach = IsMachSpeed(speed) ? std::optional(speed) : std::nullopt;
    m_step.targetCas = SpeedAsCas(speed, PresentAir());
}

void FlightModel::AimAtScheduledSpeed(const RouteLeg* leg, double heightFt) {
    const TargetSpeed target = ComputeTargetSpeed({SpeedPurpose::Prediction, kScheduleOf[g_PredPhase], g_PredWeight,
                                                   PresentAir(), heightFt, leg, g_PredCruiseAltitude, true});
    m_reason = target.reason;
    AimAtSpeed(target.speed);
    m_step.targetCas = std::max(kSlowestPredictedKt, m_step.targetCas);
}

void FlightModel::AimForClimb(const RouteLeg* leg) {
    m_step.targetAltitudeFt = ClimbTargetFt(leg);
    const double heightFt = g_PredAltitude - g_OriginElevation;
    if (heightFt < g_AccelerationHeight) return AimAtSpeed(InitialClimbKt());
    AimAtScheduledSpeed(leg, std::abs(heightFt) <= kHeightCountsWithinFt ? heightFt : g_PredAltitude);
}

// VNAV comes down to a lower cruise level at a set rate, and an idle descent would be predicted to reach it in well
// under half the distance that is flown: so the prediction comes down at that rate too, as far as the level-off. With
// an engine out VNAV has no such descent.
void FlightModel::AimForCruise(const RouteLeg* leg) {
    m_step.targetAltitudeFt = CruiseTargetFt(leg);
    NoticeLevelChange(m_step.targetAltitudeFt);
    AimAtScheduledSpeed(leg, g_PredAltitude);
    const bool gentle = g_PredCruiseLevelChange == LevelChange::Descent && !IsEngineOut(g_CruiseSpeedMode.active);
    m_step.descentFpm = gentle ? std::optional(kCruiseDescentFpm) : std::nullopt;
}

// The aim lies a leg ahead, as far before the next fix as the aircraft is before this one.
bool FlightModel::AimAlongProfile(const RouteLeg* leg) {
    if (!leg || !leg->next) return false;
    const int top = static_cast<int>(g_PredictionTable.size()) - 1;
    for (int index = std::min(top, m_profileIndex.value_or(top) + 1); index >= kLowestAimedProfileStep; --index) {
        const PredictionPoint& point = g_PredictionTable[index];
        if (point.tag != leg->next->tag) continue;
        if (point.distanceFromFix > g_PredDistanceToLeg && !EndsAtItsFix(index)) continue;

        m_profileIndex = index;
        m_step.targetAltitudeFt = std::trunc(point.altitude);
        AimAtSpeed(point.smoothedTarget);
        return true;
    }
    return false;
}

// A step of the profile that lies above the aircraft is not aimed at: a descent that has gone below its path would
// otherwise climb back to it at climb thrust, and at a speed meant for a greater height, which VNAV never does. The
// aircraft holds its height at the descent speed instead until the path comes down to it. A descent begun early goes on
// down as VNAV flies it, gently to the next floor or the MCP altitude, for as long as the path is above it. Below the
// floor of a constraint, VNAV climbs to it, and so does the prediction.
void FlightModel::AimForDescent(const RouteLeg* leg) {
    m_step.descentFpm.reset();
    if (g_PredEarlyDescent && g_PredAltitude - PathAltitudeHereFt(leg) >= kPathJoinedFt) g_PredEarlyDescent = false;
    const bool alongProfile = !g_PredEarlyDescent && AimAlongProfile(leg);
    if (alongProfile && m_step.targetAltitudeFt <= g_PredAltitude) return;

    const std::optional<int> floorFt = NextFloorFt(leg);
    m_step.targetAltitudeFt = floorFt ? *floorFt : LowestTargetFt();
    AimAtScheduledSpeed(leg, g_PredAltitude - g_LandingElevation);
    if (g_PredEarlyDescent) {
        m_step.targetAltitudeFt = std::min(g_PredAltitude, std::max(m_step.targetAltitudeFt, EarlyDescentFloorFt()));
        m_step.descentFpm = kCruiseDescentFpm;
    } else if (alongProfile) {
        m_step.targetAltitudeFt = g_PredAltitude;
    }
    if (!leg || leg->hasSpeed) return;
    if (leg->kind == LegKind::ApproachEnd) {
        m_step.targetCas = std::max(kSlowestPredictedKt, FinalApproachSpeed(g_PredWeight));
    } else if (leg->predDescentCas > kSlowestPredictedKt) {
        m_step.targetCas = std::min(m_step.targetCas, leg->predDescentCas);
    }
}

void FlightModel::Fly(const RouteLeg* leg, bool beyondHorizon) {
    switch (g_PredPhase) {
        case LegPhase::Climb: AimForClimb(leg); break;
        case LegPhase::Cruise: AimForCruise(leg); break;
        case LegPhase::Descent: AimForDescent(leg); break;
    }

    PointMass aircraft(ForwardPredictionFigures(), PresentAir(), g_PredCas, g_PredWeight, EngineForPresentAir());
    if (g_PredPhase == LegPhase::Descent) aircraft.ConfigureForDescent(ApproachElevationFt());
    const FlightMotion motion =
        MotionTowards(aircraft, leg, m_step.targetAltitudeFt, m_step.targetCas, m_step.descentFpm);
    m_step.seconds = StepSeconds(leg, beyondHorizon, motion.verticalSpeed == 0);

    // A final path in a headwind stronger than the airspeed does not lead upwards.
    const double towardsTargetFpm =
        m_step.targetAltitudeFt > g_PredAltitude ? motion.verticalSpeed : -motion.verticalSpeed;
    g_PredAltitude =
        MoveTowards(g_PredAltitude, m_step.targetAltitudeFt, std::max(0.0, towardsTargetFpm) * m_step.seconds / 60);
    const double acceleration = motion.acceleration - MachClimbAcceleration(motion, m_reason);
    g_PredCas = MoveTowards(g_PredCas, m_step.targetCas, std::abs(acceleration) * m_step.seconds);

    if (g_PredWeight >= g_ZeroFuelWeight.active) {
        g_PredWeight -=
            kFuelAllowance * FuelBurntKg(aircraft.figures, EngineForPresentAir(), motion.n1, m_step.seconds);
    }
    g_PredElapsed += kTimeAllowance * m_step.seconds;
}

void FlightModel::CoverGround(const RouteLeg* leg) {
    m_step.tailwindKt = LegTailwindComponent(leg, g_PredDistanceFlown, g_PredAltitude, g_OriginElevation, g_PredPhase);
    m_temperatureC = ForecastTemperature(g_PredPhase, g_PredAltitude);
    m_step.tasKt = CasToTas(g_PredCas, PresentAir());
    m_step.distanceNm =
        std::max(kSlowestPredictedKt, m_step.tasKt + m_step.tailwindKt) * m_step.seconds / kSecondsPerHour;
    g_PredDistanceToLeg -= m_step.distanceNm;
    g_PredDistanceFlown += m_step.distanceNm;
}
