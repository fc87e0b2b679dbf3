#pragma once

#include <string_view>

#include "common/text.h"

inline constexpr int kHighestRunwayNumber = 36;

// "09", "16L" or "27T".
inline bool IsRunwayDesignator(std::string_view text) {
    const std::string_view number = Slice(text, 0, 2);
    const std::string_view suffix = Slice(text, 2);
    return number.size() == 2 && IsAllDigits(number) && LeadingInt(number) <= kHighestRunwayNumber &&
           suffix.size() <= 1 && Contains("CLRT", suffix);
}

// A threshold is "RW16L", and the fix on its extended centre line "RX16L".
inline bool IsRunwayFixName(std::string_view ident) {
    return ident.starts_with("RW") && IsRunwayDesignator(ident.substr(2));
}

inline bool IsRunwayExtensionName(std::string_view ident) {
    return ident.starts_with("RX") && IsRunwayDesignator(ident.substr(2));
}

// The other end: "27R" for "09L", and "09C" for "27C".
inline std::string ReciprocalRunway(std::string_view designator) {
    int number = LeadingInt(Slice(designator, 0, 2)) + kHighestRunwayNumber / 2;
    if (number > kHighestRunwayNumber) number -= kHighestRunwayNumber;
    const std::string suffix(Slice(designator, 2, 1));
    return Format("%02d%s", number, suffix == "L" ? "R" : suffix == "R" ? "L" : suffix.c_str());
}
