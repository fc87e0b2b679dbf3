#pragma once

// START VALVE OPEN, OIL FILTER BYPASS and LOW OIL PRESSURE on the engine display.
void UpdateEngineAlerts();
