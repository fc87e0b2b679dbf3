/*
 * Saves the active route and loads it again: progress items in the kinds that hold panels, then a
 * header with airports, runway, cruise altitude and procedures, then one line for each leg. Items
 * are known by place, so writer, reader and the item counts must agree. Loading works on globals,
 * and each step uses those set before it: the runway needs its airport, a SID the runway, and a
 * leg's course the leg before. The legs have no count and are read to the end of the file. What
 * the file does not hold, the guidance copy and the final to a bare runway, is derived last.
 */
#include "persistence/route_section.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/text.h"
#include "fmc/route/names.h"
#include "fmc/route/procedure_files.h"
#include "fmc/route/procedure_line.h"
#include "fmc/route/route_airports.h"
#include "fmc/route/route_lists.h"
#include "nav/geodesy.h"
#include "nav/lookup.h"
#include "persistence/leg_line.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/nav/database.h"
#include "state/panels/pressurisation.h"
#include "state/perf/perf_init.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/flight.h"

using enum ProcedureFileType;

namespace {

// Has to equal the number of items that WriteProgress puts out.
constexpr std::size_t kProgressItems = 5; // with the marker after them
// Two airports, the runway and the cruise altitude make 4; the origin adds six procedures and an
// approach runway, the destination four and one: 4 + 7 + 5 = 16.
constexpr std::size_t kHeaderItems = 16;
constexpr int kUnusedFirstItem = 35000;
constexpr char kRouteMarker[] = "[RTE1]";
constexpr char kLegPrefix[] = "RTE1";

constexpr std::size_t kRunwayIdentLength = 4;
constexpr int kHighestIgnoredCruiseFt = 1000;
constexpr double kNorthDeg = 360;
constexpr double kReversalNudgeDeg = 0.01; // an exact reversal has no side to turn to
constexpr double kMetresPerNm = 1852;

// The order in these two lists is the order of the names in the header, for writing and reading
// alike.
constexpr ProcedureFileType kOriginProcedures[] = {
    OriginSid, OriginSidTransition, OriginStar, OriginStarTransition, OriginApproach, OriginApproachTransition};
constexpr ProcedureFileType kDestinationProcedures[] = {DestinationStar, DestinationStarTransition, DestinationApproach,
                                                        DestinationApproachTransition};
constexpr EnumArray<RouteEnd, std::span<const ProcedureFileType>> kProceduresOf{kOriginProcedures,
                                                                                kDestinationProcedures};

std::string& AirportOf(RouteEnd end) { return (end == RouteEnd::Origin ? g_RouteOrigin : g_RouteDestination).active; }

void WriteProgress(StateWriter& file) {
    file.Item(kUnusedFirstItem);
    file.Item(g_ActiveRoute.from ? PositionText(g_ActiveRoute.from->fix) : "");
    file.Item(Index(g_HoldState));
    file.Item(Index(g_FlightPhase));
    file.Item(kRouteMarker);
}

void WriteHeader(StateWriter& file) {
    for (RouteEnd end : kValuesOf<RouteEnd>) file.Item(AirportOf(end));
    file.Item(g_RouteOriginRunway.active);
    file.Item(g_CruiseAltitude.active);
    for (RouteEnd end : kValuesOf<RouteEnd>) {
        for (ProcedureFileType type : kProceduresOf[end]) {
            const ProcedureRef& chosen = g_ChosenProcedure.active[type];
            file.Item(chosen ? chosen->name : "");
        }
        file.Item(g_ChosenApproachRunway.active[end]);
    }
}

RouteLeg FromRecordAt(LatLon position, double course) {
    RouteLeg from;
    // The assignment goes through the LegCoding part, so only that part is blanked; the other
    // members keep their defaults until set below.
    static_cast<LegCoding&>(from) = BlankProcedureLeg();
    from.kind = LegKind::Sid;
    from.fix = position;
    from.course = course;
    from.conditionKind = ConditionKind::Unset;
    from.predFuel = from.eta = 0;
    return from;
}

bool HasFromPosition() { return g_ActiveRoute.from && g_ActiveRoute.from->HasFix(); }

// The flight phase is saved, but the aircraft finds its own.
void ReadProgress(StateReader& file) {
    file.SkipItems(1);
    // Only a text of full length is a position. The empty item that is saved without a from record
    // leaves the record alone.
    if (const std::string_view position = file.Item(); position.size() == kPositionTextLength) {
        g_ActiveRoute.from = FromRecordAt(ParsePositionText(position), kNorthDeg);
    }
    const auto state = static_cast<HoldState>(LeadingInt(file.Item()));
    // Any other hold state in the file counts as not holding.
    g_HoldState = IsOneOf(state, HoldState::Outbound, HoldState::Inbound) ? state : HoldState::NotHolding;
    file.SkipItems(2);
}

// An airport that the database does not have loads as none. The runway table is built from the
// stored ident, so it follows that result.
void LoadAirport(RouteEnd end, std::string_view ident) {
    AirportOf(end) = g_AirportDatabase.Find(ident) ? ident : "";
    RunwaysOf(end).active = BuildRunwayTable(AirportOf(end));
}

void LoadDepartureRunway(std::string_view ident) {
    std::string& runway = g_RouteOriginRunway.active;
    runway = g_RouteOrigin.active.empty() ? "" : Slice(ident, 0, kRunwayIdentLength);
    // A position from the progress items goes before the runway's threshold, and the runway ident
    // is then kept without being looked up. Otherwise the route starts at the threshold, and a
    // runway that is not found is cleared.
    if (runway.empty() || HasFromPosition()) return;
    if (const RunwayEntry* entry = FindRunway(g_RouteOrigin.active, runway)) {
        g_ActiveRoute.from = FromRecordAt(entry->threshold, entry->heading);
    } else {
        runway.clear();
    }
}

void LoadCruiseAltitude(int altitudeFt) {
    // 1000 ft or less counts as not given: 1000 loads as no altitude, 1001 is taken.
    const bool given = altitudeFt > kHighestIgnoredCruiseFt;
    g_CruiseAltitude.active = given ? altitudeFt : kNoAltitude;
    if (given && g_Options.autoFlightLandingAltitude) g_PressFlightAltitude = altitudeFt;
}

// The file has only the name. A procedure that the database no longer holds stays unchosen; its legs load all the same.
void LoadProcedure(ProcedureFileType type, const std::string& airport, std::string_view name) {
    // Freed before the airport is checked, so that no list of an earlier airport stays behind when
    // there is none now.
    FreeProcedureList(type);
    if (airport.empty()) return;
    ReadProcedureFile(type, airport);

    const std::string& runway = g_RouteOriginRunway.active;
    // A SID has to match the departure runway as well as the name, unless no runway was loaded.
    // The runway must therefore be loaded before the procedures.
    const bool anyRunway = type != OriginSid || runway.empty();
    const auto chosen = std::ranges::find_if(g_ProcedureLists[type], [&](const ProcedureRef& procedure) {
        return procedure->name == name && (anyRunway || procedure->runwayOrProcedure == runway);
    });
    if (chosen != g_ProcedureLists[type].end()) g_ChosenProcedure.active[type] = *chosen;
}

// An index beyond the table's 30 entries names no runway, so it loads as none rather than as an approach chosen to a
// runway that is not there.
void LoadApproachRunway(RouteEnd end, std::string_view text) {
    const int index = text.empty() || AirportOf(end).empty() ? kNoValue : LeadingInt(text);
    g_ChosenApproachRunway.active[end] = index >= 0 && index < kMaxAirportRunways ? index : kNoValue;
}

void ReadHeader(StateReader& file) {
    for (RouteEnd end : kValuesOf<RouteEnd>) LoadAirport(end, file.Item());
    LoadDepartureRunway(file.Item());
    LoadCruiseAltitude(LeadingInt(file.Item()));
    for (RouteEnd end : kValuesOf<RouteEnd>) {
        for (ProcedureFileType type : kProceduresOf[end]) LoadProcedure(type, AirportOf(end), file.Item());
        LoadApproachRunway(end, file.Item());
    }
}

// True when both ends are known points and the path between them is neither an arc nor
// conditional, so the two fixes alone give the course. The first leg of a route does not qualify.
bool IsPlainGreatCircle(const RouteLeg& leg) {
    const bool isArc = IsOneOf(leg.pathType, PathType::TurnArc, PathType::DmeArc, PathType::RadiusArc);
    return leg.prev && !isArc && !leg.conditional && !leg.prev->conditional && leg.HasFix() && leg.prev->HasFix();
}

// A first leg starts at the from record or, without one, at the aircraft's present position.
LatLon StartOf(const RouteLeg& leg) {
    if (leg.prev) return leg.prev->fix;
    return HasFromPosition() ? g_ActiveRoute.from->fix : LatLon{SimLatitudeDeg(), SimLongitudeDeg()};
}

void RecomputeCourse(RouteLeg& leg) {
    if (!leg.conditional) leg.course = MagneticCourse(StartOf(leg), leg.fix);
    // This also runs for a conditional leg, whose course is kept and only brought into range: -10
    // becomes 350 and 370 becomes 10, while 0 and 360 stay.
    if (leg.course < 0) {
        leg.course += 360;
    } else if (leg.course > 360) {
        leg.course -= 360;
    }
}

// The saved course is trusted only where the fixes cannot give it.
void SettleCourse(RouteLeg& leg) {
    // Copied first, because the steps below may replace the course and still need the saved one.
    const double savedCourse = leg.course;
    if (leg.conditional) {
        leg.procCourse = savedCourse;
    } else if (leg.pathType == PathType::FixedCourse) {
        leg.course = kNoValue;
    }

    if (leg.prev && leg.prev->IsVector()) {
        // After a vector the saved course belongs to the procedure, in whole degrees: 123.9 gives
        // 123.
        leg.procCourse = std::trunc(savedCourse);
    } else if (leg.course <= 0 || IsPlainGreatCircle(leg)) {
        RecomputeCourse(leg);
    }
    // A leg of 90 after one of 270 becomes 90.01. Only an exact difference of 180 is nudged.
    if (leg.prev && std::abs(leg.course - leg.prev->course) == 180) leg.course += kReversalNudgeDeg;
}

void ReadLegs(StateReader& file, StateFileKind kind) {
    while (!file.AtEnd()) {
        // The prefix is read only to get past it.
        if (HoldsPanels(kind)) file.Field();
        std::optional<SavedLeg> saved = ReadLegLine(file);
        // A line that is cut off ends the route, and the legs before it stay.
        if (!saved) return;
        saved->leg.name = saved->name ? *saved->name : MakeUniqueWaypointName(saved->leg.ident);
        // The leg is appended before its course is settled, since SettleCourse needs the link to
        // the previous leg.
        SettleCourse(g_ActiveRoute.Append(std::move(saved->leg)));
    }
}

// The final to a runway that was chosen without an approach is not saved, but its two legs are.
void RecoverRunwayExtension(RouteEnd end) {
    // Without an extension leg, or without an approach end after it, the values stay as they are.
    const RouteLeg* extension = g_ActiveRoute.Find(LegKind::RunwayExtension);
    const RouteLeg* threshold = extension;
    while (threshold && threshold->kind != LegKind::ApproachEnd) threshold = threshold->next;
    if (!threshold) return;

    const double distanceNm = GreatCircleDistanceNm(extension->fix, threshold->fix);
    const double elevationFt = RunwayAt(RunwaysOf(end).active, g_ChosenApproachRunway.active[end]).elevation;
    // Feet are turned into nautical miles by way of metres. An extension at 2000 ft for a runway
    // at 400 ft is 1600 ft up, or 0.263 NM; over 5 NM that is an angle of about 3.0 degrees.
    const double heightNm = (extension->altUpper - elevationFt) / kFeetPerMetre / kMetresPerNm;
    g_RunwayExtension.active[end] = distanceNm;
    // Two legs on one point give no slope (the division would give 90 degrees, or nothing at all), so the angle keeps
    // what it was.
    if (distanceNm > 0) g_FinalPathAngle.active[end] = Degrees(std::atan(heightNm / distanceNm));
}

} // namespace

