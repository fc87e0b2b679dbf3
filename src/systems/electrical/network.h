#pragma once

#include "common/side.h"

// The distribution network between the sources and the buses.

// Works out every bus from the sources that are on line.
void DistributePower();

// The engine turns its generator.
bool GeneratorDriven(Side side);

// BUS TRANSFER is at AUTO, and the relays work.
bool BusTransferArmed();

// From its own transfer bus, or else from the other one.
bool Tr3Supplied();

// The two DC buses are joined.
bool DcCrossTieClosed();
