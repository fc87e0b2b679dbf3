/*
 * Translates a fleet entry between its numbered section in aircraft.cfg and the FleetEntry held in
 * memory. ReadEntry and WriteEntry go through the keys, and paired helpers convert thrust, model
 * flags and texture folder in each direction. Equipment that a variant cannot choose is left out
 * of the model value on writing and put back on reading. The options live in a file of their own,
 * named by the MyConfig key: ReadEntry loads them, but WriteEntry stores only the name, so its
 * caller has to write that file.
 */
#include "Tool/fleet/fleet_entry.h"

#include <utility>

#include "Tool/app/file_edit.h"
#include "Tool/options/option_files.h"
#include "common/files.h"
#include "common/text.h"

namespace rigwright {
namespace {

// The flags stand in the order mcp, eyebrowWindows, winglets. All eight combinations have a row,
// so any set of flags finds its value.
constexpr struct {
    std::string_view value;
    ModelFlags flags;
} kModelValues[] = {
    {"", {false, false, false}},         {"Winglet", {false, false, true}},      {"SW", {false, true, false}},
    {"SW_Winglet", {false, true, true}}, {"MCP", {true, false, false}},          {"MCP_Winglet", {true, false, true}},
    {"MCP_SW", {true, true, false}},     {"MCP_SW_Winglet", {true, true, true}},
};

// The value leaves out what the variant cannot choose.
ModelFlags NamedFlags(Variant variant, ModelFlags flags) {
    if (variant == Variant::B600) return {.mcp = flags.mcp};
    if (IsBusinessJet(variant)) flags.mcp = false;
    return flags;
}

std::string ReplaceAll(std::string text, std::string_view old, std::string_view replacement) {
    // The search resumes behind the replacement. Otherwise turning `/` into `\/` would find its
    // own slash again and never end.
    for (auto at = text.find(old); at != std::string::npos; at = text.find(old, at + replacement.size())) {
        text.replace(at, old.size(), replacement);
    }
    return text;
}

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// Undoes TextureFolder: kTextureFolder followed by `.red` gives `red`, and kTextureFolder alone
// gives an empty value.
std::string TextureValue(std::string_view folder) {
    if (IsTextureFolder(folder)) folder.remove_prefix(kTextureFolder.size());
    if (folder.starts_with('.')) folder.remove_prefix(1);
    return std::string(folder);
}

std::string TextureFolder(const std::string& value) {
    return std::string(kTextureFolder) + (value.empty() ? "" : ".") + value;
}

StyleOptions ReadOptionsOf(const IniFile& config, Variant variant, int number) {
    const std::string name = OptionFileNameOf(config, number);
    const bool hasFile = !name.empty() && FileExists(OptionFilePath(name));
    return hasFile ? ReadEntryOptions(OptionFilePath(name)) : ReadDefaultOptions(variant);
}

} // namespace

std::string OptionFileNameOf(const IniFile& config, int number) {
    const std::string name = config.Get(EntrySection(number), "MyConfig");
    // A name that fails the check counts as no name at all: reading then falls back to the
    // variant's default options, and storing the entry picks a new file name.
    return IsSafeFileStem(name) ? name : "";
}

std::string EntrySection(int number) { return Format("fltsim.%d", number); }

std::string TitleOf(const IniFile& config, int number) { return config.Get(EntrySection(number), "title"); }

FleetEntry ReadEntry(const IniFile& config, Variant variant, int number) {
    const auto get = [&](const char* key) { return config.Get(EntrySection(number), key); };
    return {.identity = {.title = get("title"),
                         .variant = variant,
                         .textureFolder = TextureFolder(get("texture")),
                         .panel = get("panel"),
                         .atcFlightNumber = get("atc_flight_number"),
                         .atcId = get("atc_id"),
                         .atcAirline = get("atc_airline"),
                         .uiVariation = get("ui_variation"),
                         .description = get("description")},
            .sectionNumber = number,
            .staticThrust = ThrustForSimValue(variant, get("sim")),
            .model = FlagsForModelValue(variant, get("model")),
            .options = ReadOptionsOf(config, variant, number)};
}

void WriteEntry(IniFile& config, const FleetEntry& entry, const std::string& optionFileName) {
    const auto set = [&](const char* key, std::string_view value) {
        config.Set(EntrySection(entry.sectionNumber), key, value);
    };
    const EntryIdentity& identity = entry.identity;
    // Any panel but `normal` or `Normal` is written back as `wide`.
    const bool normalPanel = HasNormalPanel(identity);
    set("title", identity.title);
    // When the variant has no rating with this thrust, the section's present `sim` value stays as
    // it is.
    if (const auto sim = SimValueForThrust(identity.variant, entry.staticThrust)) set("sim", *sim);
    set("model", ModelValueForFlags(identity.variant, entry.model));
    set("panel", normalPanel ? "normal" : "wide");
    set("sound", "");
    set("texture", TextureValue(identity.textureFolder));
    set("kb_checklists", "Vyrn737NG_CHECK");
    set("kb_reference", "");
    set("atc_flight_number", identity.atcFlightNumber);
    set("atc_id", identity.atcId);
    set("atc_airline", identity.atcAirline);
    set("ui_manufacturer", "Vyrn");
    set("ui_type", Quoted(DisplayName(identity.variant) + (normalPanel ? " (Normal screen)" : " (Wide screen)")));
    set("ui_variation", Quoted(identity.uiVariation));
    set("ui_createdby", Quoted("Vyrn"));
    set("ui_typerole", Quoted("Commercial Airliner"));
    set("description", identity.description);
    set("visual_damage", "1");
    set("MyConfig", optionFileName);
}

// For the 800, 26400 is B26 and gives `Vyrn737_800_26k`, while 19500 is B18, below the variant's
// lowest rating, and gives nothing.
std::optional<std::string> SimValueForThrust(Variant variant, int staticThrust) {
    const std::optional<EngineRatingCode> code = RatingOfThrust(staticThrust);
    if (!code || !OffersRating(variant, *code)) return std::nullopt;
    return FlightModelName(variant, *code);
}

// An unknown or empty value yields the thrust of the variant's highest rating, such as 26400 for
// the 700.
int ThrustForSimValue(Variant variant, std::string_view value) {
    return kEngineRatings[DecodeEngineRating(variant, value)].staticThrust;
}

std::string EngineNameForThrust(int staticThrust) {
    const std::optional<EngineRatingCode> code = RatingOfThrust(staticThrust);
    return code ? kEngineRatings[*code].name : "";
}

std::string ModelValueForFlags(Variant variant, ModelFlags flags) {
    for (const auto& row : kModelValues) {
        // A 600 with all three flags set is reduced to `mcp` and gives `MCP`; a business jet with
        // `mcp` and winglets gives `Winglet`.
        if (row.flags == NamedFlags(variant, flags)) return std::string(row.value);
    }
    return {};
}

ModelFlags FlagsForModelValue(Variant variant, std::string_view value) {
    // Winglets are the result for a value that no row accepts. An empty value is not such a case:
    // it matches the first row and clears them.
    ModelFlags flags{.winglets = true};
    for (const auto& row : kModelValues) {
        // The second test turns down values that name equipment the variant cannot choose. `SW` on
        // the 600 is refused, so the default stays, and WithFixedEquipment then adds the eyebrow
        // windows and removes the winglets.
        if (row.value == value && row.flags == NamedFlags(variant, row.flags)) flags = row.flags;
    }
    return WithFixedEquipment(variant, flags);
}

// Compares only the beginning, ignoring case, so a name with any ending passes; a name shorter
// than kTextureFolder fails.
bool IsTextureFolder(std::string_view name) {
    return EqualsIgnoringCase(name.substr(0, kTextureFolder.size()), kTextureFolder);
}

bool HasNormalPanel(const EntryIdentity& identity) { return IsOneOf(identity.panel, "normal", "Normal"); }

// Puts the text on one line: `A/B`, a line break and `C` become `A\/B\nC`. ReadEntry and
// WriteEntry do not call this pair, so they carry a description in whatever form they are given.
std::string EscapeDescription(std::string text) {
    return ReplaceAll(ReplaceAll(std::move(text), "\n", "\\n"), "/", "\\/");
}

std::string UnescapeDescription(std::string text) {
    return ReplaceAll(ReplaceAll(std::move(text), "\\n", "\n"), "\\/", "/");
}

} // namespace rigwright
