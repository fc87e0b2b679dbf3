// The whole module on the world database, in flight with every display open. The benchmarks share one flight, and run
// in the order in which they stand here. Times are the thread's processor time, so other work on the machine hardly
// shows; where a figure is judged against another, it is given as their ratio, both from this run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/support/console.h"
#include "bench/support/world_database.h"
#include "canvas/rasterizer.h"
#include "cdu/screen.h"
#include "common/paths.h"
#include "common/text.h"
#include "core/render_thread.h"
#include "fmc/route/editing.h"
#include "host/installation.h"
#include "host/module_timing.h"
#include "host/script/script.h"
#include "host/sdk_client.h"
#include "nav/geodesy.h"
#include "state/nav/database.h"
#include "state/route/route.h"
#include "variants/profiles.h"

namespace {

constexpr int kLongRouteLegs = 150;
constexpr int kShortRouteLegs = 10;
constexpr double kRouteNm = 1800;
constexpr int kMinuteTicks = Seconds(60);

double ThreadClockUs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The tables reserve their whole size, which is what they come to here.
double HeapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

const AirportRecord& AirportNearest(LatLon place) {
    return *std::ranges::min_element(g_AirportDatabase, {}, [=](const AirportRecord& airport) {
        return GreatCircleDistanceNm(place, airport.position);
    });
}

class Flight {
public:
    Flight() {
        SetRootFolder(m_installation.Root());
        if (!WriteWorldDatabase()) throw std::runtime_error("cannot write the world database");
        host::g_ModuleTiming.nowUs = ThreadClockUs;
        Run("option StartupState 2\nplace 40 -100 90 35000 260\nengines running");
        m_heapBeforeMb = HeapMb();
        Run(R"(wait 6
               command CaptEfisModeMap
               command CaptEfisRange320
               command CaptEfisTerr
               command FoEfisModeMap
               command FoEfisWxr
               command CaptEfisSta
               command CaptEfisArpt
               command CaptEfisData
               command CaptFlightDirectorOn
               command FoFlightDirectorOn
               command SetMcpAltitude 35000
               command AtArmOn)");
    }

    host::Simulator& Host() { return m_session.Running(); }
    double ModuleMb() const { return HeapMb() - m_heapBeforeMb; }

    void Run(const std::string& lines) {
        std::ostringstream output;
        for (std::string_view line : SplitLines(lines)) host::RunLine(m_session, line, output);
    }

    // A new route from here, which zigzags so that every leg has a turn. It goes on the way the aircraft is flying, as
    // a crew's next route would: a first leg far off the track would take the aircraft more than the capture distance
    // from it while it turns, and LNAV would give way to HDG SEL.
    void Plan(int legs) {
        const host::FlightState& flight = Host().aircraft.flight;
        const LatLon here = flight.Position();
        const AirportRecord& destination =
            AirportNearest(DestinationPoint(here, host::GroundVelocityOf(flight).trackDeg, kRouteNm));
        Run("fuel 3900 9000 3900");
        g_RouteActivated = false;
        Run(Format("cdu 1 RTE \"%s\" 1L \"%s\" 1R", AirportNearest(here).ident.c_str(), destination.ident.c_str()));
        LatLon onLine = here;
        for (int leg = 0; leg < legs; ++leg) {
            const double courseDeg = InitialCourse(onLine, destination.position);
            onLine = DestinationPoint(onLine, courseDeg, kRouteNm / (legs + 1));
            g_ActiveRoute.Append(NewWaypointLeg(Format("W%d", leg), DestinationPoint(onLine, courseDeg + 90, leg % 2)));
        }
        Run(R"(cdu 1 RTE 6R EXEC INITREF 6L 3L 1L "2.5" 4L "35" 5L "350" 1R EXEC LEGS
               cdu 2 PROG
               command McpLnav
               command McpVnav
               wait 1)");
        if (!std::exchange(m_engaged, true)) Run("command McpCmdA");
        Run("wait 30\nexpect autopilot is CMD\nexpect roll is LNAV\nexpect pitch shows VNAV");
        m_freshRouteLegs = legs;
    }

