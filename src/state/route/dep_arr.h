#pragma once

#include "common/side.h"

enum class DepArrView { OriginDepartures, OriginArrivals, DestinationArrivals, OtherDepartures, OtherArrivals };

// What has been picked since the page was called up; a list then shows only that entry.
struct DepArrPageState {
    bool procedureChosen = false; // the SID or STAR
    bool transitionChosen = false;
    bool runwayChosen = false; // on ARRIVALS, an approach or a runway
    bool approachTransitionChosen = false;

    friend bool operator==(const DepArrPageState&, const DepArrPageState&) = default;
};

struct DepArrLineCounts {
    int leftProcedures = 0;
    int leftTransitions = 0;
    int rightEntries = 0;
    int rightTransitions = 0;
};

inline PerSide<DepArrView> g_DepArrView{};
inline PerSide<DepArrPageState> g_DepArrPageState{};
inline PerSide<DepArrLineCounts> g_DepArrLineCounts{};
