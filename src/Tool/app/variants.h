#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/enum_array.h"

namespace rigwright {

enum class Variant { B600, B700, B700C, B700ER, B800, B900, B900ER, Bbj, Bbj2, Bbj3 };
enum class EngineRatingCode { B18, B20, B22, B24, B26, B27 };

struct EngineRating {
    const char* name;
    const char* series;
    const char* thrustText;
    const char* bypassRatio;
    const char* suffix; // of the flight model's name
    int staticThrust;   // lbf
};

inline constexpr EnumArray<EngineRatingCode, EngineRating> kEngineRatings{{
    {"CFM56-7B18", "600", "19,500", "5.5", "_18k", 19500},
    {"CFM56-7B20", "6/700", "20,600", "5.4", "_20k", 20600},
    {"CFM56-7B22", "6/700", "22,700", "5.3", "_22k", 22700},
    {"CFM56-7B24", "7/8/900", "24,200", "5.3", "_24k", 24200},
    {"CFM56-7B26", "7/8/900/BBJ", "26,400", "5.1", "_26k", 26400},
    {"CFM56-7B27", "8/900/BBJ", "27,300", "5.0", "_27k", 27300},
}};

struct VariantInfo {
    const char* namePart;
    const char* optionFilePrefix;
    EngineRatingCode lowestRating;
    EngineRatingCode highestRating;
    bool shortFieldByDefault;
};

// Which of a variant's 3D models an aircraft uses.
struct ModelFlags {
    bool mcp = false; // the alternative mode control panel
    bool eyebrowWindows = false;
    bool winglets = false;

    bool operator==(const ModelFlags&) const = default;
};

const VariantInfo& InfoOf(Variant variant);
constexpr bool IsBusinessJet(Variant variant) { return variant >= Variant::Bbj; }

std::string ModelName(Variant variant);   // "737-800"
std::string DisplayName(Variant variant); // "Boeing 737-800"
std::optional<Variant> VariantNamed(std::string_view displayName);

bool OffersRating(Variant variant, EngineRatingCode code);
std::optional<EngineRatingCode> RatingOfThrust(int staticThrust);
std::string FlightModelName(Variant variant, EngineRatingCode code); // "Vyrn737_800_26k"
// A name that the variant does not have stands for its highest rating.
EngineRatingCode DecodeEngineRating(Variant variant, std::string_view flightModelName);

// The model as model.cfg names it: "Vyrn737_800_SW_NoWing_MCP".
std::string ModelFileName(Variant variant, ModelFlags flags);
ModelFlags DecodeModel(Variant variant, std::string_view modelFileName);

// The 737-600 always has eyebrow windows and never winglets; a business jet always has the alternative panel.
ModelFlags WithFixedEquipment(Variant variant, ModelFlags flags);

} // namespace rigwright
