/*
 * Saves and loads the state files from one shared list of sections, so that writing, checking and
 * reading walk the items in the same order. A load reads the whole file and counts its items
 * before the text may touch any state; then the panel sections are applied, and the route last. A
 * save builds the text from the live state, or from a start-up preset, before it writes the file.
 */
#include "persistence/state_files.h"

#include "common/files.h"
#include "common/paths.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "outputs/fmc_messages.h"
#include "outputs/key_events.h"
#include "outputs/sim_data.h"
#include "persistence/items/sections.h"
#include "persistence/route_section.h"
#include "state/autoflight/flight_phase.h"
#include "state/cdu/page.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "variants/names.h"

using enum StateFileKind;

namespace {

struct FilePlace {
    const char* folder;
    const char* extension;
};

// Indexed by kind, so the rows must stand in the order of the StateFileKind enumerators.
constexpr EnumArray<StateFileKind, FilePlace> kPlaces{{
    {R"(.\Vyrn\737VE\)", ".RTE"},
    {R"(.\Vyrn\737VE\navdata\FLTPLAN\)", ".FLTPLAN"},
    {R"(.\Vyrn\737VE\navdata\PANEL\)", ".PANEL"},
}};

bool g_AutoSaveLoadTried = false;

// A flight plan gets an empty list, so the loops over sections run zero times and its text starts
// directly with the route. The empty list is static because a reference to it is returned.
const StateSections& SectionsOf(StateFileKind kind) {
    static const StateSections kNone;
    return HoldsPanels(kind) ? PanelAndFmcSections(kind) : kNone;
}

// With a start-up state chosen, the automatic save holds that state instead of the last one, and no route.
std::optional<Preset> PresetToSave(StateFileKind kind) {
    if (kind != AutoSave || g_Options.startupState == StartupState::LastExit) return std::nullopt;
    return g_Options.startupState == StartupState::ColdAndDark ? Preset::ColdAndDark : Preset::Normal;
}

std::string StateText(StateFileKind kind) {
    const std::optional<Preset> preset = PresetToSave(kind);
    StateWriter file;
    for (const StateSection& section : SectionsOf(kind)) {
        // The marker takes up an item of its own. IsComplete() and ApplyStateText() both allow for
        // it, so the three must change together.
        file.Item(section.marker);
        for (const StateItem& item : section.items) file.Item(item.write(preset));
    }
    if (!preset) WriteRouteSection(file, kind);
    return file.Text();
}

// What is missing would read as zeros, and shut the engines down. Only the legs, or the whole route, may be missing.
bool IsComplete(std::string_view text, StateFileKind kind) {
    // An empty file passes: LoadStateFile() then applies nothing but still counts the load as a
    // success.
    if (text.empty()) return true;
    StateReader file(text);
    // The 1 is the section's marker: a section of 5 items skips 6.
    for (const StateSection& section : SectionsOf(kind)) file.SkipItems(1 + section.items.size());
    // Text that ends exactly after the panels was saved from a preset and has no route. If
    // anything follows, the route's heading must be whole; the legs are not counted.
    if (!file.AtEnd()) file.SkipItems(RouteHeadingItemCount(kind));
    return !file.RanOut();
}

std::optional<std::string> ReadCompleteFile(std::string_view name, StateFileKind kind) {
    const std::string path = StateFilePath(name, kind);
    if (!IsPlainFileName(name) || !FileIsWritable(path)) return std::nullopt;
    std::optional<std::string> text = ReadWholeFile(path);
    return text && IsComplete(*text, kind) ? text : std::nullopt;
}

void PrepareForNewFlight() {
    g_TakeoffCg = kNoValue;
    g_FlightPhase = FlightPhase::Takeoff;
    g_RouteActivated = false;
}

void ApplyStateText(std::string_view text, StateFileKind kind) {
    if (kind == FlightPlan) PrepareForNewFlight();
    // ReadRouteSection() needs both routes empty. Clearing them here also means that a file
    // without a route leaves none from before.
    g_ActiveRoute.Clear();
    g_ModRoute.Clear();
    g_RouteModPending = false;

    StateReader file(text);
    for (const StateSection& section : SectionsOf(kind)) {
        // The marker is passed over without being compared, so items are matched by their position
        // alone.
        file.SkipItems(1);
        for (const StateItem& item : section.items) item.load(file.Item());
        // Runs once all items of this section are in, and before the next section loads.
        section.afterLoad();
    }
    ReadRouteSection(file, kind);
}

// For the very first start, when there is no automatic save yet.
void PowerUpSimulator() {
    if (ReadToken(Token::MasterBattery) == 0) SendKeyEvent(KeyEvent::MasterBatterySet, 1);
    for (Side side : kSides) {
        if (ReadToken(kGeneratorSwitchToken[side]) == 0) SendKeyEvent(kGeneratorSetEvent[side], 1);
    }
    for (Side side : kSides) {
        // A generator that read 0 above is sent the event again here, unless its switch reads 1 by
        // now.
        if (ReadToken(kGeneratorSwitchToken[side]) != 1) SendKeyEvent(kGeneratorSetEvent[side], 1);
    }
    SendKeyEvent(KeyEvent::ApuStart);
}

// On the first RTE page, the route that appears is answer enough.
void ReportLoad(Side cdu, bool loaded) {
    if (loaded && ShownPage(cdu) == RtePage::Airports) return;
    PostFmcMessage(cdu, MessageClass::EntryError, loaded ? kStateFileDone : "NOT IN DATA BASE");
}

} // namespace

std::string StateFilePath(std::string_view name, StateFileKind kind) {
    // The name "EGLL" as a flight plan gives .\Vyrn\737VE\navdata\FLTPLAN\EGLL.FLTPLAN, relative
    // to the working directory.
    return kPlaces[kind].folder + std::string(name) + kPlaces[kind].extension;
}

bool SaveStateFile(std::string_view name, StateFileKind kind) {
    // With a bad name the && stops before the state is gathered or the disk is touched.
    return IsPlainFileName(name) && WriteWholeFile(StateFilePath(name, kind), StateText(kind));
}

bool LoadStateFile(std::optional<Side> cdu, std::string_view name, StateFileKind kind) {
    const std::optional<std::string> text = ReadCompleteFile(name, kind);
    if (text) {
        if (!text->empty()) ApplyStateText(*text, kind);
        UpdateLegCourses();
        if (kind != PanelState) ResetPathEventPoints();
    } else if (kind == AutoSave) {
        PowerUpSimulator();
    }
    if (cdu && kind != AutoSave) ReportLoad(*cdu, text.has_value());
    if (kind != PanelState) UpdateLegCourses();
    return text.has_value();
}

void LoadAutoSave() {
    // Set before the load and whatever its outcome, so that a first start without a file can still
    // save at its end.
    g_AutoSaveLoadTried = true;
    LoadStateFile(std::nullopt, AutosaveName(), AutoSave);
}

void SaveAutoSave() {
    if (g_AutoSaveLoadTried) SaveStateFile(AutosaveName(), AutoSave);
}
