/*
 * Draws the first two progress pages. The first follows the route from the waypoint last passed
 * through the next two to the destination, then gives the next vertical event, fuel and wind; the
 * second gives wind components, temperatures and deviations. The waypoint lines share their column
 * ends, and a figure without a usable value is left blank on its own. Distances run on from line
 * to line, so the second waypoint builds on the distance found for the first.
 */
#include <algorithm>
#include <cmath>

#include "cdu/fields.h"
#include "cdu/pages/flight/path_lines.h"
#include "cdu/tables/flight_pages.h"
#include "common/numeric.h"
#include "fmc/route/distances.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "nav/known_position.h"
#include "state/nav/wind.h"
#include "state/pages/flight_ident.h"
#include "state/pages/nav_options.h"
#include "state/perf/messages.h"
#include "state/perf/perf_init.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

// Where the figures of a waypoint's line end; its fuel ends at the edge.
constexpr int kDistanceColumn = 12;
constexpr int kTimeColumn = 18;

void ShowTitle(const PageWriter& page) {
    page.Right(0, g_FlightNumber + " PROGRESS", 18);
    ShowProgressPageNumber(page);
}

void ShowFromWaypoint(const PageWriter& page, const RouteLeg& from) {
    constexpr int kRow = DataRowOf(L1);

    // A waypoint without an ident leaves the line empty. Past this test, altitude, time and fuel
    // are tested one by one, so a partial record still shows what it has.
    if (from.ident.empty()) return;
    page.Data(L1, from.name);
    if (from.altUpper > kNoAltitude) page.Right(kRow, LegAltitudeText(from, from.altUpper), kDistanceColumn);
    // This is a time of day and is formatted as it stands, unlike the times ahead, which EtaText
    // counts from now.
    if (from.eta >= 0) page.Right(kRow, TimeFigure(from.eta, TimeFormat::Minutes) + Small("Z"), kTimeColumn);
    if (from.predFuel >= 0) page.Right(kRow, WeightText(from.predFuel));
}

// Passes over holds and legs without a fix, as there is no separate point to measure to, and
// returns null when the route has nothing else.
const RouteLeg* WaypointFrom(const RouteLeg* leg) {
    while (leg && (leg->kind == LegKind::Hold || !leg->HasFix())) leg = leg->next;
    return leg;
}

void ShowWaypoint(const PageWriter& page, CduKey key, const RouteLeg& leg, double distanceNm) {
    const int row = DataRowOf(key);

    if (leg.ident.empty()) return;
    if (leg.course >= 0) page.Label(key, " " + CourseText(leg.course));
    // Only the active waypoint is drawn on L2, so the key is enough to choose magenta.
    page.Data(key, MagentaIf(key == L2, leg.name));
    if (distanceNm > 0) page.Right(row, DistanceFigure(distanceNm), kDistanceColumn);
    if (leg.eta >= 0) page.Right(row, EtaText(leg.eta, TimeFormat::Minutes), kTimeColumn);
    if (leg.predFuel >= 0) page.Right(row, WeightText(leg.predFuel));
}

void ShowNextTwoWaypoints(const PageWriter& page) {
    const RouteLeg* const active = WaypointFrom(g_ActiveRoute.First());
    if (!active) return;
    double distanceNm = DistanceToActiveWaypointNm();
    // A distance of zero is taken as not available and is replaced by the direct distance to the
    // fix.
    if (distanceNm == 0) distanceNm = GreatCircleDistanceNm(BestKnownPosition(), active->fix);
    ShowWaypoint(page, L2, *active, distanceNm);

    if (const RouteLeg* const next = WaypointFrom(active->next)) {
        // The distance is counted from the aircraft: 12 NM to the active waypoint and a leg of 30
        // NM show 42.
        ShowWaypoint(page, L3, *next, distanceNm + LegDistanceNm(active, next));
    }
}

void ShowDestination(const PageWriter& page) {
    constexpr int kRow = DataRowOf(L4);
    const VnavPseudoWaypoint& arrival = g_DestinationArrivalPoint;

    // When the landing airport is the origin, that airport is named under DEST.
    page.Line(L4, "DEST", LandingAirport() == RouteEnd::Origin ? g_RouteOrigin.active : g_RouteDestination.active);
    // Here a zero counts as no prediction, whereas the waypoint lines do show a zero time or fuel.
    if (arrival.distanceFlown > 0) page.Right(kRow, DistanceFigure(DistanceToPointNm(arrival)), kDistanceColumn);
    if (arrival.time > 0) page.Right(kRow, EtaText(arrival.time, TimeFormat::Minutes), kTimeColumn);
    if (arrival.fuel > 0) page.Right(kRow, WeightText(arrival.fuel));
}

