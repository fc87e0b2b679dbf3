#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/side.h"
#include "nav/geodesy.h"
#include "state/nav/lat_lon.h"
#include "state/nav/records.h"

enum class SearchType { Airports, Navaids, Fixes, All };

// Fill g_Candidates with the places of that identifier, nearest to the reference first, and set that CDU's SELECT
// DESIRED WPT pages. Without a valid reference, the aircraft is taken. False when there is no such place.
bool FindByIdent(Side cdu, std::string_view ident, LatLon reference);
bool FindByIdentAll(Side cdu, std::string_view ident, LatLon reference, SearchType type);

SymbolKind NavaidSymbolKind(std::string_view navaidType);

// These give null when the database has no such record. Of two equally near navaids, the first is taken.
const RunwayEntry* FindRunway(std::string_view airport, std::string_view runway);
const NavaidRecord* NearestNavaid(std::string_view ident, LatLon reference);

// The frequency as the database writes it. An empty identifier stands for any.
const NavaidRecord* NearestNavaidOnFrequency(std::string_view frequency, std::string_view ident, LatLon reference);

// "375.00" for "375" and "113.10" for "113.1"; empty unless the text has three to six characters.
std::string FullFrequencyText(std::string_view frequency);

// South-west and north-east corner. The longitudes go beyond 180 rather than wrap.
std::pair<LatLon, LatLon> BoxAround(LatLon centre, double radiusNm);

// All that is nearer to a centre than a radius. It judges most positions without trigonometry.
class Vicinity {
public:
    Vicinity(LatLon centre, double radiusNm);

    bool Holds(LatLon position) const;

private:
    LatLon m_centre;
    double m_radiusNm;
    double m_nmPerDegreeEast;
};

// The wanted navaids, airports or fixes nearer than the radius, in table order.
auto PlacesWithin(const auto& table, LatLon centre, double radiusNm, auto wanted) {
    const auto [southWest, northEast] = BoxAround(centre, radiusNm);
    const Vicinity vicinity(centre, radiusNm);
    return table.InBox(southWest, northEast,
                       [&](const auto& place) { return wanted(place) && vicinity.Holds(place.position); });
}

// All of them: PlacesWithin(g_FixDatabase, here, 55).
auto PlacesWithin(const auto& table, LatLon centre, double radiusNm) {
    return PlacesWithin(table, centre, radiusNm, [](const auto&) { return true; });
}
