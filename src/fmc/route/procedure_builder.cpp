/*
 * Turns the legs of a procedure, taken one at a time in flying order, into legs with courses,
 * estimated end points and display texts. Add completes the course first, resolves the leg by its
 * kind, and then goes back to the previous leg if that one ended in an intercept or a vector,
 * whose end depends on this leg. m_lastPosition and m_altitudeFt carry the progress from leg to
 * leg: the one picks navaids and starts conditional legs, the other gives the height a climb
 * begins from. Finish tidies the entries to arcs, which needs the complete list.
 */
#include "fmc/route/procedure_builder.h"

#include <algorithm>
#include <ranges>

#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/names.h"
#include "fmc/route/procedure_line.h"
#include "fmc/route/station_legs.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/lookup.h"
#include "nav/runway_names.h"
#include "state/nav/database.h"

namespace {

using EarlierLegs = std::span<const ProcedureLeg>;

constexpr double kReversalNudgeDeg = 0.01;
constexpr double kSmallestFlownTurnDeg = 12;
constexpr double kParallelWithinDeg = 0.1;

constexpr double kClimbRateFpm = 2500;
constexpr double kClimbSpeedKt = 200;
constexpr double kShortestClimbNm = 1;
constexpr double kOpenVectorNm = 5;

// Caps the number in the name alone: an arc 120 nm out is named with 99 but still placed at 120
// nm.
constexpr int kLongestArcNameNm = 99;
constexpr int kLettersForArcNames = 26;

bool IsPlaced(const ProcedureLeg& leg) { return IsValidPosition(leg.position); }

// Up to and including the last one with a position.
EarlierLegs UpToLastPlaced(EarlierLegs legs) {
    while (!legs.empty() && !IsPlaced(legs.back())) legs = legs.first(legs.size() - 1);
    return legs;
}

EarlierLegs WithoutLast(EarlierLegs legs) { return legs.first(legs.size() - 1); }

// The file names a navaid by its identifier or by its frequency. Afterwards the leg holds both, or neither.
const NavaidRecord* ResolveNavaid(ProcedureLeg& leg, LatLon reference) {
    // Noted before refNavaid is overwritten. An identifier is replaced by the navaid's frequency,
    // a frequency that was found stays as the file gives it, and both fields become empty when the
    // search fails.
    const bool byIdent = IsNavaidIdent(leg.refNavaid);
    const NavaidRecord* navaid = FindReferenceNavaid(leg.refNavaid, reference);
    leg.refIdent = navaid ? navaid->ident : "";
    if (!navaid || byIdent) leg.refNavaid = navaid ? navaid->frequency : "";
    return navaid;
}

// Where the aircraft rolls out on the leg's course after it has flown over `start`. None for a slight turn.
LatLon EndOfTurn(LatLon start, double inbound, const ProcedureLeg& leg, int speedKt) {
    // The shorter turn is taken unless the leg prescribes the other side: from 090 to 060 is -30,
    // but with a right turn it becomes 330.
    double turnDeg = Wrap180(leg.course - inbound);
    if (leg.turnDirection == TurnDirection::Left && turnDeg > 0) turnDeg -= 360;
    if (leg.turnDirection == TurnDirection::Right && turnDeg < 0) turnDeg += 360;
    // Comes after the change of side, so that 5 degrees the wrong way round counts as a turn of
    // 355 and is kept.
    if (std::abs(turnDeg) <= kSmallestFlownTurnDeg) return kNoPosition;

    const double radiusNm = TurnRadius(std::abs(turnDeg), speedKt);
    const LatLon centre = PointOnMagneticCourse(start, inbound + TowardsCentreDeg(TurnDirectionOf(turnDeg)), radiusNm);
    // The bearing from the centre swings by as much as the heading does: a right turn from 360 to
    // 090 begins west of the centre, at bearing 270, and ends north of it, at 360.
    return DestinationPoint(centre, InitialCourse(centre, start) + turnDeg, radiusNm);
}

double DistanceSinceAltitudeConstraintNm(EarlierLegs legs) {
    double distanceNm = 0;
    const ProcedureLeg* later = nullptr;
    for (const ProcedureLeg& leg : std::views::reverse(legs)) {
        if (IsPlaced(leg)) {
            if (later) distanceNm += GreatCircleDistanceNm(leg.position, later->position);
            later = &leg;
        }
        if (leg.altType != AltType::None) break;
    }
    return distanceNm;
}

LatLon RollOutOntoStationLeg(const ProcedureLeg& leg, EarlierLegs earlier) {
    earlier = UpToLastPlaced(earlier);
    if (earlier.empty()) return kNoPosition;
    const ProcedureLeg& start = earlier.back();
    if (start.course <= 0 || !(start.flyOver || start.EndsAtAltitudeOrStation())) return kNoPosition;
    return EndOfTurn(start.position, start.course, leg, leg.speedKnots);
}

// "(ABC-12)", "(05-ABC)" for 105 nm, or "(ABC270)".
std::string StationLegText(const ProcedureLeg& leg) {
    const char* station = leg.refIdent.c_str();
    if (leg.distance <= 0) return Format("(%s%03d)", station, leg.radial);
    const int wholeNm = RoundToInt(leg.distance);
    return wholeNm < 100 ? Format("(%s-%d)", station, wholeNm) : Format("(%02d-%s)", wholeNm % 100, station);
}

LatLon RollOutOntoIntercept(const ProcedureLeg& intercept, EarlierLegs earlier, int speedKt) {
    earlier = UpToLastPlaced(earlier);
    if (earlier.empty()) return kNoPosition;
    const ProcedureLeg& start = earlier.back();
    const bool turnsAfterStart = start.flyOver || start.EndsAt(ConditionKind::Altitude) ||
                                 (start.conditional && IsGiven(intercept.turnDirection));

    const EarlierLegs before = UpToLastPlaced(WithoutLast(earlier));
    const double inbound = before.empty() ? start.course : InitialCourse(before.back().position, start.position);
    if (!turnsAfterStart || inbound <= 0 || intercept.course <= 0) return kNoPosition;
    return EndOfTurn(start.position, inbound, intercept, speedKt);
}

// Crosses the intercept course with the line that runs back from the next fix. Takes a non-empty
// `earlier`, as it reads the last leg when there is no roll-out point; PlaceOpenEndBefore sees to
// that.
LatLon InterceptEnd(const ProcedureLeg& intercept, EarlierLegs earlier, const ProcedureLeg& next) {
    const LatLon rollOut = RollOutOntoIntercept(intercept, earlier, next.speedKnots);
    const LatLon start = IsValidPosition(rollOut) ? rollOut : earlier.back().position;
    if (!IsValidPosition(start) || !IsPlaced(next)) return kNoPosition;
    return CourseIntersection(start, intercept.course, next.position, intercept.inboundCourse - 180);
}

// To the point from which the course after the vector leads to the next fix, by the law of sines. Courses that run
// parallel never meet, and a next fix without a position gives nothing to aim at: the vector then ends 5 nm on.
double VectorLengthNm(const ProcedureLeg& vector, const ProcedureLeg& next) {
    const double sineOfTurn = SinDeg(vector.vectorCourse - vector.course);
    // The sine is near zero for equal and for opposite courses alike, so both end the vector at
    // kOpenVectorNm, and the division below never meets a divisor under about 0.0017.
    const bool parallel = std::abs(sineOfTurn) < SinDeg(kParallelWithinDeg);
    if (vector.vectorCourse <= 0 || parallel || !IsPlaced(next)) return kOpenVectorNm;

    const double angleAtFix = vector.vectorCourse - InitialCourse(vector.position, next.position);
    return std::abs(SinDeg(angleAtFix) * GreatCircleDistanceNm(vector.position, next.position) / sineOfTurn);
}

bool LeadsOntoArc(const ProcedureLeg& leg, const ProcedureLeg& next) {
    return (leg.EndsAt(ConditionKind::RadialOrDme) || leg.EndsAt(ConditionKind::Intercept)) &&
           next.pathType == PathType::DmeArc;
}

// By how much a point misses the arc's circle; infinite when the arc has no navaid.
double DistanceOffArcNm(LatLon position, const ProcedureLeg& arc) {
    // The arc's end point lies on its circle, so its distance from the navaid serves as the
    // radius. Infinity fails the circle tests, so that an entry kept in the list is flown over.
    const NavaidRecord* station = NearestNavaidOnFrequency(arc.refNavaid, arc.refIdent, arc.position);
    if (!station) return HUGE_VAL;
    return std::abs(GreatCircleDistanceNm(station->position, position) -
                    GreatCircleDistanceNm(station->position, arc.position));
}

// A short leg that ends on the arc adds nothing: the arc can be joined from the fix before it.
bool IsNeedlessArcEntry(const ProcedureLeg& before, const ProcedureLeg& entry, const ProcedureLeg& arc) {
    constexpr double kAtArcEndNm = 1.5;
    constexpr double kOnArcNm = 1;
    constexpr double kShortEntryNm = 4;
    if (!IsPlaced(before) || !IsPlaced(entry) || !IsPlaced(arc)) return false;
    const bool onArc = GreatCircleDistanceNm(entry.position, arc.position) < kAtArcEndNm ||
                       DistanceOffArcNm(entry.position, arc) < kOnArcNm;
    return onArc && GreatCircleDistanceNm(before.position, entry.position) < kShortEntryNm;
}

void TidyArcEntries(std::vector<ProcedureLeg>& legs) {
    constexpr double kNearArcNm = 1.5;
    for (std::size_t i = 0; i + 1 < legs.size(); ++i) {
        if (!LeadsOntoArc(legs[i], legs[i + 1])) continue;
        if (i > 0 && IsNeedlessArcEntry(legs[i - 1], legs[i], legs[i + 1])) {
            legs.erase(legs.begin() + i);
            // The arc has moved into the erased leg's slot. Stepping back marks the fix before it
            // as flown over, and the loop's own step then lands on the arc, so no leg is skipped.
            legs[--i].flyOver = true;
        } else {
            legs[i].flyOver = DistanceOffArcNm(legs[i].position, legs[i + 1]) >= kNearArcNm;
        }
    }
}

} // namespace

