/*
 * Runs the cruise wind and the descent forecast uplinks as two state machines driven by
 * countdowns. StartUplink begins a request, a worker fetches the winds and starts the answer
 * countdown, and RunAnswer then announces them or reports them invalid. LoadUplink starts another
 * countdown, at whose end the winds go into the modification. The tick functions and the workers
 * share the uplinks and one list of winds, which a worker changes under the module lock.
 */
#include "fmc/perf/uplinks.h"

#include <algorithm>

#include "common/countdown.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/perf/uplink/wind_loading.h"
#include "fmc/perf/uplink/wind_sources.h"
#include "fmc/route/names.h"
#include "outputs/fmc_messages.h"
#include "platform/module_lock.h"
#include "platform/threads.h"
#include "state/overlays/weather_radar.h"
#include "state/perf/perf_init.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/radios.h"

namespace {

using enum UplinkState;

constexpr int kFileAnswerTicks = Seconds(10);
constexpr int kForecastWaitsAtTicks = 17; // for a cruise wind uplink to be finished with
constexpr char kCruiseLoadingMessage[] = "CRZ WIND UPLINK LOADING";

// The delays make a fetch that is over at once look like a datalink.
struct Uplink {
    // A reference, so each assignment changes the global state that the uplink was built with.
    PerSide<UplinkState>& state;
    int requestTicks;
    int engineAnswerTicks;
    int loadTicks;
    const char* readyMessage;
    const char* invalidMessage;

    // Requests and loads run separately for each CDU, while the answer and its validity are common
    // to both.
    PerSide<Countdown> request = {};
    Countdown answer = {};
    PerSide<Countdown> load = {};
    bool valid = false;
};

// The three times are for the request, the engine's answer and the load. A bare number is in
// ticks: forecasts load in 5 ticks, cruise winds in 5 seconds.
Uplink g_CruiseWinds{g_CrzWindUplinkState,     Seconds(7), 1, Seconds(5), "CRZ WIND UPLINK READY",
                     "INVALID CRZ WIND UPLINK"};
Uplink g_Forecasts{g_ForecastUplinkState,     Seconds(10), Seconds(3), 5, "FORECASTS UPLINK READY",
                   "INVALID FORECASTS UPLINK"};

// A load reads this list when its countdown ends, so a fetch that finishes in the meantime
// supplies the winds.
WindUplinkList g_WindUplinkList; // of the last fetch of either kind

Uplink& UplinkOf(UplinkKind kind) { return kind == UplinkKind::CruiseWinds ? g_CruiseWinds : g_Forecasts; }

bool AsksWeatherEngine() { return g_Options.acarsWeather == AcarsWeatherSource::Connector; }

void FetchInBackground(Uplink& uplink, Side cdu, WindFetch fetch, int answerTicks) {
    // The worker holds a reference to the uplink, which must therefore be one of the globals
    // above. The fetch runs before the lock is taken, so a slow file or engine does not hold up
    // the module.
    StartWorker([&uplink, cdu, fetch = std::move(fetch), answerTicks] {
        FetchedWinds winds = fetch();
        const ModuleLock lock;
        if (winds.list) g_WindUplinkList = std::move(*winds.list);
        uplink.valid = winds.valid;
        uplink.state[cdu] = Fetched;
        uplink.answer.Start(answerTicks);
    });
}

void RunRequest(Uplink& uplink, Side cdu) {
    if (!uplink.request[cdu].Tick()) return;
    uplink.state[cdu] = Fetching;
    // The file is read after the request delay. With the weather engine, StartUplink has already
    // begun the fetch, and the delay merely changes the state.
    if (!AsksWeatherEngine()) FetchInBackground(uplink, cdu, WindFileReader(), kFileAnswerTicks);
}

// True when the loading ends, which it does for both CDUs.
bool RunLoad(Uplink& uplink, Side cdu) {
    if (!uplink.load[cdu].Tick()) return false;
    // Clearing both countdowns keeps a load pending on the other CDU from applying the same winds
    // again.
    uplink.load = {};
    uplink.state = {Loaded, Loaded};
    return true;
}

// The answer goes to a CDU that has not asked, too.
void RunAnswer(Uplink& uplink) {
    if (!uplink.answer.Tick()) return;
    for (Side cdu : kSides) {
        // A CDU that already has its winds ready, or has gone on to load them, keeps its state.
        // This relies on the order of the enumerators.
        if (uplink.state[cdu] >= Ready) continue;
        uplink.answer.Stop();
        uplink.request[cdu].Stop();
        uplink.state[cdu] = uplink.valid ? Ready : None;
        if (uplink.valid) {
            PostFmcMessageToBoth(MessageClass::Alerting, uplink.readyMessage);
        } else {
            PostFmcMessageToBoth(MessageClass::Advisory, uplink.invalidMessage);
        }
    }
}

void RunCruiseWindUplink() {
    for (Side cdu : kSides) {
        RunRequest(g_CruiseWinds, cdu);
        if (!RunLoad(g_CruiseWinds, cdu)) continue;
        ApplyCruiseWindUplink(cdu, g_WindUplinkList);
        DeleteFmcMessage(MessageClass::Alerting, kCruiseLoadingMessage);
        PostFmcMessageToBoth(MessageClass::Alerting, "CRZ WIND " + CruiseLevelText() + " UPLINK");
    }
    RunAnswer(g_CruiseWinds);
}

void RunForecastUplink() {
    for (Side cdu : kSides) {
        RunRequest(g_Forecasts, cdu);
        if (RunLoad(g_Forecasts, cdu)) ApplyDescentForecastUplink(cdu, g_WindUplinkList);
    }
    const bool linkFree = std::ranges::all_of(g_CrzWindUplinkState, [](UplinkState state) { return state == None; });
    // RunAnswer is what ticks the countdown, so skipping it holds the answer at 17 ticks until
    // both CDUs' cruise wind states are None.
    if (linkFree || g_Forecasts.answer.TicksLeft() > kForecastWaitsAtTicks) RunAnswer(g_Forecasts);
}

} // namespace

