#include "fmc/perf/prediction/profile_shaping.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "fmc/perf/prediction/constraints.h"
#include "fmc/perf/prediction/legs_by_tag.h"
#include "fmc/perf/prediction/profile_motion.h"
#include "fmc/perf/prediction/profile_speeds.h"
#include "state/route/route.h"

// Steps are numbered up from the destination, so a lower step is flown later.
namespace {

using enum ProfileSegment;

constexpr double kSlowDownAboveRestrictionFt = 1200;
constexpr double kLargestUnbridgedJumpFt = 200;
constexpr int kMostBridges = 5;

PredictionPoint& Step(int index) { return g_PredictionTable[index]; }
int TopStep() { return static_cast<int>(g_PredictionTable.size()) - 1; }

bool IsLevel(int index) { return IsOneOf(Step(index).segment, Level, LevelAccelerating, LevelDecelerating); }
bool CeilingChangesAt(int index) { return Step(index).ceiling != Step(index - 1).ceiling; }

// In ft per nm.
double Gradient(int upper, int lower) {
    return (Step(upper).altitude - Step(lower).altitude) /
           (Step(upper).distanceFromDestination - Step(lower).distanceFromDestination);
}

// The line hangs from the step above it. The top of descent has none, and stays where it is.
void Straighten(int upper, int lower, double gradient) {
    const double pathAngle = -Degrees(std::atan(gradient / kFeetPerNm));
    for (int index = upper; index >= lower; --index) {
        PredictionPoint& step = Step(index);
        step.segment = Geometric;
        step.pathAngle = pathAngle;
        if (index < TopStep()) {
            const PredictionPoint& above = Step(index + 1);
            step.altitude = above.altitude - gradient * (above.distanceFromDestination - step.distanceFromDestination);
            step.verticalSpeed = (step.altitude - above.altitude) / kProfileStepSeconds * 60;
        }
        ObeyDescentRestriction(step, step.altitude - kSlowDownAboveRestrictionFt);
    }
}

// Down to the step that the line aims at, which stays as it is.
void StraightenTowards(int upper, int aim) {
    if (aim < upper) Straighten(upper, aim + 1, Gradient(upper, aim));
}

// The step at the fix whose constraint holds the stretch level.
int ConstrainedStep(int lowest, int highest, LegsByTag& legs) {
    for (int index = std::max(lowest, 1); index < highest; ++index) {
        const RouteLeg* const leg = EndsAtItsFix(index) ? legs.Find(Step(index).tag) : nullptr;
        if (leg && CeilingFt(*leg) == Step(index).ceiling) return index;
    }
    return highest;
}

int EndOfDescentAfter(int index) {
    while (index > 0 && !CeilingChangesAt(index) && Step(index).segment != FinalPath) --index;
    return index;
}

void TiltLevelStretches() {
    LegsByTag legs;
    for (int highest = TopStep(); highest >= 0; --highest) {
        if (!IsLevel(highest)) continue;
        int lowest = highest;
        while (lowest > 0 && IsLevel(lowest - 1)) --lowest;

        const int upper = ConstrainedStep(lowest, highest, legs) - 1;
        const int end = EndOfDescentAfter(lowest);
        if (end + 1 < upper) Straighten(upper, end + 1, Gradient(upper, end + 1));
        highest = end;
    }
}

bool UndercutsConstraint(int index) {
    const double constraintFt = Step(index).legConstraintAltitude;
    return constraintFt != Step(index - 1).legConstraintAltitude && constraintFt > Step(index).altitude;
}

// Puts a kink into the line at each fix that it would cross too low.
void LiftLine(int upper, int lowest) {
    for (int index = upper; index >= std::max(lowest, 1);) {
        if (!UndercutsConstraint(index)) {
            --index;
            continue;
        }
        Step(index).altitude = Step(index).legConstraintAltitude;
        StraightenTowards(upper, index);
        StraightenTowards(index, lowest);
        // A new kink is looked at once more, since the line below has moved it.
        if (index == upper) --index;
        upper = index;
    }
}

void LiftLinesToConstraints() {
    for (int upper = TopStep(); upper > 0; --upper) {
        if (Step(upper).segment != Geometric) continue;
        int lowest = upper;
        while (lowest > 0 && Step(lowest - 1).segment == Geometric) --lowest;
        LiftLine(upper, lowest);
        upper = lowest;
    }
}

bool JumpsAt(int index) {
    return EndsAtItsFix(index) && Step(index).altitude - Step(index - 1).altitude > kLargestUnbridgedJumpFt;
}

bool FinalBeginsAfter(int index) { return Step(index).segment != FinalPath && Step(index - 1).segment == FinalPath; }

} // namespace

void ShapeGeometricDescent() {
    TiltLevelStretches();
    LiftLinesToConstraints();
}

void BridgeAltitudeSteps() {
    int jumps = 0;
    for (int upper = TopStep(); upper >= 1 && jumps < kMostBridges; --upper) {
        if (!JumpsAt(upper)) continue;
        ++jumps;

        int lower = upper - 1;
        while (lower > 0 && !CeilingChangesAt(lower) && !FinalBeginsAfter(lower)) --lower;
        if (lower == 0) continue;
        Straighten(upper, lower, Gradient(upper, lower));
        upper = lower;
    }
}
