#pragma once

// Arms and activates AIII, runs the self-test and fills the control panel's lines and lamps.
void UpdateHudModes();

// Whether the STBY key arms AIII, instead of stepping the standby mode.
bool CanArmHudAiii();
