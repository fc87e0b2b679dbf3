#pragma once

// Opening is tried once, and once more after each close of a link that was up.
void OpenFsuipc();
void CloseFsuipc();

// The brakes, and the simulation rate in place of the simulator's token. Does nothing without the link.
void ReadFsuipcValues();

// The brakes alone, between two ticks.
void ReadFsuipcBrakes();
