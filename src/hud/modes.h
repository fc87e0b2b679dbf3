#pragma once

// Arms and activates AIII, runs the self-test and fills the control panel's lines and lamps.
void UpdateHudModes();
