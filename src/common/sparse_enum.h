#pragma once

#include <array>
#include <utility>

#include "common/enum_array.h"

namespace detail {

template <typename Enum, std::size_t... numbers>
consteval auto NamedValues(std::index_sequence<numbers...>) {
    constexpr bool named[] = {IsNamedEnumerator<static_cast<Enum>(numbers)>()...};
    std::array<Enum, (named[numbers] + ...)> values{};
    std::size_t count = 0;
    for (std::size_t number = 0; number < sizeof...(numbers); ++number) {
        if (named[number]) values[count++] = static_cast<Enum>(number);
    }
    return values;
}

} // namespace detail

// kValuesOf for an enum with gaps: its members with numbers from 0 to below `limit`, in ascending order.
template <typename Enum, std::size_t limit>
inline constexpr auto kValuesBelow = detail::NamedValues<Enum>(std::make_index_sequence<limit>());
