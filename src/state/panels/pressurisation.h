#pragma once

#include "state/panels/switches.h"

enum class PressMode { Auto, Alternate, Manual };
enum class OutflowSwitchPosition { Close, Centre, Open };

// The pressurisation logic lights the INOP legend.
struct HighAltitudeLandingSwitch {
    bool on = true;
    bool inopLight = false;

    int Shown() const { return (on ? 1 : 0) + (inopLight ? 2 : 0); }
};

inline constexpr int kPressAltitudeNotSet = -10000;
inline constexpr int kFlightAltKnobPictures = 8;
inline constexpr int kLandingAltKnobPictures = 4;

inline PressMode g_PressModeSelector = PressMode::Auto;
inline SpringSwitch<OutflowSwitchPosition::Centre> g_PressOutflowValveSwitch;
inline int g_PressFlightAltitude = 32000; // ft, -1000 to 42000
inline int g_PressLandingAltitude = 0;    // ft, -1000 to 14000
inline int g_PressFlightAltKnob = 0;      // picture of the turning knob, 0 to 7
inline int g_PressLandingAltKnob = 0;     // picture of the turning knob, 0 to 3

inline HighAltitudeLandingSwitch g_CabinAltLandingSwitch;
inline PushButton g_CabinHornCutout;
