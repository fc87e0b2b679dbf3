#include "fmc/route/procedure_files.h"

#include <algorithm>
#include <tuple>

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "fmc/route/procedure_builder.h"
#include "fmc/route/procedure_line.h"
#include "nav/file_problems.h"
#include "state/route/route_status.h"

namespace {

enum class FileKind { Sid, SidTransition, Star, StarTransition, Approach, ApproachTransition };

constexpr EnumArray<FileKind, std::string_view> kExtension{".sid", ".sidtrs", ".star", ".startrs", ".app", ".apptrs"};

constexpr EnumArray<ProcedureFileType, FileKind> kKindOf = [] {
    using enum FileKind;
    return EnumArray<ProcedureFileType, FileKind>{
        Sid,  SidTransition,  Star,     StarTransition,     Approach, ApproachTransition, // origin
        Star, StarTransition, Approach, ApproachTransition,                               // destination
        Sid,  SidTransition,  Star,     StarTransition,     Approach, ApproachTransition, // other airport
    };
}();

bool IsDeparture(FileKind kind) { return IsOneOf(kind, FileKind::Sid, FileKind::SidTransition); }

std::string FilePath(FileKind kind, std::string_view airport) {
    std::string path = IsDeparture(kind) ? R"(.\Vyrn\737VE\navdata\SIDS\)" : R"(.\Vyrn\737VE\navdata\STARS\)";
    return path.append(airport).append(kExtension[kind]);
}

// An airport without a file has no procedures of that kind; a file that is there but yields none would leave the
// DEP/ARR pages as empty without a word.
void TellOfFileProblems(std::string_view path, std::string_view file, bool yieldsNone) {
    const TextEncoding encoding = EncodingOf(file);
    if (encoding == TextEncoding::EightBit && !yieldsNone) return; // read at every DEP ARR key: no path lookup
    const std::string resolved = ResolvePath(path);
    ReportEncodingProblem(resolved, encoding);
    if (yieldsNone)
        ReportNavFileProblem(resolved, "it yields no procedure: no line of it holds the 21 fields of a leg");
}

bool HasRunwayNumber(std::string_view name) { return name.size() >= 3 && IsAllDigits(name.substr(1, 2)); }

bool IsVorDmeApproach(const ProcedureBuilder& builder) {
    const std::string& name = builder.SoFar().name;
    return (name.starts_with('D') && HasRunwayNumber(name)) || name.starts_with("VORD ");
}

// An S approach is called VORD too, unless the airport has had a real one.
std::string_view ApproachTypeText(char letter, const std::vector<ProcedureBuilder>& readSoFar) {
    constexpr std::pair<char, std::string_view> kTypes[] = {
        {'B', "LOCB"}, {'D', "VORD"}, {'G', "IGS"},  {'I', "ILS"}, {'J', "GLS"}, {'L', "LOC"}, {'N', "NDB"},
        {'P', "GPS"},  {'Q', "NDBD"}, {'R', "RNAV"}, {'T', "TAC"}, {'U', "SDF"}, {'V', "VOR"}, {'X', "LDA"}};
    if (letter == 'S') return std::ranges::any_of(readSoFar, IsVorDmeApproach) ? "VOR" : "VORD";
    for (const auto& [typeLetter, text] : kTypes) {
        if (typeLetter == letter) return text;
    }
    return {};
}

// "I07L" is shown as "ILS 07L", and "R16LZ" or "R16L-Z" as "RNAVZ 16L".
std::string MakeApproachIdent(std::string_view name, const std::vector<ProcedureBuilder>& readSoFar) {
    if (!HasRunwayNumber(name)) return std::string(name);
    const std::string_view type = ApproachTypeText(name.front(), readSoFar);
    const std::string_view runway = name.substr(1, IsOneOf(Slice(name, 3, 1), "C", "L", "R") ? 3 : 2);
    std::string_view variant = name.substr(1 + runway.size());
    if (variant.size() == 2 && variant.front() == '-') variant.remove_prefix(1);
    if (type.empty() || variant.size() > 1) return std::string(name);
    return std::string(type).append(variant).append(" ").append(runway);
}

auto KeyOf(const Procedure& procedure) { return std::tie(procedure.ident, procedure.runwayOrProcedure); }

// Consecutive lines of one key are the legs of one procedure.
std::vector<ProcedureBuilder> ReadProcedures(FileKind kind, std::string_view airport) {
    if (!IsPlainFileName(airport)) return {};
    const std::string path = FilePath(kind, airport);
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file) return {};
    const std::vector<std::string_view> lines = Split(*file, '\n');
    std::vector<ProcedureBuilder> builders;
    for (const std::string_view& text : lines) {
        // A last line that was cut off before its last comma must not pass for one without a runway.
        const bool ended = &text != &lines.back() || text.ends_with('\r');
        std::optional<ProcedureLine> line = ParseProcedureLine(text, kind == FileKind::Star && ended);
        if (!line) continue;

        Procedure heading{.name = line->name,
                          .ident = kind == FileKind::Approach ? MakeApproachIdent(line->name, builders) : line->name,
                          .runwayOrProcedure = line->runwayOrProcedure};
        if (builders.empty() || KeyOf(builders.back().SoFar()) != KeyOf(heading)) {
            builders.emplace_back(std::move(heading), airport, IsDeparture(kind));
        }
        builders.back().Add(std::move(line->leg));
    }
    TellOfFileProblems(path, *file, builders.empty());
    return builders;
}