void WriteRouteSection(StateWriter& file, StateFileKind kind) {
    if (HoldsPanels(kind)) WriteProgress(file);
    WriteHeader(file);
    for (const RouteLeg& leg : g_ActiveRoute) {
        if (HoldsPanels(kind)) file.Field(kLegPrefix);
        WriteLegLine(file, leg);
    }
}

void ReadRouteSection(StateReader& file, StateFileKind kind) {
    if (HoldsPanels(kind)) ReadProgress(file);
    ReadHeader(file);
    ReadLegs(file, kind);

    // The copy is taken once all legs are in and their courses are settled, and only for an
    // activated route.
    if (g_RouteActivated) g_GuidanceRoute = CopyOfRoute(g_ActiveRoute);
    // The destination goes first; the origin's approach runway is looked at only when the
    // destination has none.
    if (g_ChosenApproachRunway.active[RouteEnd::Destination] != kNoValue) {
        RecoverRunwayExtension(RouteEnd::Destination);
    } else if (g_ChosenApproachRunway.active[RouteEnd::Origin] != kNoValue) {
        RecoverRunwayExtension(RouteEnd::Origin);
    }
}

// Gives 21 for the kinds that hold panels and 16 for the others.
std::size_t RouteHeadingItemCount(StateFileKind kind) {
    return kHeaderItems + (HoldsPanels(kind) ? kProgressItems : 0);
}
