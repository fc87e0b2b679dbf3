/*
 * Builds names for waypoints and fix labels out of a prefix and a two-digit number, writes
 * altitudes as feet or flight levels, and splits entries at a slash. A new number is normally one
 * above the highest in use with the same prefix, in the shown route for waypoints and on the fix
 * info pages for labels. MakeUniqueWaypointName first carries on the numbers of a leg that the
 * source names, and only then derives a prefix from the form of the entry.
 */
#include "fmc/route/names.h"

#include <algorithm>
#include <vector>

#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/entry_shapes.h"
#include "fmc/route/fix_info.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"

namespace {

constexpr std::size_t kPrefixLength = 3;
constexpr std::size_t kNumberLength = 2;
constexpr std::size_t kNumberedFixPages = 4;

using Names = std::vector<std::string_view>;

// "WPT03".
struct NumberedName {
    // Points into the text it was read from, which has to outlive it; Text makes a copy.
    std::string_view prefix;
    int number;

    std::string Text() const { return std::string(prefix) + Format("%02d", number); }
};

std::optional<NumberedName> AsNumberedName(std::string_view name) {
    // The prefix needs at least one character: "ABC05" splits into ABC and 5, while "05" gives
    // nothing.
    if (name.size() <= kNumberLength) return std::nullopt;
    const std::string_view prefix = name.substr(0, name.size() - kNumberLength);
    const std::string_view number = name.substr(prefix.size());
    if (!IsAllDigits(number)) return std::nullopt;
    return NumberedName{prefix, LeadingInt(number)};
}

std::string NextName(std::string_view prefix, const Names& taken) {
    NumberedName next{prefix, 1};
    for (const std::string_view name : taken) {
        const auto numbered = AsNumberedName(name);
        // Gaps are not filled: with WPT01 and WPT04 taken, the next is WPT05.
        if (numbered && numbered->prefix == prefix) next.number = std::max(next.number, numbered->number + 1);
    }
    return next.Text();
}

// A waypoint that is made again from one in the route goes on with that one's numbers.
std::optional<NumberedName> NameAfterReusedSource(std::string_view source) {
    std::optional<NumberedName> next;
    for (const RouteLeg& leg : ShownRoute()) {
        if (source.empty() || (leg.ident != source && leg.name != source)) continue;
        const auto numbered = AsNumberedName(leg.name);
        if (!numbered || numbered->prefix.size() > kPrefixLength) continue;
        // When the name is the ident itself, its digits are not a running number, and counting
        // starts at 1. Among several matches the highest wins: 03 and 05 lead to 06.
        const int number = leg.name == leg.ident ? 1 : numbered->number + 1;
        next = {numbered->prefix, std::max(number, next ? next->number : 0)};
    }
    return next;
}

// Empty unless the entry defines a point by bearings.
std::string_view PlacePrefix(std::string_view entry) {
    if (const auto point = ReadPlaceBearingDistance(entry)) return point->place.substr(0, kPrefixLength);
    if (const auto bearings = ReadTwoPlaceBearings(entry)) return bearings->first.place;
    return {};
}

Names WaypointNames() {
    Names names;
    for (const RouteLeg& leg : ShownRoute()) names.push_back(leg.name);
    return names;
}

Names FixInfoNames() {
    Names names;
    for (const FixInfoRecord& record : FixInfoPages()) {
        if (record.fixName.empty() || names.size() == kNumberedFixPages) break;
        names.push_back(record.fixLabel);
    }
    return names;
}

// The zeros go by the altitude in feet, not by the level: 5000 ft is "FL50".
const char* FlightLevelPrefix(int altitudeFt) {
    if (altitudeFt >= 100) return "FL";
    if (altitudeFt >= 10) return "FL0";
    return altitudeFt >= 0 ? "FL00" : "-FL00";
}

} // namespace

std::string MakeUniqueWaypointName(std::string_view source) {
    if (const auto reused = NameAfterReusedSource(source)) return reused->Text();
    const std::string_view prefix = HasLatLonShape(source) ? "WPT" : PlacePrefix(source);
    return prefix.empty() ? std::string(source) : NextWaypointName(prefix);
}

std::string NextWaypointName(std::string_view prefix) { return NextName(prefix, WaypointNames()); }

std::string ParseLatLonEntry(std::string_view entry) {
    if (HasShape(entry, "Xdddd.dYddddd.d") || HasShape(entry, "XddYddddd.d") || HasShape(entry, "Xdddd.dYddd")) {
        // N4712.3W12218.9 becomes N47W122: three characters from the start and four from the E or
        // W on.
        return std::string(entry.substr(0, 3)).append(entry.substr(entry.find_first_of("EW"), 4));
    }
    const auto point = ReadPlaceBearingDistance(entry);
    // A place that is not made of letters alone gets no numbered label, and the entry comes back
    // as typed.
    if (point && !IsAllLetters(point->place)) return std::string(entry);

    const std::string_view prefix = PlacePrefix(entry);
    return prefix.empty() ? std::string(entry) : NextName(prefix, FixInfoNames());
}

std::string FormatAltitudeOrFlightLevel(int altitudeFt, Transition transition) {
    // At the transition altitude itself feet are still shown, but at the transition level already
    // a flight level.
    const bool inFeet =
        transition == Transition::Altitude ? altitudeFt <= g_TransitionAltitude.active : altitudeFt < g_TransitionLevel;
    if (inFeet) return std::to_string(ToInt(10 * std::round(altitudeFt / 10.0)));
    // 17960 ft gives 179.6 + 0.5 and so FL180. The prefix carries the minus sign, hence the
    // absolute value.
    return FlightLevelPrefix(altitudeFt) + std::to_string(std::abs(ToInt(altitudeFt / 100.0 + 0.5)));
}

SlashParts SplitAtSlash(std::string_view entry, Side sideWithoutSlash) {
    const std::size_t slash = entry.find('/');
    // Only the first slash splits: "A/B/C" gives "A" and "B/C".
    if (slash != std::string_view::npos)
        return {std::string(entry.substr(0, slash)), std::string(entry.substr(slash + 1))};
    if (sideWithoutSlash == Side::Left) return {.left = std::string(entry)};
    return {.right = std::string(entry)};
}
