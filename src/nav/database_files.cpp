#include "nav/database_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "common/enum_array.h"
#include "common/paths.h"
#include "common/text.h"
#include "nav/file_problems.h"
#include "nav/number_fields.h"
#include "platform/process.h"
#include "state/nav/database.h"

namespace {

constexpr std::string_view kDatabaseFolder = R"(.\Vyrn\737VE\navdata\)";
constexpr std::size_t kMaxLineLength = 99;
constexpr std::size_t kBlockBytes = 8192;

// Why a data line was refused; empty when it was taken.
using Refusal = std::string_view;
constexpr Refusal kTaken;
constexpr Refusal kTooShort = "it is too short for its columns";
constexpr Refusal kBadLatitude = "a latitude lies outside -90 to 90";
constexpr Refusal kBadLongitude = "a longitude lies outside -180 to 180";
constexpr Refusal kBadIdentifier = "an identifier has a character other than A to Z or 0 to 9 after its first";
// A byte-order mark stands in the identifier of an airport or a fix, and shifts the columns of the others.
constexpr Refusal kRefusalsOfAMark[] = {kBadLatitude, kBadLongitude, kBadIdentifier};
constexpr Refusal kTableFull = "the table is full";

// Cuts a file, block by block, into lines that end with CR and one more character, and hands each data line with its
// number to `accept` until it refuses one. Comments stand only at the top of the file. A line may run across blocks,
// and only its first characters count.
template <typename Accept>
class DataLines {
public:
    explicit DataLines(Accept accept) : m_accept(std::move(accept)) {}

    // False once a line has been refused.
    bool Take(std::string_view block) {
        if (std::exchange(m_skipsFirst, false)) {
            NoteSkipped(block.front());
            block.remove_prefix(1);
        }
        for (std::size_t end; (end = block.find('\r')) != std::string_view::npos;) {
            if (!TakeLine(Carried(block.substr(0, end)))) return false;
            m_skipsFirst = end + 1 == block.size();
            if (!m_skipsFirst) NoteSkipped(block[end + 1]);
            block = Slice(block, end + 2);
        }
        Carry(block);
        return true;
    }

    // Lines that end with LF alone were never read, and that must not pass for success.
    bool End() {
        if (!(m_restHasText && m_restHasLineFeed)) return true;
        ++m_lineNumber;
        m_refusal = "its lines end with LF alone, not CR LF";
        return false;
    }

    // A last data line without its CR is not read, and nothing else would say so: its number, counted from 1.
    std::optional<int> LineLeftUnended() const {
        if (!m_restHasText || (m_inHeader && m_start.starts_with(';'))) return std::nullopt;
        return m_lineNumber + 1;
    }

    // The line at which reading stopped, counted from 1, and why.
    int LineNumber() const { return m_lineNumber; }
    Refusal Why() const { return m_refusal; }

    // Why, with what the user may not know of the line: that it was no comment, or that it lost its first character.
    std::string Cause() const {
        std::string cause(m_refusal);
        if (m_refusedComment) {
            cause += Format(
                "; it begins with ;, but a comment is one only above the first data line, line %d, and "
                "so it is read as data",
                m_firstDataLine);
        }
        if (m_refusedLostFirst) {
            cause += Format(
                "; line %d ends with CR alone, not CR LF, and the character after a CR is skipped: here "
                "the first of this line",
                m_lineNumber - 1);
        }
        return cause;
    }

    // The first line that ends with CR alone, of a file that was read to its end.
    std::optional<int> LineEndedByCrAlone() const { return m_firstEndedByCrAlone; }

private:
    // The start of a line from the blocks before, if any, and its end from this one.
    std::string_view Carried(std::string_view end) {
        if (m_start.empty()) return end.substr(0, kMaxLineLength);
        m_start.append(end.substr(0, kMaxLineLength - m_start.size()));
        return m_start;
    }

