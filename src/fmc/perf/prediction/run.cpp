#include <optional>

#include "fmc/perf/prediction/descent_profile.h"
#include "fmc/perf/prediction/fix_passage.h"
#include "fmc/perf/prediction/path_events.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/perf/prediction/run_state.h"
#include "fmc/perf/predictions.h"
#include "nav/winds.h"
#include "state/perf/prediction_run.h"
#include "state/route/route.h"

namespace {

constexpr double kTopOfDescentOutOfSightNm = 200;

// The run has just told the legs whether they are flown in the cruise. Those that have become cruise legs since the
// winds were last passed down the route have none yet: all of them, after the EXEC of a first cruise altitude that
// came with its PERF INIT cruise wind. Given it now, the wind is in the next run's predictions.
void GiveCruiseLegsTheirWinds() {
    if (PropagateCruiseWinds(g_ActiveRoute)) RequestNewPredictions();
}

// One tick's share of a run.
class RunSlice {
public:
    explicit RunSlice(RouteLeg* leg) { Follow(leg); }

    void Fly() {
        for (int steps = kMostStepsPerTick - StepSetting(); steps > 0;) {
            if (!m_leg && !g_PredDirectToDestination) return EndRun();
            if (g_PredDistanceToLeg > 0) {
                Step();
                --steps;
            }
            if (!(g_PredDistanceToLeg > 0)) Arrive();
        }
    }

private:
    void Follow(RouteLeg* leg) {
        m_leg = leg;
        NotePredictedLeg(leg);
        m_toEnd = DistanceToDestinationWithin(leg);
        if (leg) m_crossings.Follow(*leg);
    }

    void LookForTopOfDescent(std::optional<double> toEndNm) {
        if (!toEndNm || *toEndNm >= kDescentHorizonNm) {
            g_DistanceToTopOfDescent = kTopOfDescentOutOfSightNm;
        } else if (m_leg && g_PredPhase != LegPhase::Descent && !g_DescentTableBuilt) {
            g_DescentTableBuilt = true;
            if (const auto distanceNm = BuildPredictions(*m_leg, g_PredDistanceToLeg, ProfilePass::Second)) {
                g_DistanceToTopOfDescent = *distanceNm;
            } else {
                DescendAtOnce(*m_leg);
            }
        }
    }

    void Step() {
        // None beyond the descent horizon, where the rest of a long route is not measured.
        const std::optional<double> toEndNm = m_toEnd.Nm(g_PredDistanceToLeg, kDescentHorizonNm);
        LookForTopOfDescent(toEndNm);
        m_model.Fly(m_leg, /*beyondHorizon=*/!toEndNm || *toEndNm > kDescentHorizonNm);
        ConsiderStepClimb(m_leg, m_model.LastStep());
        m_model.CoverGround(m_leg);
        if (m_leg) m_crossings.Note(m_model.LastStep());
        NotePhaseEvents(m_leg, m_model.LastStep());
    }

    void Arrive() {
        if (m_leg) return Follow(PassFix(*m_leg, m_model));
        NoteProgress(g_DestinationArrivalPoint);
        g_PredDirectToDestination = false;
    }

    static void EndRun() {
        g_PredictionRecomputeRequest = g_PredictionRunActive = false;
        EmptyUnusedPathPoints();
        GiveCruiseLegsTheirWinds();
    }

    FlightModel m_model;
    RouteLeg* m_leg = nullptr;
    DistanceToDestinationWithin m_toEnd{nullptr};
    FixInfoCrossings m_crossings; // of the leg
};

} // namespace

void ContinuePredictionRun() {
    RouteLeg* leg = g_ActiveRoute.Find(g_PredLeg);
    if (leg && g_PredLegIsHold && leg->kind != LegKind::Hold) leg = leg->next;
    if (g_PredLeg != LegTag::None && !(leg && leg->tag == g_PredLeg && leg->HasFix())) {
        // The leg was passed or taken out since the last tick.
        g_PredictionRunActive = false;
        g_PredictionStartPending = true;
        return;
    }
    RunSlice(leg).Fly();
}
