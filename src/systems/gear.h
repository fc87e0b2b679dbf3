#pragma once

// The gear lever and the gear lamps as well.
void UpdateBrakeTemperatures();
