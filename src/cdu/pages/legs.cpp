/*
 * Builds the RTE LEGS page, five legs at a time, and the prompts below them. For each line
 * WriteLeg combines the course, the name, the distance, any glide path angle and the speed and
 * altitude. Magenta marks what guidance works to now: AltitudeTargetLeg picks one leg from the
 * flight phase, and IsSpeedTarget tests the first leg's speed. BuildLegs writes the legs first,
 * because the abeam prompt covers part of the fifth line and MarkMapCentre reads a finished line
 * back.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "cdu/fields.h"
#include "cdu/line_keys.h"
#include "cdu/pages/route_fields.h"
#include "cdu/screen.h"
#include "cdu/tables/route_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/distances.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "nav/approach_names.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/vnav.h"
#include "state/panels/efis.h"
#include "state/perf/approach.h"
#include "state/perf/rnp.h"
#include "state/route/airports.h"
#include "state/route/pending_entry.h"
#include "state/route/procedures.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

// Caps the figure at two digits: an arc of 120 NM is labelled 99.
constexpr int kLargestArcShownNm = 99;
constexpr double kApproachGlidePathDeg = 3;
constexpr double kShortFinalLegNm = 2;
constexpr double kSameSpeedKt = 1;
constexpr double kSameMach = 0.01;

// The pointer leads into the shown route itself, so it must not be kept across an edit of that
// route. Null when no leg matches.
const RouteLeg* FirstShownLeg(auto matches) {
    const auto leg = std::ranges::find_if(ShownRoute(), matches);
    return leg == ShownRoute().end() ? nullptr : &*leg;
}

// The walk ends at the first constraint, or where the legs leave that phase.
const RouteLeg* NextClimbConstraint(LegPhase phase) {
    // An altitude that ends a conditional leg, such as a climb to an altitude, is not a constraint
    // and does not stop the walk.
    const RouteLeg* stop = FirstShownLeg([phase](const RouteLeg& leg) {
        return leg.phase != phase || (leg.altType != AltType::None && !leg.EndsAt(ConditionKind::Altitude));
    });
    // The walk can stop for either reason, so the leg is checked again: it must belong to the
    // climb and carry an altitude other than a step. A stop that only marks the end of the phase
    // gives null.
    return stop && stop->phase == LegPhase::Climb && !IsOneOf(stop->altType, AltType::None, AltType::Step) ? stop
                                                                                                           : nullptr;
}

// Takes the first constrained leg before the runway. If the walk reaches the runway, a leg that
// ends at an altitude or the end of the route, the runway is the target, or null when the route
// has none.
const RouteLeg* NextDescentConstraint() {
    const RouteLeg* runway = ShownRoute().Find(LegKind::ApproachEnd);
    for (const RouteLeg& leg : ShownRoute()) {
        if (&leg == runway || leg.EndsAt(ConditionKind::Altitude)) break;
        if (leg.altType != AltType::None) return &leg;
    }
    return runway;
}

// The leg with the altitude that vertical guidance works to.
const RouteLeg* AltitudeTargetLeg() {
    if (!g_RouteActivated || g_FlightPhase == FlightPhase::Preflight) return nullptr;
    if (InDescentPhase()) return NextDescentConstraint();

    const bool cruising = g_FlightPhase == FlightPhase::Cruise;
    if (const RouteLeg* constrained = NextClimbConstraint(cruising ? LegPhase::Cruise : LegPhase::Climb)) {
        return constrained;
    }
    return FirstShownLeg([cruising](const RouteLeg& leg) {
        return cruising ? leg.phase == LegPhase::Cruise : leg.phase != LegPhase::Climb;
    });
}

bool IsSpeedTarget(const RouteLeg& leg) {
    if (!g_RouteActivated || leg.prev) return false;
    // The one target variable is compared in the leg's own unit. A target of 250.4 matches a leg
    // at 250 kt, and 0.785 matches one at M.78.
    return leg.speedUnit == SpeedUnit::Knots ? std::abs(leg.speedKnots - g_VnavTargetSpeed) < kSameSpeedKt
                                             : std::abs(leg.speedMach - g_VnavTargetSpeed) < kSameMach;
}

CduText SpeedAndAltitude(const RouteLeg& leg) {
    const bool predicted = !leg.hasSpeed && HasLegSpeed(leg);
    // With no Vref selected and no prediction, the runway's speed stays blank.
    const bool awaitsVref = leg.kind == LegKind::ApproachEnd && g_SelectedVref < 0 && !predicted;
    const CduText speed = awaitsVref ? "" : LegSpeedField(leg, IsSpeedTarget(leg));
    // A predicted speed has a small slash to match, unless the speed was changed.
    return speed + SmallIf(predicted && !leg.marks.speedChanged, "/") +
           LegAltitudeField(leg, &leg == AltitudeTargetLeg());
}

// The order of the tests matters: a hold is labelled even after a discontinuity, and a missing
// course shows dashes before the arc text is tried.
CduText CourseLabel(const RouteLeg& leg) {
    if (leg.kind == LegKind::Hold) return " HOLD AT";
    if (IsDiscontinuity(leg.prev)) return "";

    const CduText noCourse = " ---" + DegreeSign();
    const double course = leg.conditional ? leg.course : leg.shownCourse;
    if (course == kNoValue || leg.kind == LegKind::Unsettled) return noCourse;
    if (IsOneOf(leg.pathType, PathType::DmeArc, PathType::RadiusArc)) {
        return Format(" %d ARC %c", std::min(RoundToInt(leg.distance), kLargestArcShownNm),
                      leg.turnDirection == TurnDirection::Left ? 'L' : 'R');
    }
    // After a vector leg without a course, a leg whose procedure gives none either has no course
    // to show, so it gets the dashes.
    const bool leftToVectors = leg.prev && leg.prev->IsVector() && leg.prev->vectorCourse == 0 && leg.procCourse == 0;
    return (leftToVectors ? noCourse : " " + CourseText(WrapCourse(course))) + (leg.conditional ? "HDG" : "");
}

// Gives nullopt where no distance can be shown: on conditional legs, on holds further down the
// route, and after a leg without a fix. The first leg prefers the distance from guidance, where
// zero means there is none, and falls back to the great circle from the present position.
std::optional<double> ShownDistanceNm(const RouteLeg& leg) {
    if (leg.conditional) return std::nullopt;
    if (!leg.prev) {
        // A modified route may fly to another waypoint than the one that guidance is measuring to, and that waypoint's
        // distance would stand beside the wrong name.
        const RouteLeg* const flownTo = ActiveWaypointLeg();
        const double alongPathNm = flownTo && flownTo->tag == leg.tag ? DistanceToActiveWaypointNm() : 0;
        if (alongPathNm != 0) return alongPathNm;
        if (!IsValidPosition(g_PresentPosition)) return std::nullopt;
        return GreatCircleDistanceNm(g_PresentPosition, leg.fix);
    }
    if (leg.kind == LegKind::Hold || !leg.prev->HasFix()) return std::nullopt;
    return LegDistanceNm(leg.prev, &leg);
}

void WriteDistance(const PageWriter& page, int row, const RouteLeg& leg) {
    if (!leg.HasFix()) return;
    // The discontinuity text takes the place of the distance, since there is no path to measure
    // from.
    if (leg.prev && IsOneOf(leg.prev->kind, LegKind::Discontinuity, LegKind::Unsettled)) {
        page.Left(row, Small(kRouteDiscontinuityText));
    } else if (const auto distanceNm = ShownDistanceNm(leg)) {
        page.Right(row, Small(DistanceText(*distanceNm)), 14);
    }
}

// Without a localizer, the path ends at a missed approach point that lies just short of the runway.
const RouteLeg* NonPrecisionPathEnd() {
    const RouteLeg* runway = ShownRoute().Find(LegKind::ApproachEnd);
    const RouteLeg* before = runway ? runway->prev : nullptr;
    // A fix 1.5 NM from the runway ends the path early; one at exactly 2 NM does not, and the
    // runway stays the end.
    const bool endsEarly = before && before->HasFix() && before->course >= 0 &&
                           GreatCircleDistanceNm(before->fix, runway->fix) < kShortFinalLegNm;
    return endsEarly ? before : runway;
}

// kNoValue unless the final descent ends at that leg.
double GlidePathDeg(const RouteLeg& leg) {
    const Copy copy = ShownRouteCopy();
    const RouteEnd end = g_RouteOrigin[copy].empty() ? RouteEnd::Destination : LandingAirport(copy);
    if (!IsLandingChosen(end, copy) || IsDiscontinuity(leg.prev)) return kNoValue;

    const ProcedureRef& approach = ChosenApproach(end, copy);
    const bool nonPrecision = approach && !NamesBeamApproach(approach->name);
    // With a non-precision approach the angle belongs to the leg where that path ends, in other
    // cases to the runway.
    if (nonPrecision ? &leg != NonPrecisionPathEnd() : leg.kind != LegKind::ApproachEnd) return kNoValue;
    // A chosen approach gets the fixed three degrees, and a runway without one gets the angle held
    // for that route copy and end.
    return approach ? kApproachGlidePathDeg : g_FinalPathAngle[copy][end];
}

void WriteLeg(const PageWriter& page, int line, const RouteLeg& leg) {
    const CduKey left = LeftKey(line);
    if (IsDiscontinuity(&leg)) return page.Line(left, " THEN", Boxes("#####"));

    page.Line(left, CourseLabel(leg), WaypointNameText(leg, IsActiveWaypointLine(page.cdu, line)));
    WriteDistance(page, LabelRowOf(left), leg);
    // A runway chosen without an approach has no angle until FPA is entered; "GP-1.00" would show the marker.
    if (const double angle = GlidePathDeg(leg); angle >= 0)
        page.Label(RightKey(line), Format("GP%5.2f", angle) + DegreeSign());
    page.Data(RightKey(line), SpeedAndAltitude(leg));
}

void WriteLegs(const PageWriter& page) {
    for (int line = 0; line < kLegsPerPage; ++line) {
        const RouteLeg* leg = LegOnLegsLine(page.cdu, line);
        // The first free line gets dashes and ends the page, so the lines below it stay blank.
        if (!leg) return page.Data(LeftKey(line), Dashes(5));
        WriteLeg(page, line, *leg);
    }
}

// Boxes ask for the hold's waypoint until a hold is pending, and then ERASE takes their place if
// the route can be erased. PPOS is offered only in flight.
void WriteHoldAt(const PageWriter& page) {
    page.Left(LabelRowOf(L6), Small("HOLD AT"), 8);
    if (!g_HoldAtPending) {
        page.Data(L6, Boxes("#####"));
    } else if (CanEraseRoute()) {
        page.Data(L6, "<ERASE");
    }
    if (!OnGround()) page.Data(R6, "PPOS>");
}

void WriteRnp(const PageWriter& page) {
    page.Label(L6, " RNP/ACTUAL");
    const CduText actual = IsValidPosition(g_PresentPosition) ? Small(Format("%.2fNM", g_Anp)) : "";
    // The RNP is small until the crew enters one. The actual figure is left out without a valid
    // present position.
    page.Data(L6, Padded(6, SmallIf(!g_RnpEntered, Format("%.2f/", g_Rnp))) + actual);
}

CduText InterceptCourseField() {
    if (g_InterceptCourse <= 0) return Boxes("###") + DegreeSign();
    return SmallIf(g_DirectToFromPresentPosition, CourseText(g_InterceptCourse));
}

void WritePrompts(const PageWriter& page) {
    const bool directTo = g_DirectToPending && g_RouteModPending && !g_ModRoute.Empty();
    if (directTo && CanCreateAbeamPoints()) {
        constexpr int kCoveredColumns = 17; // all but the name of the fifth waypoint
        // Padding to 17 columns overwrites what WriteLegs put at the right of the fifth line, so
        // this must run after it.
        page.Right(LabelRowOf(R5), Padded(kCoveredColumns, Dashes(10)));
        page.Data(R5, Padded(kCoveredColumns, "ABEAM PTS>"));
    }

    // One line serves four uses, in this order: the map step in PLAN mode, the intercept course of
    // a direct-to, route data, and activation.
    if (g_EfisMode[page.cdu] == EfisMode::Plan) {
        page.Line(R6, "MAP CTR", "STEP>");
    } else if (directTo) {
        page.Line(R6, "INTC CRS", InterceptCourseField());
    } else if (g_RouteActivated) {
        page.Data(R6, "RTE DATA>");
    } else if (CanActivateRoute()) {
        page.Data(R6, "ACTIVATE>");
    }

    CanEraseRoute() ? page.Data(L6, "<ERASE") : WriteRnp(page);
}

void MarkMapCentre(const PageWriter& page) {
    const int row = DataRowOf(LeftKey(g_LegsStepLine[page.cdu]));
    // Reads the line back from the screen text. A blank line or one starting with dashes has no
    // waypoint to centre on and gets no mark.
    const std::string start = CduRowText(page.cdu, row).substr(0, 3);
    if (!Trim(start).empty() && !Contains(start, "-")) page.Left(row, "<CTR>", 8);
}

} // namespace

void BuildLegs(const PageWriter& page) {
    WriteLegsTitle(page, "RTE   LEGS");
    WriteLegs(page);
    page.Separator();
    g_HoldAtMode ? WriteHoldAt(page) : WritePrompts(page);
    if (g_EfisMode[page.cdu] == EfisMode::Plan) MarkMapCentre(page);
}