    // The legs of the route just planned, until the flight flies on; 0 after that.
    int FreshRouteLegs() const { return m_freshRouteLegs; }

    // The host's own records of the minute are dropped, so that they do not count as growth.
    void FlyAMinute() {
        m_freshRouteLegs = 0;
        Host().Tick(kMinuteTicks);
        Host().panelServer.TakeSentEvents();
    }

private:
    host::TemporaryInstallation m_installation;
    host::Session m_session{{.variant = &kVariant800, .root = m_installation.Root()}, Linkage, ImportTable};
    double m_heapBeforeMb = 0;
    bool m_engaged = false;
    int m_freshRouteLegs = 0;
};

// Ended before the program's exit handlers run, while everything that the module touches as it unloads is still there.
std::optional<Flight>& FlightInProgress() {
    static std::optional<Flight> flight;
    return flight;
}

Flight& TheFlight() {
    std::optional<Flight>& flight = FlightInProgress();
    if (!flight) flight.emplace();
    return *flight;
}

// The load, and the longest tick of what a crew does first: the setup to flight and the map's choices, which the flight
// makes as it starts, and then the first route entered and flown.
void StartUp(benchmark::State& state) {
    for (auto _ : state) TheFlight().Plan(kShortRouteLegs);
    const host::ModuleTiming::Figures figures = host::g_ModuleTiming.Take();
    state.counters["load_ms"] = figures.loadMs;
    state.counters["first_ticks_max_us"] = figures.tickMaxUs;
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kSecond);

void Ticks(benchmark::State& state) {
    host::Simulator& simulator = TheFlight().Host();
    // The short route is the one that start-up has just planned, flown on as it is.
    const int legs = static_cast<int>(state.range(0));
    if (TheFlight().FreshRouteLegs() != legs) TheFlight().Plan(legs);
    simulator.panel.drawsEveryTick = true;
    simulator.Tick(Seconds(2));
    host::g_ModuleTiming.Take();
    for (auto _ : state) TheFlight().FlyAMinute();
    simulator.panel.drawsEveryTick = false;

    const host::ModuleTiming::Figures figures = host::g_ModuleTiming.Take();
    state.counters["mean_us"] = figures.tickMeanUs;
    state.counters["p999_us"] = figures.tickP999Us;
    state.counters["max_us"] = figures.tickMaxUs;
    state.counters["p999_per_mean"] = figures.tickP999Us / figures.tickMeanUs;
    // The short route flies first.
    static double shortRouteMeanUs = 0;
    if (state.range(0) == kShortRouteLegs) shortRouteMeanUs = figures.tickMeanUs;
    if (state.range(0) == kLongRouteLegs && shortRouteMeanUs > 0) {
        state.counters["per_10_legs"] = figures.tickMeanUs / shortRouteMeanUs;
    }
}
BENCHMARK(Ticks)->ArgName("legs")->Arg(kShortRouteLegs)->Arg(kLongRouteLegs)->Iterations(3)->Unit(benchmark::kSecond);

// Every page key, and a direct-to and a hold with their EXECs. A key's time is the least of a few goes.
void SlowestCduKey(benchmark::State& state) {
    using enum CommandId;
    constexpr CommandId kKeys[] = {Cdu1InitRef, Cdu1Rte,   Cdu1NextPage, Cdu1Clb,   Cdu1Crz,  Cdu1Des,   Cdu1Prog,
                                   Cdu1N1Limit, Cdu1Fix,   Cdu1Menu,     Cdu1Lsk1L, Cdu1Legs, Cdu1Lsk2L, Cdu1Lsk1L,
                                   Cdu1Exec,    Cdu1Lsk5L, Cdu1Hold,     Cdu1Lsk6L, Cdu1Exec};
    host::Simulator& simulator = TheFlight().Host();
    std::vector<double> timesUs(std::size(kKeys), INFINITY);
    for (auto _ : state) {
        TheFlight().Plan(kLongRouteLegs);
        for (size_t i = 0; i < std::size(kKeys); ++i) {
            const double beganUs = ThreadClockUs();
            host::SendByMessage(simulator, kKeys[i]);
            timesUs[i] = std::min(timesUs[i], ThreadClockUs() - beganUs);
            simulator.Tick(3);
        }
    }
    state.counters["max_us"] = std::ranges::max(timesUs);
}
BENCHMARK(SlowestCduKey)->Iterations(3)->Unit(benchmark::kSecond);

constexpr EnumArray<DisplayIndex, const char*> kDisplayNames{
    "CaptPfd", "FoPfd", "CaptNd", "FoNd", "UpperDu", "LowerDu", "Cdu1", "Cdu2", "Standby",
};

// One benchmark a display, named for it, in the order of the displays.
template <auto kMeasure>
bool ForEveryDisplay(const std::string& name) {
    for (DisplayIndex display : kValuesOf<DisplayIndex>) {
        benchmark::RegisterBenchmark((name + "/" + kDisplayNames[display]).c_str(),
                                     [display](benchmark::State& state) { kMeasure(state, display); })
            ->MinTime(0.1)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}

// What the render thread does under the lock.
void Record(benchmark::State& state, DisplayIndex display) {
    TheFlight();
    for (auto _ : state) {
        if (display == kCduDisplay[SideOf(display)]) BuildCduPage(SideOf(display));
        benchmark::DoNotOptimize(RecordDisplay(display));
    }
}
[[maybe_unused]] const bool kRecordRegistered = ForEveryDisplay<Record>("Record");

// Every display against the captain's PFD, which goes first: the map with its terrain and a long route is judged so.
void Rasterise854(benchmark::State& state, DisplayIndex display) {
    constexpr int kWidthPx = 854;
    static double captainPfdUs = 0;
    TheFlight();
    const Canvas canvas = RecordDisplay(display);
    const int heightPx = RoundToInt(kWidthPx * canvas.Bounds().height / canvas.Bounds().width);
    const double beganUs = ThreadClockUs();
    for (auto _ : state) benchmark::DoNotOptimize(Rasterize(canvas, kWidthPx, heightPx));
    const double eachUs = (ThreadClockUs() - beganUs) / static_cast<double>(state.iterations());
    if (display == DisplayIndex::PfdCaptain) captainPfdUs = eachUs;
    if (captainPfdUs > 0) state.counters["per_capt_pfd"] = eachUs / captainPfdUs;
}
[[maybe_unused]] const bool kRasteriseRegistered = ForEveryDisplay<Rasterise854>("Rasterise854");

// A new route every two hours. The displays are drawn for a second in every ten minutes.
//
// The heap is read before the last of those seconds, when the render thread has long since handed every display a
// picture that its gauge has not yet taken: each display then holds two. Read just after the gauges were drawn, a
// display holds one or two, by whether the last tick came before or after the last render pass, and the figure swings
// by a whole set of pictures from one reading to the next.
void MemoryOverTenHours(benchmark::State& state) {
    Flight& flight = TheFlight();
    const auto flyTwoHours = [&flight] {
        flight.Plan(kLongRouteLegs);
        double moduleMb = 0;
        for (int minute = 1; minute <= 120; ++minute) {
            flight.FlyAMinute();
            if (minute % 10 != 0) continue;
            if (minute == 120) moduleMb = flight.ModuleMb();
            flight.Run("displays on\nwait 1\ndisplays off\nprint timing");
        }
        return moduleMb;
    };
    for (auto _ : state) {
        state.counters["after_2h_mb"] = flyTwoHours();
        for (int hours = 2; hours < 10; hours += 2) state.counters["after_10h_mb"] = flyTwoHours();
    }
}
BENCHMARK(MemoryOverTenHours)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunChosenBenchmarks();
    FlightInProgress().reset();
    benchmark::Shutdown();
    return 0;
}
