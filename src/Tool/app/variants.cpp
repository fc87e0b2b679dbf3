/*
 * Turns variants, engine ratings and model flags into the names that the configuration files and
 * dialogs use, and back. The decoders hold no tables of names: they build the name of each
 * candidate with the matching encoder and compare, so a change to an encoder changes its decoder
 * too.
 */
#include "Tool/app/variants.h"

namespace rigwright {
namespace {

using enum EngineRatingCode;

// Looked up by enumerator, so the rows must keep the order of Variant. The two ratings are the
// ends of an inclusive range.
constexpr EnumArray<Variant, VariantInfo> kVariantInfo{{
    {"600", "Vyrn736_", B18, B22, false},
    {"700", "Vyrn737_", B20, B26, false},
    {"700C", "Vyrn737C_", B20, B26, false},
    {"700ER", "Vyrn737ER_", B20, B26, true},
    {"800", "Vyrn738_", B24, B27, false},
    {"900", "Vyrn739_", B24, B27, false},
    {"900ER", "Vyrn739ER_", B24, B27, true},
    {"BBJ", "VyrnBBJ_", B26, B27, false},
    {"BBJ2", "VyrnBBJ2_", B26, B27, false},
    {"BBJ3", "VyrnBBJ3_", B26, B27, false},
}};

std::string FileNameStem(Variant variant) { return std::string("Vyrn737_") + InfoOf(variant).namePart; }

} // namespace

const VariantInfo& InfoOf(Variant variant) { return kVariantInfo[variant]; }

std::string ModelName(Variant variant) { return std::string("737-") + InfoOf(variant).namePart; }

std::string DisplayName(Variant variant) { return "Boeing " + ModelName(variant); }

std::optional<Variant> VariantNamed(std::string_view displayName) {
    for (Variant variant : kValuesOf<Variant>) {
        if (DisplayName(variant) == displayName) return variant;
    }
    return std::nullopt;
}

// Relies on EngineRatingCode being declared in order of rising thrust. The 700, with B20 to B26,
// offers B20, B22, B24 and B26.
bool OffersRating(Variant variant, EngineRatingCode code) {
    return code >= InfoOf(variant).lowestRating && code <= InfoOf(variant).highestRating;
}

std::optional<EngineRatingCode> RatingOfThrust(int staticThrust) {
    for (EngineRatingCode code : kValuesOf<EngineRatingCode>) {
        if (kEngineRatings[code].staticThrust == staticThrust) return code;
    }
    return std::nullopt;
}

std::string FlightModelName(Variant variant, EngineRatingCode code) {
    return FileNameStem(variant) + kEngineRatings[code].suffix;
}

EngineRatingCode DecodeEngineRating(Variant variant, std::string_view flightModelName) {
    for (EngineRatingCode code : kValuesOf<EngineRatingCode>) {
        // A rating outside the variant's range is not matched even when its name is well formed:
        // `Vyrn737_600_26k` on the 600 ends up as B22.
        if (OffersRating(variant, code) && FlightModelName(variant, code) == flightModelName) return code;
    }
    return InfoOf(variant).highestRating;
}

std::string ModelFileName(Variant variant, ModelFlags flags) {
    return FileNameStem(variant) + (flags.eyebrowWindows ? "_SW" : "_NoSW") + (flags.winglets ? "_Wing" : "_NoWing") +
           (flags.mcp && !IsBusinessJet(variant) ? "_MCP" : "");
}

ModelFlags DecodeModel(Variant variant, std::string_view modelFileName) {
    // A business jet's name is the same with and without `mcp`. Trying false first means that its
    // decoded flags have `mcp` cleared; WithFixedEquipment sets it.
    for (bool mcp : {false, true}) {
        for (bool eyebrowWindows : {false, true}) {
            for (bool winglets : {false, true}) {
                const ModelFlags flags{mcp, eyebrowWindows, winglets};
                if (ModelFileName(variant, flags) == modelFileName) return flags;
            }
        }
    }
    return {};
}

ModelFlags WithFixedEquipment(Variant variant, ModelFlags flags) {
    if (variant == Variant::B600) return {.mcp = flags.mcp, .eyebrowWindows = true, .winglets = false};
    if (IsBusinessJet(variant)) flags.mcp = true;
    return flags;
}

} // namespace rigwright
