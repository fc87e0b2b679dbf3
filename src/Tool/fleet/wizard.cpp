#include "Tool/fleet/wizard.h"

#include <algorithm>

#include "Tool/app/installation.h"
#include "Tool/fleet/fleet.h"
#include "Tool/options/option_files.h"
#include "common/files.h"
#include "common/text.h"

namespace rigwright {
namespace {

constexpr int kMaxValueLength = 255;
constexpr int kMaxDescriptionLength = 1023;

// The file does not give back the blanks and quotes around a value.
std::string AsReadBack(const std::string& title) {
    IniFile file;
    file.Set(EntrySection(0), "title", title);
    return TitleOf(file, 0);
}

// The entry's own section is passed over only in its own file: in the file that it moves to, that number belongs to
// another entry, whose title it may not share.
bool IsDuplicateTitle(const std::string& title, Variant variant) {
    const IniFile config = LoadAircraftConfig(variant);
    const bool ownFile = g_EditIndex && g_FleetEntries[*g_EditIndex].identity.variant == variant;
    for (int number = 0, count = CountEntries(config); number < count; ++number) {
        if (TitleOf(config, number) == title && !(ownFile && number == g_EditEntry.sectionNumber)) return true;
    }
    return false;
}

bool IsLongerThan(const std::string& utf8, int characters) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }) > characters;
}

Problem CheckLengths(const EntryIdentity& identity) {
    for (const std::string& value :
         {identity.title, identity.atcFlightNumber, identity.atcId, identity.atcAirline, identity.uiVariation}) {
        if (IsLongerThan(value, kMaxValueLength))
            return Format("A field holds at most %d characters.", kMaxValueLength);
    }
    if (!IsLongerThan(identity.description, kMaxDescriptionLength)) return std::nullopt;
    return Format("The description holds at most %d characters.", kMaxDescriptionLength);
}

} // namespace

bool BeginNewEntry() {
    g_EntryChanged = false;
    if (std::ssize(g_FleetEntries) >= kMaxEntries) return false;
    g_EditIndex.reset();
    g_EditEntry = {.options = ReadDefaultOptions(Variant::B600)};
    return true;
}

void BeginEditing(std::size_t index) {
    g_EntryChanged = false;
    g_EditIndex = index;
    g_EditEntry = g_FleetEntries.at(index);
}

std::vector<std::string> TextureFolders(Variant variant) {
    std::vector<std::string> folders;
    for (std::string name : ListFolders(g_VariantStates[variant].folder)) {
        if (IsTextureFolder(name)) folders.push_back(name.replace(0, kTextureFolder.size(), kTextureFolder));
    }
    return folders;
}

Problem TakeIdentity(const EntryIdentity& identity) {
    const std::string title = AsReadBack(identity.title);
    if (title.empty()) return "Data is required in \"Aircraft Title\" field.";
    if (IsDuplicateTitle(title, identity.variant)) return "A duplicate title exists, please enter another one.";
    if (Problem problem = CheckLengths(identity)) return problem;
    g_EditEntry.identity = identity;
    NoteChanges();
    return std::nullopt;
}

// An entry moved to a variant that does not offer its rating starts on that variant's default rating, as a new entry
// does. Kept, the old rating would be saved without a `sim` value, which names the entry's flight model, and would be
// read back as the variant's highest rating.
EngineRatingCode RatingToShow() {
    const Variant variant = g_EditEntry.identity.variant;
    const std::optional<EngineRatingCode> rating = RatingOfThrust(g_EditEntry.staticThrust);
    return rating && OffersRating(variant, *rating) ? *rating : InfoOf(variant).lowestRating;
}

void TakeEngineAndModel(EngineRatingCode rating, ModelFlags model) {
    g_EditEntry.staticThrust = kEngineRatings[rating].staticThrust;
    g_EditEntry.model = model;
    NoteChanges();
}

void NoteChanges() {
    if (g_EditIndex && g_EditEntry != g_FleetEntries[*g_EditIndex]) g_EntryChanged = true;
}

bool EntryNeedsWriting() {
    NoteChanges();
    if (!g_EditIndex || g_EntryChanged) return true;
    return OptionFileNameOf(LoadAircraftConfig(g_EditEntry.identity.variant), g_EditEntry.sectionNumber).empty();
}

} // namespace rigwright
