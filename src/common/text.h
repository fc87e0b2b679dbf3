#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are bytes. Case and digits mean ASCII, whatever the locale of the simulator.

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
// One number by a printf format, but a figure that rounds to zero has no minus: -0.03 reads "0.0" by "%.1f", "0" by
// "%.0f" and "+0" by "%+.0f".
std::string FormatFigure(const char* format, double value);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// False for an empty text.
bool IsAllDigits(std::string_view text);
bool Contains(std::string_view text, std::string_view wanted);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string ToUpper(std::string_view text);

// Without the blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);

// Like substr, but empty when the text ends before `start`.
std::string_view Slice(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

// The fields between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The lines without their LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);
// The runs of characters between white space.
std::vector<std::string_view> SplitWords(std::string_view text);

// The number that the whole text spells, white space apart. Never infinite or NaN.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The number that the text starts with, or 0, as atoi and atof read it: "250B" gives 250. An integer that is too
// large saturates; a double that is not finite gives 0.
int LeadingInt(std::string_view text);
double LeadingDouble(std::string_view text);