void ShowNextEvent(const PageWriter& page) {
    using Kind = PathEvent::Kind;
    constexpr double kStepGateNm = 200;
    // The labels follow the order of PathEvent::Kind, so a new kind needs its label in the same
    // place. Both step kinds share one text.
    constexpr EnumArray<Kind, const char*> kLabels{"TO T/C", "TO STEP POINT", "TO STEP POINT", "TO T/D", "TO E/D"};

    const std::optional<PathEvent> event = NextPathEvent(kStepGateNm);
    if (!event) return;
    page.Label(L5, kLabels[event->kind]);
    // This is tested before the prediction because a step already passed has no time or distance
    // to go.
    if (event->kind == Kind::StepNow) {
        page.Data(L5, "NOW");
    } else if (event->IsPredicted()) {
        page.Data(L5, EtaText(event->point.time, TimeFormat::Minutes) + "/" +
                          Padded(6, DistanceText(DistanceToPointNm(event->point))));
    }
}

CduText WindComponentText(double componentKt) {
    return Format("%2.0f", std::min(std::abs(componentKt), 99.0)) + Small("KT");
}

const char* CrosswindSide() {
    // A positive component comes from the left. At exactly zero no side is named.
    if (g_CrosswindComponent == 0) return "";
    return g_CrosswindComponent > 0 ? "L " : "R ";
}

CduText TemperaturesText() {
    const auto celsius = [](double value) {
        return TemperatureText(value, TemperatureKind::Absolute, TemperatureScale::Celsius);
    };
    // The deviation is the outside temperature less the standard one for the altitude: -45 against
    // -55 gives 10. It is held within 99 either way to fit its field.
    const double deviationC = ClampMagnitude(OutsideAirTemperatureC() - IsaTemperature(AltitudeFt()), 99.0);
    return celsius(OutsideAirTemperatureC()) + "/" + Padded(5, celsius(deviationC));
}

} // namespace

void BuildProgress1(const PageWriter& page) {
    ShowTitle(page);
    page.Label(L1, " FROM     ALT  ATA  FUEL");
    if (g_ActiveRoute.from) ShowFromWaypoint(page, *g_ActiveRoute.from);
    page.Label(R2, "DTG  ETA  FUEL");
    ShowNextTwoWaypoints(page);
    ShowDestination(page);
    ShowNextEvent(page);
    // Fuel gives way to dashes while the message asking to verify weight and fuel is posted, even
    // if a quantity is known.
    page.Line(R5, "FUEL QTY", g_FmcFuel.active > 0 && !g_VerifyGwAndFuelPosted ? WeightText(g_FmcFuel.active) : "--.-");
    page.Line(L6, " WIND", ActualWindText() + Small("KT"));
    page.Data(R6, "NAV STATUS>");
}

void BuildProgress2(const PageWriter& page) {
    ShowTitle(page);
    // The sign goes into the label and the figure shows the size alone: -12 reads HEADWIND with
    // 12, and so does the label at zero.
    page.Line(L1, g_TailwindComponent > 0 ? " TAILWIND" : " HEADWIND", WindComponentText(g_TailwindComponent));
    page.Line(R1, " CROSSWIND", CrosswindSide() + WindComponentText(g_CrosswindComponent));
    page.Line(L2, " WIND", ActualWindText());
    page.Line(R2, "SAT/ISA DEV", TemperaturesText());
    page.Line(L3, " XTK ERROR", CrossTrackText());
    page.Line(R3, "VERT DEV", VerticalDeviationText());
    page.Label(L4, " GPS-L TRK");
    if (g_GpsUpdate) page.Data(L4, FormatFigure("%3.0f", TrueHeadingDeg() + g_DriftAngle) + DegreeSign() + "T");
    page.Label(R4, "TAS");
    // True airspeed is left blank unless at least one IRS is navigating.
    if (AnyIrsInNav()) page.Data(R4, Format("%.0f", TrueAirspeedShownKt()) + Small("KT"));
}
