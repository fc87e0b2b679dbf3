#pragma once

#include <climits>
#include <span>
#include <string_view>

#include "common/style_options.h"

inline constexpr std::string_view kOptionSection = "Styles";

// The one word of the block's option area that is no option, but the style of the mode control panel.
inline constexpr int kMcpStyleWord = 49;

// The values that an option has a meaning for, from the lowest to the highest. Readers take any other as well.
struct OptionValues {
    int lowest;
    int highest;

    bool Holds(int value) const { return value >= lowest && value <= highest; }
};

inline constexpr OptionValues kOffOrOn{0, 1};
// A number of feet or seconds.
inline constexpr OptionValues kAnyValue{INT_MIN, INT_MAX};

// One option as files and the main shared block know it.
struct OptionRow {
    std::string_view key;
    int blockWord; // place in the block's option area, counted from 0
    int (*get)(const StyleOptions&);
    void (*set)(StyleOptions&, int);
    OptionValues values;

    // What a key that is missing from Styles.ini gives.
    int Default() const { return get(StyleOptions{}); }
};

// Every option, in the order in which a gauge module writes the keys.
std::span<const OptionRow> OptionTable();

// The key must be spelt as in the table; null for any other.
const OptionRow* FindOption(std::string_view key);
