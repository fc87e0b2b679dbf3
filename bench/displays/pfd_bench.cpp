/*
 * Times the recording of the captain's PFD, with the inertial units aligned and an airspeed of
 * 250. State and typeface are set up before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "canvas/canvas.h"
#include "canvas/fonts.h"
#include "displays/pfd/pfd.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/irs.h"
#include "variants/profiles.h"

namespace {

// Recording holds the module lock. Should stay below 200 microseconds.
void RecordPfd(benchmark::State& state) {
    g_Variant = &kVariant800;
    g_IrsState.Fill(IrsState::Nav);
    g_AdiruStatus.Fill(UnitStatus::Operating);
    Sim(Token::Airspeed).value = 250;
    const SharedTypeface typeface = TypefaceOf(FontFamily::DisplayUnit);
    for (auto _ : state) {
        // A new canvas each time, so that commands do not pile up from pass to pass.
        Canvas canvas({427, 412}, typeface);
        DrawPfd(canvas, DisplayIndex::PfdCaptain, Side::Left);
        benchmark::DoNotOptimize(canvas.Commands().data());
    }
}
BENCHMARK(RecordPfd)->Unit(benchmark::kMicrosecond);

} // namespace
