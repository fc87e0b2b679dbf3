/*
 * Builds the RTE HOLD page of one CDU from the hold leg that its page number selects. BuildHold
 * writes the title and labels, then asks ShownHoldLeg for the leg; without one it sends the CDU to
 * the first LEGS page instead. WriteValues passes the leg's HoldRecord to one function per field,
 * along with whether the leg heads the route, which turns its values magenta. In the record a
 * negative number means that the value is not set, and the field then shows dashes or stays blank.
 */
#include "cdu/pages/hold.h"

#include <algorithm>

#include "cdu/fields.h"
#include "cdu/pages/route_fields.h"
#include "cdu/tables/route_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/perf/reference_speeds.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/sim/fuel.h"

using enum CduKey;

namespace {

// NEXT HOLD is offered only while the active route has fewer holds than this.
constexpr int kMostHolds = 5;

bool FliesToHold(const RouteList& route) { return !route.Empty() && route.First()->kind == LegKind::Hold; }

// An active route counts as inactive here until its first leg is a hold. Other states, such as a
// pending modification, pass through unchanged.
TitleStatus HoldTitleStatus() {
    const TitleStatus status = RouteTitleStatus();
    return status == TitleStatus::Active && !FliesToHold(g_ActiveRoute) ? TitleStatus::Inactive : status;
}

CduText RadialField(const HoldRecord& hold, bool active) {
    if (hold.quadrant.empty()) return "--/---";
    return Padded(7, MagentaIf(active, hold.quadrant + "/" + CourseText(hold.radial)));
}

CduText InboundField(const HoldRecord& hold, bool active) {
    if (hold.inboundCourse < 0) return "";
    const bool left = hold.turnDirection == TurnDirection::Left;
    return MagentaIf(active, CourseText(hold.inboundCourse) + (left ? "/L TURN" : "/R TURN"));
}

CduText LegTimeField(const HoldRecord& hold, bool active) {
    // Hundredths are cut off, but an entered 1.2 must not come out as 1.1.
    const int tenths = RoundToInt(hold.legTime * 1000) / 100;
    // An entry of 1.25 becomes 1250 thousandths, is cut to 12 tenths and shows as "1.2".
    const CduText minutes = hold.legTime < 0 ? "-.-" : MagentaIf(active, Format("%d.%d", tenths / 10, tenths % 10));
    // "1.0" is three characters long and gets a space, "10.5" is four and gets none, so MIN stays
    // in the same column.
    return minutes + (minutes.Length() < 4 ? " " : "") + Small("MIN");
}

CduText LegDistanceField(const HoldRecord& hold, bool active) {
    return (hold.legDistance < 0 ? "--.-" : Padded(4, MagentaIf(active, Format("%.1f", hold.legDistance)))) +
           Small("NM");
}

CduText SpeedAndAltitude(const RouteLeg& leg, bool active) {
    // The slash is reversed only when both sides changed; otherwise it would seem to belong to the
    // one that did.
    return LegSpeedField(leg, active) + ReverseIf(leg.marks.speedChanged && leg.marks.altChanged, "/") +
           LegAltitudeField(leg, active && leg.altType != AltType::None);
}

// Counted from the clock's last whole minute.
CduText FixEtaField(const HoldRecord& hold) {
    if (hold.holdTime < 0) return "";
    return EtaText(hold.holdTime - ZuluSecond(), TimeFormat::Tenths);
}

CduText EfcTimeField(const HoldRecord& hold) {
    return (hold.efcTime < 0 ? "----" : TimeFigure(hold.efcTime, TimeFormat::Minutes)) + Small("Z");
}

// With the engines stopped there is no flow to divide the fuel by, and no time to show.
std::string HoldAvailableField() {
    // The flows come in pounds per hour and the fuel is in kilograms, so the sum is converted
    // before the division.
    const double flowKgPerHour = (FuelFlowLbPerHour(Side::Left) + FuelFlowLbPerHour(Side::Right)) * kKgPerLb;
    if (g_DestinationArrivalPoint.fuel <= 0 || g_Reserves.active <= 0 || flowKgPerHour <= 0) return "";
    // With 3600 kg and a flow of 2400 kg per hour this is 90 minutes, shown as "01+30".
    const int minutes = ToInt(g_DestinationArrivalPoint.fuel / flowKgPerHour * 60);
    return Format("0%d+%02d", minutes / 60, minutes % 60);
}

void WriteLabels(const PageWriter& page) {
    page.Label(L1, " FIX");
    page.Label(L2, " QUAD/RADIAL");
    page.Label(L3, " INBD CRS/DIR");
    page.Label(L4, " LEG TIME");
    page.Label(L5, " LEG DIST");
    page.Label(R1, "SPD/TGT ALT");
    page.Label(R2, "FIX ETA");
    page.Label(R3, "EFC TIME");
    page.Label(R4, "HOLD AVAIL");
    page.Label(R5, "BEST SPEED");
}

void WriteValues(const PageWriter& page, const RouteLeg& leg) {
    const HoldRecord& hold = *leg.hold;
    // A leg with nothing before it is the head of the route, the one being flown to.
    const bool active = !leg.prev;
    page.Data(L1, WaypointNameText(leg, active));
    page.Data(L2, RadialField(hold, active));
    page.Data(L3, InboundField(hold, active));
    page.Data(L4, LegTimeField(hold, active));
    page.Data(L5, LegDistanceField(hold, active));
    page.Data(R1, SpeedAndAltitude(leg, active));
    page.Data(R2, FixEtaField(hold));
    page.Data(R3, EfcTimeField(hold));
    page.Data(R4, HoldAvailableField());
    page.Data(R5, std::to_string(HoldingSpeed(leg.predAltitude)) + Small("KT"));
}

void WritePrompts(const PageWriter& page) {
    // Holds are counted in the active route, and only those with a HoldRecord. ERASE comes first
    // on this line; with no hold, or with five, the line stays blank.
    const auto holds =
        std::ranges::count_if(g_ActiveRoute, [](const RouteLeg& leg) { return leg.kind == LegKind::Hold && leg.hold; });
    if (CanEraseRoute()) {
        page.Data(L6, "<ERASE");
    } else if (holds > 0 && holds < kMostHolds) {
        page.Data(L6, "<NEXT HOLD");
    }

    // An exit makes sense only from the hold at the head of the shown route, and the armed state
    // is read from that same copy.
    if (g_RouteActivated && FliesToHold(ShownRoute())) {
        page.Data(R6, g_HoldExitArmed[ShownRouteCopy()] ? Reverse("EXIT ARMED>") : "EXIT HOLD>");
    }
}

} // namespace

RouteLeg* ShownHoldLeg(Side cdu) {
    int number = 0;
    for (RouteLeg& leg : ShownRoute()) {
        // Page numbers start at 1 and count each hold leg, with or without a record. When the
        // numbered one has no record the search ends with null and does not go on to a later hold.
        if (leg.kind == LegKind::Hold && ++number == g_HoldPageNumber[cdu]) return leg.hold ? &leg : nullptr;
    }
    return nullptr;
}

void BuildHold(const PageWriter& page) {
    page.Title("RTE   HOLD", HoldTitleStatus());
    page.PageNumber(g_HoldPageNumber[page.cdu], g_HoldPageCount[page.cdu]);
    WriteLabels(page);
    page.Separator();

    if (const RouteLeg* leg = ShownHoldLeg(page.cdu)) {
        WriteValues(page, *leg);
        WritePrompts(page);
    } else {
        ShowPage(page.cdu, LegsPage::Legs);
        g_LegsPageNumber[page.cdu] = 1;
    }
}
