/*
 * Formats, splits and parses byte strings. The parsers strip the text with BareNumber and then
 * read it: the Parse functions demand that the number fill the text, while the Leading ones accept
 * what follows it and fall back on 0. Trim, Slice and the Split functions return views into the
 * caller's text, which must outlive them.
 */
#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// The characters of kWhiteSpace, told by one comparison or two rather than by a search of the set.
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// from_chars accepts neither white space nor a plus sign.
std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    // A plus before a minus stays, so that "+-5" is refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

// Reads a number such as "-122.500000", of which data files are full, faster than from_chars. Its digits make an exact
// integer and the power of ten that divides it is exact too, so the one rounding of the division gives the nearest
// double, as from_chars does. Anything else is left to from_chars: an exponent, many digits, no digits.
std::optional<double> ShortDecimal(std::string_view text) {
    constexpr int kMaxDigits = 15; // below 2^53
    static constexpr double kPowersOfTen[kMaxDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text.starts_with('-');
    std::size_t at = negative ? 1 : 0;
    // For "-122.500000" the digits come to 122500000 with 6 decimals, and 122500000 / 1e6 is
    // 122.5, negated at the end.
    std::int64_t digits = 0;
    int count = 0;
    int decimals = 0;
    const auto readDigits = [&] {
        const std::size_t first = at;
        // One digit beyond the limit may be read, which is how a number that is too long shows
        // itself: count reaches 16. Leading zeros count too. Sixteen digits still fit in 64 bits.
        for (; at < text.size() && IsDigit(text[at]) && count <= kMaxDigits; ++at, ++count) {
            digits = 10 * digits + (text[at] - '0');
        }
        return static_cast<int>(at - first);
    };
    readDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        decimals = readDigits();
    }
    const bool endsThere = at == text.size() || (!IsDigit(text[at]) && text[at] != 'e' && text[at] != 'E');
    // This must come before the division: a text with 16 decimals would index past the end of the
    // table.
    if (count == 0 || count > kMaxDigits || !endsThere) return std::nullopt;
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return negative ? -value : value;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = BareNumber(text);
    const char* const end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses "12abc", whose number stops early, and "inf" and "nan", which from_chars reads as
    // doubles. An empty text fails with an error.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string Format(const char* format, ...) {
    char buffer[128];
    std::va_list arguments;
    va_start(arguments, format);
    // vsnprintf tells the length that the whole text needs, even when it had to cut it; a negative
    // result, an error, becomes an empty text.
    const auto length = static_cast<std::size_t>(std::max(std::vsnprintf(buffer, sizeof buffer, format, arguments), 0));
    va_end(arguments);
    if (length < sizeof buffer) return {buffer, length};

    std::string text(length, '\0');
    // The first vsnprintf has used up the arguments, so they are started afresh.
    va_start(arguments, format);
    std::vsnprintf(text.data(), length + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatFigure(const char* format, double value) {
    if (std::signbit(value)) {
        std::string zero = Format(format, 0.0);
        if (Format(format, -value) == zero) return zero;
    }
    return Format(format, value);
}

bool IsAllDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

bool Contains(std::string_view text, std::string_view wanted) { return text.find(wanted) != std::string_view::npos; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, UpperCase, UpperCase);
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Slice(std::string_view text, std::size_t start, std::size_t count) {
    return text.substr(std::min(start, text.size()), count);
}

// There is always one field more than separators, so even an empty text gives one empty field, and
// SplitLines can call back() without a test.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // A final line end starts no further line: "a\nb\n" gives two lines, and "a\n\n" gives "a" and
    // an empty one.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The text starts with the word just added, so cutting off that word's length and trimming
    // leads to the next.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

int LeadingInt(std::string_view text) {
    text = BareNumber(text);
    int value = 0;
    // On failure from_chars leaves the value alone, so a text without a number gives 0; an
    // overflow needs the sign to pick its limit.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    }
    return value;
}

double LeadingDouble(std::string_view text) {
    text = BareNumber(text);
    if (const std::optional<double> value = ShortDecimal(text)) return *value;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}
