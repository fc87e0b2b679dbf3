#include "systems/instrument_transfer.h"

#include <cstddef>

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
// The minimums that the MINS knob and the FMC set go with them, so that the callouts follow the panel in use.
constexpr PerSide<int>* kSharedMinimums[] = {&g_EfisRadioMinimums, &g_EfisBaroMinimums};

template <typename T, std::size_t N>
void CopyFromPanel(PerSide<T>* const (&settings)[N], Side side, Side panel) {
    for (PerSide<T>* setting : settings) (*setting)[side] = (*setting)[panel];
}

} // namespace

void UpdateDisplaySwitching() {
    for (Side side : kSides) {
        const Side receiver = SourceFor(side, g_VhfNavTransferSwitch);
        g_NavSource[side] = g_NavInvalid[receiver] ? std::nullopt : std::optional(receiver);

        const Side panel = SourceFor(side, g_DisplayControlPanelSource);
        CopyFromPanel(kSharedSelections, side, panel);
        CopyFromPanel(kSharedMinimums, side, panel);
    }
}
