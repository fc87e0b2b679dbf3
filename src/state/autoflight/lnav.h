#pragma once

#include "common/countdown.h"

// LNAV guidance and leg sequencing.

inline constexpr double kNoCrossTrack = -100000;
inline constexpr double kNoSequencingDistance = 100000;

// Both in nm, positive right of the path.
inline double g_CrossTrackDeviation = kNoCrossTrack; // from the path as drawn, with turns and holds
inline double g_LnavCrossTrack = kNoCrossTrack;      // from the active leg alone, on every tick

inline bool g_LnavInterceptActive = false; // flying at right angles towards the leg
inline bool g_DirectedTurnActive = false;  // the leg's turn direction is being enforced
inline bool g_ArcCompleted = false;

// After a waypoint or a direct-to, the leg is steered for on any heading while this runs.
inline Countdown g_LnavSequenceCountdown;

inline constexpr double kNearFixNm = 1;
inline constexpr double kAtFixNm = 0.5; // where no turn has to be anticipated

// In nm. A distance that begins to grow tells that its point has been passed.
struct SequencingDistances {
    double activeFix = kNoSequencingDistance;
    double activeFixPrevious = kNoSequencingDistance;
    double holdPoint = kNoSequencingDistance;
    double holdPointPrevious = kNoSequencingDistance;
    double referenceDme = kNoSequencingDistance;

    bool HasReachedFix(double withinNm) const {
        return activeFix < withinNm || (activeFix < kNearFixNm && activeFixPrevious < activeFix);
    }

    void ForgetHoldPoint() { holdPoint = holdPointPrevious = kNoSequencingDistance; }
};

inline SequencingDistances g_SequencingDistances;

enum class HoldState { NotHolding = 0, Outbound = 1, Inbound = 2 };
enum class HoldEntry { Direct, Parallel, Teardrop };
enum class ParallelEntryStep { None, Outbound, TurningBack };

inline HoldState g_HoldState = HoldState::NotHolding;
inline HoldEntry g_HoldEntry = HoldEntry::Direct;
inline ParallelEntryStep g_HoldEntryStep = ParallelEntryStep::None;
inline double g_HoldRadiusFactor = 1.0; // widens the turns of a hold, as flown and as drawn
