/*
 * Takes the top of climb and top of descent markers off the map some time after the aircraft has
 * passed them. Each marker has a countdown that is set back to its full length while the marker's
 * flight phase has not been reached or the marker is still ahead on both sides' maps. Once neither
 * holds, it runs down, and at its end both stored positions are cleared.
 */
#include "fmc/perf/marker_expiry.h"

#include <algorithm>

#include "common/countdown.h"
#include "nav/map_projection.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/path_points.h"
#include "state/systems/position.h"

namespace {

constexpr int kExpiryTicks = 89;

Countdown g_TopOfClimbExpiry{0};
Countdown g_TopOfDescentExpiry{0};

bool AheadOnBothMaps(const PathPosition& marker) {
    const LatLon position = IsValidPosition(marker.Shown()) ? marker.Shown() : marker.position;
    if (!IsValidPosition(position) || !IsValidPosition(g_PresentPosition)) return false;
    return std::ranges::all_of(kSides, [position](Side side) {
        const auto y = [side](LatLon at) {
            return ProjectToNdPixel(DisplayIndex::NdCaptain, at, side, NdLayout::Full).y;
        };
        // Pixel rows count downwards, so a smaller y lies higher on the map, ahead of the
        // aircraft.
        return y(position) < y(g_PresentPosition);
    });
}

void ExpireMarker(PathPosition& marker, Countdown& expiry, FlightPhase phaseBeyondIt) {
    if (g_FlightPhase < phaseBeyondIt || AheadOnBothMaps(marker)) {
        expiry.Start(kExpiryTicks);
        return;
    }
    if (expiry.Expired()) marker.position = marker.drawnPosition = kNoPosition;
    expiry.Tick();
}

} // namespace

void ExpirePassedMarkers() {
    ExpireMarker(g_TopOfClimbPoint, g_TopOfClimbExpiry, FlightPhase::Cruise);
    ExpireMarker(g_TopOfDescentPoint, g_TopOfDescentExpiry, FlightPhase::Descent);
}
