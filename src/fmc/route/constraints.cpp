/*
 * Reads, stores, deletes and writes out the speed and altitude constraints of a leg on the LEGS
 * page, in the form speed/altitude, such as 250/5000A. EnterLegConstraint copies the leg's
 * constraints to an empty scratchpad, clears them on the delete entry, and otherwise has
 * SetConstraints read the text. Both halves are read into small structs before the leg is touched,
 * so a refused entry leaves its constraints as they were. Once the route is activated, storing or
 * deleting a constraint also marks it as changed.
 */
#include "fmc/route/constraints.h"

#include <optional>

#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/entry_shapes.h"
#include "fmc/route/names.h"
#include "fmc/route/procedure_checks.h"
#include "state/cdu/scratchpad.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"

namespace {

constexpr int kLowestConstraintFt = -1000;
constexpr int kHighestConstraintFt = 49999;
constexpr int kFeetPerFlightLevel = 100;
constexpr int kFastestConstraintKt = 400;

// An exact altitude is held in upperFt alone, a lower limit in lowerFt, and a window in both; the
// empty ones were not entered.
struct AltitudeConstraint {
    AltType type = AltType::None;
    std::optional<int> lowerFt;
    std::optional<int> upperFt;
};

struct SpeedConstraint {
    SpeedType type = SpeedType::At;
    SpeedUnit unit = SpeedUnit::Knots;
    double value = 0;
};

std::string SpeedText(const RouteLeg& leg) {
    constexpr EnumArray<SpeedType, const char*> kSuffix{"", "A", "B"};
    if (leg.speedUnit == SpeedUnit::Knots) return Format("%d%s", leg.speedKnots, kSuffix[leg.speedType]);
    // Mach 0.78 becomes 780 and so .780, a form that ReadSpeed takes back.
    return Format(".%d%s", RoundToInt(leg.speedMach * 1000), kSuffix[leg.speedType]);
}

std::string AltitudeText(const RouteLeg& leg) {
    // Decides whether the transition level or the transition altitude separates feet from flight
    // levels. An arrival leg counts as descending whatever its phase.
    const bool descending = leg.phase == LegPhase::Descent || leg.IsArrival();
    const Transition transition = descending ? Transition::Level : Transition::Altitude;
    const std::string lower = FormatAltitudeOrFlightLevel(leg.altLower, transition);
    const std::string upper = FormatAltitudeOrFlightLevel(leg.altUpper, transition);
    switch (leg.altType) {
        case AltType::AtOrBelow: return upper + "B";
        case AltType::AtOrAbove: return lower + "A";
        case AltType::Window: return lower + "A" + upper + "B";
        // Typed back, three digits would be hundreds of feet.
        case AltType::At: return IsAllDigits(upper) ? Format("%04d", LeadingInt(upper)) : upper;
        default: return {};
    }
}

std::string ConstraintText(const RouteLeg& leg) {
    // A speed without an altitude ends in the slash, as in 250/, while an altitude alone has none.
    return leg.hasSpeed ? SpeedText(leg) + "/" + AltitudeText(leg) : AltitudeText(leg);
}

std::optional<int> ReadFeet(std::string_view text) {
    // FL80 gives 8000 ft, 120 gives 12000 and 5000 stays 5000. One or two bare digits are refused,
    // and so is a minus sign before fewer than three.
    if (HasAnyShape(text, {"FLd", "FLdd", "FLddd"})) return LeadingInt(text.substr(2)) * kFeetPerFlightLevel;
    if (HasShape(text, "ddd")) return LeadingInt(text) * kFeetPerFlightLevel;
    if (HasAnyShape(text, {"dddd", "ddddd", "-ddd", "-dddd"})) return LeadingInt(text);
    return std::nullopt;
}

std::optional<int> ReadAllowedFeet(std::string_view text, CruiseCeiling ceiling) {
    const std::optional<int> feet = ReadFeet(text);
    if (!feet || *feet < kLowestConstraintFt || *feet > kHighestConstraintFt) return std::nullopt;
    // With this rule there is no ceiling until a cruise altitude is entered. After that, the
    // cruise altitude itself is still allowed and anything higher is refused.
    if (ceiling == CruiseCeiling::OnceEntered && g_CruiseAltitude.active <= 0) return feet;
    // Without a cruise altitude the active one rests at its empty marker, -1000 ft, so only the lowest is taken.
    return *feet > g_CruiseAltitude.active ? std::nullopt : feet;
}

// "5000A" or "FL120B".
bool ReadBound(std::string_view text, CruiseCeiling ceiling, AltitudeConstraint& constraint) {
    if (!text.ends_with('A') && !text.ends_with('B')) return false;
    std::optional<int>& bound = text.ends_with('A') ? constraint.lowerFt : constraint.upperFt;
    // Refuses the same letter twice, as in 5000A7000A, so two accepted bounds are one lower and
    // one upper.
    if (bound) return false;
    bound = ReadAllowedFeet(text.substr(0, text.size() - 1), ceiling);
    return bound.has_value();
}

std::optional<AltitudeConstraint> ReadAltitude(std::string_view text, CruiseCeiling ceiling) {
    if (const std::optional<int> feet = ReadAllowedFeet(text, ceiling)) {
        return {{.type = AltType::At, .upperFt = feet}};
    }

    // Cuts behind the first letter: 5000A7000B gives 5000A and 7000B. Without a letter the search
    // result wraps round to 0, and the empty first part is refused by ReadBound.
    const std::string_view first = text.substr(0, text.find_first_of("AB") + 1);
    const std::string_view second = text.substr(first.size());
    AltitudeConstraint constraint;
    if (HasAnyShape(text, {"-dddA", "-dddB"}) || !ReadBound(first, ceiling, constraint)) return std::nullopt;
    if (second.empty()) {
        constraint.type = constraint.lowerFt ? AltType::AtOrAbove : AltType::AtOrBelow;
    } else {
        // The two may be typed in either order, so 7000B5000A is the same window as 5000A7000B.
        // Equal bounds pass; a lower one above the upper does not. Both are set by the time they
        // are compared.
        if (!ReadBound(second, ceiling, constraint) || *constraint.upperFt < *constraint.lowerFt) return std::nullopt;
        constraint.type = AltType::Window;
    }
    return constraint;
}

std::optional<SpeedConstraint> ReadSpeed(std::string_view text) {
    SpeedConstraint speed{.value = LeadingDouble(text)};
    if (text.ends_with('A')) speed.type = SpeedType::AtOrAbove;
    if (text.ends_with('B')) speed.type = SpeedType::AtOrBelow;
    // The shapes below know no suffix, so it has to go first.
    if (speed.type != SpeedType::At) text.remove_suffix(1);

    // Three digits are knots, up to 400. A larger number falls through to the Mach shapes, fits
    // none of them and is refused. 0.78B becomes Mach 0.78 or below.
    if (HasShape(text, "ddd") && speed.value <= kFastestConstraintKt) return speed;
    if (!HasAnyShape(text, {".d", ".dd", ".ddd", "0.d", "0.dd", "0.ddd"})) return std::nullopt;
    speed.unit = SpeedUnit::Mach;
    return speed;
}

void SetAltitude(RouteLeg& leg, const AltitudeConstraint& altitude) {
    leg.altType = altitude.type;
    // A bound that was not entered keeps its old value, and altType tells which ones count. After
    // 5000A7000B, an entry of 6000A leaves 7000 in altUpper, unused.
    leg.altLower = altitude.lowerFt.value_or(leg.altLower);
    leg.altUpper = altitude.upperFt.value_or(leg.altUpper);
    if (g_RouteActivated) leg.marks.altChanged = true;
}

void SetSpeed(RouteLeg& leg, const SpeedConstraint& speed) {
    leg.hasSpeed = true;
    leg.speedType = speed.type;
    leg.speedUnit = speed.unit;
    // The value in the other unit stays on the leg; speedUnit tells which one is in force.
    if (speed.unit == SpeedUnit::Knots) {
        leg.speedKnots = ToInt(speed.value);
    } else {
        leg.speedMach = speed.value;
    }
    if (g_RouteActivated) leg.marks.speedChanged = true;
}

} // namespace

