#pragma once

#include "state/autoflight/flight_history.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"

// What the roll, pitch and thrust laws have in common.

// With time running faster a tick covers more of the flight, and the gains shrink to match.
inline double PerSimRate(double value) { return SimulationRate() == 0 ? value : value / SimulationRate(); }

inline bool Flying() { return !OnGround() && !SimPausedOrSlewing(); }

inline double PitchUpDeg() { return -PitchDownDeg(); }
inline double BankMagnitudeDeg() { return std::abs(BankLeftDeg()); }

// The integral term of a law: by how much the recent samples exceed a value, in all.
inline double SumAbove(const FlightHistory::Ring& samples, double reference) {
    double sum = 0;
    for (double sample : samples) sum += sample - reference;
    return sum;
}
