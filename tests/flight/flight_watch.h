#pragma once

#include <map>
#include <string>

#include "common/side.h"
#include "host/simulator.h"
#include "state/nav/lat_lon.h"

// An observer on the jump seat, who looks at every tick for as long as this object lives. Places, heights and times are
// the host's, not what the module makes of them.
class FlightWatch {
public:
    explicit FlightWatch(host::Simulator& simulator);
    ~FlightWatch();

    double NowSeconds() const;
    double FuelKg() const;

    // Cautions, horns, GPWS warnings, failure flags, alerting messages and autopilot disconnects in flight.
    // Each with the moment at which it was first seen.
    using Sightings = std::map<std::string, std::string>;
    Sightings alerts;
    Sightings advisories;

    // The farthest that LNAV strayed from each leg's great circle, clear of the turns at its ends.
    std::map<std::string, double> crossTrackNm;

    struct Crossing {
        LatLon fix;
        double distanceNm = 1e9;
        double altitudeFt = 0;
    };
    std::map<std::string, Crossing> crossings; // the closest pass of each fix of the route

    // The longest that each NAV receiver stayed, in flight, on a VOR's frequency without receiving a station.
    PerSide<double> longestSilentVorSeconds{};

    double holdingSeconds = 0;
    double holdingFuelKg = 0;

    int touchdowns = 0;
    host::FlightState beforeTouchdown;

private:
    void Look();
    void Note(Sightings& sightings, const std::string& what);
    void NoteAlerts();
    void NoteFlags();
    void NoteCrossTrack();
    void NoteSilentVors();

    host::Simulator& m_simulator;
    int m_looks;
    int m_flagLooks;
    host::FlightState m_last;
    double m_lastFuelKg;
    PerSide<double> m_silentVorSeconds{};
};