ProcedureBuilder::ProcedureBuilder(Procedure heading, std::string_view airport, bool isDeparture)
    : m_procedure(std::move(heading)), m_airport(airport), m_isDeparture(isDeparture) {
    // A departure begins its climb from the airport's elevation; an arrival, or an airport not in
    // the runway database, starts at 0 until a leg or a runway gives a height.
    const RunwayEntry* runway = g_RunwayDatabase.Find(airport);
    if (isDeparture && runway) m_altitudeFt = runway->elevation;
}

// The steps depend on each other: resolving reads the course, the open end before needs this leg's
// position, and the leg joins the list last because Previous() and Earlier() must still mean the
// legs before it.
void ProcedureBuilder::Add(ProcedureLeg leg) {
    CompleteCourse(leg);
    if (leg.conditional) {
        ResolveConditionalLeg(leg);
    } else {
        ResolveLegToFix(leg);
    }
    PlaceOpenEndBefore(leg);
    // A conditional leg that ends at a station has its navaid by now. For the others an identifier
    // is looked up near the leg's own fix, a frequency near the last known position.
    if (!leg.conditional) ResolveNavaid(leg, IsNavaidIdent(leg.refNavaid) ? leg.position : m_lastPosition);
    m_procedure.legs.push_back(std::move(leg));
}