void DeleteConstraints(RouteLeg& leg) {
    if (leg.altType != AltType::None) {
        // The empty markers are passed as bounds, because SetAltitude would keep the old numbers
        // if they were left out. The prediction goes with the constraint.
        SetAltitude(leg, {AltType::None, kNoAltitude, kNoAltitude});
        leg.predAltitude = kNoAltitude;
    }
    if (leg.hasSpeed) {
        leg.hasSpeed = false;
        leg.speedType = SpeedType::At;
        leg.speedKnots = kNoValue;
        leg.speedMach = kNoValue;
        if (IsOneOf(leg.kind, LegKind::Airway, LegKind::Direct)) leg.speedUnit = SpeedUnit::Mach;
        if (g_RouteActivated) leg.marks.speedChanged = true;
    }
}

bool SetConstraints(RouteLeg& leg, std::string_view entry, CruiseCeiling ceiling) {
    const auto [speedText, altitudeText] = SplitAtSlash(entry, Side::Right);
    const std::optional<SpeedConstraint> speed = ReadSpeed(speedText);
    const std::optional<AltitudeConstraint> altitude = ReadAltitude(altitudeText, ceiling);
    // An absent half is fine and leaves that constraint alone, but an unreadable one refuses the
    // whole entry: 250/XYZ does not set the speed either.
    if ((!speed && !speedText.empty()) || (!altitude && !altitudeText.empty())) return false;
    if (speed) SetSpeed(leg, *speed);
    if (altitude) SetAltitude(leg, *altitude);
    return true;
}

RouteEntryResult EnterLegConstraint(Side cdu, int line) {
    const std::string entry = g_Scratchpad[cdu];
    if (entry.empty()) {
        const RouteLeg* leg = LegOnLegsLine(cdu, line);
        CopyToScratchpad(cdu, leg ? ConstraintText(*leg) : "");
        return RouteEntryResult::Copied;
    }

    BeginRouteEdit(cdu);
    // Looked up after the edit has begun, so that the change lands in the route being edited.
    RouteLeg* const leg = LegOnLegsLine(cdu, line);
    if (!leg) return RouteEntryResult::InvalidEntry;
    if (entry == kDeleteEntry) {
        DeleteConstraints(*leg);
    } else if (!SetConstraints(*leg, entry, CruiseCeiling::OnceEntered)) {
        return RouteEntryResult::InvalidEntry;
    }
    ClearApproachEndMark();
    return RouteEntryResult::Accepted;
}
