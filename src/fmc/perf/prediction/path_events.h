#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "fmc/perf/prediction/flight_model.h"
#include "state/perf/path_points.h"
#include "state/route/fix_info.h"

// What a run meets between the fixes, and the points that it leaves on the map. A null leg is the direct flight to the
// destination.

// Above the zero fuel weight; kNoValue when it has run out.
double PredictedFuelKg();

// Gives a point the distance, the time and the fuel at which the aircraft of the run is now.
void NoteProgress(VnavPseudoWaypoint& point);

// At the start of a run, and at its end.
void RewindPathPoints();
void EmptyUnusedPathPoints();

// The aircraft is on the descent profile already.
void DescendAtOnce(const RouteLeg& leg);

// Climbs to the STEP altitude once the aircraft has become light enough.
void ConsiderStepClimb(const RouteLeg* leg, const FlightModel::Step& step);

// The leg's fix has an altitude with the suffix S.
void StepAtWaypoint(const RouteLeg& leg, const FlightModel::Step& step);

// The FIX INFO crossings that one tick's steps along one leg may pass, gathered at the first of them, and so again at
// every tick: the crew and the FIX INFO upkeep change the records between ticks. Nothing that a run does enters, clears
// or moves a crossing, so those of records not in use are emptied then too, once for the leg in that tick.
class FixInfoCrossings {
public:
    void Follow(const RouteLeg& leg) {
        m_leg = &leg;
        m_gathered = false;
    }
    // After each step along the leg.
    void Note(const FlightModel::Step& step);

private:
    // The abeam point and the entries of every record.
    static constexpr std::size_t kMost =
        std::tuple_size_v<decltype(g_FixInfo)> * (std::tuple_size_v<decltype(FixInfoRecord::entries)> + 1);

    void Gather();

    const RouteLeg* m_leg = nullptr;
    bool m_gathered = false;
    std::size_t m_count = 0;
    std::array<FixInfoRadial*, kMost> m_onLeg{};
};

// After each step.
void NotePhaseEvents(const RouteLeg* leg, const FlightModel::Step& step);
