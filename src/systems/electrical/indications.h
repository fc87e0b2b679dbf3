#pragma once

// The lights and meters of the electrical panel.

enum class ElectricalPanelMode { Normal, AllLit, AllDark };

// By the lights test and the two halves of the maintenance test.
ElectricalPanelMode CurrentElectricalPanelMode();

void UpdateElectricalLights();

// The INV position reads the inverter a tick late.
void UpdateElectricalMeters(bool inverterRunning);
