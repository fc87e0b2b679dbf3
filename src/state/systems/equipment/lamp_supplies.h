#pragma once

#include "common/side.h"

// Lamp supplies that several panels share. A lamp without its supply stays dark, in the lights test too.

// Left: EEC 1 and the second set of green gear lamps. Right: EEC 2, the APU and the doors.
inline PerSide<bool> g_LampSupplyLost{};
inline bool g_OverheadLampsUnpowered = false;  // air systems, IRS, emergency exit and call lamps
inline bool g_AirPanelLampsLost = false;       // air conditioning and pressurisation
inline bool g_OxygenLampSupplyLost = false;    // oxygen, flight controls, flight recorder, window heat
inline bool g_FuelPanelLampsLost = false;      // fuel and hydraulics
inline bool g_GreenGearLampsUnpowered = false; // gear, autobrake, window heat, hydraulics
inline bool g_RedGearLampsUnpowered = false;
inline bool g_IndicationBusUnpowered = false; // gear indication and stick shakers
inline bool g_PanelLampBusUnpowered = false;  // configuration warnings, flap lamps, parking brake, transponder
inline bool g_LeAnnunUnpowered = false;       // leading edge annunciator and GPWS INOP
inline bool g_PanelBusUnpowered = false;      // cargo fire, audio control panels, radio tuning panel 1
inline bool g_RtpBus23Unpowered = false;      // radio tuning panels 2 and 3, PSEU

inline bool g_AnnunciatorsInhibited = false;     // both supplies lost: the warning lights and their pushes are dead
inline bool g_AutoflightLightsUnpowered = false; // A/P, A/T and FMC
inline bool g_BelowGlideslopeLampUnpowered = false;
inline bool g_StabOutOfTrimLampUnpowered = false;
