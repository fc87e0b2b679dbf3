/*
 * Draws the progress page for a required time of arrival: the waypoint and its time, the time
 * error, the speeds, the distance and predicted arrival, and the window of times that can be met.
 * ShownRtaCopy picks the copy that the RTA fields are read from, while the status in the title
 * comes from the speed mode of the present flight phase. Without an RTA waypoint the page stops
 * after its frame.
 */
#include "cdu/fields.h"
#include "cdu/pages/flight/path_lines.h"
#include "cdu/pages/flight/speed_lines.h"
#include "cdu/tables/flight_pages.h"
#include "common/numeric.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/perf/rta.h"
#include "nav/geodesy.h"
#include "nav/known_position.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/perf/rta.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

using enum SpeedReason;

// MOD tells that the pending modification begins or ends the RTA mode.
template <typename Mode>
CduText StatusText(const ActModPair<Mode>& mode, bool modPending) {
    const bool active = mode.active == Mode::Rta;
    if (!modPending) return active ? "ACT" : "";
    // The comparison holds when exactly one copy is in RTA mode. A pending change that leaves the
    // mode on, or off, in both copies shows nothing.
    return active != (mode.mod == Mode::Rta) ? Reverse("MOD") : CduText();
}

CduText StatusOfPresentPhase() {
    if (InClimbPhase()) return StatusText(g_ClimbSpeedMode, g_ClbModPending);
    if (InDescentPhase()) return StatusText(g_DescentSpeedMode, g_DesModPending);
    if (g_FlightPhase != FlightPhase::Cruise) return {};
    // Cruise keeps a separate speed mode for each form of its page, so the active form decides
    // which is asked. All three share one pending flag.
    switch (g_CruisePageMode.active) {
        case CruisePageMode::Level: return StatusText(g_CruiseSpeedMode, g_CrzModPending);
        case CruisePageMode::Climb: return StatusText(g_CruiseClimbSpeedMode, g_CrzModPending);
        case CruisePageMode::Descent: return StatusText(g_CruiseDescentSpeedMode, g_CrzModPending);
        default: return {};
    }
}

CduText RestrictionText(Copy copy, TargetSpeed target) {
    // A flap or gear limit replaces the restriction altogether, and this comes before the
    // preflight test, so it shows in that phase too.
    if (IsOneOf(target.reason, ClimbPlacard, CruiseFlapsOrGear, DescentFlapsOrGear)) {
        return Magenta(FlapLimitText(target));
    }
    if (g_FlightPhase == FlightPhase::Preflight) return {};
    const bool isTarget =
        IsOneOf(target.reason, ClimbRestrictionFromCas, ClimbRestrictionFromMach, CruiseRestrictionFromCas,
                CruiseRestrictionFromMach, DescentRestrictionFromCas, DescentRestrictionFromMach);
    // Every phase other than descent, cruise included, shows the climb restriction. The flag tells
    // whether the restriction is what sets the target speed now.
    return (InDescentPhase() ? kDescentRestriction : kClimbRestriction).Text(copy, isTarget);
}

void ShowSpeeds(const PageWriter& page, Copy copy) {
    // Without a gross weight no target is asked for, and a default one takes its place.
    const TargetSpeed target = g_GrossWeight.active > 0 ? ShownTargetSpeed() : TargetSpeed{};
    const bool byRta = IsOneOf(target.reason, ClimbRta, CruiseRta, CruiseClimbRta, CruiseDescentRta, DescentRta);

    page.Label(L2, " RTA SPD");
    // Written by its value, so that a Mach target in climb or a CAS target in cruise reads as what it is, not as "1" or
    // ".280000".
    if (target.reason != None) page.Data(L2, MagentaIf(byRta, SpeedText(target.speed)));
    page.Line(L3, " SPD REST", RestrictionText(copy, target));
}

void ShowRequiredTime(const PageWriter& page, Copy copy) {
    CduText text = TimeFigure(g_RtaTime[copy], TimeFormat::Seconds) + Small("Z");
    if (g_RtaTimeKind[copy] == RtaTimeKind::AtOrAfter) text += "A";
    if (g_RtaTimeKind[copy] == RtaTimeKind::AtOrBefore) text += "B";
    page.Label(R1, "RTA");
    // A change of either the time or its kind marks the whole text, since the letter behind the
    // time belongs to it.
    page.Left(DataRowOf(R1), ReverseIf(IsChanged(copy, g_RtaTime, g_RtaTimeKind), text), 15);
}

