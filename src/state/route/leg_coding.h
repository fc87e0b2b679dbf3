#pragma once

#include <string>

#include "state/markers.h"

// The numbers of these enums are those of the procedure files and the state files.

enum class PathType {
    Unset = -1, // becomes GreatCircle when the courses are computed
    GreatCircle,
    FixedCourse, // the course stays as it was set
    TurnArc,
    DmeArc, // about the reference navaid
    RadiusArc,
    ProcedureHold = 6,
    ProcedureTurn,
};

// What ends a conditional leg.
enum class ConditionKind { Unset = -1, None, Altitude, RadialOrDme, Intercept, Vector };

// The turn geometry straightens a small turn only when it is None, not when it is Unset.
enum class TurnDirection { Unset = -1, None, Left, Right };

enum class SpeedUnit { Mach, Knots };
enum class SpeedType { At, AtOrAbove, AtOrBelow };

enum class AltType {
    None,
    AtOrBelow, // altUpper
    AtOrAbove, // altLower
    Window,    // both
    At,        // altUpper
    Step,      // altUpper is the cruise altitude from this waypoint on; shown with the suffix S
};

// How a leg is to be flown: all that a route leg takes over from the procedure leg it is made of.
struct LegCoding {
    bool flyOver = false; // the turn to the next leg starts over the fix
    PathType pathType = PathType::Unset;
    double course = kNoValue; // degrees magnetic, in (0, 360]; 0 or less is not computed
    TurnDirection turnDirection = TurnDirection::Unset;

    // Without a speed constraint, the speeds of a route leg are the predicted ones.
    bool hasSpeed = false;
    SpeedUnit speedUnit = SpeedUnit::Knots;
    SpeedType speedType = SpeedType::At;
    int speedKnots = kNoValue;
    double speedMach = kNoValue;

    // Without an altitude constraint, altUpper of a route leg is the predicted altitude, and that of a FROM record the
    // altitude at which the fix was passed.
    AltType altType = AltType::None;
    int altUpper = kNoAltitude; // ft
    int altLower = kNoAltitude;

    bool conditional = false; // the leg ends at a condition, not at a fix
    // On an arc that is not conditional, the files put the number of a TurnDirection here.
    ConditionKind conditionKind = ConditionKind::None;
    int conditionAltitude = kNoValue; // ft
    int radial = kNoValue;            // degrees from the reference navaid
    double distance = kNoValue;       // nm: DME distance or arc radius
    int inboundCourse = kNoValue;     // on which an intercept joins the next fix; 0 or less is none
    int vectorCourse = kNoValue;      // from the end of a vector to the next fix; 0 or less is none
    std::string refNavaid;            // the reference navaid's frequency text
    std::string refIdent;

    bool EndsAt(ConditionKind kind) const { return conditional && conditionKind == kind; }
    bool EndsAtAltitudeOrStation() const {
        return EndsAt(ConditionKind::Altitude) || EndsAt(ConditionKind::RadialOrDme);
    }
    TurnDirection CodedArcDirection() const { return static_cast<TurnDirection>(conditionKind); }
};
