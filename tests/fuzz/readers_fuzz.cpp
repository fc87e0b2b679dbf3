// Feeds the file readers of a running module. The first byte of an input chooses the file, and the rest is its content.
// What was read is then used for a moment, since a reader's worst fault is to let through what breaks others.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/files.h"
#include "common/ini.h"
#include "common/paths.h"
#include "common/text.h"
#include "core/render_thread.h"
#include "displays/overlays/elevation_tiles.h"
#include "fmc/perf/uplink/wind_file.h"
#include "fmc/route/procedure_files.h"
#include "host/installation.h"
#include "host/script/script.h"
#include "host/sdk_client.h"
#include "nav/database_files.h"
#include "outputs/wave_file.h"
#include "persistence/aircraft_options.h"
#include "persistence/state_files.h"
#include "variants/profiles.h"

namespace {

// The state files are saved under this name at the start and loaded under it by ReadState, so the
// two must agree.
constexpr char kStateName[] = "FUZZ";

// Made at the first call and kept for the whole run, so inputs share one module and what one
// leaves in memory is there for the next. The installation is declared first because the session
// works in its folder and must be destroyed before it.
host::Session& TheSession() {
    static host::TemporaryInstallation installation;
    static host::Session session({.variant = &kVariant800, .root = installation.Root()}, Linkage, ImportTable);
    return session;
}

// The output is collected and dropped, as only the running of the commands matters.
void Run(std::string_view lines) {
    std::ostringstream output;
    for (std::string_view line : SplitLines(lines)) host::RunLine(TheSession(), line, output);
}

void Write(std::string_view path, std::string_view bytes) {
    // Going on after a failed write would have the reader see the content before this one, so the
    // run stops.
    if (!WriteWholeFile(path, bytes)) std::abort();
}

void TickAndDraw() {
    TheSession().Running().Tick(3);
    for (DisplayIndex display : kValuesOf<DisplayIndex>) RecordDisplay(display);
    Run("print events\nprint timing");
}

// The loader is a template argument, so that each table gets a plain function that fits
// Reader::read. The bytes are not used, because the loader opens the file that Write has just
// filled. Its result is dropped, since refusing a bad file is a proper outcome.
template <bool (*Load)()>
void ReadTable(std::string_view) {
    Load();
}

template <ProcedureFileType kType>
void ReadProcedures(std::string_view) {
    // Departure files belong to KAAA and arrival files to KBBB, as in the paths that ListReaders
    // gives them.
    ReadProcedureFile(
        kType, IsOneOf(kType, ProcedureFileType::OtherSid, ProcedureFileType::OtherSidTransition) ? "KAAA" : "KBBB");
}

template <StateFileKind kKind>
void ReadState(std::string_view) {
    // A refused file is not followed by a tick, since there is no new state to try out.
    if (LoadStateFile(Side::Left, kStateName, kKind)) TickAndDraw();
}

void ReadIni(std::string_view bytes) {
    IniFile file(bytes);
    for (const std::string& section : file.Sections()) {
        // Writing back the number just read takes each key through parsing, lookup and
        // replacement.
        for (const std::string& key : file.Keys(section)) file.SetInt(section, key, file.GetInt(section, key, 0));
    }
    file.RenameSection("Styles", "Other");
    file.RemoveSection("Other");
    LoadAircraftOptions();
    TickAndDraw();
}

void ReadWinds(std::string_view bytes) {
    // Reads the same bytes once from the first line and once with three header lines.
    for (int headerLines : {0, 3}) ParseWindFile(bytes, headerLines);
}

void ReadWave(std::string_view bytes) { ParseWave(bytes); }

// Along the tile's northern edge, where a short file still has posts.
void ReadTerrain(std::string_view) {
    ElevationTiles tiles;
    // The longitudes go from just inside the tile's western edge at 20 degrees to just inside its
    // eastern edge at 60.
    for (double lon : {20.001, 20.01, 20.5, 59.999}) tiles.LookupTerrainElevation({89.999, lon});
}

// One file that the module reads. The path is where an input is written, and read is called after
// that with the same bytes.
struct Reader {
    std::string path;
    void (*read)(std::string_view bytes);
    std::string sample; // what the file holds in between
};

// The position in this list is the number that an input's first byte selects, so inserting or
// moving an entry gives saved inputs another reader. New entries belong at the end.
std::vector<Reader> ListReaders() {
    using enum ProcedureFileType;
    using enum StateFileKind;
    const std::string product = R"(.\Vyrn\737VE\)";
    const std::string navdata = product + R"(navdata\)";
    std::vector<Reader> readers{
        {navdata + "wpNavAID.txt", ReadTable<LoadNavaids>},
        {navdata + "airports.dat", ReadTable<LoadAirports>},
        {navdata + "wpNavAPT.txt", ReadTable<LoadRunways>},
        {navdata + "wpNavFIX.txt", ReadTable<LoadFixes>},
        {navdata + "wpNavRTE.txt", ReadTable<LoadAirways>},
        {navdata + R"(SIDS\KAAA.sid)", ReadProcedures<OtherSid>},
        {navdata + R"(SIDS\KAAA.sidtrs)", ReadProcedures<OtherSidTransition>},
        {navdata + R"(STARS\KBBB.star)", ReadProcedures<OtherStar>},
        {navdata + R"(STARS\KBBB.app)", ReadProcedures<OtherApproach>},
        {navdata + R"(STARS\KBBB.apptrs)", ReadProcedures<OtherApproachTransition>},
        {StateFilePath(kStateName, FlightPlan), ReadState<FlightPlan>},
        {StateFilePath(kStateName, PanelState), ReadState<PanelState>},
        {product + "Styles.ini", ReadIni},
        {product + R"(EGPWS\DEM\E020N90.DEM)", ReadTerrain, std::string(10'000, '\x7F')},
        {"winds.wx", ReadWinds,
         "MID 270@35(-40) 270@35(-4) 270@135(4) 270@5(-40) 270@35(-40)\r\n 270@35(-40) 270@35(-40) 270@35(-40) "
         "270@35(-40) 270@35(-40)\r\n"},
        {"sound.wav", ReadWave,
         std::string("RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0@\37\0\0@\37\0\0\1\0\10\0data\2\0\0\0ab", 46)},
    };
    // A file that already exists supplies its own content, and the text in the list serves only
    // where there is none. The state files must therefore be saved before this runs.
    for (Reader& reader : readers) reader.sample = ReadWholeFile(reader.path).value_or(reader.sample);
    return readers;
}

std::vector<Reader> g_Readers;

} // namespace

// The sample files become the first inputs, in the corpus folder that the last argument names.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // Sets up a flight under way with a route, performance data and a map display, so that the
    // files read later meet a module with something to work on.
    Run(R"(option StartupState 2
           place 35 -97 95 20000 280
           engines running
           freeze
           wait 6
           command CaptEfisModeMap
           cdu 1 RTE "KAAA" 1L "KBBB" 1R NEXT "CEDAR" 1R "J10" 2L "FALLS" 2R DEPARR 2R 1L 2L 1R 3R RTE 6R EXEC
           cdu 1 INITREF 6L 3L 1L "2.5" 4L "35" 5L "250" 1R EXEC LEGS
           cdu 2 PROG)");
    for (StateFileKind kind : {StateFileKind::FlightPlan, StateFileKind::PanelState}) SaveStateFile(kStateName, kind);
    g_Readers = ListReaders();
    // The module's own tables were made when it loaded, after the session, and so would be gone before the session
    // shuts the module down at exit. It is shut down first.
    std::atexit([] { TheSession().End(); });

    // The corpus folder has to come last on the command line. If the last argument is no folder,
    // no samples are written and the run still goes on.
    const std::filesystem::path corpus = std::filesystem::absolute((*arguments)[*count - 1]);
    for (size_t i = 0; i < g_Readers.size() && std::filesystem::is_directory(corpus); ++i) {
        // Same layout as an input: the reader's number in one byte, then the content.
        std::ofstream(corpus / Format("sample-%zu", i), std::ios::binary)
            << static_cast<char>(i) << g_Readers[i].sample;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to choose a reader.
    if (size == 0) return 0;
    // The remainder lets any byte value choose: with 16 readers, 17 selects the same one as 1.
    const Reader& reader = g_Readers[data[0] % g_Readers.size()];
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The second round puts the sample back and reads it, so that the next input does not start
    // with this one's damaged file on disk.
    for (std::string_view bytes : {content, std::string_view(reader.sample)}) {
        Write(reader.path, bytes);
        reader.read(bytes);
    }
    // The session holds on to exceptions caught in the module instead of ending the program.
    // Aborting makes the fuzzer count them as crashes and keep the input.
    for (const std::string& fault : TheSession().Scene().process.TakeFaults()) {
        std::cerr << "the module caught an exception: " << fault << '\n';
        std::abort();
    }
    return 0;
}