void ProcedureBuilder::EnsureRunwayLeg() {
    const RunwayEntry* runway = FindRunway(m_airport, m_procedure.runwayOrProcedure);
    if (!runway || std::ranges::any_of(Earlier(), IsRunwayFixName, &ProcedureLeg::fixText)) return;

    ProcedureLeg leg = BlankProcedureLeg();
    leg.fixText = "RW" + runway->runway;
    leg.position = runway->threshold;
    leg.altType = AltType::At;
    leg.altUpper = runway->elevation;
    // Wrapped like every course worked out from the fixes, so that a runway approached northwards has a course.
    leg.course = IsPlaced(*Previous()) ? WrapCourse(MagneticCourse(Previous()->position, leg.position)) : kNoValue;
    AvoidExactReversal(leg);
    m_procedure.legs.push_back(std::move(leg));
}

Procedure ProcedureBuilder::Finish() {
    TidyArcEntries(m_procedure.legs);
    return std::move(m_procedure);
}

// The previous leg or the one before it.
const ProcedureLeg* ProcedureBuilder::RecentPlacedLeg() {
    const EarlierLegs placed = UpToLastPlaced(Earlier());
    // With four legs, one unplaced leg at the end still gives the third, but two give null, as the
    // second lies too far back.
    return !placed.empty() && Earlier().size() - placed.size() < 2 ? &placed.back() : nullptr;
}

// A course worked out from the fixes is brought into (0, 360]: a northerly one would otherwise come out at or below 0,
// which every later step reads as no course at all.
void ProcedureBuilder::CompleteCourse(ProcedureLeg& leg) const {
    if (leg.course != 0) return AvoidExactReversal(leg);

    const ProcedureLeg* previous = Previous();
    // An intercept or a vector has no settled end until this leg has been resolved, so no course
    // can be taken from it.
    const bool startKnown = previous && IsPlaced(*previous) && !previous->EndsAt(ConditionKind::Intercept) &&
                            !previous->EndsAt(ConditionKind::Vector);
    const bool straight = startKnown && IsPlaced(leg) && leg.pathType != PathType::DmeArc;
    leg.course = straight ? WrapCourse(MagneticCourse(previous->position, leg.position)) : kNoValue;
}

