/*
 * Turns one comma-separated line into a name, a runway and a leg. The line is first cut into views
 * of its columns, and a line with too few of them yields nothing. The leg then starts out blank
 * and is filled group by group: path type and course come before the condition, because an arc's
 * coded direction may replace the turn read with the course.
 */
#include "fmc/route/procedure_line.h"

#include <algorithm>

#include "common/text.h"

namespace {

// Each is followed by a comma, the last one too.
enum class Field {
    // The order is that of the columns in the file, since the split parts are copied in by
    // position. A member moved or added here shifts the meaning of every column after it.
    Name,
    Runway,
    Fix,
    Latitude,
    Longitude,
    FlyOver,
    Path,
    Course,
    Conditional,
    HasSpeed,
    Speed,
    AltitudeType,
    UpperAltitude,
    LowerAltitude,
    Condition,
    ConditionAltitude,
    Radial,
    Distance,
    InboundCourse,
    VectorCourse,
    Navaid,
};

using Fields = EnumArray<Field, std::string_view>;

// Longer texts are cut, not refused: a name of 35 characters keeps its first 29.
constexpr std::size_t kNameLength = 29;
constexpr std::size_t kRunwayLength = 19;
constexpr std::size_t kFixLength = 23;
constexpr std::size_t kNavaidLength = 7;

std::optional<Fields> SplitFields(std::string_view text, bool runwayOptional) {
    std::vector<std::string_view> parts = Split(text, ',');
    // Drops whatever follows the last comma, such as a carriage return. A last field without its
    // comma is lost with it, which leaves the line one field short.
    parts.pop_back();
    // With 20 parts instead of 21 the runway is taken to be the missing one. An empty one goes in
    // second place, so that the fix and all later columns line up again.
    if (runwayOptional && parts.size() == Fields::size() - 1) parts.insert(parts.begin() + Index(Field::Runway), "");
    if (parts.size() < Fields::size()) return std::nullopt;

    Fields fields;
    // Parts beyond the 21st are ignored. The fields are views into the line, which must outlive
    // them.
    std::copy_n(parts.begin(), Fields::size(), fields.begin());
    return fields;
}

// The number that the digits make, whatever stands between them.
int DigitsIn(std::string_view field) {
    std::string digits(field);
    std::erase_if(digits, [](char c) { return !IsDigit(c); });
    return LeadingInt(digits);
}

// Only a minus in first place counts, as DigitsIn drops every sign: "-0500" gives -500.
int ReadAltitude(std::string_view field) { return field.starts_with('-') ? -DigitsIn(field) : DigitsIn(field); }

// An empty coordinate becomes the marker for no position, because 0 would be a real place on the
// equator or the prime meridian.
double ReadCoordinate(std::string_view field) { return Trim(field).empty() ? kNoPosition.lat : LeadingDouble(field); }

TurnDirection DirectionLetter(std::string_view letter) {
    if (letter == "L") return TurnDirection::Left;
    return letter == "R" ? TurnDirection::Right : TurnDirection::None;
}

// "123", "123L" or "R123".
void ReadCourse(std::string_view field, ProcedureLeg& leg) {
    // "R123" loses its letter before the number is read. In "123L" the first character is no
    // direction, so the last one is tried, and the number ends before it.
    leg.turnDirection = DirectionLetter(field.substr(0, 1));
    if (leg.turnDirection != TurnDirection::None) {
        field.remove_prefix(1);
    } else {
        leg.turnDirection = DirectionLetter(Slice(field, field.size() - 1));
    }
    leg.course = LeadingDouble(field);
}

void ReadConstraints(const Fields& fields, ProcedureLeg& leg) {
    leg.hasSpeed = fields[Field::HasSpeed].starts_with('1');
    leg.speedKnots = DigitsIn(fields[Field::Speed]);
    // "250B" gives 250 knots at or below. Without an A or a B the speed type keeps its default.
    for (const char letter : fields[Field::Speed]) {
        if (letter == 'A') leg.speedType = SpeedType::AtOrAbove;
        if (letter == 'B') leg.speedType = SpeedType::AtOrBelow;
    }
    // A type that the reader does not know is no constraint; saved with the route, it would not fit its column.
    leg.altType = CodeOrFirst<AltType>(LeadingInt(fields[Field::AltitudeType]));
    leg.altUpper = ReadAltitude(fields[Field::UpperAltitude]);
    leg.altLower = ReadAltitude(fields[Field::LowerAltitude]);
}

void ReadCondition(const Fields& fields, ProcedureLeg& leg) {
    leg.conditional = fields[Field::Conditional].starts_with('1');
    leg.conditionKind = static_cast<ConditionKind>(LeadingInt(fields[Field::Condition]));
    leg.conditionAltitude = LeadingInt(fields[Field::ConditionAltitude]);
    leg.radial = LeadingInt(fields[Field::Radial]);
    leg.distance = LeadingDouble(fields[Field::Distance]);
    leg.inboundCourse = LeadingInt(fields[Field::InboundCourse]);
    leg.vectorCourse = LeadingInt(fields[Field::VectorCourse]);
    if (fields[Field::Navaid].size() > 1) leg.refNavaid = fields[Field::Navaid].substr(0, kNavaidLength);

    // Must come after the path type and the course are read. An arc's coded direction overrides
    // the letter beside the course; where none is coded, that letter stands.
    const bool isArc = !leg.conditional && IsOneOf(leg.pathType, PathType::TurnArc, PathType::DmeArc);
    if (isArc && leg.CodedArcDirection() != TurnDirection::None) leg.turnDirection = leg.CodedArcDirection();
}

ProcedureLeg ReadLeg(const Fields& fields) {
    ProcedureLeg leg = BlankProcedureLeg();
    leg.fixText = fields[Field::Fix].substr(0, kFixLength);
    leg.position = {ReadCoordinate(fields[Field::Latitude]), ReadCoordinate(fields[Field::Longitude])};
    leg.flyOver = fields[Field::FlyOver].starts_with('1');
    leg.pathType = static_cast<PathType>(LeadingInt(fields[Field::Path]));
    ReadCourse(fields[Field::Course], leg);
    ReadConstraints(fields, leg);
    ReadCondition(fields, leg);
    return leg;
}

} // namespace

std::optional<ProcedureLine> ParseProcedureLine(std::string_view text, bool runwayOptional) {
    const std::optional<Fields> fields = SplitFields(text, runwayOptional);
    // The number of fields is the only ground for refusing a line here; an odd value within a
    // field does not reject it.
    if (!fields) return std::nullopt;
    return ProcedureLine{.name = std::string((*fields)[Field::Name].substr(0, kNameLength)),
                         .runwayOrProcedure = std::string((*fields)[Field::Runway].substr(0, kRunwayLength)),
                         .leg = ReadLeg(*fields)};
}

ProcedureLeg BlankProcedureLeg() {
    ProcedureLeg leg;
    leg.pathType = PathType::GreatCircle;
    leg.turnDirection = TurnDirection::None;
    // Fields not set in this function keep the defaults of ProcedureLeg. No column fills
    // speedMach, so its 0 stays in a leg read from a file.
    leg.speedKnots = leg.altUpper = leg.altLower = 0;
    leg.conditionAltitude = leg.radial = leg.inboundCourse = leg.vectorCourse = 0;
    leg.course = leg.speedMach = leg.distance = 0;
    return leg;
}
