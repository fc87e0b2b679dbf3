#pragma once

#include "common/countdown.h"
#include "common/side.h"
#include "state/nav/lat_lon.h"

// The two inertial reference systems.

enum class IrsState {
    Off = 0,
    Aligning = 1,
    AwaitingPosition = 2, // the alignment time has run out
    AligningWithPosition = 4,
    Realigning = 5, // back from NAV to ALIGN
    RealigningWithPosition = 6,
    Nav = 7,
    Attitude = 8,
};

inline PerSide<IrsState> g_IrsState{IrsState::Off, IrsState::Off};
inline bool AnyIrsIn(IrsState state) { return g_IrsState[Side::Left] == state || g_IrsState[Side::Right] == state; }
inline bool AnyIrsInNav() { return AnyIrsIn(IrsState::Nav); }

inline PerSide<LatLon> g_IrsPosition{kNoPosition, kNoPosition};
inline PerSide<double> g_IrsPositionError{};       // nm from the true position
inline PerSide<double> g_IrsPositionErrorCourse{}; // degrees true, seen from there

// Entered, and a degree or more from the true position.
inline PerSide<bool> g_IrsLatEntered{};
inline PerSide<bool> g_IrsLonEntered{};

inline PerSide<Countdown> g_IrsPowerUpTest;
inline PerSide<Countdown> g_IrsAlignStartDelay; // until the alignment time is set
inline PerSide<Countdown> g_IrsAlignCountdown;
inline PerSide<Countdown> g_IrsAttEntryDelay; // ATT may still be deselected without harm
inline PerSide<Countdown> g_IrsAttLevelTimer; // no attitude until the unit has levelled
inline PerSide<Countdown> g_IrsHeadingEntryAck;
inline PerSide<Countdown> g_IrsShutdownTimer;
inline Countdown g_RightIrsDcTimer;      // only the right unit shuts down to spare the battery
inline PerSide<int> g_IrsNavTicks{1, 1}; // time in NAV

inline constexpr double kNoHeading = -1;

// In degrees; magnetic, but true near the poles and without a position.
inline double g_IrsHeading = kNoHeading;
inline double g_IrsTrack = kNoHeading;
inline bool g_HeadingReferenceMagnetic = true;
inline Countdown g_HeadingReferenceBoxTimer; // boxes MAG when it returns

// In ATT the heading has to be entered.
inline double g_IrsEnteredHeading = kNoHeading;
inline double g_IrsHeadingOffset = 0; // that entry less the magnetic heading at the time

inline PerSide<bool> g_IrsAlignLight{};
inline PerSide<bool> g_IrsOnDcLight{};
inline PerSide<bool> g_IrsDcFailLight{};
inline PerSide<bool> g_IrsFaultLight{};
inline bool g_GpsLight = false;
inline bool g_GpsLightLatch = false; // the recall has brought up the failure of one receiver
