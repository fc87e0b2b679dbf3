#pragma once

// The roll channel.

enum class HdgSelTurn { Shortest = 0, Left = 1, Right = 2 };

// The drift met at 500 ft on an approach; it decides how the aircraft is aligned with the runway.
enum class DriftClass { NotTaken, Over10Degrees, Over5Degrees, Small };

inline double g_FdRollCommand = 0; // degrees of bank, as the laws ask for it; negative is right
inline double g_FdRollBar = 0;     // the same at a limited rate, as the displays draw it

inline HdgSelTurn g_HdgSelTurnDirection = HdgSelTurn::Shortest;
inline DriftClass g_DriftClass = DriftClass::NotTaken;
inline bool g_LocOnCourseLatch = false; // close enough for the fine tracking law

// What CWS R holds, in degrees.
inline double g_RollHoldBank = 0;
inline double g_RollHoldHeading = 0;
