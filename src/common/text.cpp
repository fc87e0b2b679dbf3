#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// from_chars accepts neither white space nor a plus sign.
std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = BareNumber(text);
    const char* const end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string Format(const char* format, ...) {
    char buffer[128];
    std::va_list arguments;
    va_start(arguments, format);
    const auto length = static_cast<std::size_t>(std::max(std::vsnprintf(buffer, sizeof buffer, format, arguments), 0));
    va_end(arguments);
    if (length < sizeof buffer) return {buffer, length};

    std::string text(length, '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), length + 1, format, arguments);
    va_end(arguments);
    return text;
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
    text = Slice(text, text.find_first_not_of(kWhiteSpace));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string_view Slice(std::string_view text, std::size_t start, std::size_t count) {
    return text.substr(std::min(start, text.size()), count);
}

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
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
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
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    }
    return value;
}

double LeadingDouble(std::string_view text) {
    text = BareNumber(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}
