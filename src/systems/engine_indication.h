#pragma once

// Exceedances and crew alerts.
void UpdateEngineTemperatures();

// Fuel used, the N1 bugs and the pop-up of the secondary engine page.
void UpdateEngineDisplayLogic();
