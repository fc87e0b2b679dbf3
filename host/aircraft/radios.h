#pragma once

#include <string>
#include <vector>

#include "host/aircraft/flight.h"
#include "host/aircraft/scenery.h"
#include "host/aircraft/variables.h"

namespace host {

// The two NAV receivers, listening to the installation's VOR, DME and ILS stations. Terrain hides none of them.
class NavRadios {
public:
    NavRadios(const std::string& root, const Scenery& scenery);

    void Receive(const FlightState& flight, Variables& variables);

    struct Station {
        std::u16string ident = {};
        LatLon position;
        int frequencyBcd = 0;
        double variationDeg = 0;
        double elevationFt = 0;
        bool hasVor = false;
        bool hasDme = false;
        LatLon threshold = kNoPosition; // of an ILS only
    };

private:
    const Station* NearestInRange(int frequencyBcd, LatLon position) const;

    std::vector<Station> m_stations;
    PerSide<const Station*> m_received{};
};

} // namespace host
