#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/enum_array.h"
#include "state/act_mod_pair.h"
#include "state/markers.h"
#include "state/nav/lat_lon.h"
#include "state/route/airports.h"
#include "state/route/leg_coding.h"

enum class ProcedureFileType {
    OriginSid,
    OriginSidTransition,
    OriginStar,
    OriginStarTransition,
    OriginApproach,
    OriginApproachTransition,
    DestinationStar,
    DestinationStarTransition,
    DestinationApproach,
    DestinationApproachTransition,
    // Of the airport entered on DEP/ARR INDEX; these are only looked at, never chosen.
    OtherSid,
    OtherSidTransition,
    OtherStar,
    OtherStarTransition,
    OtherApproach,
    OtherApproachTransition,
};

struct ProcedureLeg : LegCoding {
    std::string fixText; // an identifier, or what stands for one: "(VECTOR)", "(INTC)", "RW16L"
    LatLon position;
};

// A procedure that serves several runways is listed once for each.
struct Procedure {
    std::string name;
    std::string ident;             // as shown; differs from the name for approaches only
    std::string runwayOrProcedure; // its runway, or the procedure that a transition belongs to
    std::vector<ProcedureLeg> legs;
};

// Shared, so that a chosen procedure outlives the next reading of its file. Null is none.
using ProcedureRef = std::shared_ptr<const Procedure>;

// Each sorted by name (approaches by ident), then by runwayOrProcedure.
inline EnumArray<ProcedureFileType, std::vector<ProcedureRef>> g_ProcedureLists{};

inline ActModPair<EnumArray<ProcedureFileType, ProcedureRef>> g_ChosenProcedure;

// A runway chosen without an approach: its index in the airport's table, and the final that the crew gives it.
inline ActModPair<EnumArray<RouteEnd, int>> g_ChosenApproachRunway{{kNoValue, kNoValue}};
inline ActModPair<EnumArray<RouteEnd, double>> g_RunwayExtension{{kNoValue, kNoValue}}; // nm
inline ActModPair<EnumArray<RouteEnd, double>> g_FinalPathAngle{{kNoValue, kNoValue}};  // degrees

inline ActModPair<bool> g_ApproachGlideSlopeOn{true}; // otherwise the FMC's own final path is flown

inline const ProcedureRef& ChosenApproach(RouteEnd end, Copy copy = Copy::Active) {
    using enum ProcedureFileType;
    return g_ChosenProcedure[copy][end == RouteEnd::Origin ? OriginApproach : DestinationApproach];
}

// Whether an approach, or a runway alone, is chosen at that airport.
inline bool IsLandingChosen(RouteEnd end, Copy copy = Copy::Active) {
    return ChosenApproach(end, copy) || g_ChosenApproachRunway[copy][end] >= 0;
}

// Where the flight ends: at its origin when a landing is chosen there.
inline RouteEnd LandingAirport(Copy copy = Copy::Active) {
    return IsLandingChosen(RouteEnd::Origin, copy) ? RouteEnd::Origin : RouteEnd::Destination;
}
