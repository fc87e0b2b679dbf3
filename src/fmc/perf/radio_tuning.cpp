#include "fmc/perf/radio_tuning.h"

#include <algorithm>

#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/distances.h"
#include "nav/geodesy.h"
#include "nav/ils.h"
#include "outputs/key_events.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/modes.h"
#include "state/core/aircraft_entry.h"
#include "state/core/nearby.h"
#include "state/nav/tuned_ils.h"
#include "state/pages/nav_options.h"
#include "state/perf/nav_tuning.h"
#include "state/perf/path_points.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/position.h"

namespace {

constexpr int kManualRevertTicks = Seconds(15);
constexpr int kRetuneTicks = Minutes(4);

PerSide<Countdown> g_NavManualRevertCountdown{Countdown(kManualRevertTicks), Countdown(kManualRevertTicks)};

int DigitsAsBcd(std::string_view text) {
    int bcd = 0;
    for (char c : text) {
        if (IsDigit(c)) bcd = bcd << 4 | (c - '0');
    }
    return bcd;
}

// The units of a kilohertz stand in bits 16 to 19. The text is "ddd", "dddd", "ddd.d", "dddd.d" or "ddd.dd".
std::optional<int> AdfBcd(std::string_view frequency) {
    if (frequency.size() < 3 || frequency.size() > 6) return std::nullopt;
    const std::size_t point = frequency.find('.');
    if (std::min(point, frequency.size()) > 4) return std::nullopt;
    const int decimals = point == frequency.npos ? 0 : frequency.size() - point - 1;
    return decimals > 4 ? std::nullopt : std::optional(DigitsAsBcd(frequency) << 4 * (4 - decimals));
}

// True when the receiver was not yet on that frequency.
bool TuneNav(Side radio, int bcd) {
    if (NavFrequencyBcd(radio) == bcd) return false;
    g_NavTunedByFmc[radio] = true;
    SendKeyEvent(kNavSetEvent[radio], bcd);
    return true;
}

void TuneAdf(Side radio, int bcd) {
    constexpr int kBitsBelowTenths = 12;
    if (g_AdfReception[radio].frequencyBcd != bcd >> kBitsBelowTenths) SendKeyEvent(kAdfSetEvent[radio], bcd);
}

void SetCourse(Side radio, int degrees) {
    if (g_NavCourseFollow[radio]) SendKeyEvent(kNavCourseSetEvent[radio], degrees);
}

void RevertSilentReceiver(Side radio) {
    if (g_NavAutoTune[radio] || NavReceived(radio)) {
        g_NavManualRevertCountdown[radio].Start(kManualRevertTicks);
    } else if (g_NavManualRevertCountdown[radio].Tick()) {
        g_NavAutoTune[radio] = g_NavRetuneRequest[radio] = true;
        g_NavManualMark[radio] = false;
    }
}

void RunRetuneTimer(Side radio) {
    int& timer = g_NavRetuneTimer[radio];
    if (!g_NavAutoTune[radio]) {
        timer = 0;
    } else if (timer < 0) {
        timer = kRetuneTicks;
        g_NavRetuneRequest[radio] = true;
    } else {
        timer -= ToInt(SimulationRate());
    }
}

// The active leg, when LNAV flies it by a radial or a distance from a navaid.
const RouteLeg* LegFlownByNavaid() {
    const RouteLeg* leg = g_ActiveRoute.First();
    if (!g_FmcLnavSelected || !g_RouteActivated || !leg) return nullptr;
    const bool endsAtNavaid = leg->conditional && leg->conditionKind == ConditionKind::RadialOrDme;
    return endsAtNavaid || (leg->pathType == PathType::DmeArc && !leg->refNavaid.empty()) ? leg : nullptr;
}

void TuneForLeg(Side radio, const RouteLeg& leg) {
    if (const auto nav = NavBcd(leg.refNavaid)) {
        TuneNav(radio, *nav);
    } else if (const auto adf = AdfBcd(leg.refNavaid)) {
        TuneAdf(radio, *adf);
    }
    g_NavProcedureTuned[radio] = g_NavDrivenThisTick[radio] = true;
    if (leg.conditionKind == ConditionKind::RadialOrDme && leg.distance <= 0) SetCourse(radio, leg.radial);
}

// The T/D as the pages show it, where the last run found it. g_DistanceToTopOfDescent would not do: a run spans many
// ticks and counts it down to the T/D on its way, so it passes within 50 nm of it on every run, however far ahead the
// T/D lies, and the receivers would be pulled onto the ILS from the gate on.
bool NearTopOfDescent() {
    constexpr double kWithinTopOfDescentNm = 50;
    const double distanceNm = g_TopOfDescentPoint.distanceFlown;
    return g_TopOfDescentPoint.time != kEventPassed && distanceNm > 0 && distanceNm < kWithinTopOfDescentNm;
}

bool TimeForIls() {
    constexpr double kWithinRunwayNm = 150;
    if (!std::ranges::any_of(kValuesOf<RouteEnd>, IsLocalizerApproachChosen)) return false;
    if (!g_RouteActivated || !g_ActiveRoute.Find(LegKind::ApproachEnd) || !g_ActiveRoute.First()->HasFix())
        return false;
    return InDescentPhase() || NearTopOfDescent() ||
           RouteDistanceToRunwayNm(GreatCircleDistanceNm(g_PresentPosition, g_ActiveRoute.First()->fix)) <
               kWithinRunwayNm;
}

void TuneIls(Side radio, int bcd) {
    if (!TuneNav(radio, bcd)) return;
    g_NavDrivenThisTick[radio] = true;
    SetCourse(radio, g_TunedIlsCourse);
}

// The station is not taken away from an approach, or from a mode that flies by it.
bool StationInUse(Side radio) {
    constexpr double kApproachHeightFt = 2500;
    const auto byRadio = [](RollMode mode) { return IsOneOf(mode, RollMode::VorLoc, RollMode::Approach); };
    return ((GlideSlopeReceived(radio) || NavIsLocalizer(radio)) && RadioHeightFt() < kApproachHeightFt) ||
           IsOneOf(PitchMode::Glideslope, g_PitchMode, g_RequestedPitchMode) || byRadio(g_RollMode) ||
           byRadio(g_RequestedRollMode);
}

bool IsInhibited(const NavaidRecord& navaid) {
    constexpr double kSamePlaceDeg = 0.01;
    return std::ranges::any_of(g_NavInhibit, [&](const InhibitedStation& station) {
        return !station.ident.empty() && station.ident == navaid.ident &&
               std::abs(station.position.lat - navaid.position.lat) <= kSamePlaceDeg &&
               std::abs(station.position.lon - navaid.position.lon) <= kSamePlaceDeg;
    });
}

// Below 112 MHz the odd tenths belong to localizers.
bool IsLocalizerBand(int bcd) { return bcd < 0x1200 && (bcd & 0x10) != 0; }

// The nearest VOR that the other receiver does not hold. The station that this receiver holds itself is not passed
// over: were it, every retune would take the receiver off the nearest station it hears for the one after the pair,
// however far that lies, and where stations are few it would then hear nothing for minutes at a time. So the two
// receivers stay on the two nearest stations and follow them as the aircraft goes.
std::optional<int> NearestFreeVorBcd(Side radio) {
    double nearestNm = 1000;
    std::optional<int> nearest;
    for (const NavaidRecord& navaid : g_NdHighNavaids) {
        if (!navaid.type.starts_with("VOR") || IsInhibited(navaid)) continue;
        const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, navaid.position);
        if (distanceNm >= nearestNm) continue;
        // A station whose frequency does not read as one of the band cannot be tuned: the next nearest is taken
        // rather than a word that is no frequency sent to the receiver.
        const auto bcd = NavBcd(navaid.frequency);
        if (!bcd || IsLocalizerBand(*bcd) || *bcd == NavFrequencyBcd(Other(radio))) continue;
        nearestNm = distanceNm;
        nearest = bcd;
    }
    return nearest;
}