// From fix to fix, straight across any gap in the route.
double DistanceToNm(const RouteLeg& waypoint) {
    double distanceNm = 0;
    LatLon from = BestKnownPosition();
    // The loop stops just past the waypoint, so its own leg is counted. The waypoint must belong
    // to the active route, or the walk would run past the end of the list.
    for (const RouteLeg* leg = g_ActiveRoute.First(); leg != waypoint.next; leg = leg->next) {
        if (!leg->HasFix()) continue;
        distanceNm += GreatCircleDistanceNm(from, leg->fix);
        // The starting point moves only at a fix, so the next fix is measured from the last known
        // one. DistanceToConstraintNm instead adds nothing for such a stretch.
        from = leg->fix;
    }
    return distanceNm;
}

void ShowArrival(const PageWriter& page, Copy copy) {
    page.Label(L4, "DIST--TO");
    page.Label(R4, "--ALT/ETA");
    const RouteLeg* const leg = RtaLeg(copy);
    // The labels are already written and stay when the waypoint is not in the route.
    if (!leg) return;

    const int altitudeFt = leg->ConstraintAltitude();
    // A flight level takes the digits of the altitude, FL50 and not FL050, as on the DES page.
    const std::string altitude =
        altitudeFt > kNoAltitude ? LegAltitudeText(*leg, altitudeFt, LevelDigits::OfAltitude) : "";
    page.Left(LabelRowOf(L4), Small(leg->name), 9);
    page.Data(L4, Padded(6, DistanceText(DistanceToNm(*leg))));
    page.Data(R4, Small(altitude) + "/" + EtaText(leg->eta, TimeFormat::Seconds));
}

// On the ground, an RTA that is open on one side has only the other end of its window.
void ShowWindow(const PageWriter& page, Copy copy) {
    // In the air both ends of the window are shown, whatever kind of time was entered.
    const RtaTimeKind kind = OnGround() ? g_RtaTimeKind[copy] : RtaTimeKind::At;
    switch (kind) {
        case RtaTimeKind::At: page.Label(L5, "FIRST--RTA WINDOW---LAST"); break;
        case RtaTimeKind::AtOrAfter: page.Label(L5, "FIRST--RTA WINDOW-------"); break;
        case RtaTimeKind::AtOrBefore: page.Label(L5, "-------T/O WINDOW---LAST"); break;
        default: return;
    }
    // An RTA of kind At passes both tests and fills both ends; each open kind fails one of them.
    if (kind != RtaTimeKind::AtOrBefore) page.Data(L5, EtaText(ToInt(g_RtaEarliestTime[copy]), TimeFormat::Seconds));
    if (kind != RtaTimeKind::AtOrAfter) page.Data(R5, EtaText(ToInt(g_RtaLatestTime[copy]), TimeFormat::Seconds));
}

} // namespace

void BuildRtaProgress(const PageWriter& page) {
    const Copy copy = ShownRtaCopy();

    page.Title(StatusOfPresentPhase(), 1);
    page.Title("RTA PROGRESS", 5);
    ShowProgressPageNumber(page);
    page.Separator();
    page.Data(L6, "<LIMITS");
    page.Label(L1, " RTA WPT");
    // The title, separator and LIMITS prompt are already drawn, so they remain beside the dashes.
    if (g_RtaWaypointIdent[copy].empty()) return page.Data(L1, Dashes(6));

    page.Data(L1, ReverseIf(IsChanged(copy, g_RtaWaypointIdent), g_RtaWaypointName[copy]));
    if (!OnGround()) ShowSpeeds(page, copy);
    ShowRequiredTime(page, copy);
    page.Line(R2, "TIME ERROR", RtaTimeError(copy).RightAligned());
    // EtaText counts from now, so zero seconds to go gives the present time.
    page.Line(R3, "GMT", EtaText(0, TimeFormat::Seconds));
    ShowArrival(page, copy);
    ShowWindow(page, copy);
}
