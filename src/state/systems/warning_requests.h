#pragma once

#include "common/enum_array.h"

// What a system can ask the warning system for. Several conditions may ask for the same kind at once.
enum class WarningKind {
    // The system annunciators on the glareshield, which light MASTER CAUTION with them
    FlightControls,
    Electrical,
    Irs,
    Apu,
    Fuel,
    OverheatDetection,
    AntiIce,
    Engine,
    Hydraulics,
    Overhead,
    Doors,
    AirConditioning,

    // The aural warnings
    FireBell,
    TakeoffConfigHorn,
    GearHorn,
    CabinAltitudeHorn,
};

constexpr bool IsAnnunciatorGroup(WarningKind kind) { return kind <= WarningKind::AirConditioning; }

inline EnumArray<WarningKind, int> g_WarningRequestCounts{};
inline EnumArray<WarningKind, bool> g_AnnunciatorGroupLights{}; // never set for the aural warnings
inline bool g_MasterCautionLight = false;
inline bool g_FireWarningLatch = false; // FIRE WARN, until the fire is out or the bell is cut out
