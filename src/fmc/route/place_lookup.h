#pragma once

#include <string_view>

#include "common/side.h"
#include "fmc/route/entries.h"
#include "fmc/route/entry_shapes.h"
#include "state/route/pending_entry.h"

// Finds the point that an entry defines by places of the database, nearest to g_PendingEntry.referencePosition first.
// An ambiguous place shows SELECT DESIRED WPT for the given purpose, and the rest of the entry waits in g_PendingEntry;
// its text and line are the caller's to note there.

enum class LookupStatus { Found, NotInDatabase, Ambiguous, Invalid };

struct PlaceLookup {
    LookupStatus status = LookupStatus::Invalid;
    LatLon position;
};

// An entry that waits for the crew's choice counts as accepted.
RouteEntryResult AsRouteEntryResult(LookupStatus status);

// Invalid unless the position is on the earth.
PlaceLookup FoundAt(LatLon position);

PlaceLookup LookUpPlace(Side cdu, std::string_view ident, SelectPurpose purpose);
PlaceLookup LookUpBearingDistance(Side cdu, std::string_view ident, double bearing, double distanceNm,
                                  SelectPurpose purpose);

// The purpose is that of the first place. Invalid when the bearings do not cross ahead of both places.
PlaceLookup LookUpCrossing(Side cdu, const TwoPlaceBearings& bearings, SelectPurpose purpose);

// Goes on with the waiting LEGS, FIX INFO or HOLD AT entry from the place that the crew chose. After a first place,
// the second may be ambiguous in turn.
PlaceLookup ResumePlaceLookup(Side cdu, LatLon chosen);
