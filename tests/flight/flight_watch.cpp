/*
 * Samples a running simulation from two repeating callbacks and keeps first sightings, extremes
 * and totals, which the flight tests check once a stretch has been flown. The constructor starts
 * both callbacks and the destructor ends them, so a watch covers just the stretch during which it
 * exists. The frequent look compares the present flight state and fuel with those of the look
 * before, and stores them for the next one as its last step. The slower look only reads the
 * displays.
 */
#include "tests/flight/flight_watch.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"
#include "host/script/readings.h"
#include "nav/geodesy.h"
#include "nav/ils.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/lnav.h"
#include "state/perf/messages.h"
#include "state/route/route.h"
#include "state/sim/radios.h"
#include "state/systems/gpws.h"
#include "state/systems/warning_requests.h"
#include "tests/support/displays.h"
#include "tests/support/picture.h"

namespace {

constexpr int kLookMs = 50;
constexpr int kFlagLookMs = 10'000;
constexpr double kTurnOverNm = 5;   // after a fix
constexpr double kTurnBeginsNm = 3; // before one

} // namespace

// The callbacks capture this, so the object must stay at one address while they are scheduled.
// FuelKg() reads m_simulator, which therefore has to be declared ahead of m_lastFuelKg.
FlightWatch::FlightWatch(host::Simulator& simulator)
    : m_simulator(simulator),
      m_looks(simulator.schedule.Add(kLookMs, [this] { Look(); })),
      m_flagLooks(simulator.schedule.Add(kFlagLookMs, [this] { NoteFlags(); })),
      m_last(simulator.aircraft.flight),
      m_lastFuelKg(FuelKg()) {
    // Only fixes on the route at this moment get an entry; one that joins the route later is not
    // watched.
    for (const RouteLeg* leg = g_ActiveRoute.First(); leg; leg = leg->next) {
        if (leg->HasFix()) crossings[leg->name].fix = leg->fix;
    }
}

FlightWatch::~FlightWatch() {
    for (int id : {m_looks, m_flagLooks}) m_simulator.schedule.Remove(id);
}

double FlightWatch::NowSeconds() const { return static_cast<double>(m_simulator.schedule.NowMs()) / 1000; }

double FlightWatch::FuelKg() const { return *host::ReadNumber(m_simulator, "fuel"); }

void FlightWatch::Look() {
    const host::FlightState& flight = m_simulator.aircraft.flight;
    NoteAlerts();
    NoteCrossTrack();
    NoteSilentVors();
    for (auto& [name, crossing] : crossings) {
        const double distanceNm = GreatCircleDistanceNm(crossing.fix, flight.Position());
        // The altitude is replaced only together with a smaller distance, so it belongs to the
        // closest look, and flying away again leaves it alone.
        if (distanceNm < crossing.distanceNm) crossing = {crossing.fix, distanceNm, flight.altitudeFt};
    }
    if (g_HoldState != HoldState::NotHolding) {
        holdingSeconds += kLookMs / 1000.0;
        // m_lastFuelKg is renewed at every look, holding or not, so the first look in a hold adds
        // one interval's burn and not the burn since the start.
        holdingFuelKg += m_lastFuelKg - FuelKg();
    }
    // A bounce counts as another touchdown. The state kept is that of the last airborne look,
    // which still has the sink rate before contact.
    if (flight.onGround && !m_last.onGround) {
        ++touchdowns;
        beforeTouchdown = m_last;
    }
    m_last = flight;
    m_lastFuelKg = FuelKg();
}

void FlightWatch::Note(Sightings& sightings, const std::string& what) {
    if (!sightings.contains(what)) sightings[what] = host::ReportLine(m_simulator, "");
}

void FlightWatch::NoteAlerts() {
    if (g_MasterCautionLight) Note(alerts, "MASTER CAUTION");
    for (WarningKind kind : kValuesOf<WarningKind>) {
        const bool on = IsAnnunciatorGroup(kind) ? g_AnnunciatorGroupLights[kind] : g_WarningRequestCounts[kind] > 0;
        if (on) Note(alerts, Format("warning %d", Index(kind)));
    }
    if (!IsOneOf(g_EgpwsAlert, GpwsAlert::None, GpwsAlert::Callout)) {
        Note(alerts, Format("GPWS alert %d", Index(g_EgpwsAlert)));
    }
    // m_last still holds the previous look here, so a light that comes on with the touchdown
    // itself is noted.
    if (!m_last.onGround && g_ApDisconnectLight != DisconnectLight::Off) Note(alerts, "A/P light");
    if (!m_last.onGround && g_AtDisconnectLight != DisconnectLight::Off) Note(alerts, "A/T light");
    for (const std::string& text : g_FmcMessages[Side::Left][MessageClass::Alerting]) Note(alerts, text);
    for (const std::string& text : g_FmcMessages[Side::Left][MessageClass::Advisory]) Note(advisories, text);
}

// A failure flag is an amber or red word. So are SINGLE CH, and REV while the sleeves move, but they belong to
// every landing.
void FlightWatch::NoteFlags() {
    using enum DisplayIndex;
    for (DisplayIndex display : {PfdCaptain, PfdFirstOfficer, NdCaptain, NdFirstOfficer, UpperDu}) {
        for (const DrawnText& drawn : DrawnTexts(PictureOf(display))) {
            const bool warns = drawn.color == ColorsOf(display).amber || drawn.color == ColorsOf(display).red;
            if (warns && !IsOneOf(drawn.text, "SINGLE", "CH", "REV")) Note(alerts, "flag " + drawn.text);
        }
    }
}

void FlightWatch::NoteCrossTrack() {
    const RouteLeg* const leg = g_ActiveRoute.First();
    if (g_RollFmaShown.code != RollFma::Lnav || !leg || leg->hold || !g_ActiveRoute.from) return;
    const LatLon from = g_ActiveRoute.from->fix;
    const LatLon here = m_simulator.aircraft.flight.Position();
    // A straight leg shorter than 8 nm is never measured: on one of 7 nm, 5 nm past its start
    // leaves 2 to go, less than the 3 required.
    if (GreatCircleDistanceNm(from, here) < kTurnOverNm || GreatCircleDistanceNm(here, leg->fix) < kTurnBeginsNm)
        return;
    double& worstNm = crossTrackNm[leg->name];
    worstNm = std::max(worstNm, std::abs(CrossTrackDistanceNm(from, leg->fix, here)));
}

// A localizer is silent until the aircraft is within its range.
void FlightWatch::NoteSilentVors() {
    for (Side radio : kSides) {
        double& seconds = m_silentVorSeconds[radio];
        const bool heard = NavReceived(radio) || IsIlsFrequency(NavFrequencyBcd(radio));
        // One look with reception, or on the ground, starts the count again; 20 silent looks in a
        // row make 1 s.
        seconds = m_simulator.aircraft.flight.onGround || heard ? 0 : seconds + kLookMs / 1000.0;
        longestSilentVorSeconds[radio] = std::max(longestSilentVorSeconds[radio], seconds);
    }
}
