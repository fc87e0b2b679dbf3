/*
 * Turns the text of a weather file into a list of records, one for each waypoint, with the wind
 * and temperature at a set of levels. ParseWindFile drops the header and then takes the lines in
 * pairs, collecting the groups of both into one list of levels. Altitudes are filled in last,
 * because the number of groups decides which set of them applies.
 */
#include "fmc/perf/uplink/wind_file.h"

#include <algorithm>
#include <span>

#include "common/text.h"

namespace {

constexpr std::size_t kLongestLine = 127;
constexpr std::size_t kLongestName = 20;
constexpr int kGroupsPerLine = 6;

// A file with ten levels lacks the first and the last.
constexpr int kLevelsFt[] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 44000, 49000, 56000};

// Lines end with CR LF.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\r'));
    // The text moves on by the line's full length, so whatever exceeds the cap is dropped and not
    // read as another line.
    text = Slice(text, line.size() + 2);
    return line.substr(0, kLongestLine);
}

double ReadTemperature(std::string_view text) {
    double degrees = 0;
    for (const char c : text.substr(0, text.find(')'))) {
        if (IsDigit(c)) degrees = degrees * 10 + (c - '0');
    }
    return text.starts_with('-') ? -degrees : degrees;
}

// What cannot be read stays as the group before it had it.
void ReadGroup(std::string_view line, std::size_t at, WindLevel& level) {
    if (at >= 4 && IsAllDigits(line.substr(at - 3, 3))) level.directionDeg = LeadingInt(line.substr(at - 3, 3));
    if (level.directionDeg > 360) level.directionDeg = kUnreadWind;
    if (at + 4 >= line.size()) return;

    const std::string_view rest = line.substr(at + 1);
    // In "270@35(-40)" the rest is "35(-40)" and the bracket is at index 2, which gives a speed of
    // 35. Searching four characters from index 1 limits a speed to one to three digits.
    const std::size_t bracket = rest.substr(0, 4).find('(', 1);
    level.temperatureC = bracket == rest.npos ? 0 : ReadTemperature(rest.substr(bracket + 1));
    if (bracket != rest.npos && IsAllDigits(rest.substr(0, bracket))) level.speedKt = LeadingInt(rest);
}

void ReadGroups(std::string_view line, std::size_t start, std::vector<WindLevel>& levels) {
    // It lives outside the loop so that a group can inherit from the one before it. Nothing
    // carries over from the line above.
    WindLevel level{0, kUnreadWind, kUnreadWind, kUnreadWind};
    std::size_t at = line.find('@', start);
    for (int group = 0; group < kGroupsPerLine && at != line.npos; ++group, at = line.find('@', at + 1)) {
        ReadGroup(line, at, level);
        levels.push_back(level);
    }
}

bool AssignAltitudes(std::vector<WindLevel>& levels) {
    std::span<const int> altitudesFt = kLevelsFt;
    // Ten levels run from 6000 to 49000 ft and twelve from 3000 to 56000 ft; eleven fit neither.
    if (levels.size() == altitudesFt.size() - 2) altitudesFt = altitudesFt.subspan(1, levels.size());
    if (levels.size() != altitudesFt.size()) return false;
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i].altitudeFt = altitudesFt[i];
    return true;
}

} // namespace

WindUplinkList ParseWindFile(std::string_view text, int headerLines) {
    for (int i = 0; i < headerLines; ++i) {
        text = Slice(text, 1);
        TakeLine(text);
    }

    WindUplinkList list;
    while (!text.empty()) {
        const std::string_view first = TakeLine(text);
        WindUplinkRecord record;
        record.name = first.substr(0, std::min(kLongestName, first.find_first_of(" \t")));
        ReadGroups(first, record.name.size(), record.levels);
        ReadGroups(TakeLine(text), 0, record.levels);
        if (AssignAltitudes(record.levels)) list.push_back(std::move(record));
    }
    return list;
}
