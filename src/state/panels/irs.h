#pragma once

#include <string>

#include "common/side.h"
#include "state/panels/switches.h"

enum class IrsModePosition { Off, Align, Nav, Att };
enum class IrsDisplayPosition { Test, TrackAndSpeed, Position, Wind, HeadingAndStatus };
enum class IrsEntry { None, Latitude, Longitude, Heading };

inline PerSide<IrsModePosition> g_IrsModeSelector{};
inline SpringSwitch<IrsDisplayPosition::TrackAndSpeed> g_IrsDisplaySelector; // only TEST springs back
inline Side g_IrsSysDisplay = Side::Left;

// The keypad.
inline IrsEntry g_IrsOpenEntry = IrsEntry::None;
inline std::string g_IrsEntryText;   // at most 13 characters
inline bool g_IrsEntryError = false; // lights the CLR key
