#include <benchmark/benchmark.h>

#include "host/aircraft/variables.h"
#include "host/panel/panel_server.h"
#include "platform/module_exports.h"
#include "state/vc/link.h"
#include "variants/profiles.h"
#include "vc/link.h"

namespace {

// Should stay below 30 microseconds.
void UpdateTheLink(benchmark::State& state) {
    // The link keeps the identifiers of its variables, so the server has to outlast the run.
    static host::Variables variables;
    static host::PanelServer server(variables);
    ImportTable.panels = &host::PanelServer::Table();
    g_Variant = &kVariantBBJ3;
    g_VcRegisterCountdown.Stop();
    for (auto _ : state) UpdateVcLink();
}
BENCHMARK(UpdateTheLink)->Unit(benchmark::kMicrosecond);

} // namespace
