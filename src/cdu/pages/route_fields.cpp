/*
 * Holds the display rules that the route pages share: the title's status and colour, and the look
 * of a leg's name, speed and altitude. A change mark on the leg gives reverse video, being the
 * target gives magenta, and small type means a prediction. WriteLegsTitle also stores the page
 * count of its CDU.
 */
#include "cdu/pages/route_fields.h"

#include <algorithm>
#include <functional>

#include "cdu/fields.h"
#include "state/route/airports.h"

namespace {

// A constraint comes before a prediction, and dashes stand in when there is neither. Both
// fallbacks reserve five characters for the figure and one blank after it.
CduText UncolouredAltitudeField(const RouteLeg& leg, LevelDigits digits) {
    if (leg.altType != AltType::None) return AltitudeConstraintText(leg, digits);
    if (leg.altUpper <= kNoAltitude) return "----- ";
    return Padded(5, Small(LegAltitudeText(leg, leg.altUpper, digits))) + " ";
}

} // namespace

TitleStatus RouteTitleStatus() {
    // Activation is tested first, so a route that is not activated never counts as modified and
    // CanEraseRoute stays false for it.
    if (!g_RouteActivated) return TitleStatus::Inactive;
    return g_RouteModPending ? TitleStatus::Modified : TitleStatus::Active;
}

bool CanActivateRoute() {
    return !g_RouteActivated && !g_ActiveRoute.Empty() && !g_RouteOrigin.active.empty() &&
           !g_RouteDestination.active.empty();
}

void WriteRouteTitle(const PageWriter& page, const CduText& title) {
    page.Title(g_RouteActivated ? title : Cyan(title), RouteTitleStatus());
}

void WriteLegsTitle(const PageWriter& page, const CduText& title) {
    const auto listed = std::ranges::count_if(ShownRoute(), std::not_fn(&RouteLeg::IsOpenAirway));
    // The division drops the remainder and one page is added. An empty list has 1 page, and a list
    // of exactly kLegsPerPage legs has 2.
    g_LegsPageCount[page.cdu] = static_cast<int>(listed) / kLegsPerPage + 1;
    WriteRouteTitle(page, title);
    page.PageNumber(g_LegsPageNumber[page.cdu], g_LegsPageCount[page.cdu], 22);
}

bool IsActiveWaypointLine(Side cdu, int line) { return g_RouteActivated && g_LegsPageNumber[cdu] == 1 && line == 0; }

CduText WaypointNameText(const RouteLeg& leg, bool active) {
    return ReverseIf(leg.marks.insertedWhileActive, MagentaIf(active, leg.name));
}

// The unit selects which of the two speeds counts; the other one is ignored.
bool HasLegSpeed(const RouteLeg& leg) {
    return leg.speedUnit == SpeedUnit::Knots ? leg.speedKnots > 0 : leg.speedMach > 0;
}

CduText LegSpeedField(const RouteLeg& leg, bool isTarget) {
    const CduText speed = SpeedConstraintText(leg);
    // The change mark is tested first, so the field is reversed even when the leg has no speed
    // left to show.
    if (leg.marks.speedChanged) return Reverse(speed);
    if (!HasLegSpeed(leg)) return speed;
    return leg.hasSpeed ? MagentaIf(isTarget, speed) : Small(speed);
}

CduText LegAltitudeField(const RouteLeg& leg, bool isTarget, LevelDigits digits) {
    // The blanks that line the figures up take no colour.
    const CduText uncoloured = UncolouredAltitudeField(leg, digits);
    CduText field;
    // Working cell by cell colours only the figures: in " 6000 " four cells are treated and the
    // two blanks stay plain.
    for (const CduCell& cell : uncoloured.cells) {
        const CduText text(cell);
        field += cell.character == ' ' ? text : ReverseIf(leg.marks.altChanged, MagentaIf(isTarget, text));
    }
    return field;
}
