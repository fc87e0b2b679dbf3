#pragma once

// START VALVE OPEN, OIL FILTER BYPASS and LOW OIL PRESSURE on the engine display.
void UpdateEngineAlerts();

// Whether the aircraft is airborne, looked at again once a loading flight has settled.
void NoteAirborneAtLoad();