void TuneReceiver(Side radio) {
    if (const RouteLeg* leg = LegFlownByNavaid()) return TuneForLeg(radio, *leg);
    if (const auto ils = NavBcd(g_TunedIlsFrequency); ils && TimeForIls()) return TuneIls(radio, *ils);

    if (!g_NavRetuneRequest[radio] || (!g_VorUpdate && !g_DmeUpdate) || StationInUse(radio)) return;
    g_NavRetuneRequest[radio] = false;
    if (const auto vor = NearestFreeVorBcd(radio)) TuneNav(radio, *vor);
}

void TuneReceivers() {
    for (Side radio : kSides) RevertSilentReceiver(radio);
    if (!Any(g_NavAutoTune)) return;
    for (Side radio : kSides) RunRetuneTimer(radio);
    for (Side radio : kSides) {
        if (g_NavAutoTune[radio]) TuneReceiver(radio);
    }
}

} // namespace

std::optional<int> NavBcd(std::string_view frequency) {
    const double megahertz = LeadingDouble(frequency);
    if (megahertz < 108 || megahertz >= 118) return std::nullopt;
    return DigitsAsBcd(Format("%04d", RoundToInt((megahertz - 100) * 100)));
}

void AutoTuneRadios() {
    g_NavDrivenThisTick.Fill(false);
    g_NavProcedureTuned.Fill(false);
    if (g_Options.autoRadioTuning && g_AircraftConfigLoaded) TuneReceivers();
    for (Side radio : kSides) {
        if (!g_NavDrivenThisTick[radio]) g_NavCourseFollow[radio] = true;
    }
}
