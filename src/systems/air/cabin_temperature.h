#pragma once

// The temperatures of the pack outlets, the supply ducts and the cabin zones, and their indicators.
void UpdateCabinTemperatures();

// Of the zones that the variant has.
double MeanCabinTemperatureC();
