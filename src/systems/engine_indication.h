#pragma once

// Exceedances and crew alerts.
void UpdateEngineTemperatures();

// Fuel used, the N1 bugs and the pop-up of the secondary engine page.
void UpdateEngineDisplayLogic();

// On the lower display unit, unless the crew has those indications in compact form on the upper one.
void PopUpSecondaryEnginePage();
