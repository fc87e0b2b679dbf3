#pragma once

#include "common/side.h"
#include "gauge/widgets.h"

// A cockpit panel: a face with its controls, in three banks that follow the panel lighting.
//
//     Widget EnginePump(Side side, int x) {
//         return Group({
//             Lamp({x, 40, 35, 20}, "LOW\nPRESSURE", LampColor::Amber, &g_EngHydLowPressureLight[side]),
//             Toggle({x, 73, 35, 62}, Format("ENG %d", Number(side)), "OFF|ON", &g_HydEnginePump[side])
//                 .Click({HydraulicsEnginePumpSwitchToggle, side}),
//         });
//     }
//
//     Gauge HydraulicsGauge() {
//         return Panel("Hydraulics", {230, 150}, {EnginePump(Side::Left, 27), EnginePump(Side::Right, 170)});
//     }
Gauge Panel(std::string name, Size size, std::vector<Widget> widgets);

// The bank that the panels show.
Lighting PanelLighting();

// "EFIS_CAPT" or "EFIS_FO".
std::string PilotsGaugeName(std::string stem, Side side);

// The 3D cockpit does not dim its gauges, so some panels hide there while they stand unlit in the dark.
bool IsUnlitInVirtualCockpit(const GaugeHeader& instance);
