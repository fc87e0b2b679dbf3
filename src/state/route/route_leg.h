#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/time_of_day.h"
#include "state/markers.h"
#include "state/nav/lat_lon.h"
#include "state/route/leg_coding.h"

// The numbers of LegKind and SegmentSource are those of the state files.
enum class LegKind {
    Discontinuity = -2,
    Unsettled,     // becomes Direct when the courses are computed
    Sid,           // also the kind of a rebuilt FROM record
    SidTransition, // also the SID's own legs once a transition is chosen
    Airway,        // with an empty ident, an airway that still lacks its end
    Direct,
    Star,
    ApproachTransition, // also the approach's own legs once a transition is chosen
    Approach,
    MissedApproach,
    Hold,
    RunwayExtension,
    StarTransition, // also the STAR's own legs once a transition is chosen
    ApproachEnd,    // the end of the arrival or approach: the runway, or a STAR flown without one
};

enum class SegmentSource { ByHand, Sid, SidTransition, Star, StarTransition, Approach, ApproachTransition };

// The part of the predicted flight in which a leg lies. Not the FlightPhase that the aircraft is in.
enum class LegPhase { Climb, Cruise, Descent };

// A leg's identity. Copies keep it, so it finds the same leg in the active, modified and guidance lists.
enum class LegTag { None };

inline LegTag NewLegTag() {
    static int lastTag = 0;
    return static_cast<LegTag>(++lastTag);
}

// The conditionAltitude of a missed-approach leg that the aircraft has already climbed through.
inline constexpr int kConditionAltitudePassed = -99999;

struct CruiseWindEntry {
    int altitude = kNoAltitude; // ft
    int direction = kNoValue;   // degrees
    int speed = kNoValue;       // kt
    int spare = -1000;          // only carried by the state files
    bool entered = false;       // by hand or by uplink, not propagated
};

struct HoldRecord {
    std::string quadrant;     // of the QUAD/RADIAL entry
    double radial = 0;        // degrees; 0 is none
    double inboundCourse = 0; // degrees magnetic
    TurnDirection turnDirection = TurnDirection::Right;
    double legTime = 1;            // minutes
    double legDistance = kNoValue; // nm; none when the legs are flown by time
    double legLength = 0;          // nm that the legs are drawn and flown with when flown by time
    int holdTime = kNoValue;       // predicted seconds to the fix
    int efcTime = kNoValue;        // seconds of the day
    int holdSpare1 = kNoValue;     // the spares are only carried by the state files
    int holdSpare2 = 0;
};

// What the pages highlight on a leg until EXEC.
struct LegMarks {
    struct Wind {
        bool level = false;
        bool direction = false;
        bool speed = false;
    };

    bool insertedWhileActive = false;
    bool speedChanged = false;
    bool altChanged = false;
    bool windUplinked = false;
    std::array<Wind, 4> winds{};
};

struct RouteLeg;

// A leg's neighbours, kept by its RouteList. They belong to the place and not to the value: a copy of a leg has none,
// and a leg that is assigned to keeps its own.
struct LegLinks {
    LegLinks() = default;
    LegLinks(const LegLinks&) {}
    LegLinks& operator=(const LegLinks&) { return *this; }

    RouteLeg* next = nullptr;
    RouteLeg* prev = nullptr;
};

// The path into a fix, and the fix.
struct RouteLeg : LegLinks, LegCoding {
    std::string via; // airway, procedure or "DIRECT"
    LegKind kind = LegKind::Unsettled;
    SegmentSource segment = SegmentSource::ByHand;
    std::string ident; // in the database
    std::string name;  // as shown; unique within the route
    LegTag tag = NewLegTag();
    LatLon fix;
    LatLon offsetFix;               // the fix moved sideways by a pending lateral offset
    LatLon fixBeforeOffset;         // where the route has the fix, while the flown offset path has moved `fix`
    std::optional<HoldRecord> hold; // of a Hold leg only

    double shownCourse = 0; // `course` as last drawn
    double procCourse = 0;  // as the procedure gives it; 0 is none
    LatLon turnCentre;
    double turnRadius = kNoValue;                           // nm
    TurnDirection procTurnDirection = TurnDirection::Unset; // the geometry may change turnDirection, but never this

    std::array<CruiseWindEntry, 4> winds{}; // the first is the wind at the fix
    int tempAltitude = kNoAltitude;         // ft
    int temperature = kNoTemperature;       // deg C
    bool tempEntered = false;

    LegMarks marks;

    // Predicted for the fix. A FROM record holds the fuel and the time of day at which it was passed.
    LegPhase phase = LegPhase::Climb;
    int predAltitude = kNoAltitude; // ft
    double predFuel = kNoValue;     // kg
    int eta = kNoValue;             // seconds to go from the moment of the prediction
    int etaCorrection = 0;          // that moment, in seconds of the day
    double predDescentCas = 0;      // kt, from the descent profile

    // The speed constraint that reaches this leg from one around it: kt, or Mach below 1; 0 is none.
    double legSpeed = 0;
    SpeedType legSpeedType = SpeedType::At;

    // The time of day at which the fix is predicted to be reached; none without a prediction.
    int PredictedSecondsOfDay() const {
        if (eta < 0) return kNoValue;
        return static_cast<int>((static_cast<long long>(etaCorrection) + eta) % kSecondsPerDay);
    }

    bool HasFix() const { return IsValidPosition(fix); }
    // The turns at the fixes are sized from these, so that an offset path turns as the route does.
    LatLon StoredFix() const { return IsValidPosition(fixBeforeOffset) ? fixBeforeOffset : fix; }
    int ConstraintAltitude() const { return altType == AltType::AtOrAbove ? altLower : altUpper; }
    bool IsVector() const { return EndsAt(ConditionKind::Vector); }
    bool IsOpenAirway() const { return kind == LegKind::Airway && ident.empty(); }
    bool IsDeparture() const { return segment == SegmentSource::Sid || segment == SegmentSource::SidTransition; }
    bool IsArrival() const { return segment >= SegmentSource::Star; }
};

// The first leg with a position, from `leg` on or from `leg` back. Both take and may give null.
template <typename Leg>
Leg* FirstWithFix(Leg* leg) {
    while (leg && !leg->HasFix()) leg = leg->next;
    return leg;
}

template <typename Leg>
Leg* LastWithFix(Leg* leg) {
    while (leg && !leg->HasFix()) leg = leg->prev;
    return leg;
}
