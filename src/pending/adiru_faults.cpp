/*
 * Keeps no faults: HasBiteFault answers false even after AddBiteFault for the same side.
 */
#include "systems/adiru_faults.h"

void AddBiteFault(Side, AdiruFault) {}
void RemoveBiteFault(Side, AdiruFault) {}
bool HasBiteFault(Side, AdiruFault) { return false; }
void UpdateAdiruFaults() {}
