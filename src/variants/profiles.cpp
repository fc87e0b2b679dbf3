/*
 * Defines the constant profile of each of the nine variants and ties it to its Airframe by
 * address. One of them is meant to sit behind g_Variant, which Variant() dereferences without a
 * check, so the pointer has to be set before anything asks for a field. Fields that a profile
 * leaves out take the defaults in the struct, so a changed default reaches every profile that does
 * not name the field. The extern declarations in the included header make these constexpr objects
 * visible to other sources.
 */
#include "variants/profiles.h"

#include "variants/airframes.h"

namespace {

// The first rating is also the profile's defaultThrustLb in each of these lists, and otherThrustLb
// lies above the whole list. On the 800, an entry ending in "26k" means 26,400 lb, and one with no
// listed code 27,300. Profiles hold only a span, so the arrays have to last as long as they do.
constexpr EngineRatingCode kRatings600[] = {{"18k", 19500}, {"20k", 20600}};
constexpr EngineRatingCode kRatings700[] = {{"20k", 20600}, {"22k", 22700}, {"24k", 24200}};
constexpr EngineRatingCode kRatings800[] = {{"24k", 24200}, {"26k", 26400}};
constexpr EngineRatingCode kRatingsBbj[] = {{"26k", 26400}};

} // namespace

// The last two capacities are 0, so HasAuxTanks() is false. In every profile these two are either
// both 0 or both above it, which is why testing one tank is enough.
constexpr VariantProfile kVariant600{
    .shortName = "600",
    .optionFilePrefix = "Vyrn736",
    .sdkCode = 1,
    .businessJet = false,
    .body = BodyLength::Short,
    .radioFit = RadioFit::Airline,
    .hudAlwaysFitted = false,
    .defaultThrustLb = 19500,
    .engineRatings = kRatings600,
    .otherThrustLb = 22700,
    .tankCapacityKg = {3914, 3914, 13063, 0, 0},
    .airframe = &kAirframe600,
    .flapPlacardKt = {185, 175, 160, 155},
};

// The four limits are flaps 15, 25, 30 and 40, each 5 kt above the matching speed in the
// airframe's flapPlacardSpeeds.
constexpr VariantProfile kVariant700{
    .shortName = "700",
    .optionFilePrefix = "Vyrn737",
    .sdkCode = 2,
    .businessJet = false,
    .body = BodyLength::Short,
    .radioFit = RadioFit::Airline,
    .hudAlwaysFitted = false,
    .defaultThrustLb = 20600,
    .engineRatings = kRatings700,
    .otherThrustLb = 26400,
    .tankCapacityKg = {3914, 3914, 13063, 0, 0},
    .airframe = &kAirframe700,
    .flapPlacardKt = {195, 170, 165, 156},
};

// The SDK codes skip 3, so they are not positions in kVariants: this profile is at index 2 there
// but has code 4.
constexpr VariantProfile kVariant700ER{
    .shortName = "700ER",
    .optionFilePrefix = "Vyrn737ER",
    .sdkCode = 4,
    .businessJet = false,
    .body = BodyLength::Short,
    .radioFit = RadioFit::Airline,
    .hudAlwaysFitted = false,
    .shortFieldByDefault = true,
    .defaultThrustLb = 20600,
    .engineRatings = kRatings700,
    .otherThrustLb = 26400,
    .tankCapacityKg = {3914, 3914, 13063, 5445, 5445},
    .airframe = &kAirframe700ER,
    .flapPlacardKt = {195, 170, 165, 156},
    .fastFlapDrive = true,
};

// With flapPlacardKt left out, the limits are the default 200, 190, 175 and 162 kt. The ILS test
// is shortened here from the default 44 seconds.
constexpr VariantProfile kVariant800{
    .shortName = "800",
    .optionFilePrefix = "Vyrn738",
    .sdkCode = 5,
    .businessJet = false,
    .body = BodyLength::Long,
    .radioFit = RadioFit::Airline,
    .hudAlwaysFitted = false,
    .engineFiguresToMoreDigits = true,
    .defaultThrustLb = 24200,
    .engineRatings = kRatings800,
    .otherThrustLb = 27300,
    .tankCapacityKg = {3914, 3914, 13063, 0, 0},
    .airframe = &kAirframe800,
    .ilsTestSeconds = 34,
};

constexpr VariantProfile kVariant900{
    .shortName = "900",
    .optionFilePrefix = "Vyrn739",
    .sdkCode = 6,
    .businessJet = false,
    .body = BodyLength::Long,
    .radioFit = RadioFit::Airline,
    .hudAlwaysFitted = false,
    .defaultThrustLb = 24200,
    .engineRatings = kRatings800,
    .otherThrustLb = 27300,
    .tankCapacityKg = {3914, 3914, 13063, 0, 0},
    .airframe = &kAirframe900,
};

// fastFlapDrive selects kFastRates for the trailing edge, about 1.35 times the standard speed; the
// leading edge is not affected.
constexpr VariantProfile kVariant900ER{
    .shortName = "900ER",
    .optionFilePrefix = "Vyrn739ER",
    .sdkCode = 7,
    .businessJet = false,
    .body = BodyLength::Long,
    .radioFit = RadioFit::Airline,
    .hudAlwaysFitted = false,
    .midExitDoors = true,
    .shortFieldByDefault = true,
    .defaultThrustLb = 24200,
    .engineRatings = kRatings800,
    .otherThrustLb = 27300,
    .tankCapacityKg = {3915, 3915, 13063, 1580, 1580},
    .airframe = &kAirframe900ER,
    .fastFlapDrive = true,
};

// The short body makes IsLongBody() false, unlike on the other two business jets.
constexpr VariantProfile kVariantBBJ{
    .shortName = "BBJ",
    .optionFilePrefix = "VyrnBBJ",
    .sdkCode = 8,
    .businessJet = true,
    .body = BodyLength::Short,
    .radioFit = RadioFit::BusinessJet,
    .hudAlwaysFitted = true,
    .defaultThrustLb = 26400,
    .engineRatings = kRatingsBbj,
    .otherThrustLb = 27300,
    .tankCapacityKg = {3915, 3915, 13063, 5445, 5445},
    .airframe = &kAirframeBBJ,
};

// A long body, yet IsLongBodyAirliner() and HasIfeSwitch() are false because businessJet is set.
// Code that cares only about length has to ask IsLongBody().
constexpr VariantProfile kVariantBBJ2{
    .shortName = "BBJ2",
    .optionFilePrefix = "VyrnBBJ2",
    .sdkCode = 9,
    .businessJet = true,
    .body = BodyLength::Long,
    .radioFit = RadioFit::BusinessJet,
    .hudAlwaysFitted = true,
    .defaultThrustLb = 26400,
    .engineRatings = kRatingsBbj,
    .otherThrustLb = 27300,
    .tankCapacityKg = {3915, 3915, 13063, 4650.4, 6200.6},
    .airframe = &kAirframeBBJ2,
};

constexpr VariantProfile kVariantBBJ3{
    .shortName = "BBJ3",
    .optionFilePrefix = "VyrnBBJ3",
    .sdkCode = 10,
    .businessJet = true,
    .body = BodyLength::Long,
    .radioFit = RadioFit::BusinessJet,
    .hudAlwaysFitted = true,
    .midExitDoors = true,
    .defaultThrustLb = 26400,
    .engineRatings = kRatingsBbj,
    .otherThrustLb = 27300,
    .tankCapacityKg = {3915, 3915, 13063, 4650.4, 6200.6},
    .airframe = &kAirframeBBJ3,
};
