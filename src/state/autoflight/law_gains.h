#pragma once

// The gains of the control laws. Only the DEBUG pages change them; the comments give their labels.

struct PathGains {             // flight path angle and CWS P
    double pitchRate = -0.009; // K_Pd
    double error = 0.02;       // K_Pp
    double integral = 0.00015; // K_Pi; the altitude law and the flare use it too
};

struct AltitudeGains {           // altitude hold and flare
    double pathAngle = 0.075;    // K_PHpp
    double pitchRate = -0.02;    // K_PHpd
    double error = 0.001;        // K_PHhp
    double integral = 0.0000075; // K_PHhi
    double verticalSpeed = 0.02; // K_PHhd
};

struct SpeedOnElevatorGains {
    double pitchRate = -0.01;     // K_PVpd
    double pathAngle = 0.002;     // K_PVpp
    double pathIntegral = 0.0002; // K_PVpi
    double error = 0.01;          // K_PVvp
    double acceleration = 0.075;  // K_PVvd
    double integral = 0.0001;     // K_PVvi
};

struct GlideslopeGains {
    double deviation = 5;     // degrees of path angle for a degree off the beam
    double deltaAltitude = 0; // Delta Alt
};

struct RollGains {
    double rollRate = -3.8;    // K_Hbd
    double bankError = 2.5;    // K_Hbp
    double headingError = 5;   // K_Hhp
    double turnRate = -12;     // K_Hhd
    double headingTrend = 0.6; // K_Hhi
    double course = 40;        // K_Tp
    double arc = 25;           // K_Parc
};

struct AutothrottleGains {
    double acceleration = 10;
    double speedError = 1;
};

inline PathGains g_PathGains;
inline AltitudeGains g_AltitudeGains;
inline SpeedOnElevatorGains g_SpeedOnElevatorGains;
inline GlideslopeGains g_GlideslopeGains;
inline RollGains g_RollGains;
inline AutothrottleGains g_AutothrottleGains;

inline double g_RollRateLimit = 10;      // degrees of aileron a tick, by altitude and speed
inline double g_FlightPathLawTarget = 0; // degrees; K_TargetPitch
inline bool g_AutoTrimEngaged = true;