void StartUplink(Side cdu, UplinkKind kind) {
    if (g_AcarsFailed || (AsksWeatherEngine() && !(g_WeatherConnector && g_WeatherConnectorActive))) return;

    Uplink& uplink = UplinkOf(kind);
    if (kind == UplinkKind::CruiseWinds || g_CruiseAltitude.active > 0) {
        uplink.state[cdu] = Requested;
        // The answer countdown serves both CDUs, so one still running for an earlier fetch is
        // stopped on behalf of the other CDU too.
        uplink.answer.Stop();
        uplink.request[cdu].Start(uplink.requestTicks);
    }
    if (AsksWeatherEngine()) FetchInBackground(uplink, cdu, AtmosphereQuery(), uplink.engineAnswerTicks);
}

void LoadUplink(Side cdu, UplinkKind kind) {
    Uplink& uplink = UplinkOf(kind);
    uplink.state[cdu] = Loading;
    uplink.load[cdu].Start(uplink.loadTicks);
    // This message stays until RunCruiseWindUplink deletes it at the end of the load. The
    // forecasts are announced at once, before their load has ended.
    if (kind == UplinkKind::CruiseWinds) return PostFmcMessage(cdu, MessageClass::Alerting, kCruiseLoadingMessage);

    DeleteFmcMessage(MessageClass::Alerting, uplink.readyMessage);
    PostFmcMessageToBoth(MessageClass::Alerting, "DESCENT FORECASTS UPLINK");
}

void RequestWindUplink() {
    RunCruiseWindUplink();
    RunForecastUplink();
}

// Unlike the pages, the notice gives a level three digits: 9000 ft is "FL090".
std::string CruiseLevelText() {
    const int altitudeFt = g_CruiseAltitude.active;
    if (altitudeFt <= g_TransitionAltitude.active) return FormatAltitudeOrFlightLevel(altitudeFt, Transition::Altitude);
    // Adding a half rounds to the nearest level: 34960 ft becomes 350.1 and so "FL350".
    const int level = ToInt(altitudeFt / 100.0 + 0.5);
    return level < 0 ? Format("-FL00%d", -level) : Format("FL%03d", level);
}
