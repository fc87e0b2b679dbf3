#pragma once

#include "common/side.h"
#include "state/pages/fault_lists.h"

// Puts the fault at the head of that ADIRU's list, where it stands once only, and shows it.
void AddBiteFault(Side adiru, AdiruFault fault);
// The same, but a fault that is listed already stays where it is.
void PostBiteFault(Side adiru, AdiruFault fault);
void RemoveBiteFault(Side adiru, AdiruFault fault);
bool HasBiteFault(Side adiru, AdiruFault fault);

// Posts and withdraws the faults that follow from the state of the units. The last step of the IRS update.
void UpdateAdiruFaults();
