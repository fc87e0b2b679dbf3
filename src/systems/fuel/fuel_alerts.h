#pragma once

// LOW, CONFIG and IMBAL on the engine display.
void UpdateFuelAlerts();
