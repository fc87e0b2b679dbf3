#pragma once

#include <span>
#include <string_view>

#include "common/enum_array.h"
#include "state/sim/fuel.h"

struct Airframe;

enum class BodyLength { Short, Long };

// The business jets have three radio tuning panels and one ADF panel; the airliners have a control head per radio.
enum class RadioFit { Airline, BusinessJet };

// An engine rating that an aircraft entry can choose by the end of its `sim` key: "Vyrn737_800_26k".
struct EngineRatingCode {
    std::string_view code;
    int thrustLb;
};

// The limit speeds that differ between the variants; up to flaps 10 they are the same for all.
struct FlapPlacards {
    double flaps15;
    double flaps25;
    double flaps30;
    double flaps40;
};

// All that sets one variant of the aircraft apart. Logic asks for a field; it never compares names.
struct VariantProfile {
    std::string_view shortName;        // "800": in the names of the model, its folder and its automatic save
    std::string_view optionFilePrefix; // of the option file that an aircraft entry is given when it has none
    int sdkCode;                       // how the SDK state block names the variant

    bool businessJet;
    BodyLength body;
    RadioFit radioFit;
    bool hudAlwaysFitted;
    bool midExitDoors = false;
    bool shortFieldByDefault = false; // the short-field package, unless an option file says otherwise

    bool engineFiguresToMoreDigits = false; // a few figures of the long body's engine tables
    int defaultThrustLb;                    // until the aircraft entry has been found
    std::span<const EngineRatingCode> engineRatings;
    int otherThrustLb; // of an entry that has none of those codes

    EnumArray<Tank, double> tankCapacityKg; // 0 for a tank that is not fitted
    const Airframe* airframe;

    FlapPlacards flapPlacardKt{200, 190, 175, 162};
    bool fastFlapDrive = false;
    int ilsTestSeconds = 44; // of the NAV control heads

    constexpr bool IsLongBodyAirliner() const { return IsLongBody() && !businessJet; }
    constexpr bool HasAuxTanks() const { return tankCapacityKg[Tank::ForwardAux] > 0; }
    constexpr bool HasIfeSwitch() const { return IsLongBody() && !businessJet; }
    constexpr bool IsLongBody() const { return body == BodyLength::Long; }
};

// Set once, before the module starts.
inline const VariantProfile* g_Variant = nullptr;

inline const VariantProfile& Variant() { return *g_Variant; }