    void Carry(std::string_view start) {
        m_start.append(start.substr(0, kMaxLineLength - m_start.size()));
        m_restHasText = m_restHasText || !Trim(start).empty();
        m_restHasLineFeed = m_restHasLineFeed || Contains(start, "\n");
    }

    bool TakeLine(std::string_view line) {
        ++m_lineNumber;
        const bool data = !line.empty() && !(m_inHeader && line.front() == ';');
        if (data && m_inHeader) m_firstDataLine = m_lineNumber;
        if (data) m_refusal = m_accept(line, m_lineNumber);
        if (!m_refusal.empty()) {
            m_refusedComment = !m_inHeader && line.front() == ';';
            m_refusedLostFirst = m_lostFirst;
        }
        m_inHeader = m_inHeader && !data;
        m_start.clear();
        m_restHasText = m_restHasLineFeed = false;
        return m_refusal.empty();
    }

    // The character after the CR that ended the line before, which is skipped whatever it is.
    void NoteSkipped(char skipped) {
        m_lostFirst = skipped != '\n';
        if (m_lostFirst && !m_firstEndedByCrAlone) m_firstEndedByCrAlone = m_lineNumber;
    }

    Accept m_accept;
    int m_lineNumber = 0;
    Refusal m_refusal;
    bool m_inHeader = true;
    int m_firstDataLine = 0;
    bool m_refusedComment = false;
    bool m_refusedLostFirst = false;
    bool m_lostFirst = false; // by the line now read
    std::optional<int> m_firstEndedByCrAlone;
    bool m_skipsFirst = false; // the character after a CR that ended the block before
    std::string m_start;
    bool m_restHasText = false;
    bool m_restHasLineFeed = false;
};

std::filesystem::path DatabasePath(std::string_view fileName) {
    return ResolvePath(std::string(kDatabaseFolder).append(fileName));
}

// A database that one file makes invalid says nothing more to the crew, so a developer is told which file and line.
bool Refused(const std::filesystem::path& path, int lineNumber, std::string_view why) {
    const std::string where = lineNumber > 0 ? ", line " + std::to_string(lineNumber) : "";
    const std::string what =
        "the navigation database is invalid from " + path.string() + where + ": " + std::string(why);
    Process().ReportFileProblem(what.c_str());
    return false;
}

// The encoding is the reason when it made the line unreadable: UTF-16 makes every line so, a byte-order mark line 1
// when it is why that line was refused. Otherwise a byte-order mark is told of apart, since it changed what line 1 read
// as.
bool RefusedAsEncoded(const std::filesystem::path& path, TextEncoding encoding, int lineNumber, bool markIsWhy,
                      std::string_view why) {
    if (encoding == TextEncoding::Utf16) return Refused(path, 0, EncodingProblem(encoding));
    if (encoding == TextEncoding::Utf8ByteOrderMark && lineNumber == 1 && markIsWhy)
        return Refused(path, lineNumber, EncodingProblem(encoding));
    ReportEncodingProblem(path.string(), encoding);
    return Refused(path, lineNumber, why);
}

// Before a comment or an empty line, a byte-order mark makes them data.
bool MarkMakesLineOneData(std::string_view start) {
    constexpr std::size_t kMarkBytes = 3;
    return IsOneOf(Slice(start, kMarkBytes, 1), "", ";", "\r");
}

// `markRefusals` are what a table refuses a data line for when a byte-order mark stands before it.
bool ReadDataLines(std::string_view fileName, std::span<const Refusal> markRefusals, auto accept) {
    constexpr Refusal kUnreadable = "it is not a file that can be read";
    const std::filesystem::path path = DatabasePath(fileName);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Refused(path, 0, std::filesystem::exists(path, error) ? kUnreadable : "it is missing");

    std::ifstream file(path, std::ios::binary);
    if (!file) return Refused(path, 0, kUnreadable);
    DataLines lines(accept);
    TextEncoding encoding = TextEncoding::EightBit;
    bool markMakesData = false;
    std::array<char, kBlockBytes> block;
    for (std::uintmax_t left = size; left > 0;) {
        const auto wanted = static_cast<std::streamsize>(std::min<std::uintmax_t>(left, block.size()));
        if (!file.read(block.data(), wanted)) return Refused(path, lines.LineNumber() + 1, kUnreadable);
        const std::string_view bytes(block.data(), static_cast<std::size_t>(wanted));
        if (left == size) {
            encoding = EncodingOf(bytes);
            markMakesData = MarkMakesLineOneData(bytes);
        }
        if (!lines.Take(bytes)) {
            const bool markIsWhy = markMakesData || std::ranges::find(markRefusals, lines.Why()) != markRefusals.end();
            return RefusedAsEncoded(path, encoding, lines.LineNumber(), markIsWhy, lines.Cause());
        }
        left -= static_cast<std::uintmax_t>(wanted);
    }
    // Lines that end with LF alone were never read, so a byte-order mark before them is not why.
    if (!lines.End()) return RefusedAsEncoded(path, encoding, lines.LineNumber(), false, lines.Why());
    ReportEncodingProblem(path.string(), encoding);
    if (const std::optional<int> unended = lines.LineLeftUnended()) {
        ReportNavFileProblem(path.string() + ", line " + std::to_string(*unended),
                             "it is not read, since it does not end with CR LF");
    }
    if (const std::optional<int> crAlone = lines.LineEndedByCrAlone()) {
        ReportNavFileProblem(path.string() + ", line " + std::to_string(*crAlone),
                             "it ends with CR alone, not CR LF, and the character after a CR, the first of the next "
                             "line, is skipped");
    }
    return true;
}

// An empty table is a valid one, but what the user meant to load is not there.
void TellOfEmptyTable(const auto& table, std::string_view fileName, std::string_view records) {
    if (!table.empty()) return;
    ReportNavFileProblem(DatabasePath(fileName).string(),
                         std::string("it holds no record, so the database has no ").append(records));
}

// The first character of the identifier may be anything.
Refusal PlaceRefusal(std::string_view ident, LatLon position) {
    const auto isIdentCharacter = [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z'); };
    if (!(position.lat >= -90 && position.lat <= 90)) return kBadLatitude;
    if (!(position.lon >= -180 && position.lon <= 180)) return kBadLongitude;
    return std::ranges::all_of(Slice(ident, 1), isIdentCharacter) ? kTaken : kBadIdentifier;
}

Refusal PlaceRefusal(const RunwayEntry& runway) { return PlaceRefusal(runway.airport, runway.threshold); }
Refusal PlaceRefusal(const auto& place) { return PlaceRefusal(place.ident, place.position); }

bool LoadTable(auto& table, std::string_view fileName, std::string_view records, auto decode,
               std::span<const NumberField> numbers) {
    table.Clear();
    NumberFaults faults;
    const bool loaded = ReadDataLines(fileName, kRefusalsOfAMark, [&](std::string_view line, int lineNumber) {
        auto record = decode(line);
        if (!record) return kTooShort;
        if (const Refusal refusal = PlaceRefusal(*record); !refusal.empty()) return refusal;
        if (!table.Append(std::move(*record))) return kTableFull;
        faults.Check(line, lineNumber, numbers);
        return kTaken;
    });
    table.IndexAppended();
    faults.Report(DatabasePath(fileName).string());
    if (loaded) TellOfEmptyTable(table, fileName, records);
    return loaded;
}

// The fields of the fixed-column files. The decoders make sure that the line is long enough.

std::string WordAt(std::string_view line, std::size_t column, std::size_t width) {
    const std::string_view field = line.substr(column, width);
    return std::string(field.substr(0, field.find(' ')));
}

int DigitsAt(std::string_view line, std::size_t column, std::size_t width) {
    int value = 0;
    for (const char digit : line.substr(column, width)) value = 10 * value + (digit - '0');
    return value;
}

// A sign column, the whole degrees, a point and six decimals. A short number has its sign or a blank before its first
// digit.
double DegreesAt(std::string_view line, std::size_t signColumn, std::size_t wholeDigits) {
    constexpr std::size_t kDecimals = 6;
    constexpr double kMillion = 1e6;
    const std::size_t point = signColumn + 1 + wholeDigits;
    std::size_t first = point - 1;
    while (first > signColumn + 1 && line[first - 1] != '-' && line[first - 1] != ' ') --first;

    const double millionths = DigitsAt(line, first, point - first) * kMillion + DigitsAt(line, point + 1, kDecimals);
    const bool negative = line[signColumn] == '-' || line[first - 1] == '-';
    return (negative ? -millionths : millionths) / kMillion;
}

LatLon PositionAt(std::string_view line, std::size_t column) {
    return {DegreesAt(line, column, 2), DegreesAt(line, column + 10, 3)};
}

// A negative one has four or five digits after its sign.
int ElevationAt(std::string_view line, std::size_t column) {
    if (line[column] != '-') return DigitsAt(line, column, 5);
    return -DigitsAt(line, column + 1, IsAllDigits(Slice(line, column + 5, 1)) ? 5 : 4);
}

std::optional<NavaidRecord> DecodeNavaid(std::string_view line) {
    constexpr std::size_t kShortestLine = 61;
    constexpr std::size_t kFrequencyColumn = 54;
    if (line.size() < kShortestLine) return std::nullopt;
    const std::size_t frequencyWidth = line.size() == kShortestLine ? 6 : 7;
    return NavaidRecord{.ident = WordAt(line, 24, 4),
                        .type = WordAt(line, 29, 4),
                        .position = PositionAt(line, 33),
                        .frequency = std::string(line.substr(kFrequencyColumn, frequencyWidth)),
                        .classCode = line[kFrequencyColumn + frequencyWidth]};
}

std::optional<AirportRecord> DecodeAirport(std::string_view line) {
    constexpr std::size_t kShortestLine = 25;
    if (line.size() < kShortestLine) return std::nullopt;
    return AirportRecord{.ident = WordAt(line, 0, 4), .position = PositionAt(line, 4)};
}

std::optional<RunwayEntry> DecodeRunway(std::string_view line) {
    constexpr std::size_t kShortestLine = 74;
    if (line.size() < kShortestLine) return std::nullopt;
    return RunwayEntry{.airport = WordAt(line, 24, 4),
                       .runway = WordAt(line, 28, 3),
                       .length = DigitsAt(line, 31, 5),
                       .heading = DigitsAt(line, 36, 3),
                       .threshold = PositionAt(line, 39),
                       .ilsFrequency = std::string(line.substr(60, 6)),
                       .ilsCourse = DigitsAt(line, 66, 3),
                       .secondIlsCourse = 0,
                       .elevation = ElevationAt(line, 69)};
}

std::optional<FixRecord> DecodeFix(std::string_view line) {
    constexpr std::size_t kShortestLine = 50;
    if (line.size() < kShortestLine) return std::nullopt;
    return FixRecord{.ident = WordAt(line, 0, 5),
                     .position = {LeadingDouble(line.substr(29, 10)), LeadingDouble(line.substr(39, 11))}};
}

// Where the decoders above read their numbers.
using enum NumberForm;
constexpr NumberField kNavaidNumbers[] = {{"latitude", 33, 10, Latitude}, {"longitude", 43, 11, Longitude}};
constexpr NumberField kAirportNumbers[] = {{"latitude", 4, 10, Latitude}, {"longitude", 14, 11, Longitude}};
constexpr NumberField kRunwayNumbers[] = {{"length", 31, 5, Digits},      {"heading", 36, 3, Digits},
                                          {"latitude", 39, 10, Latitude}, {"longitude", 49, 11, Longitude},
                                          {"ILS course", 66, 3, Digits},  {"elevation", 69, 5, Elevation}};
constexpr NumberField kFixNumbers[] = {{"latitude", 29, 10, Decimal}, {"longitude", 39, 11, Decimal}};

struct AirwayLine {
    std::string_view airway;
    FixRecord fix;
    std::array<NumberField, 2> numbers; // the fix's latitude and longitude, where this line has them
};

// The file's own numbering of the fixes is of no use: their order is what counts.
std::optional<AirwayLine> DecodeAirwayLine(std::string_view line) {
    enum Field { Airway, Number, Fix, Latitude, Longitude };
    constexpr std::size_t kNameWidth = 7;
    // Each but the last ends at the next space; the last takes the rest of the line.
    std::array<std::string_view, Longitude + 1> fields;
    for (int field = Airway; field < Longitude; ++field) {
        const std::size_t end = line.find(' ');
        if (end == std::string_view::npos) return std::nullopt;
        fields[field] = line.substr(0, end);
        line.remove_prefix(end + 1);
    }
    fields[Longitude] = line;
    const auto number = [&](std::string_view name, std::string_view field) {
        return NumberField{name, static_cast<std::size_t>(field.data() - fields[Airway].data()), field.size(), Decimal};
    };
    return AirwayLine{.airway = fields[Airway].substr(0, kNameWidth),
                      .fix = {.ident = std::string(fields[Fix].substr(0, kNameWidth)),
                              .position = {LeadingDouble(fields[Latitude]), LeadingDouble(fields[Longitude])}},
                      .numbers = {number("latitude", fields[Latitude]), number("longitude", fields[Longitude])}};
}

} // namespace

bool LoadNavaids() { return LoadTable(g_NavaidDatabase, "wpNavAID.txt", "navaids", DecodeNavaid, kNavaidNumbers); }

bool LoadAirports() { return LoadTable(g_AirportDatabase, "airports.dat", "airports", DecodeAirport, kAirportNumbers); }

bool LoadRunways() { return LoadTable(g_RunwayDatabase, "wpNavAPT.txt", "runways", DecodeRunway, kRunwayNumbers); }

bool LoadFixes() {
    const bool loaded = LoadTable(g_FixDatabase, "wpNavFIX.txt", "fixes", DecodeFix, kFixNumbers);
    g_FixDatabaseCount = static_cast<int>(g_FixDatabase.size());
    return loaded;
}

// Consecutive lines of one name make an airway. It takes its fixes all at once when it ends.
bool LoadAirways() {
    g_AirwayDatabase.Clear();
    std::vector<FixRecord> fixes;
    const auto endAirway = [&fixes] {
        if (fixes.empty()) return;
        g_AirwayDatabase.back().fixes.assign(std::make_move_iterator(fixes.begin()),
                                             std::make_move_iterator(fixes.end()));
        fixes.clear();
    };
    constexpr std::string_view kFileName = "wpNavRTE.txt";
    // A byte-order mark is read as part of the first airway's name, which is taken as it stands.
    NumberFaults faults;
    const bool loaded = ReadDataLines(kFileName, {}, [&](std::string_view text, int lineNumber) {
        auto line = DecodeAirwayLine(text);
        if (!line) return Refusal("it has fewer than five fields apart by single spaces");
        if (const Refusal refusal = PlaceRefusal(line->fix); !refusal.empty()) return refusal;
        if (g_AirwayDatabase.empty() && line->airway.empty()) return Refusal("its fix belongs to no airway");

        const bool continues = !g_AirwayDatabase.empty() && g_AirwayDatabase.back().name == line->airway;
        if (!continues) {
            endAirway();
            if (!g_AirwayDatabase.Add({.name = std::string(line->airway)})) return kTableFull;
        }
        fixes.push_back(std::move(line->fix));
        faults.Check(text, lineNumber, line->numbers);
        return kTaken;
    });
    endAirway();
    faults.Report(DatabasePath(kFileName).string());
    if (loaded) TellOfEmptyTable(g_AirwayDatabase, kFileName, "airways");
    return loaded;
}
