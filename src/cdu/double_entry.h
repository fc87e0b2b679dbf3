#pragma once

#include <optional>

#include "fmc/route/names.h"

// An entry of two values about a slash, of which either may be left out.
template <typename Left, typename Right>
struct DoubleEntry {
    std::optional<Left> left;
    std::optional<Right> right;
};

// From the parts as typed and as parsed. Nothing when a part that was typed could not be parsed.
template <typename Left, typename Right>
std::optional<DoubleEntry<Left, Right>> EitherOrBoth(const SlashParts& typed, std::optional<Left> left,
                                                     std::optional<Right> right) {
    if ((!typed.left.empty() && !left) || (!typed.right.empty() && !right)) return std::nullopt;
    return DoubleEntry<Left, Right>{left, right};
}
