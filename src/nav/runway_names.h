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
