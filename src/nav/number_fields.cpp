#include "nav/number_fields.h"

#include "common/text.h"
#include "nav/file_problems.h"

namespace {

constexpr std::size_t kDecimalsOfDegrees = 6;

// Each gives the column of the first character that is no part of the number, or kNoStray. (A plain number is cheaper
// to return than an optional one, which the caller would read back from memory a byte at a time.)
using Stray = std::size_t;
constexpr Stray kNoStray = std::string_view::npos;

Stray StrayInDigits(std::string_view line, std::size_t column, std::size_t width) {
    for (std::size_t at = column; at < column + width; ++at) {
        if (!IsDigit(line[at])) return at;
    }
    return kNoStray;
}

// A '-' in a column of the whole degrees counts only where the first digit follows it.
Stray StrayInDegrees(std::string_view line, std::size_t signColumn, std::size_t wholeDigits) {
    const std::size_t point = signColumn + 1 + wholeDigits;
    const char sign = line[signColumn];
    if (sign != ' ' && sign != '-' && sign != '+') return signColumn;
    std::size_t at = signColumn + 1;
    while (at < point && line[at] == ' ') ++at;
    if (at < point && line[at] == '-' && sign != '-' && at + 1 < point) ++at;
    if (at == point) return point - 1;
    if (const Stray stray = StrayInDigits(line, at, point - at); stray != kNoStray) return stray;
    if (line[point] != '.') return point;
    return StrayInDigits(line, point + 1, kDecimalsOfDegrees);
}

Stray StrayInElevation(std::string_view line, std::size_t column) {
    constexpr std::size_t kDigits = 5;
    if (line[column] != '-') return StrayInDigits(line, column, kDigits);
    return StrayInDigits(line, column + 1, kDigits - 1);
}

// Blanks, perhaps a '-', whole digits, a point and six decimals, as the files are written: nearly every number of
// them, and a database has hundreds of thousands. Told without a branch on each character.
bool IsWrittenAsUsual(std::string_view field) {
    constexpr std::size_t kTail = 1 + kDecimalsOfDegrees;
    constexpr std::size_t kMostLead = 8;
    if (field.size() <= kTail || field.size() > kTail + kMostLead) return false;
    const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') <= 9; };
    const std::size_t point = field.size() - kTail;
    bool plain = field[point] == '.' && isDigit(field[point - 1]);
    for (std::size_t at = point + 1; at < field.size(); ++at) plain &= isDigit(field[at]);
    // Before the units: digits, after blanks and perhaps a '-'.
    std::size_t first = point - 1;
    while (first > 0 && isDigit(field[first - 1])) --first;
    if (first > 0 && field[first - 1] == '-') --first;
    for (std::size_t at = 0; at < first; ++at) plain &= field[at] == ' ';
    return plain;
}

// An exponent is rare in these files, and left to the full parse.
Stray StrayInDecimal(std::string_view line, std::size_t column, std::size_t width) {
    const std::string_view field = Slice(line, column, width);
    if (IsWrittenAsUsual(field)) return kNoStray;
    std::size_t at = 0;
    const auto skip = [&](auto fits) {
        const std::size_t from = at;
        while (at < field.size() && fits(field[at])) ++at;
        return at - from;
    };
    skip([](char c) { return c == ' '; });
    const std::size_t start = at;
    if (at < field.size() && (field[at] == '-' || field[at] == '+')) ++at;
    std::size_t digits = skip(IsDigit);
    if (at < field.size() && field[at] == '.') {
        ++at;
        digits += skip(IsDigit);
    }
    skip([](char c) { return c == ' '; });
    if ((digits > 0 && at == field.size()) || ParseDouble(field)) return kNoStray;
    return column + (digits > 0 || at < field.size() ? at : start);
}

Stray StrayIn(std::string_view line, const NumberField& field) {
    switch (field.form) {
        case NumberForm::Latitude: return StrayInDegrees(line, field.column, 2);
        case NumberForm::Longitude: return StrayInDegrees(line, field.column, 3);
        case NumberForm::Digits: return StrayInDigits(line, field.column, field.width);
        case NumberForm::Elevation: return StrayInElevation(line, field.column);
        case NumberForm::Decimal: return StrayInDecimal(line, field.column, field.width);
    }
    return kNoStray;
}

} // namespace

void NumberFaults::Check(std::string_view line, int lineNumber, std::span<const NumberField> fields) {
    for (const NumberField& field : fields) {
        const Stray stray = StrayIn(line, field);
        if (stray == kNoStray) continue;
        if (m_first) {
            ++m_moreLines;
        } else {
            const std::string_view text = Trim(Slice(line, field.column, field.width));
            m_first = Fault{lineNumber, stray, std::string(field.name), std::string(text)};
        }
        return;
    }
}

void NumberFaults::Report(std::string_view path) const {
    if (!m_first) return;
    const std::string where =
        Format(", line %d, column %d", m_first->lineNumber, static_cast<int>(m_first->column) + 1);
    std::string what =
        "the " + m_first->name + " \"" + m_first->text + "\" is no number; the module takes the line " + "all the same";
    if (m_moreLines > 0) what += Format(", and %d more with such a number", m_moreLines);
    ReportNavFileProblem(std::string(path).append(where), what);
}
