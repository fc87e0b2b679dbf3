#pragma once

#include "common/countdown.h"
#include "common/enum_array.h"

// The flight mode annunciation.

enum class AtFma {
    Blank = 0,
    N1 = 1,
    GoAround = 2,
    Retard = 3,
    FmcSpeed = 4,
    McpSpeed = 5,
    ThrottleHold = 6,
    Arm = 7,
    Test = 8,
};

enum class RollFma {
    Blank = 0,
    HeadingSelect = 1,
    VorLoc = 2,
    Lnav = 3,
    Fac = 4,
    BackCourse = 5,
    Rollout = 6,
};

enum class PitchFma {
    Blank = 0,
    Toga = 1,
    VerticalSpeed = 2,
    AltitudeAcquire = 3,
    AltitudeHold = 4,
    VnavSpeed = 5,
    VnavPath = 6,
    McpSpeed = 7,
    Glideslope = 8,
    Flare = 9,
    VnavAltitude = 10,
    GlidePath = 11,
};

enum class ArmedRollFma { Blank = 0, VorLoc = 1, Lnav = 2, Fac = 3, BackCourse = 4, Rollout = 5 };

enum class ArmedPitchFma {
    Blank = 0,
    Glideslope = 1,
    VerticalSpeed = 2,
    GlideslopeAndVerticalSpeed = 3,
    Flare = 4,
    GlidePath = 5,
    Vnav = 6,
};

enum class AfdsStatus {
    Blank = 0,
    Cmd = 1,
    FlightDirector = 2,
    SingleChannel = 3,    // amber
    SingleChannelIan = 4, // green: an FMC approach is flown on one channel by design
    AutopilotWarning = 5,
    Land3 = 6,
    Land2 = 7,
    NoAutoland = 8,
    Test = 9,
};

// What the autoflight asks to have shown.
inline AtFma g_AtFmaCode = AtFma::Blank;
inline RollFma g_RollFmaCode = RollFma::Blank;
inline PitchFma g_PitchFmaCode = PitchFma::Blank;
inline bool g_CwsRollAnnunciation = false;
inline bool g_CwsPitchAnnunciation = false;
inline AfdsStatus g_AfdsStatusRequest = AfdsStatus::Blank;

// Armed modes have no change box, and are drawn as they stand.
inline ArmedRollFma g_ArmedRollFmaCode = ArmedRollFma::Blank;
inline ArmedPitchFma g_ArmedPitchFmaCode = ArmedPitchFma::Blank;

// What the displays show, one tick behind the request.
template <typename Code>
struct ShownAnnunciation {
    Code code{};
    Countdown changeBox; // a new mode is boxed while this is above 0
};

inline ShownAnnunciation<AtFma> g_AtFmaShown;
inline ShownAnnunciation<RollFma> g_RollFmaShown;
inline ShownAnnunciation<PitchFma> g_PitchFmaShown;
inline ShownAnnunciation<bool> g_CwsRollShown;
inline ShownAnnunciation<bool> g_CwsPitchShown;
inline ShownAnnunciation<AfdsStatus> g_AfdsStatusShown;

inline bool Land2Or3Shown() { return IsOneOf(g_AfdsStatusShown.code, AfdsStatus::Land3, AfdsStatus::Land2); }
inline bool FinalCourseShown() { return IsOneOf(g_RollFmaShown.code, RollFma::VorLoc, RollFma::Fac); }
inline bool FinalPathShown() { return IsOneOf(g_PitchFmaShown.code, PitchFma::Glideslope, PitchFma::GlidePath); }