// Exactly opposite courses would leave the side of the turn open.
void ProcedureBuilder::AvoidExactReversal(ProcedureLeg& leg) const {
    // After 090 a course of 270 becomes 270.01, and the wrapped difference is then -179.99, a left
    // turn.
    if (Previous() && std::abs(leg.course - Previous()->course) == 180) leg.course += kReversalNudgeDeg;
}

void ProcedureBuilder::ResolveLegToFix(ProcedureLeg& leg) {
    if (leg.pathType == PathType::RadiusArc) {
        ResolveRadiusArc(leg);
    } else {
        NotePosition(leg);
    }
    if (leg.conditionKind != ConditionKind::Altitude) NoteAltitude(leg);
    if (leg.pathType == PathType::DmeArc) ResolveDmeArc(leg);
}

void ProcedureBuilder::NotePosition(const ProcedureLeg& leg) {
    if (const ProcedureLeg* placed = IsPlaced(leg) ? &leg : RecentPlacedLeg()) {
        m_lastPosition = placed->position;
    } else if (const AirportRecord* airport = g_AirportDatabase.Find(m_airport)) {
        m_lastPosition = airport->position;
    }
}

void ProcedureBuilder::NoteAltitude(const ProcedureLeg& leg) {
    switch (leg.altType) {
        case AltType::At:
        case AltType::AtOrBelow: m_altitudeFt = leg.altUpper; break;
        case AltType::AtOrAbove: m_altitudeFt = leg.altLower; break;
        // A window of 5000 to 7000 ft counts as 5000 in a departure and as 7000 otherwise.
        case AltType::Window: m_altitudeFt = m_isDeparture ? leg.altLower : leg.altUpper; break;
        default: break;
    }
}

void ProcedureBuilder::ResolveRadiusArc(ProcedureLeg& leg) {
    // The leg's distance is the radius of the arc here; without one only a straight line to the
    // fix can be flown.
    if (leg.distance <= 0) {
        leg.pathType = PathType::GreatCircle;
        return;
    }
    const ProcedureLeg* start = RecentPlacedLeg();
    if (IsPlaced(leg) || !start) return;

    const double turnDeg = leg.course - start->course;
    // The difference is not wrapped, so the sine gives the side: from 350 to 010 it is -340, whose
    // sine is positive like that of 20, a right turn. As a bearing below, -340 leads to the same
    // point as 20.
    if (leg.turnDirection == TurnDirection::None) leg.turnDirection = TurnDirectionOf(SinDeg(turnDeg));
    const LatLon centre =
        PointOnMagneticCourse(start->position, start->course + TowardsCentreDeg(leg.turnDirection), leg.distance);
    leg.position = DestinationPoint(centre, InitialCourse(centre, start->position) + turnDeg, leg.distance);
}

void ProcedureBuilder::ResolveDmeArc(ProcedureLeg& leg) {
    const NavaidRecord* station = ResolveNavaid(leg, m_lastPosition);
    const int wholeNm = std::min(RoundToInt(leg.distance), kLongestArcNameNm);
    if (!station || !IsValidPosition(station->position) || wholeNm < 1 || leg.radial < 0) {
        leg.refNavaid = leg.refIdent = "";
        leg.position = kNoPosition;
        return;
    }

    if (leg.fixText.empty()) NameDmeArc(leg, wholeNm);
    if (!IsPlaced(leg)) leg.position = PointOnMagneticCourse(station->position, leg.radial, leg.distance);
    if (leg.turnDirection == TurnDirection::None && Previous() && IsPlaced(*Previous())) {
        leg.turnDirection = ShorterWayRound(station->position, Previous()->position, leg.position);
    }
    // The tangent is wrapped too, or an arc flown northwards would have no course.
    leg.course = WrapCourse(MagneticCourse(station->position, leg.position) + TowardsCentreDeg(leg.turnDirection));
    // On a clockwise arc that ends on radial 090 the tangent is 180.
    AvoidExactReversal(leg);
}

