/*
 * Looks up places in the navigation database by identifier, frequency or area. FindByIdentAll
 * gathers matches from the airport, navaid and fix tables into the shared g_Candidates, measures
 * each from the reference, then sorts and trims the list for the CDU's selection pages. Each
 * search replaces the list of the one before, whichever CDU asked. The navaid searches return a
 * single nearest record and leave that list alone. BoxAround and Vicinity serve PlacesWithin: the
 * box narrows the table, and Vicinity judges what is left.
 */
#include "nav/lookup.h"

#include <algorithm>

#include "common/numeric.h"
#include "nav/magnetic_variation.h"
#include "state/cdu/page_numbers.h"
#include "state/nav/candidates.h"
#include "state/nav/database.h"
#include "state/sim/flight.h"

namespace {

// An airport without a runway record keeps the entry's default elevation and length.
CandidateEntry CandidateFor(const AirportRecord& airport) {
    CandidateEntry entry{.source = CandidateSource::Airport};
    if (const RunwayEntry* runway = g_RunwayDatabase.Find(airport.ident)) {
        entry.elevationFt = runway->elevation;
        entry.runwayLengthFt = runway->length;
    }
    return entry;
}

CandidateEntry CandidateFor(const NavaidRecord& navaid) {
    return {.source = CandidateSource::Navaid, .navaidType = navaid.type, .frequency = navaid.frequency};
}

CandidateEntry CandidateFor(const FixRecord&) { return {.source = CandidateSource::Fix}; }

// The record's type picks the CandidateFor overload, which fills what is particular to that kind;
// the rest is common to all.
void AddCandidates(const auto& table, std::string_view ident, LatLon reference) {
    for (const auto* place : table.FindAll(ident)) {
        CandidateEntry& entry = g_Candidates.emplace_back(CandidateFor(*place));
        entry.ident = place->ident;
        entry.position = place->position;
        entry.magVar = MagVarAt(place->position);
        entry.distanceNm = GreatCircleDistanceNm(reference, place->position);
    }
}

const NavaidRecord* Nearest(const std::vector<const NavaidRecord*>& navaids, LatLon reference) {
    const auto distance = [reference](const NavaidRecord* navaid) {
        return GreatCircleDistanceNm(reference, navaid->position);
    };
    // std::ranges::min must not be given an empty range, so that case is answered first.
    return navaids.empty() ? nullptr : std::ranges::min(navaids, {}, distance);
}

} // namespace

bool FindByIdent(Side cdu, std::string_view ident, LatLon reference) {
    return FindByIdentAll(cdu, ident, reference, SearchType::All);
}

bool FindByIdentAll(Side cdu, std::string_view ident, LatLon reference, SearchType type) {
    // The caller's text may be that of an earlier candidate.
    const std::string wanted(ident);
    if (!IsValidPosition(reference)) reference = {SimLatitudeDeg(), SimLongitudeDeg()};

    g_Candidates.clear();
    if (IsOneOf(type, SearchType::Airports, SearchType::All)) AddCandidates(g_AirportDatabase, wanted, reference);
    if (IsOneOf(type, SearchType::Navaids, SearchType::All)) AddCandidates(g_NavaidDatabase, wanted, reference);
    if (IsOneOf(type, SearchType::Fixes, SearchType::All)) AddCandidates(g_FixDatabase, wanted, reference);
    // The old candidates are gone by now, but the CDU's page numbers stay as they were.
    if (g_Candidates.empty()) return false;

    // Sorting comes before the cut, so that the farthest are dropped. Being stable, it keeps
    // airports before navaids before fixes at equal distance.
    std::ranges::stable_sort(g_Candidates, {}, &CandidateEntry::distanceNm);
    const int count = std::min(static_cast<int>(g_Candidates.size()), kMaxCandidates);
    g_Candidates.resize(count);
    // Rounds up: if six filled a page, seven candidates would give (7 + 5) / 6 = 2 pages.
    g_SelectWptPageCount[cdu] = (count + kCandidatesPerPage - 1) / kCandidatesPerPage;
    g_SelectWptPage[cdu] = 1;
    return true;
}

SymbolKind NavaidSymbolKind(std::string_view navaidType) {
    // Tested before the length, so a four-letter type beginning with D is still shown as a DME.
    if (navaidType.starts_with('D')) return SymbolKind::Dme;
    return navaidType.size() == 4 ? SymbolKind::VorDme : SymbolKind::Vor;
}

const RunwayEntry* FindRunway(std::string_view airport, std::string_view runway) {
    for (const RunwayEntry* entry : g_RunwayDatabase.FindAll(airport)) {
        // The whole designator must match: "27" does not find "27L".
        if (entry->runway == runway) return entry;
    }
    return nullptr;
}

const NavaidRecord* NearestNavaid(std::string_view ident, LatLon reference) {
    return Nearest(g_NavaidDatabase.FindAll(ident), reference);
}

const NavaidRecord* NearestNavaidOnFrequency(std::string_view frequency, std::string_view ident, LatLon reference) {
    auto navaids = g_NavaidDatabase.OnFrequency(frequency);
    // This thins out a copy of the list, not the database.
    if (!ident.empty()) std::erase_if(navaids, [ident](const NavaidRecord* navaid) { return navaid->ident != ident; });
    return Nearest(navaids, reference);
}

std::string FullFrequencyText(std::string_view frequency) {
    // Only the length is looked at, so a four-character "1750" becomes "1750.00".
    switch (frequency.size()) {
        case 3:
        case 4: return std::string(frequency) + ".00";
        case 5: return std::string(frequency) + "0";
        case 6: return std::string(frequency);
        default: return {};
    }
}

std::pair<LatLon, LatLon> BoxAround(LatLon centre, double radiusNm) {
    const double northSouth = radiusNm / kNmPerDegree;
    const bool coversPole = std::abs(centre.lat) + northSouth >= 90;
    // A circle is widest a little poleward of its centre, hence the arcsine: at latitude 60, a
    // radius of 60 NM reaches 2.0003 degrees east, not 2. Once the circle passes a pole it holds
    // every longitude, and the quotient would exceed 1, for which asin has no result.
    const double eastWest = coversPole ? 180 : Degrees(std::asin(SinDeg(northSouth) / CosDeg(centre.lat)));
    return {{centre.lat - northSouth, centre.lon - eastWest}, {centre.lat + northSouth, centre.lon + eastWest}};
}

Vicinity::Vicinity(LatLon centre, double radiusNm)
    : m_centre(centre), m_radiusNm(radiusNm), m_nmPerDegreeEast(kNmPerDegree * CosDeg(centre.lat)) {}

bool Vicinity::Holds(LatLon position) const {
    // The great circle is no shorter than its northing, and no longer than the way along the parallel and then north.
    const double northNm = std::abs(position.lat - m_centre.lat) * kNmPerDegree;
    // Across the date line the difference can be near 359 degrees. That only makes the way too
    // long, and the exact distance then decides.
    const double eastNm = std::abs(position.lon - m_centre.lon) * m_nmPerDegreeEast;
    if (northNm >= m_radiusNm) return false;
    // With a radius of 55, 30 north and 20 east make 50 and are inside at once; 40 and 30 make 70
    // and need the great circle.
    return northNm + eastNm < m_radiusNm || GreatCircleDistanceNm(m_centre, position) < m_radiusNm;
}
