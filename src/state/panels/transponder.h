#pragma once

#include "common/side.h"
#include "state/panels/switches.h"

// Numbered as the airliners' selector. The business jets' has no TEST position and starts with STBY at 0.
enum class XpdrMode { Test, Standby, AltitudeOff, AltitudeOn, TaOnly, TaRa };

// Only TEST springs back. An airliner's selector is at TEST when the module loads.
inline SpringSwitch<XpdrMode::Standby> g_XpdrModeSelector;
inline Side g_XpdrSelect = Side::Left;
inline Side g_XpdrAltSource = Side::Left;
inline PushButton g_XpdrIdentButton;