// "D005K" is radial 5 at 11 nm. Beyond Z the points are "ABC30A", "ABC30B" and so on, and the last is "ABC30".
void ProcedureBuilder::NameDmeArc(ProcedureLeg& leg, int wholeNm) {
    if (wholeNm <= kLettersForArcNames) {
        leg.fixText = Format("D%03d%c", leg.radial, 'A' + wholeNm - 1);
        return;
    }
    leg.fixText = leg.refIdent + std::to_string(wholeNm);
    char letter = 'A';
    for (ProcedureLeg& earlier : Earlier()) {
        // ResolveNavaid has turned the arcs' identifiers into frequencies, so the legs of one
        // navaid match however the file named it. With a third point at 30 nm the first two become
        // "ABC30A" and "ABC30B".
        if (earlier.refNavaid == leg.refNavaid) earlier.fixText = leg.fixText + letter++;
    }
}

void ProcedureBuilder::ResolveConditionalLeg(ProcedureLeg& leg) {
    if (!IsValidPosition(m_lastPosition)) {
        if (const RunwayEntry* runway = FindRunway(m_airport, m_procedure.runwayOrProcedure)) {
            m_lastPosition = runway->threshold;
            m_altitudeFt = runway->elevation;
        }
    }

    switch (leg.conditionKind) {
        case ConditionKind::Altitude: ResolveAltitudeLeg(leg); break;
        case ConditionKind::RadialOrDme: ResolveStationLeg(leg); break;
        // Has no position yet; PlaceOpenEndBefore works it out when the next leg arrives.
        case ConditionKind::Intercept: leg.fixText = "(INTC)"; break;
        case ConditionKind::Vector:
            leg.fixText = "(VECTOR)";
            if (Previous()) m_lastPosition = Previous()->position;
            // For now this is the start of the vector; PlaceOpenEndBefore moves it along the
            // course when the next leg arrives.
            leg.position = m_lastPosition;
            break;
        default: break;
    }
}

void ProcedureBuilder::ResolveAltitudeLeg(ProcedureLeg& leg) {
    if (!IsPlaced(leg) && IsValidPosition(m_lastPosition)) {
        const double climbFt = std::abs(static_cast<double>(leg.conditionAltitude) - m_altitudeFt);
        // From 1000 to 6000 ft takes 2 minutes at 2500 fpm, which is 6.7 nm at 200 kt. If 4 nm
        // have been flown since the last altitude constraint, 2.7 nm remain, and after 6 nm the
        // shortest climb of 1 nm applies.
        const double climbNm = std::max(climbFt / kClimbRateFpm / 60 * kClimbSpeedKt, kShortestClimbNm);
        const double flownNm = DistanceSinceAltitudeConstraintNm(Earlier());
        const double remainingNm = climbNm > flownNm ? std::max(climbNm - flownNm, kShortestClimbNm) : climbNm;
        leg.position = PointOnMagneticCourse(m_lastPosition, leg.course, remainingNm);
    }
    leg.fixText = "(" + FormatAltitudeOrFlightLevel(leg.conditionAltitude, Transition::Altitude) + ")";
    leg.altType = AltType::At;
    m_altitudeFt = leg.altUpper = leg.conditionAltitude;
}

void ProcedureBuilder::ResolveStationLeg(ProcedureLeg& leg) {
    const bool startKnown = IsValidPosition(m_lastPosition);
    if (!startKnown && IsNavaidIdent(leg.refNavaid)) leg.refNavaid.clear();
    const NavaidRecord* station = ResolveNavaid(leg, m_lastPosition);

    if (station && startKnown && !IsPlaced(leg)) {
        const LatLon rollOut = RollOutOntoStationLeg(leg, Earlier());
        // A turn onto the leg shifts its start, so the end is measured from the roll-out point
        // when there is one.
        leg.position = StationLegEnd(leg, IsValidPosition(rollOut) ? rollOut : m_lastPosition, station->position);
    }
    leg.fixText = station ? StationLegText(leg) : "";
    if (IsPlaced(leg)) m_lastPosition = leg.position;
}

// Where an intercept or a vector ends depends on the leg after it.
void ProcedureBuilder::PlaceOpenEndBefore(ProcedureLeg& leg) {
    if (!Previous()) return;
    ProcedureLeg& open = Earlier().back();
    if (open.EndsAt(ConditionKind::Intercept) && !IsPlaced(open) && Earlier().size() > 1) {
        open.position = InterceptEnd(open, WithoutLast(Earlier()), leg);
    } else if (open.EndsAt(ConditionKind::Vector)) {
        // The position still holds the start of the vector; VectorLengthNm reads it as such before
        // the assignment moves it to the end.
        if (IsPlaced(open))
            open.position = PointOnMagneticCourse(open.position, open.course, VectorLengthNm(open, leg));
    } else {
        return;
    }
    AvoidExactReversal(leg);
    m_lastPosition = leg.position;
}
