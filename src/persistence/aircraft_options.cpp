/*
 * Moves the style options between g_Options, the ini files and the option words of the shared
 * block. A load lays the entry's own file over the options in force, or Styles.ini over the
 * defaults, passes the result through AdoptOptions and publishes it. A save finds the entry again
 * by the title kept from the load, so nothing is written before a load has found one. Reading,
 * writing and publishing all walk the option table.
 */
#include "persistence/aircraft_options.h"

#include <algorithm>
#include <tuple>

#include "common/option_table.h"
#include "common/text.h"
#include "outputs/shared_words.h"
#include "panels/efis.h"
#include "persistence/aircraft_entry.h"
#include "state/core/aircraft_entry.h"
#include "state/external/shared_state_block.h"
#include "state/persistence/options.h"
#include "state/sim/link.h"
#include "variants/names.h"

namespace {

constexpr char kStylesPath[] = R"(.\Vyrn\737VE\Styles.ini)";
constexpr char kOptionFileKey[] = "MyConfig";
constexpr std::size_t kMaxValueLength = 31;
constexpr int kUnchanged = -1; // in an entry's own file

// The options belong to the entry that they were read for, whatever livery the user changes to afterwards: saved under
// the later title they would overwrite another entry's own file.
std::optional<std::string> g_LoadedTitle;

void AdoptOptions(const StyleOptions& options) {
    // Must come before the assignment, because ApplySingleEfis compares the new value with the one
    // still in g_Options. Once g_Options held the new 1, a change from 0 to 1 would go unnoticed
    // and the settings would not be copied.
    ApplySingleEfis(options.singleEfis);
    g_Options = options;
    DeriveStandbyStyle();
}

void PublishAllOptions() {
    if (!g_SharedStateBlock) return;
    for (const OptionRow& row : OptionTable()) g_SharedStateBlock->optionWords[row.blockWord] = row.get(g_Options);
    // Written last, when the option words that it announces are in place.
    WriteSharedWord(g_SharedStateBlock->optionsMailbox, Mailbox::ModuleWrote);
}

int ReadOption(const IniFile& file, const OptionRow& row, int whenMissing) {
    const std::optional<std::string> text = file.Find(kOptionSection, row.key);
    return text ? LeadingInt(Slice(*text, 0, kMaxValueLength)) : whenMissing;
}

void LoadStylesOptions() {
    const IniFile file = IniFile::Load(kStylesPath);
    StyleOptions options{.shortFieldPerformance = Variant().shortFieldByDefault};
    // The option's present value is the fallback, so a missing key keeps the default, including
    // the variant's own for shortFieldPerformance.
    for (const OptionRow& row : OptionTable()) row.set(options, ReadOption(file, row, row.get(options)));
    // Follows the loop so that it overrules a 0 read from the file.
    if (Variant().hudAlwaysFitted) options.enableHud = 1;
    AdoptOptions(options);
    PublishAllOptions();
}

void ReadOptionFile(std::string_view path) {
    // The block's words become the base: an option that the file leaves out keeps the value from
    // the block.
    if (g_SharedStateBlock) TakeBlockOptions();

    const IniFile file = IniFile::Load(path);
    StyleOptions options = g_Options;
    for (const OptionRow& row : OptionTable()) {
        // A key that holds -1 counts the same as a missing one.
        if (const int value = ReadOption(file, row, kUnchanged); value != kUnchanged) row.set(options, value);
    }
    AdoptOptions(options);

    if (g_SharedStateBlock) g_SharedStateBlock->optionWords[kMcpStyleWord] = Index(g_McpStyle);
    PublishAllOptions();
}

// At shutdown there is nobody left to tell of a failure.
void WriteOptionFile(std::string_view path) {
    IniFile file = IniFile::Load(path);
    for (const OptionRow& row : OptionTable()) file.SetInt(kOptionSection, row.key, row.get(g_Options));
    std::ignore = file.Save(path);
}

// The entry's own section is passed over, so a name that it already holds does not count as taken.
bool AnotherEntryNames(const IniFile& config, int entry, std::string_view name) {
    return std::ranges::any_of(config.Sections(), [&](const std::string& section) {
        return !EqualsIgnoringCase(section, AircraftEntrySection(entry)) &&
               EqualsIgnoringCase(config.Get(section, kOptionFileKey), name);
    });
}

// Deleting an entry renumbers the others and leaves them their files, so the entry's own number may be taken: two
// entries sharing one file would write their options over each other's.
std::string UnusedOptionFileName(const IniFile& config, int entry) {
    // If entry 2 needs a file and another entry names the one ending in _2, the next try is _3.
    // The sections are finite in number, so a free name turns up.
    for (int number = entry;; ++number) {
        const std::string name = std::string(Variant().optionFilePrefix) + Format("_%d", number);
        if (!AnotherEntryNames(config, entry, name)) return name;
    }
}

std::string AssignOptionFile(IniFile& config, int entry) {
    const std::string name = UnusedOptionFileName(config, entry);
    config.Set(AircraftEntrySection(entry), kOptionFileKey, name);
    std::ignore = config.Save(AircraftConfigPath());
    return OptionFilePath(name);
}

} // namespace

void LoadAircraftOptions() {
    const IniFile config = IniFile::Load(AircraftConfigPath());
    const std::optional<int> entry = FindAircraftEntry(config, g_AircraftTitle);
    if (!entry) return;

    // Kept only once the entry is found; an unknown title leaves the options and the earlier title
    // as they were.
    g_LoadedTitle = g_AircraftTitle;
    if (const std::optional<std::string> path = FindOptionFile(config, *entry)) {
        ReadOptionFile(*path);
    } else {
        LoadStylesOptions();
    }
}

void SaveAircraftOptions() {
    if (!g_LoadedTitle) return;
    IniFile config = IniFile::Load(AircraftConfigPath());
    const std::optional<int> entry = FindAircraftEntry(config, *g_LoadedTitle);
    if (!entry) return;

    const std::optional<std::string> path = FindOptionFile(config, *entry);
    WriteOptionFile(path ? *path : AssignOptionFile(config, *entry));
}

void TakeBlockOptions() {
    // Starts from the defaults, not from g_Options, so a field without a row in the table returns
    // to its default.
    StyleOptions options;
    for (const OptionRow& row : OptionTable()) row.set(options, g_SharedStateBlock->optionWords[row.blockWord]);
    AdoptOptions(options);
}

void DeriveStandbyStyle() {
    if (g_Options.isfd == 0) g_StandbyStyle = StandbyStyle::Dials;
    if (g_Options.isfd == 1 && g_Options.isfdRmi == 0) g_StandbyStyle = StandbyStyle::Isfd;
    if (g_Options.isfd == 1 && g_Options.isfdRmi == 1) g_StandbyStyle = StandbyStyle::IsfdWithRmi;
}

void ApplySingleEfis(int value) {
    // Copies only on the change from off to on; setting 1 again leaves the other side alone.
    if (value && !g_Options.singleEfis) CopyEfisToOtherSide(Side::Left);
    g_Options.singleEfis = value;
}
