/*
 * Runs the module in a simulated host for one test: it sets up options and an aircraft, loads the
 * module, passes on keys, commands and clicks, and reads back screens, sounds and sent events.
 * Variant, real time and options have to be settled before a start method is called, because Load
 * hands the options over and a change of variant or clock builds a new simulator. TearDown unloads
 * the module and fails the test if a fault was left unread.
 */
#include "tests/support/cockpit.h"

#include <algorithm>
#include <utility>

#include "common/ini.h"
#include "common/option_table.h"
#include "common/paths.h"
#include "common/text.h"
#include "external/command_table.h"
#include "host/aircraft/engines.h"
#include "host/sdk_client.h"
#include "outputs/sound_files.h"
#include "state/panels/fuel.h"
#include "state/sim/fuel.h"

namespace {

constexpr char kStylesPath[] = R"(.\Vyrn\737VE\Styles.ini)";
constexpr int kScratchpadRow = 13;
// The last of the module's start-up rules ends with its 100th tick.
constexpr double kStartUpSeconds = 6;

bool g_ProcessUsed = false;

// Each sound asked for must have a row in kSoundFiles, as the result of the search is used
// unchecked.
const char* FileNameOf(Sound sound) { return std::ranges::find(kSoundFiles, sound, &SoundFile::sound)->name; }

// Without this check, a test that expects nothing to happen would pass for a command that is not
// in the table.
void ExpectRow(CommandId command, CommandRoad road) {
    EXPECT_TRUE(Commands().Has(command, road)) << "command " << Index(command) << " has no row, and does nothing";
}

} // namespace

Cockpit::Cockpit() {
    // The root has to be set before the styles are loaded, since their path is relative to it.
    SetRootFolder(m_installation.Root());
    const IniFile styles = IniFile::Load(kStylesPath);
    for (const OptionRow& row : OptionTable()) row.set(options, styles.GetInt(kOptionSection, row.key, row.Default()));
    // Kept as the state of the installed file, against which InstallOptions later finds what a
    // test has changed.
    m_sampleOptions = options;
    UseVariant(kVariant800);
}

void Cockpit::SetUp() {
    // exchange gives false the first time and true from then on, so a second test in the same
    // process fails before its body runs.
    ASSERT_FALSE(std::exchange(g_ProcessUsed, true)) << "each Cockpit test needs its own process: run them with ctest";
}

void Cockpit::TearDown() {
    // Unloading comes first, so that faults during the shutdown are counted as well.
    ShutDown();
    EXPECT_THAT(Host().process.TakeFaults(), testing::IsEmpty()) << "exceptions reached the edge of the module";
}

void Cockpit::UseVariant(const VariantProfile& variant) {
    g_Variant = &variant;
    // Both copies get the value, so the default of a variant does not count as a change made by
    // the test.
    options.shortFieldPerformance = m_sampleOptions.shortFieldPerformance = variant.shortFieldByDefault;
    // emplace destroys the simulator that was there, and with it whatever a test has already set
    // on Host() or still refers to.
    m_simulator.emplace(host::Setup{.variant = &variant, .root = m_installation.Root()});
    Flight().frozen = true;
}

void Cockpit::UseRealTime() {
    m_simulator.emplace(host::Setup{.variant = g_Variant, .root = m_installation.Root(), .realTime = true});
    // The new simulator knows nothing of the old one's settings, so the flight has to be frozen
    // again.
    Flight().frozen = true;
}

void Cockpit::RemoveFromInstallation(const std::string& path) { m_installation.Remove(path); }

void Cockpit::Start() {
    Load();
    RunSeconds(kStartUpSeconds);
    // Drops the events of the start-up, so a test that reads them sees only what it caused itself.
    TakeSentEvents();
}

void Cockpit::StartColdAndDark() {
    options.startupState = StartupState::ColdAndDark;
    Start();
}

void Cockpit::StartWithEnginesRunning() {
    options.startupState = StartupState::Normal;
    // The engines must run before Start, because the module is loaded and ticks in there.
    SetEnginesRunning(Host().aircraft.variables, true);
    Start();
    // As a crew would, before the pumps of an empty tank set off the master caution.
    if (TankKg(Tank::Centre) == 0) g_FuelCenterPump.Fill(false);
}

void Cockpit::StartInFlight(double altitudeFt, double airspeedKt) {
    // Only height and speed are new; place and heading stay as the simulator has them. It comes
    // before the start, so the module wakes up in the air.
    Host().aircraft.PlaceInFlight(Flight().latitude, Flight().longitude, Flight().trueHeadingDeg, altitudeFt,
                                  airspeedKt);
    StartWithEnginesRunning();
}

