/*
 * Finds the option file for an aircraft title by following the module's own search through
 * aircraft.cfg. The two must agree, or options would be written where the module does not read
 * them.
 */
#include "host/option_file.h"

#include <optional>
#include <stdexcept>

#include "common/files.h"
#include "common/ini.h"
#include "common/paths.h"
#include "common/text.h"
#include "host/installation.h"
#include "variants/names.h"

namespace host {
namespace {

constexpr int kEntries = 1000;

// As the module looks for it: by title or by the quoted type, up to the first entry without a title.
std::optional<std::string> EntryTitled(const IniFile& config, const std::string& title) {
    // The first gap ends the search: with fltsim.0 and fltsim.2 alone, the second is not reached.
    for (int entry = 0; entry < kEntries; ++entry) {
        const std::string section = Format("fltsim.%d", entry);
        const std::string entryTitle = config.Get(section, "title");
        if (entryTitle.empty()) return std::nullopt;
        // The value of ui_type is compared with its quotation marks, so they are put around the
        // title here.
        if (entryTitle == title || config.Get(section, "ui_type") == '"' + title + '"') return section;
    }
    return std::nullopt;
}

} // namespace

std::string OptionFileOf(const std::string& root, const VariantProfile& module, const std::string& title) {
    // The folder is that of the module's model, whatever model the title belongs to.
    const std::string configPath = AircraftFolder(root, ModelName(module)) + "/aircraft.cfg";
    const IniFile config = IniFile::Load(configPath);
    const std::optional<std::string> entry = EntryTitled(config, title);
    if (!entry) {
        throw std::runtime_error("no option can be set for \"" + title + "\": the " + ModelName(module) +
                                 "'s module finds no entry of that title in " + configPath +
                                 ", and so reads none for it");
    }
    const std::string name = config.Get(*entry, "MyConfig");
    const std::string own = root + "/Vyrn/737VE/MyConfig/" + name + ".ini";
    // The name becomes part of a path, so it must pass as a plain file name first. Styles.ini is
    // returned without a look at whether it exists.
    if (IsPlainFileName(name) && FileExists(own)) return own;
    return root + "/Vyrn/737VE/Styles.ini";
}

} // namespace host
