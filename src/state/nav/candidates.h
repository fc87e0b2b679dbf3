#pragma once

#include <string>
#include <vector>

#include "state/nav/lat_lon.h"

enum class CandidateSource { Airport = 1, Navaid, Fix };

// A place that an identifier may stand for.
struct CandidateEntry {
    std::string ident;
    CandidateSource source = CandidateSource::Fix;
    LatLon position;
    double magVar = 0;     // MagVarAt the position
    double distanceNm = 0; // from the lookup's reference position

    std::string navaidType; // navaids only
    std::string frequency;
    int elevationFt = 0; // airports only, of their first runway
    int runwayLengthFt = 0;
};

inline constexpr int kMaxCandidates = 300;
inline constexpr int kCandidatesPerPage = 6;

inline std::vector<CandidateEntry> g_Candidates; // of the latest lookup, nearest first