void Cockpit::Load() {
    // Options go in first, so they are in place when the module loads. Changes to them after this
    // call reach neither the file nor the companion.
    InstallOptions();
    Host().Load(Linkage, ImportTable);
}

// The module takes options from the companion and from the file, so both get them.
void Cockpit::InstallOptions() {
    for (const OptionRow& row : OptionTable()) {
        // An option equal to the sample is left out, so the file and the companion keep what they
        // have for it.
        if (row.get(options) == row.get(m_sampleOptions)) continue;
        Host().companion.Main().optionWords.at(row.blockWord) = row.get(options);
        // The file is read and saved again for each changed option, so a later one keeps the
        // changes of those before it.
        IniFile styles = IniFile::Load(kStylesPath);
        styles.SetInt(kOptionSection, row.key, row.get(options));
        EXPECT_TRUE(styles.Save(kStylesPath));
    }
}

void Cockpit::ShutDown() { Host().Unload(); }

void Cockpit::RunTicks(int ticks) {
    // A failed ASSERT leaves only this method, and the test itself goes on.
    ASSERT_TRUE(Host().IsLoaded()) << "the test has not started the module";
    Host().Tick(ticks);
}

void Cockpit::RunSeconds(double seconds) { RunTicks(Seconds(seconds)); }

void Cockpit::Hold(Token token, double value) { Host().aircraft.variables.Hold(token, value); }
void Cockpit::Hold(std::string_view aircraftVariable, double value) {
    // Variables are held under names in capitals, so a test may write them in either case.
    Host().aircraft.variables.Hold(ToUpper(aircraftVariable), value);
}
// Holding no value is what lets the variable go.
void Cockpit::Release(Token token) { Host().aircraft.variables.Hold(token, std::nullopt); }
void Cockpit::SetPaused(bool paused) { Host().simConnect.SetSystemState("Pause", paused); }
void Cockpit::OpenWindow(PanelWindow window) { Host().panelServer.SetWindowOpen(Index(window), true); }

void Cockpit::Send(CommandId command, int parameter) {
    ExpectRow(command, CommandRoad::Message);
    host::SendByMessage(Host(), command, parameter);
}

void Cockpit::SendByMailbox(CommandId command, double parameter) {
    // Each road is checked for itself, as a command may have a row for one and not for the other.
    ExpectRow(command, CommandRoad::Mailbox);
    host::SendByMailbox(Host(), command, parameter);
}

void Cockpit::SimKey(KeyEvent event, int value) { Host().panelServer.SendKeyEvent(event, value); }
void Cockpit::Cdu(std::string_view keys, Side cdu) { PressCduKeys(Host(), cdu, host::SplitQuotedWords(keys)); }

void Cockpit::Click(std::string_view gauge, int x, int y, MouseFlags event) {
    EXPECT_TRUE(Host().panel.Instance(gauge).Click({x, y}, event)) << gauge << " has no spot at " << x << ", " << y;
}

Image Cockpit::Shot(std::string_view gauge, std::string_view parameter) {
    return Host().Shot(Host().panel.Instance(gauge, parameter));
}

std::vector<std::string> Cockpit::CduScreen(Side cdu) { return ReadCduScreen(Host(), cdu); }
// A row outside the screen throws instead of reading past its end.
std::string Cockpit::CduLine(int row, Side cdu) { return CduScreen(cdu).at(row); }
// Trim gives a view into the temporary row, so the string has to be made in this same expression.
std::string Cockpit::Scratchpad(Side cdu) { return std::string(Trim(CduLine(kScratchpadRow, cdu))); }

int Cockpit::TimesPlayed(Sound sound) { return Host().sound.TrackOf(FileNameOf(sound)).timesPlayed; }
bool Cockpit::IsPlaying(Sound sound) { return Host().sound.TrackOf(FileNameOf(sound)).playing; }

std::vector<host::SentEvent> Cockpit::TakeSentEvents() { return Host().panelServer.TakeSentEvents(); }

std::vector<int> Cockpit::TakeSent(KeyEvent event) {
    std::vector<int> values;
    // This takes the events of all kinds and drops those that do not match. A second call for
    // another event finds nothing from before the first, so a test that needs two kinds should use
    // TakeSentEvents.
    for (const host::SentEvent& sent : TakeSentEvents()) {
        if (sent.event == event) values.push_back(sent.value);
    }
    return values;
}
