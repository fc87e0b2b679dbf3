#pragma once

// Follows day and night, and keeps the simulator's panel lights in step.
void UpdatePanelLighting();

// Only sets g_PanelLightState, as a panel window needs it when it connects.
void SelectPanelLightState();
