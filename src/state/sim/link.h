#pragma once

#include <cstdint>
#include <string>

// The links to the simulator, and the state of the simulation itself.

inline bool g_SimConnectOpen = false;

inline bool g_SimPaused = false;
inline bool g_SimSlewing = false;
inline bool g_SimSoundOn = false;
inline bool SimPausedOrSlewing() { return g_SimPaused || g_SimSlewing; }

enum class TimeOfDay { Dawn = 0, Day = 1, Dusk = 2, Night = 3 };
inline TimeOfDay g_TimeOfDay = TimeOfDay::Day;

// The simulator has further views, which count as none of these.
enum class ViewKind { Outside = 0, Cockpit2d = 1, VirtualCockpit = 2 };
inline ViewKind g_ViewKind = ViewKind::Outside; // as last reported; the tick takes its own copy
inline bool g_ViewEventSeen = false;

inline std::string g_AircraftTitle; // empty until the first frame

// Chosen by the System gauge's parameter in the panel configuration.
enum class PanelLayout { Undecided, Normal, Wide };
inline PanelLayout g_PanelLayout = PanelLayout::Undecided;

inline bool g_FsuipcLinked = false;
inline bool g_FsuipcTraffic = false; // FSUIPC has been linked in this process; a disconnect leaves it set

// Read through FSUIPC on every tick.
struct FsuipcBrakes {
    std::uint8_t beingUsed = 0;
    std::int16_t left = 0; // 0 to 16383
    std::int16_t right = 0;
};
inline FsuipcBrakes g_FsuipcBrakes;
