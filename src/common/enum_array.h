#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

// The number behind an enumerator, for a file, a shared block or an image index.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int Index(Enum value) { return static_cast<int>(value); }

namespace detail {

// The compiler spells a template argument by its name when it has one, and as a cast, "(Side)2", when it has none.
template <auto value>
consteval bool IsNamedEnumerator() {
    const char* text = __PRETTY_FUNCTION__;
    while (*text != '=') ++text;
    while (*text != ']' && *text != ';') ++text;
    while (text[-1] >= '0' && text[-1] <= '9') --text;
    return text[-1] != ')';
}

template <typename Enum, std::size_t counted = 0>
consteval std::size_t CountEnumerators() {
    if constexpr (IsNamedEnumerator<static_cast<Enum>(counted)>()) {
        return CountEnumerators<Enum, counted + 1>();
    } else {
        static_assert(counted > 0, "the enumerators must be numbered from 0");
        return counted;
    }
}

} // namespace detail

// How many members an enum class has that is numbered from 0 without gaps.
template <typename Enum>
inline constexpr std::size_t kCountOf = detail::CountEnumerators<Enum>();

// Its members in order, to loop over.
template <typename Enum>
inline constexpr std::array<Enum, kCountOf<Enum>> kValuesOf = [] {
    std::array<Enum, kCountOf<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}();

// The member numbered so, or the first member for a number that names none: for codes read from a file.
template <typename Enum>
constexpr Enum CodeOrFirst(int number) {
    return static_cast<Enum>(number >= 0 && number < static_cast<int>(kCountOf<Enum>) ? number : 0);
}

// One T for each member of such an enum, and indexed by nothing else. It is initialised like a plain array.
template <typename Enum, typename T>
struct EnumArray {
    T items[kCountOf<Enum>];

    static constexpr EnumArray Filled(const T& value) {
        EnumArray array{};
        array.Fill(value);
        return array;
    }

    constexpr T& operator[](Enum key) { return items[Index(key)]; }
    constexpr const T& operator[](Enum key) const { return items[Index(key)]; }

    constexpr void Fill(const T& value) {
        for (T& item : items) item = value;
    }

    static constexpr std::size_t size() { return kCountOf<Enum>; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + size(); }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + size(); }

    bool operator==(const EnumArray&) const = default;
};

template <typename Enum>
constexpr bool Any(const EnumArray<Enum, bool>& flags) {
    return flags != EnumArray<Enum, bool>::Filled(false);
}

template <typename Enum>
constexpr bool All(const EnumArray<Enum, bool>& flags) {
    return flags == EnumArray<Enum, bool>::Filled(true);
}

// IsOneOf(mode, PitchMode::VnavPath, PitchMode::VnavSpeed)
template <typename T, typename... Choices>
constexpr bool IsOneOf(const T& value, const Choices&... choices) {
    return ((value == choices) || ...);
}
