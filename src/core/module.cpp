// What the simulator sees of the module: its linkage record, and the two calls that begin and end its life.

#include "common/paths.h"
#include "core/gauge_order.h"
#include "core/gauge_table.h"
#include "core/sim_connect_link.h"
#include "core/system_gauge.h"
#include "fmc/perf/one_second_timer.h"
#include "gauge/gauge_set.h"
#include "outputs/sim_data.h"
#include "platform/desktop.h"
#include "platform/module_exports.h"
#include "platform/module_lock.h"
#include "platform/process.h"
#include "platform/services.h"
#include "platform/threads.h"
#include "systems/tcas.h"

namespace {

constexpr int kOneSecondMs = 1000;

TimerId g_TrafficTimer = TimerId::None;
TimerId g_FmcTimer = TimerId::None;

void ListGauges() {
    static const GaugeSet described(DescribeGauges());
    std::vector<GaugeHeader*> gauges = described.Headers();
    gauges.push_back(&SystemGauge());
    SortGauges(gauges);
    gauges.resize(kMaxGauges);
    for (int i = 0; i < kMaxGauges; ++i) Linkage.gauges[i] = gauges[i];
}

void ModuleInit() {
    BindServices();
    ForgetSimulatorIds();
    SetRootFolder(Process().SimulatorFolder());
    ListGauges();
    g_TrafficTimer = Desktop().StartTimer(kOneSecondMs, Guarded<TcasRefreshTimerProc>);
    g_FmcTimer = Desktop().StartTimer(kOneSecondMs, Guarded<FmcOneSecondTimer>);
    OpenSimConnect();
}

void ModuleDeinit() {
    // The disconnect has normally done this, but no thread may outlive the library.
    StopThreads();
    RunGuarded([] {
        Desktop().StopTimer(g_TrafficTimer);
        Desktop().StopTimer(g_FmcTimer);
        CloseSimConnect();
    });
}

} // namespace

constinit ModuleLinkage Linkage{.init = Guarded<ModuleInit>, .deinit = ModuleDeinit};
