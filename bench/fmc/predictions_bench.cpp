/*
 * Times the tick that schedules route predictions, over an invented flight of 150 legs. PlanFlight
 * fills the global state that the benchmarks share, so each calls it before its timed loop. One
 * benchmark requests a new run in every iteration, while the other asks again only once a run has
 * ended, so that its time is the mean over whole runs.
 */
#include <benchmark/benchmark.h>

#include "fmc/perf/prediction_schedule.h"
#include "fmc/perf/upkeep.h"
#include "fmc/route/editing.h"
#include "nav/geodesy.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/route/route.h"
#include "state/sim/tokens.h"
#include "state/systems/position.h"
#include "variants/profiles.h"

namespace {

// 150 legs of the given length due north, to a runway at sea level.
void PlanFlight(double legNm) {
    g_Variant = &kVariant800;
    g_PresentPosition = {0, 10};
    Sim(Token::OnGround).value = 1;
    g_ActiveRoute.Clear();
    for (int i = 1; i <= 150; ++i) {
        // Each point is measured from the start, not from the point before: with legs of 15 nm the
        // last lies 2250 nm north, at about 37.5 degrees.
        g_ActiveRoute.Append(NewWaypointLeg("W", DestinationPoint(g_PresentPosition, 0, i * legNm))).course = 360;
    }
    RouteLeg& runway = *g_ActiveRoute.Last();
    runway.kind = LegKind::ApproachEnd;
    runway.altType = AltType::At;
    runway.altUpper = 50;
    g_RouteActivated = true;

    g_GrossWeight.active = 70000;
    g_ZeroFuelWeight.active = 52000;
    g_Reserves.active = 2000;
    g_CostIndex.active = 40;
    g_CruiseAltitude.active = 35000;
    UpdateComputedSpeedsAndAltitudes();
}

// The heaviest tick, which works out the descent: on the short route twice. Should stay below a millisecond.
void FirstTickOfARun(benchmark::State& state, double legNm) {
    PlanFlight(legNm);
    for (auto _ : state) {
        RequestNewPredictions();
        SchedulePredictions();
    }
    state.SetLabel(g_PredictionRunActive ? "" : "no run");
}
BENCHMARK_CAPTURE(FirstTickOfARun, 2nm_legs, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstTickOfARun, 15nm_legs, 15)->Unit(benchmark::kMicrosecond);

void AverageTick(benchmark::State& state) {
    PlanFlight(15);
    for (auto _ : state) {
        if (!g_PredictionRunActive) RequestNewPredictions();
        SchedulePredictions();
    }
}
BENCHMARK(AverageTick)->Unit(benchmark::kMicrosecond);

} // namespace