// Of two with the same key, the later one in the file comes first.
std::vector<Procedure> SortedProcedures(FileKind kind, std::string_view airport) {
    std::vector<Procedure> procedures;
    for (ProcedureBuilder& builder : ReadProcedures(kind, airport)) {
        if (kind == FileKind::Approach) builder.EnsureRunwayLeg();
        procedures.push_back(builder.Finish());
    }
    std::ranges::reverse(procedures);
    std::ranges::stable_sort(procedures, {}, KeyOf);
    return procedures;
}

const RunwayTable& RunwaysForStars(ProcedureFileType type) {
    if (type == ProcedureFileType::OtherStar) return g_OtherAirportRunways;
    return (type == ProcedureFileType::OriginStar ? g_OriginRunways : g_DestinationRunways)[ShownRouteCopy()];
}

// It is listed for the table's first entry even when that is empty.
void ListForEveryRunway(Procedure star, const RunwayTable& runways, std::vector<ProcedureRef>& list) {
    for (int i = 0; i == 0 || i < std::ssize(runways); ++i) {
        star.runwayOrProcedure = RunwayAt(runways, i).runway;
        if (i == 0 || !star.runwayOrProcedure.empty()) list.push_back(std::make_shared<const Procedure>(star));
    }
}

} // namespace

void ReadProcedureFile(ProcedureFileType type, std::string_view airport) {
    std::vector<ProcedureRef> list;
    for (Procedure& procedure : SortedProcedures(kKindOf[type], airport)) {
        if (kKindOf[type] == FileKind::Star && procedure.runwayOrProcedure.empty()) {
            ListForEveryRunway(std::move(procedure), RunwaysForStars(type), list);
        } else {
            list.push_back(std::make_shared<const Procedure>(std::move(procedure)));
        }
    }
    g_ProcedureLists[type] = std::move(list);
}

void FreeProcedureList(ProcedureFileType type) {
    g_ProcedureLists[type].clear();
    for (const Copy copy : kValuesOf<Copy>) {
        g_ChosenProcedure[copy][type] = nullptr;
        if (type == ProcedureFileType::OriginApproach) g_ChosenApproachRunway[copy][RouteEnd::Origin] = kNoValue;
        if (type == ProcedureFileType::DestinationApproach)
            g_ChosenApproachRunway[copy][RouteEnd::Destination] = kNoValue;
    }
}
