#include "vc/link.h"
#include "gauge/widgets.h"
#include "vc/gauges/gauges.h"

namespace {

bool g_FlatInstanceSeen = false;

// Where the panel configuration places it in both cockpits, the 2D instance drives alone.
void Serve(GaugeHeader& instance, GaugeService service) {
    if (HasParameter(instance, "NORMAL")) g_FlatInstanceSeen = true;
    if (HasParameter(instance, "VC") && g_FlatInstanceSeen) return;
    if (service == GaugeService::PreUpdate) UpdateVcLink();
}

} // namespace

Gauge VcLinkGauge() {
    return {.name = "VC",
            .size = {1, 1},
            .background = [](const Easel&) {},
            .shownWhen = [] { return false; },
            .onService = Serve};
}
