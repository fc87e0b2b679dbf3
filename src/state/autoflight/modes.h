#pragma once

// The engaged autoflight modes. A button only writes a request; the mode sequencer engages it,
// keeps it waiting (an armed mode) or drops it on the next tick.

enum class RollMode {
    None = 0,
    HeadingSelect = 1,
    Lnav = 2,
    VorLoc = 3,
    Approach = 4, // localizer or FMC final approach course, down to the rollout
    Cws = 5,      // requesting it drops the engaged mode
    Takeoff = 6,
    GoAround = 7,
};

enum class PitchMode {
    None = 0,
    AltitudeHold = 1, // includes the acquisition
    VerticalSpeed = 2,
    LevelChange = 3,
    Vnav = 4,
    Glideslope = 5, // glideslope or FMC glide path, down to the flare
    Cws = 6,        // requesting it drops the engaged mode
    Takeoff = 7,
    GoAround = 8,
};

enum class AutothrottleMode {
    Off = -1,
    Armed = 0,
    Speed = 1,
    LevelChange = 2,
    Vnav = 3,
    N1 = 4,
    Toga = 5,
};

inline RollMode g_RollMode = RollMode::None;
inline PitchMode g_PitchMode = PitchMode::None;
inline AutothrottleMode g_AutothrottleMode = AutothrottleMode::Off;

// None, and Off for the autothrottle, mean that nothing is requested.
inline RollMode g_RequestedRollMode = RollMode::None;
inline PitchMode g_RequestedPitchMode = PitchMode::None;
inline AutothrottleMode g_RequestedAutothrottleMode = AutothrottleMode::Off;

// What the FMC knows of the modes: they follow the LNAV and VNAV button lights.
inline bool g_FmcLnavSelected = false;
inline bool g_FmcVnavSelected = false;
