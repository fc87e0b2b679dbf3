#pragma once

#include <optional>
#include <string>

#include "cdu/fields.h"
#include "cdu/page_writer.h"
#include "state/act_mod_pair.h"
#include "state/perf/path_points.h"
#include "state/route/route_leg.h"

// What CLB, CRZ, DES and PROGRESS tell about the way ahead, and about how well it is kept.

// From the aircraft by way of the active route's fixes, and at most 999. A gap in the route adds nothing.
double DistanceToConstraintNm(const RouteLeg& leg);

// Close to the point, where the age of its prediction would show, the distance is measured afresh.
double DistanceToPointNm(const VnavPseudoWaypoint& point);

struct PathEvent {
    enum class Kind { TopOfClimb, StepNow, Step, TopOfDescent, EndOfDescent };

    Kind kind;
    const VnavPseudoWaypoint& point;

    bool IsPredicted() const { return kind == Kind::Step || point.time >= 0; }
};

// A step point counts only while the top of descent is further away than the gate.
std::optional<PathEvent> NextPathEvent(double stepGateNm);

// "1302.3Z/ 12NM" at 2R.
void ShowTimeAndDistance(const PageWriter& page, int secondsToGo, double distanceNm, int slashColumn,
                         TimeFormat format);

// Its speed and altitude at 1R, predicted where they are not constrained.
void ShowLegConstraints(const PageWriter& page, const RouteLeg& leg, CduSize slashOfPrediction,
                        LevelDigits digits = LevelDigits::Three);

// The same under "AT" and the waypoint's name.
void ShowNextConstraint(const PageWriter& page, const RouteLeg& leg, LevelDigits digits = LevelDigits::Three);

// "ON TIME", "EARLY  01:15" or "LATE  02:05"; empty while the RTA waypoint is not in the route.
struct TimeError {
    std::string verdict;
    std::string amount;

    std::string RightAligned() const { return amount.empty() ? verdict : verdict + "  " + amount; }
};
TimeError RtaTimeError(Copy copy);

CduText ActualWindText();
double TrueAirspeedShownKt();

// Each is empty while there is no such deviation.
CduText VerticalDeviationText();
CduText CrossTrackText();
inline constexpr double kLargestCrossTrackNm = 99.99;

// "1/4" to "4/4".
void ShowProgressPageNumber(const PageWriter& page);
