#pragma once

#include "common/side.h"
#include "state/nav/lat_lon.h"

// What SimConnect delivers with every frame of the simulator.

inline double g_BodyPitchRate = 0; // rad/s, nose down positive
inline double g_BodyYawRate = 0;   // rad/s, right positive
inline double g_BodyRollRate = 0;  // rad/s, left positive

// The wind along the aircraft's own axes, kt.
inline double g_AircraftWindX = 0; // lateral
inline double g_AircraftWindZ = 0; // longitudinal

inline bool g_GpuSwitch = false;

// The station that a NAV receiver is tuned to.
struct NavStation {
    LatLon position{0, 0};
    double localizerCourse = 0; // degrees magnetic
    LatLon glideSlopePosition{0, 0};
    double glideSlopeAltitude = 0; // ft
    double beamAngle = 0;          // degrees; -3 for a 3 degree glide slope
    double angleAboveBeam = 0;     // degrees; keeps its last value while no glide slope is received
};
inline PerSide<NavStation> g_NavStation{};
