#pragma once

// The numbers of a navigation file's lines, and where they stand. The decoders read digits as they come and a decimal
// as far as it goes, so a line that holds something else there is taken all the same, with a number that nobody wrote;
// a host is told of the first such line.

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class NumberForm {
    Latitude,  // a sign column, two whole digits with blanks or a '-' before the first, a point and six decimals
    Longitude, // the same with three whole digits
    Digits,    // digits only
    Elevation, // five digits, or a '-' and four or five
    Decimal,   // a decimal number, with blanks around it
};

struct NumberField {
    std::string_view name;
    std::size_t column; // counted from 0
    std::size_t width;
    NumberForm form;
};

// The first line of a file that has a number that is no number, and how many more do.
class NumberFaults {
public:
    // The line is long enough for the fields, which stand at their columns of it. Its number counts from 1.
    void Check(std::string_view line, int lineNumber, std::span<const NumberField> fields);
    // Says nothing when every number was one.
    void Report(std::string_view path) const;

private:
    struct Fault {
        int lineNumber;
        std::size_t column;
        std::string name;
        std::string text;
    };
    std::optional<Fault> m_first;
    int m_moreLines = 0;
};
