#pragma once

#include <array>
#include <cstddef>

// The last samples of one value, in no particular order.
template <std::size_t Size>
class SampleRing {
public:
    void Add(double sample) {
        m_samples[m_next] = sample;
        m_next = (m_next + 1) % Size;
    }

    // From the oldest sample to the newest.
    double Change() const { return m_samples[(m_next + Size - 1) % Size] - m_samples[m_next]; }

    auto begin() const { return m_samples.begin(); }
    auto end() const { return m_samples.end(); }
    static constexpr std::size_t size() { return Size; }

private:
    std::array<double, Size> m_samples{};
    std::size_t m_next = 0;
};

// One sample for each airborne tick. Sums over them are the integral terms of the control laws.
struct FlightHistory {
    using Ring = SampleRing<100>;

    Ring ias; // kt
    Ring mach;
    Ring flightPathAngle; // degrees
    Ring pitch;           // degrees, nose up
    Ring bank;            // degrees, -180 to 180
    Ring heading;         // degrees
    Ring altitude;        // ft, on the master altimeter
    Ring trueAltitude;    // ft
    Ring verticalSpeed;   // ft/min
};

inline FlightHistory g_FlightHistory;

// Radians, sampled on the ground too. Their means steady the yoke of the 3D cockpit.
inline SampleRing<15> g_AileronHistory;
inline SampleRing<15> g_ElevatorHistory;

inline double g_FlightPathAngle = 0; // degrees, positive climbing; 0 on the ground
