#include "systems/instrument_transfer.h"

#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/instrument_transfer.h"

namespace {

// What one EFIS control panel can select for both sides.
constexpr PerSide<bool>* kSharedSelections[] = {
    &g_EfisMeters,   &g_EfisFlightPathVector, &g_EfisTraffic,   &g_EfisWeather,
    &g_EfisStations, &g_EfisWaypoints,        &g_EfisAirports,  &g_EfisData,
    &g_EfisPosition, &g_EfisTerrain,          &g_EfisMinsShown, &g_EfisMinsBlanked,
};

} // namespace

void UpdateDisplaySwitching() {
    for (Side side : kSides) {
        const Side receiver = SourceFor(side, g_VhfNavTransferSwitch);
        g_NavSource[side] = g_NavInvalid[receiver] ? std::nullopt : std::optional(receiver);

        const Side panel = SourceFor(side, g_DisplayControlPanelSource);
        for (PerSide<bool>* selection : kSharedSelections) (*selection)[side] = (*selection)[panel];
    }
}
