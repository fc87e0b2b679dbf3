/*
 * Turns a route leg into one line of a state file and back. Writer and reader go through the same
 * groups in the same order: names and position, path, constraints, predictions, procedure values,
 * weather and, for a hold, its own record. Fields are known by place alone, so a change to one
 * side needs the same change on the other. Later groups also lean on earlier ones: the kind
 * decides whether hold fields follow, and the fix and the conditional flag must be known before
 * the procedure values. The course comes back as it was saved; settling it against the
 * neighbouring legs is left to the caller.
 */
#include "persistence/leg_line.h"

#include "common/enum_array.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/turns.h"
#include "nav/lookup.h"
#include "state/perf/perf_limits.h"
#include "state/sim/clock.h"

namespace {

// These limits cut what is read; the writer puts out the texts in full.
constexpr std::size_t kViaLength = 31;
constexpr std::size_t kIdentLength = 19;
constexpr std::size_t kQuadrantLength = 7;

constexpr int kNoSpeedConstraint = 0; // the others are the SpeedType plus one

// A negative number means that there is no value, and gets a fixed text in place of its own
// digits. Zero counts as a value and is formatted.
std::string NumberText(double value, int wholeDigits, int decimals, const char* whenNegative) {
    return value < 0 ? whenNegative : FixedPointText(value, wholeDigits, decimals);
}

std::string TurnLetter(TurnDirection direction) {
    if (!IsGiven(direction)) return "";
    return direction == TurnDirection::Left ? "L" : "R";
}

TurnDirection TurnOfLetter(char letter) {
    if (letter == 'L') return TurnDirection::Left;
    return letter == 'R' ? TurnDirection::Right : TurnDirection::Unset;
}

double SavedCourse(const RouteLeg& leg) {
    // This test comes first, so even a conditional leg after a vector saves its procedure course.
    // ReadCourse puts whichever was saved into `course`, and the caller sorts out where it
    // belongs.
    if (leg.prev && leg.prev->IsVector()) return leg.procCourse;
    return leg.conditional ? leg.course : leg.shownCourse;
}

// Of a leg's two turn directions the files hold the given one; the geometry works the other out again.
void WritePath(StateWriter& file, const RouteLeg& leg) {
    file.Field(leg.flyOver);
    file.Field(Index(leg.pathType));
    // Letter and number share one field, with the letter in front when a turn is given.
    file.Field(TurnLetter(leg.procTurnDirection) + NumberText(SavedCourse(leg), 3, 5, "-01.00000"));
    file.Field(leg.conditional);
}

void WriteConstraints(StateWriter& file, const RouteLeg& leg) {
    // Counting from one leaves 0 free for no constraint: the first SpeedType is saved as 1, and
    // ReadSpeedConstraint takes the one off again.
    file.Field(leg.hasSpeed ? Index(leg.speedType) + 1 : kNoSpeedConstraint);
    file.Field(Index(leg.speedUnit));
    file.Field(leg.speedKnots);
    file.Field(NumberText(leg.speedMach, 1, 3, "0.000"));
    file.Field(Index(leg.altType));
    file.Field(leg.altUpper);
    file.Field(leg.altLower);
}

int SavedVectorCourse(const RouteLeg& leg) {
    // A vector leg without a course of its own saves that of the leg after it: with 0 here and 270
    // on the next leg, the file gets 270. The last leg has nothing to borrow from and saves its 0.
    const bool takesNextCourse = leg.IsVector() && leg.vectorCourse == 0 && leg.next;
    return takesNextCourse ? ToInt(leg.next->procCourse) : leg.vectorCourse;
}

void WriteProcedureValues(StateWriter& file, const RouteLeg& leg) {
    const TurnDirection turn = IsGiven(leg.procTurnDirection) ? leg.procTurnDirection : TurnDirection::None;
    // One field has two meanings, a condition kind or a turn, and the conditional flag written
    // earlier tells which. A turn that is not given is saved as None, whatever the leg held.
    file.Field(leg.conditional ? Index(leg.conditionKind) : Index(turn));
    file.Field(leg.conditionAltitude);
    file.Field(leg.radial);
    file.Field(NumberText(leg.distance, 3, 5, "-1.00000"));
    file.Field(leg.inboundCourse);
    file.Field(SavedVectorCourse(leg));
    file.Field(leg.refNavaid);
}

void WriteWeather(StateWriter& file, const RouteLeg& leg) {
    // Every entry is written, entered or not, because the line has no count and the reader takes a
    // field for each member of each entry.
    for (const CruiseWindEntry& wind : leg.winds) {
        for (int value : {wind.altitude, wind.direction, wind.speed, wind.spare}) file.Field(value);
        file.Field(wind.entered);
    }
    file.Field(leg.tempAltitude);
    file.Field(leg.temperature);
    file.Field(leg.tempEntered);
}

void WriteHold(StateWriter& file, const HoldRecord& hold) {
    file.Field(hold.quadrant);
    for (double degrees : {hold.radial, hold.inboundCourse}) file.Field(NumberText(degrees, 3, 5, "-1.000"));
    file.Field(TurnLetter(hold.turnDirection));
    for (double length : {hold.legTime, hold.legDistance}) file.Field(NumberText(length, 2, 1, "-1.000"));
    for (int value : {hold.holdTime, hold.efcTime, hold.holdSpare1, hold.holdSpare2}) file.Field(value);
}

int ReadInt(StateReader& file) { return LeadingInt(file.Field()); }
double ReadDouble(StateReader& file) { return LeadingDouble(file.Field()); }
// Takes a field one character wide, so it suits only codes from 0 to 9.
int ReadDigit(StateReader& file) { return LeadingInt(file.FixedField(1)); }
bool ReadFlag(StateReader& file) { return ReadDigit(file) == 1; }

// Where the segment's digit is, a line may have the leg's name instead.
void ReadSegmentOrName(StateReader& file, SavedLeg& saved) {
    const std::string_view text = file.Field();
    // Only a lone digit is a segment: "3" is one, while "A" or "12" is taken as a name and leaves
    // the segment at its default.
    if (text.size() == 1 && IsDigit(text.front())) {
        saved.leg.segment = CodeOrFirst<SegmentSource>(LeadingInt(text));
    } else {
        saved.name = Slice(text, 0, kIdentLength);
    }
}

// The turn letter may stand on either side of the number.
void ReadCourse(StateReader& file, RouteLeg& leg) {
    std::string text(file.Field());
    if (!text.empty()) {
        leg.procTurnDirection = TurnOfLetter(text.front());
        if (IsGiven(leg.procTurnDirection)) {
            // The letter becomes a zero so that the number can be read from the front: "L123.5"
            // turns into "0123.5", still 123.5. A letter at the end needs no such step, as the
            // number is read before it.
            text.front() = '0';
        } else {
            leg.procTurnDirection = TurnOfLetter(text.back());
        }
    }
    leg.course = LeadingDouble(text);
}

void ReadPath(StateReader& file, RouteLeg& leg) {
    leg.flyOver = ReadFlag(file);
    leg.pathType = static_cast<PathType>(ReadInt(file));
    ReadCourse(file, leg);
    leg.conditional = ReadFlag(file);
}

// A constraint that cannot be flown is dropped.
void ReadSpeedConstraint(StateReader& file, RouteLeg& leg) {
    constexpr SpeedLimits kFlyable;
    const int type = ReadDigit(file) - 1;
    leg.speedUnit = ReadFlag(file) ? SpeedUnit::Knots : SpeedUnit::Mach;
    const int knots = ReadInt(file);
    const double mach = ReadDouble(file);
    // A value outside the limits is not stored, and the member keeps its default.
    if (knots >= kFlyable.min.cas && knots <= kFlyable.max.cas) leg.speedKnots = knots;
    if (mach >= kFlyable.min.mach && mach <= kFlyable.max.mach) leg.speedMach = mach;

    // Only the value in the saved unit counts, so a good Mach number does not keep a constraint
    // that was given in knots. A saved type of 0 has become -1 here and also ends as no
    // constraint.
    const bool hasValue = leg.speedUnit == SpeedUnit::Knots ? leg.speedKnots > 0 : leg.speedMach > 0;
    leg.hasSpeed = hasValue && type >= 0 && type <= Index(SpeedType::AtOrBelow);
    if (leg.hasSpeed) leg.speedType = static_cast<SpeedType>(type);
}

void ReadAltitudeConstraint(StateReader& file, RouteLeg& leg) {
    leg.altType = CodeOrFirst<AltType>(ReadDigit(file));
    leg.altUpper = ReadInt(file);
    leg.altLower = ReadInt(file);
}

void ReadConditionOrTurn(StateReader& file, RouteLeg& leg) {
    const int code = ReadInt(file);
    // A radius arc that is not conditional can use the code in both ways: as its condition kind
    // and, if it is Left or Right, as its turn.
    if (leg.conditional || leg.pathType == PathType::RadiusArc) leg.conditionKind = static_cast<ConditionKind>(code);
    const bool isTurn = !leg.conditional && IsOneOf(code, Index(TurnDirection::Left), Index(TurnDirection::Right));
    // The letter in the course field wins; the code fills in only when there was none.
    if (isTurn && !IsGiven(leg.procTurnDirection)) leg.procTurnDirection = static_cast<TurnDirection>(code);
    leg.turnDirection = leg.procTurnDirection;
}

void ReadReferenceNavaid(StateReader& file, RouteLeg& leg) {
    const std::string_view frequency = file.Field();
    // The search is made around the leg's fix, so the fix must have been read by now. A frequency
    // that finds no navaid leaves the leg without a reference.
    if (const NavaidRecord* navaid = NearestNavaidOnFrequency(FullFrequencyText(frequency), "", leg.fix)) {
        leg.refNavaid = frequency;
        leg.refIdent = navaid->ident;
    }
}

void ReadProcedureValues(StateReader& file, RouteLeg& leg) {
    ReadConditionOrTurn(file, leg);
    leg.conditionAltitude = ReadInt(file);
    leg.radial = ReadInt(file);
    leg.distance = ReadDouble(file);
    leg.inboundCourse = ReadInt(file);
    leg.vectorCourse = ReadInt(file);
    ReadReferenceNavaid(file, leg);
}

void ReadWeather(StateReader& file, RouteLeg& leg) {
    for (CruiseWindEntry& wind : leg.winds) {
        for (int* value : {&wind.altitude, &wind.direction, &wind.speed, &wind.spare}) *value = ReadInt(file);
        wind.entered = ReadFlag(file);
    }
    leg.tempAltitude = ReadInt(file);
    leg.temperature = ReadInt(file);
    leg.tempEntered = ReadFlag(file);
}

HoldRecord ReadHold(StateReader& file) {
    HoldRecord hold;
    hold.quadrant = Slice(file.Field(), 0, kQuadrantLength);
    hold.radial = ReadDouble(file);
    hold.inboundCourse = ReadDouble(file);
    // An empty field, which is what a hold without a given turn saves, loads as a right turn.
    hold.turnDirection = file.Field() == "L" ? TurnDirection::Left : TurnDirection::Right;
    hold.legTime = ReadDouble(file);
    hold.legDistance = ReadDouble(file);
    for (int* value : {&hold.holdTime, &hold.efcTime, &hold.holdSpare1, &hold.holdSpare2}) *value = ReadInt(file);
    return hold;
}

// The file holds the time of day at which the fix was to be reached, and the leg its time to go: counted from the
// load, it gives that time of day again until the predictions work the leg out anew.
void ReadArrivalTime(StateReader& file, RouteLeg& leg) {
    const int secondsOfDay = ReadInt(file);
    if (secondsOfDay < 0) return;
    leg.etaCorrection = ZuluSecondsOfDay();
    // The remainder keeps the sign of the difference, hence the added day and the second
    // remainder. Loaded at 23:00 (82800) with 01:00 (3600) in the file, -79200 becomes 7200, two
    // hours to go.
    leg.eta = ((secondsOfDay - leg.etaCorrection) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
}

} // namespace

void WriteLegLine(StateWriter& file, const RouteLeg& leg) {
    // A hold without its record is saved as a direct leg, so that the reader does not look for
    // hold fields that were never written. The test before WriteHold uses this kind, which also
    // ensures that there is a record to write.
    const LegKind kind = leg.kind == LegKind::Hold && !leg.hold ? LegKind::Direct : leg.kind;
    file.Field(leg.via);
    file.Field(Index(kind));
    file.Field(leg.ident);
    file.Field(Index(leg.segment));
    file.Field(PositionText(leg.fix));
    WritePath(file, leg);
    WriteConstraints(file, leg);
    file.Field(ToInt(leg.predFuel));
    file.Field(leg.PredictedSecondsOfDay());
    WriteProcedureValues(file, leg);
    WriteWeather(file, leg);
    if (kind == LegKind::Hold) WriteHold(file, *leg.hold);
    file.EndLine();
}

std::optional<SavedLeg> ReadLegLine(StateReader& file) {
    SavedLeg saved;
    RouteLeg& leg = saved.leg;
    leg.via = Slice(file.Field(), 0, kViaLength);
    leg.kind = static_cast<LegKind>(ReadInt(file));
    leg.ident = Slice(file.Field(), 0, kIdentLength);
    ReadSegmentOrName(file, saved);
    leg.fix = ParsePositionText(file.FixedField(kPositionTextLength));
    ReadPath(file, leg);
    ReadSpeedConstraint(file, leg);
    ReadAltitudeConstraint(file, leg);
    leg.predFuel = ReadDouble(file);
    ReadArrivalTime(file, leg);
    ReadProcedureValues(file, leg);
    ReadWeather(file, leg);
    if (leg.kind == LegKind::Hold) {
        leg.hold = ReadHold(file);
        // The fix of a hold is flown over whatever the flag in the line said.
        leg.flyOver = true;
    }
    file.SkipLineEnd();
    // Asked once, after the whole line: a leg cut off at whatever field is dropped and not kept
    // half filled.
    if (file.RanOut()) return std::nullopt;
    return saved;
}
