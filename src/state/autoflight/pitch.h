#pragma once

#include "common/countdown.h"

// The pitch channel.

enum class AltAcqState { None = 0, Acquiring = 1, Holding = 2 };

enum class GlideslopeState { None, NotCaptured, Tracking, Flare, OnGround };

inline double g_PitchTarget = 0; // degrees: the flight path angle that the laws ask for
inline double g_FdPitchBar = 0;  // the same at a limited rate, as the displays draw it

inline int g_SelectedAltitude = 10000;         // ft: the MCP altitude as the pitch modes use it
inline bool g_SelectedAltitudeTracking = true; // off while VNAV is level at it
inline double g_TargetAltitude = 0;            // ft: where the channel levels off
inline bool g_AltitudeCaptured = false;        // clear while ALT HOLD is still levelling the path
inline AltAcqState g_AltAcqState = AltAcqState::None;
inline int g_AltAcqSettleTicks = -1; // ticks of level flight while acquiring

inline bool g_LvlChgSmallChange = false; // engaged within 1100 ft of the MCP altitude

inline GlideslopeState g_GlideslopeState = GlideslopeState::None;
inline GlideslopeState g_GlideslopeStatePrevious = GlideslopeState::None;

inline double g_CwsPitchReference = 0; // degrees: the attitude that the CWS P law flies
inline double g_CwsPitchHold = 0;      // degrees: the attitude that its flight director shows
inline bool g_CwsFastPhase = false;    // wider elevator steps just after the pilot lets go
inline constexpr int kCwsFastPhaseTicks = 9;
inline Countdown g_CwsFastPhaseTicks;
inline bool g_CwsFromAltHold = false; // a short push returns to ALT HOLD
