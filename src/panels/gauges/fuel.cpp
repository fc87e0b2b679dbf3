/*
 * Builds the single fuel panel: valve lamps at the top, the cross feed in the middle and the pumps
 * below, joined by drawn flow lines. EngineValves and TankPumps are called once for a side, and
 * TankPumps in turn uses Pump for its three switches. The side chooses the state and the action,
 * while the letter is only printed, so the two must be passed to match.
 */
#include "panels/fuel.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/fuel.h"
#include "state/systems/fuel.h"

namespace {

using enum LampColor;
using enum Side;

Widget EngineValves(Side side, int x) {
    return Group({
        ValveLamp({x, 14, 52, 22}, "ENG VALVE\nCLOSED", &g_EngineValveClosedLight[side]),
        ValveLamp({x, 38, 52, 22}, "SPAR VALVE\nCLOSED", &g_SparValveClosedLight[side]),
        Lamp({x, 84, 52, 22}, "FILTER\nBYPASS", Amber, &g_FilterBypassLight[side]),
    });
}

// With its lamp above it.
Widget Pump(Rect box, std::string name, const bool* on, const bool* lowPressure, Action toggle) {
    return Group({
        Lamp({box.x - 1, box.y - 22, box.width + 2, 20}, "LOW\nPRESSURE", Amber, lowPressure),
        Toggle(box, std::move(name), "OFF|ON", on).Click(std::move(toggle)),
    });
}

// The x positions are passed in because the sides are mirrored: the aft pump is outboard of the
// forward one on both.
Widget TankPumps(Side side, std::string letter, int centreX, int forwardX, int aftX) {
    return Group({
        Pump({centreX, 188, 37, 55}, "CTR " + letter, &g_FuelCenterPump[side], &g_CenterPumpLowPressureLight[side],
             {FuelCenterPumpSwitchToggle, side}),
        Pump({forwardX, 272, 36, 54}, letter + " FWD", &g_FuelFwdPump[side], &g_FwdPumpLowPressureLight[side],
             {FuelFwdPumpSwitchToggle, side}),
        Pump({aftX, 272, 36, 54}, letter + " AFT", &g_FuelAftPump[side], &g_AftPumpLowPressureLight[side],
             {FuelAftPumpSwitchToggle, side}),
    });
}

} // namespace

void AddFuelGauge(std::vector<Gauge>& gauges) {
    // The upright lines at x 42 and 190 run through the middle of the 52 wide valve lamps at 16
    // and 164. The cross line breaks between 98 and 130, where the cross feed selector sits. That
    // selector has two positions without legends, so only its pointer, at 0 or 90, tells them
    // apart.
    gauges.push_back(Panel("Fuel", {234, 342},
                           {
                               FlowLine({{42, 108}, {42, 248}}),
                               FlowLine({{190, 108}, {190, 248}}),
                               FlowLine({{42, 141}, {98, 141}}),
                               FlowLine({{130, 141}, {190, 141}}),
                               EngineValves(Left, 16),
                               EngineValves(Right, 164),
                               Meter({78, 7, 74, 74}, "FUEL\nTEMP \u00B0C", DialScale::Even(-60, 60, 30, -120, 120),
                                     &g_FuelTemperatureShown),
                               ValveLamp({91, 84, 48, 22}, "VALVE\nOPEN", &g_CrossfeedValveOpenLight),
                               Selector({84, 109, 60, 55}, "CROSS FEED", "|", &g_FuelCrossfeedSelector, Detents{0, 90})
                                   .Click(FuelCrossfeedSelectorToggle),
                               TankPumps(Left, "L", 75, 63, 23),
                               TankPumps(Right, "R", 116, 128, 172),
                               Label({115, 333}, "FUEL PUMPS"),
                           }));
}
