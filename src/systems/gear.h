#pragma once

// The gear lever and the gear lamps as well.
void UpdateBrakeTemperatures();

// In a go-around the gear horn then keeps quiet for a while.
void RaiseGearLever();
